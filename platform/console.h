// All that a finder sees of the world: a keyboard and two streams.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keys.h"

namespace trelvane {

class Console {
 public:
  virtual ~Console() = default;

  // Waits for a key and does not show it; nothing at the end of input.
  virtual std::optional<Key> get_key() = 0;

  // The next character of input that is typed, and may be corrected, a line at a time; nothing at
  // the end of input.
  virtual std::optional<char> get_char() = 0;

  // Shows a key at the cursor. It never becomes part of a saved listing.
  virtual void echo(Key key) = 0;

  // Writes to standard output, each line feed as CR LF. The text is out before the next wait.
  virtual void print(std::string_view text) = 0;

  // Sends what has been printed now.
  virtual void flush() = 0;

  // Writes one line to standard error.
  virtual void print_error(std::string_view line) = 0;
};

}  // namespace trelvane
