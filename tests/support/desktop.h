// A full-HD desktop of its own (Xvfb), with eyes and hands for the one window on it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace trelvane::test {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned long> pixels;  // 0xRRGGBB, row by row
};

class Desktop {
 public:
  Desktop();
  ~Desktop();
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  // The value for DISPLAY.
  const std::string& name() const { return name_; }

  // Waits for the window with this title, and gives it the keyboard.
  bool find_window(const std::string& title);

  // Runs xdotool with these arguments; "WINDOW" stands for the window.
  void xdotool(Lines arguments) const;

  Screenshot screenshot() const;

  // Puts another window over it for a moment.
  void cover_and_uncover() const;

  // Asks the window to close, as its close button would.
  void close_window() const;

 private:
  struct Connection;  // keeps Xlib's many global names out of the tests

  std::optional<Process> server_;
  std::string name_;
  std::unique_ptr<Connection> connection_;
  unsigned long window_ = 0;
};

}  // namespace trelvane::test
