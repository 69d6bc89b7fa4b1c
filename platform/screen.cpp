/*
 * Holds a screen in memory as text cells, pixels and a cursor. Drawing ignores positions outside
 * the screen, so a caller may run over an edge. The mode decides whether pixels can be written and
 * where teletype takes its colour from.
 */
#include "platform/screen.h"

namespace trelvane {

std::uint32_t rgb_of(Colour colour) {
  switch (colour) {
    case Colour::CYAN:
      return 0x00FFFF;
    case Colour::MAGENTA:
      return 0xFF00FF;
    case Colour::WHITE:
      return 0xFFFFFF;
    case Colour::GREY:
      return 0xC0C0C0;
    case Colour::BLACK:
      break;
  }
  return 0x000000;
}

// Both grids are cleared whatever the mode, so nothing drawn before can reappear after a later
// change. The palette stays as it is.
void Screen::reset(VideoMode mode) {
  mode_ = mode;
  cursor_ = {};
  for (auto& row : cells_) row.fill(TextCell{});
  for (auto& row : pixels_) row.fill(Colour::BLACK);
}

// Both corners are included: rows 2 to 4 are three rows. The cursor does not move.
void Screen::blank_window(Position top_left, Position bottom_right, Colour attribute) {
  for (int row = top_left.row; row <= bottom_right.row; ++row) {
    for (int column = top_left.column; column <= bottom_right.column; ++column) {
      write_cell({row, column}, {' ', attribute});
    }
  }
}

void Screen::write_character(char character, Colour attribute) {
  write_cell(cursor_, {character, attribute});
}

void Screen::teletype(char character, int colour_number) {
  if (character == '\b') {
    if (cursor_.column > 0) --cursor_.column;
  } else if (character == '\r') {
    cursor_.column = 0;
  } else if (contains(cursor_)) {  // a cursor outside stays there: it must not wrap back in
    // Text mode keeps the colour the cell already has, and `colour_number` counts only in graphics
    // mode.
    write_character(character,
                    mode_ == TEXT_MODE ? cell(cursor_).attribute : palette_[colour_number]);
    // Nothing scrolls: past the end of the bottom row the cursor is outside, and further
    // characters are dropped until it is moved back.
    if (++cursor_.column == columns()) cursor_ = {cursor_.row + 1, 0};
  }
}

void Screen::write_pixel(int y, int x, int colour_number) {
  if (mode_ == GRAPHICS_MODE && y >= 0 && y < PIXEL_ROWS && x >= 0 && x < PIXEL_COLUMNS) {
    pixels_[y][x] = palette_[colour_number];
  }
}

bool Screen::contains(Position position) const {
  return position.row >= 0 && position.row < TEXT_ROWS && position.column >= 0 &&
         position.column < columns();
}

void Screen::write_cell(Position position, TextCell cell) {
  if (contains(position)) cells_[position.row][position.column] = cell;
}

}  // namespace trelvane
