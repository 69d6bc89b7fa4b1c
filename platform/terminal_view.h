// From a screen to the bytes that show it in a terminal. No I/O.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace trelvane {

struct TerminalSize {
  int rows = 0;
  int columns = 0;
  bool operator==(const TerminalSize&) const = default;
};

// Remembers what the terminal shows, so that only changes are sent.
class TerminalView {
 public:
  // One place of the terminal. The colours are numbers of its 256-colour palette.
  struct Cell {
    char character;  // or HALF_BLOCK
    std::uint8_t foreground;
    std::uint8_t background;
    bool operator==(const Cell&) const = default;
  };

  // The bytes that bring a terminal of `size` up to date.
  std::string update(const Screen& screen, TerminalSize size);

  // Makes the next update draw everything.
  void forget() { size_ = {}; }

  // The bytes that give back the terminal's own colours and its cursor.
  static std::string restore();

  // The bytes that put the cursor on a clean line below all that is shown.
  std::string move_below() const;

 private:
  TerminalSize size_;
  std::vector<std::vector<Cell>> rows_;
  std::string cursor_;  // the bytes that last placed or hid the cursor
};

}  // namespace trelvane
