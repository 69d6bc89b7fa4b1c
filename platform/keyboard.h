// Standard input, terminal or pipe alike, as keys or as lines of text.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/keys.h"
#include "platform/terminal.h"

namespace trelvane {

// Reads a byte at a time, so that what is typed for the shell after the last key is left to it.
class Keyboard {
 public:
  explicit Keyboard(Terminal& terminal) : terminal_(terminal) {}

  void set_mode(InputMode mode);

  // Whether a key is there. A signal or the arrival of the end of input cuts the wait short.
  bool wait_for_key(std::chrono::milliseconds timeout);

  // Removes the key that `wait_for_key` has reported.
  Key take_key();

  // Waits for the next byte as it is; nothing at the end of input.
  std::optional<char> get_char();

  // Whether the input has ended and all of it has been taken.
  bool ended() const { return at_end_ && bytes_.empty(); }

 private:
  bool read_byte(std::chrono::milliseconds timeout);
  bool read_next_byte_of_key();

  Terminal& terminal_;
  std::string bytes_;         // read and not yet taken
  int translated_bytes_ = 0;  // still to be read, and with Enter as a line feed
  bool at_end_ = false;
};

}  // namespace trelvane
