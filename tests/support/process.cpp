/*
 * Runs programs as child processes, either to their end with files as their streams, or
 * interactively on a pseudo-terminal whose output feeds an Emulator. Waiting is done by polling
 * with a time limit, so a program that hangs makes a test fail instead of blocking it. A Process
 * owns its child and reaps it exactly once, killing it first if it is still running.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/streams.h"

namespace trelvane::test {
namespace {

using namespace std::chrono_literals;

std::string read_available(int fd) {
  std::string bytes;
  std::array<char, 65536> buffer{};
  // Stops at the end of a file, or at the error that a non-blocking descriptor gives when nothing
  // is waiting. On a blocking terminal it would hang.
  for (ssize_t count = 0; (count = read(fd, buffer.data(), buffer.size())) > 0;) {
    bytes.append(buffer.data(), count);
  }
  return bytes;
}

winsize window_size(int rows, int columns) {
  return {static_cast<unsigned short>(rows), static_cast<unsigned short>(columns)};
}

[[noreturn]] void become(Lines command, std::array<int, 3> streams, const std::string& display) {
  // Only the leader of a new session can take a controlling terminal, so this has to precede the
  // TIOCSCTTY below, which simply fails when the stream is no terminal.
  setsid();
  // The copies are made in ascending order, so a source must not be a lower number that an earlier
  // copy has replaced. Copies to a new number lose the close-on-exec flag and stay open in the
  // program.
  for (int fd = 0; fd < 3; ++fd) dup2(streams[fd], fd);
  ioctl(STDERR_FILENO, TIOCSCTTY, 0);
  // Ignored signals would stay ignored across exec.
  for (int number = 1; number < NSIG; ++number) std::signal(number, SIG_DFL);
  const rlimit no_core{};
  setrlimit(RLIMIT_CORE, &no_core);

  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  // The sanitizers' own status is 1, which would pass for a refusal. What the desktop's libraries
  // keep until the end is not our leak.
  setenv("ASAN_OPTIONS", display.empty() ? "exitcode=99" : "exitcode=99:detect_leaks=0", 1);
  setenv("UBSAN_OPTIONS", "exitcode=99", 1);

  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if exec fails. _exit skips the exit handlers and buffers inherited from the test
  // process.
  _exit(127);
}

}  // namespace

std::string path_of(const std::string& program) { return PROGRAM_FOLDER "/" + program; }

Lines programs(const Lines& prefixes) {
  Lines names = split(PROGRAM_NAMES, " ");
  // A name stays if it starts with at least one prefix; with no prefixes none stays.
  std::erase_if(names, [&](const std::string& name) {
    return std::ranges::none_of(prefixes,
                                [&](const auto& prefix) { return name.starts_with(prefix); });
  });
  return names;
}

std::string test_name(const testing::TestParamInfo<std::string>& info) {
  // GoogleTest allows only letters, digits and underscores in these names.
  return replaced(info.param, "-", "_");
}

bool eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  // The condition is called at least once and perhaps thousands of times, so it may do work such
  // as reading output but must bear repetition.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

Process::Process(const Lines& command, std::array<int, 3> streams, const std::string& display)
    : pid_(fork()) {
  if (pid_ == 0) become(command, streams, display);
  if (pid_ < 0) std::abort();
}

Process::~Process() {
  if (ended()) return;
  signal(SIGKILL);
  waitpid(pid_, nullptr, 0);
}

// The number belongs to the child only until ended() has reaped it; after that the system may give
// it to another process.
void Process::signal(int number) const { kill(pid_, number); }

bool Process::ended() {
  int raw = 0;
  if (!status_ && waitpid(pid_, &raw, WNOHANG) == pid_) {
    // An exit status is kept as it is and a fatal signal becomes negative, so SIGKILL gives -9.
    // Once set, the value prevents a second waitpid.
    status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : -WTERMSIG(raw);
  }
  return status_.has_value();
}

std::optional<int> Process::status() {
  eventually([&] { return ended(); });
  return status_;
}

Result run(const Lines& command, const std::string& input, const std::string& display) {
  std::array<int, 3> files{};
  // Files take any amount of output without a reader, where a full pipe would block the program.
  for (int& file : files) file = memfd_create("stream", MFD_CLOEXEC);
  write_all(files[0], input);
  lseek(files[0], 0, SEEK_SET);
  // The temporary Process is gone after this statement, so a program that outlasted the limit has
  // been killed before its output is read.
  Result result{.status = Process(command, files, display).status()};
  // The child shares the file offsets and has moved them to the end of what it wrote.
  for (const int file : files) lseek(file, 0, SEEK_SET);
  result.output = read_available(files[1]);
  result.errors = read_available(files[2]);
  for (const int file : files) close(file);
  return result;
}

PseudoTerminal::PseudoTerminal(int rows, int columns) : screen(rows, columns) {
  const winsize size = window_size(rows, columns);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
  for (const int fd : {master_, slave_}) fcntl(fd, F_SETFD, FD_CLOEXEC);
  // Lets take_output() return as soon as nothing is left. The slave side stays open here too, so
  // the settings can still be read after the program has ended.
  fcntl(master_, F_SETFL, O_NONBLOCK);
  tcgetattr(slave_, &first_settings_);
}

PseudoTerminal::~PseudoTerminal() {
  close(master_);
  close(slave_);
}

void PseudoTerminal::start(const Lines& command, const std::string& display) {
  process.emplace(command, std::array{slave_, slave_, slave_}, display);
}

void PseudoTerminal::type(const std::string& keys) const { write_all(master_, keys); }

void PseudoTerminal::resize(int rows, int columns) {
  // Output written for the old size must be interpreted at that size. The emulator is resized
  // before the ioctl, because that signals the program, which may redraw at once.
  take_output();
  screen.resize(rows, columns);
  const winsize size = window_size(rows, columns);
  ioctl(master_, TIOCSWINSZ, &size);
}

testing::AssertionResult PseudoTerminal::until(const std::function<bool()>& condition) {
  const bool met = eventually([&] {
    // Draining on each round also keeps the program from blocking on a full terminal buffer while
    // it is being waited for.
    take_output();
    return condition();
  });
  if (met) return testing::AssertionSuccess();
  testing::AssertionResult failure = testing::AssertionFailure() << "the terminal shows";
  for (const std::string& row : screen.text()) failure << "\n|" << row;
  return failure;
}

testing::AssertionResult PseudoTerminal::until_it_shows(const std::string& words) {
  return until([&] { return screen.shows(words); });
}

std::optional<int> PseudoTerminal::status() {
  if (!until([&] { return process->ended(); })) return std::nullopt;
  // Fetches what the program wrote between the last draining and its end.
  take_output();
  return process->status();
}

bool PseudoTerminal::has_its_first_settings() const {
  termios now{};
  tcgetattr(slave_, &now);
  const auto flags = [](const termios& t) { return std::tuple(t.c_iflag, t.c_oflag, t.c_lflag); };
  // Compares the input, output and local flags and the control characters; the control flags and
  // speeds are not looked at.
  return flags(now) == flags(first_settings_) && std::ranges::equal(now.c_cc, first_settings_.c_cc);
}

void PseudoTerminal::take_output() {
  const std::string bytes = read_available(master_);
  screen.receive(bytes);
  received += bytes;
}

}  // namespace trelvane::test
