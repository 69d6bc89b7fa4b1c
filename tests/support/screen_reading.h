// A screen as strings, so that a failing test prints what it saw.
#pragma once

#include <ostream>
#include <string>

#include "platform/screen.h"
#include "tests/support/strings.h"

namespace trelvane {

inline std::ostream& operator<<(std::ostream& stream, Position position) {
  return stream << "row " << position.row << ", column " << position.column;
}

namespace test {

inline Lines text_of(const Screen& screen) {
  Lines rows(TEXT_ROWS);
  for (int row = 0; row < TEXT_ROWS; ++row) {
    for (int column = 0; column < screen.columns(); ++column) {
      rows[row] += screen.cell({row, column}).character;
    }
    rows[row] = without_trailing_blanks(rows[row]);
  }
  return rows;
}

// One letter for each column: c(yan), m(agenta) or g(rey).
inline std::string colours_of(const Screen& screen, int row) {
  std::string letters;
  for (int column = 0; column < screen.columns(); ++column) {
    letters += "bcmwg"[static_cast<int>(screen.cell({row, column}).attribute)];
  }
  return letters;
}

// The state for which a colour stands in a picture, or '?'.
inline char state_shown_by(unsigned long rgb) {
  switch (rgb) {
    case 0x000000:
      return '0';
    case 0x00FFFF:
      return '1';
    case 0xFF00FF:
      return '2';
    case 0xFFFFFF:
      return '3';
    default:
      return '?';
  }
}

// The 192 generations of a picture.
inline Lines picture_of(const Screen& screen) {
  Lines rows(192);
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 320; ++x) rows[y] += state_shown_by(rgb_of(screen.pixel(8 + y, x)));
  }
  return rows;
}

}  // namespace test
}  // namespace trelvane
