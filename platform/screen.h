// The simulators' screen, in memory: characters, pixels and a cursor. No I/O.
#pragma once

#include <array>
#include <cstdint>

namespace trelvane {

enum VideoMode {
  TEXT_MODE,      // 80 x 25 characters
  GRAPHICS_MODE,  // 320 x 200 pixels in four colours, or 40 x 25 characters
};

inline constexpr int TEXT_ROWS = 25;
inline constexpr int TEXT_COLUMNS = 80;
inline constexpr int PIXEL_ROWS = 200;
inline constexpr int PIXEL_COLUMNS = 320;
inline constexpr int GLYPH_SIZE = 8;  // pixels to a character, each way

// The background is always black, so the attribute of a character is just its colour.
enum class Colour : std::uint8_t { BLACK, CYAN, MAGENTA, WHITE, GREY };

// The colours that the numbers 0 .. 3 stand for in the graphics mode.
using Palette = std::array<Colour, 4>;

// A colour as 0xRRGGBB.
std::uint32_t rgb_of(Colour colour);

struct Position {
  int row = 0;
  int column = 0;
  bool operator==(const Position&) const = default;
};

struct TextCell {
  char character = ' ';
  Colour attribute = Colour::GREY;
  bool operator==(const TextCell&) const = default;
};

// A write outside the area of the current mode is dropped.
class Screen {
 public:
  // Enters `mode` with everything cleared and the cursor at the top left.
  void reset(VideoMode mode);

  void select_palette(const Palette& palette) { palette_ = palette; }
  void set_cursor(Position position) { cursor_ = position; }

  // Blanks the characters between two corners, both included, and gives them `attribute`.
  void blank_window(Position top_left, Position bottom_right, Colour attribute);

  // Writes at the cursor, which stays.
  void write_character(char character, Colour attribute);

  // Writes at the cursor, which moves on; backspace and carriage return only move it. In the text
  // mode the character takes the attribute of its cell, in the graphics mode the colour given.
  void teletype(char character, int colour_number);

  void write_pixel(int y, int x, int colour_number);

  VideoMode mode() const { return mode_; }
  int columns() const { return mode_ == TEXT_MODE ? TEXT_COLUMNS : PIXEL_COLUMNS / GLYPH_SIZE; }
  bool contains(Position position) const;
  Position cursor() const { return cursor_; }
  TextCell cell(Position position) const { return cells_[position.row][position.column]; }
  Colour pixel(int y, int x) const { return pixels_[y][x]; }
  bool operator==(const Screen&) const = default;

 private:
  void write_cell(Position position, TextCell cell);

  VideoMode mode_ = TEXT_MODE;
  Palette palette_{};
  Position cursor_;
  std::array<std::array<TextCell, TEXT_COLUMNS>, TEXT_ROWS> cells_{};
  std::array<std::array<Colour, PIXEL_COLUMNS>, PIXEL_ROWS> pixels_{};
};

}  // namespace trelvane
