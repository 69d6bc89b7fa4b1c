// Borrowing the terminal, and handing it back however the program stops.
#pragma once

#include <string_view>

namespace trelvane {

enum class InputMode {
  AS_FOUND,
  LINES,  // the terminal shows and edits a line, and delivers it at Enter
  KEYS,   // every key is delivered at once and unseen
};

// While a Terminal exists (one at a time), a fatal signal or Ctrl-Z hands the terminal back and
// `fg` takes it again. Its end hands the terminal back for good.
class Terminal {
 public:
  // `screen_fd` is where the farewell goes.
  explicit Terminal(int screen_fd);
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Sets the mode of standard input, if that is a terminal. Nothing typed ahead is lost; the
  // result is the number of waiting bytes in which the old mode has made Enter a line feed.
  int set_input_mode(InputMode mode);

  // The few bytes that, as things stand, make the screen fit for the shell.
  static void set_farewell(std::string_view farewell);

  // Whether the screen was resized or lent to the shell since the last call.
  static bool was_disturbed();

 private:
  InputMode mode_ = InputMode::AS_FOUND;
};

}  // namespace trelvane
