// What a terminal would show, as an independent terminal emulator (libvterm) sees it.
#pragma once

#include <vterm.h>

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "tests/support/strings.h"

namespace trelvane::test {

class Emulator {
 public:
  Emulator(int rows, int columns);
  ~Emulator();
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void receive(std::string_view bytes);
  void resize(int rows, int columns);

  // The rows without trailing blanks; '^' stands for any character outside ASCII.
  Lines text() const;
  bool shows(std::string_view words) const;

  // The palette number of a character's colour, or -1 for the terminal's own.
  int colour_at(Position position) const;

  // The colour, as 0xRRGGBB, of a half-block below the top row; NO_HALF_BLOCK if none is there.
  static constexpr unsigned long NO_HALF_BLOCK = 0x1000000;
  unsigned long half_block(int y, int x) const;

  // The states that the 320 x 192 half-blocks below the top row stand for.
  Lines picture() const;

  Position cursor() const;
  bool cursor_visible() const { return cursor_visible_; }

 private:
  VTermScreenCell cell(Position position) const;

  VTerm* terminal_;
  VTermScreen* screen_;
  bool cursor_visible_ = true;
};

}  // namespace trelvane::test
