// The real executables, run on files, pipes and pseudo-terminals.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <termios.h>

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/emulator.h"
#include "tests/support/strings.h"

namespace trelvane::test {

std::string path_of(const std::string& program);

// The programs of the build whose names begin with one of `prefixes`.
Lines programs(const Lines& prefixes = {""});

// Names a parameterised test after its program.
std::string test_name(const testing::TestParamInfo<std::string>& info);

// Whether `condition` comes true within a time that even a busy machine does not need.
bool eventually(const std::function<bool()>& condition);

// A child process that sees no desktop but `display`. It is killed if it outlives the object.
class Process {
 public:
  Process(const Lines& command, std::array<int, 3> streams, const std::string& display = "");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void signal(int number) const;
  bool ended();

  // Waits for the end: the exit status, or minus the signal. Nothing if it does not end.
  std::optional<int> status();

 private:
  pid_t pid_;
  std::optional<int> status_;
};

struct Result {
  std::optional<int> status;
  std::string output;
  std::string errors;
};

// Runs a command to its end with `input` as a file on standard input.
Result run(const Lines& command, const std::string& input = "", const std::string& display = "");

class PseudoTerminal {
 public:
  explicit PseudoTerminal(int rows = 25, int columns = 80);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  void start(const Lines& command, const std::string& display = "");
  void type(const std::string& keys) const;
  void resize(int rows, int columns);

  // These take in the program's output while they wait, and on failure tell what the screen shows.
  testing::AssertionResult until(const std::function<bool()>& condition);
  testing::AssertionResult until_it_shows(const std::string& words);
  std::optional<int> status();

  bool has_its_first_settings() const;

  Emulator screen;
  std::string received;
  std::optional<Process> process;

 private:
  void take_output();

  int master_ = -1;
  int slave_ = -1;
  termios first_settings_{};
};

}  // namespace trelvane::test
