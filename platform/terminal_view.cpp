/*
 * Turns a screen into escape sequences and characters, sending only what differs from the last
 * update. Each row in use is composed afresh as cells and compared with the one remembered in
 * rows_; the differing stretch is appended, and the new row replaces the old. A graphics screen is
 * shrunk to coloured half blocks, two samples of the picture to a cell, below one row of text. The
 * caller must write all that update returns, since the view takes it as shown.
 */
#include "platform/terminal_view.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace trelvane {
namespace {

using Cell = TerminalView::Cell;
using Row = std::vector<Cell>;

// Black is selected before the erase, as many terminals fill with the current background. The
// cleared screen then matches the BLANK cells that update assumes.
constexpr std::string_view CLEAR_TO_BLACK = "\033[0;40m\033[H\033[2J\033[0m";
constexpr std::string_view CLEAR_BELOW = "\033[J";
constexpr std::string_view OWN_COLOURS = "\033[0m";
constexpr std::string_view SHOW_CURSOR = "\033[?25h";
constexpr std::string_view HIDE_CURSOR = "\033[?25l";

// Its upper half has the foreground colour and its lower half the background colour.
constexpr char HALF_BLOCK = '\0';
constexpr std::string_view HALF_BLOCK_UTF8 = "\xE2\x96\x80";

// Text takes the terminal's named colours, 0 .. 7. The picture takes those of the colour cube,
// which no theme changes.
constexpr std::uint8_t NAMED_BLACK = 0;
constexpr std::uint8_t NAMED_MAGENTA = 5;
constexpr std::uint8_t NAMED_CYAN = 6;
constexpr std::uint8_t NAMED_GREY = 7;
constexpr int CUBE_START = 16;
constexpr std::array CUBE_LEVELS{0, 95, 135, 175, 215, 255};

constexpr Cell BLANK{' ', NAMED_GREY, NAMED_BLACK};

// Below the one row of text that a graphics screen carries.
constexpr int PICTURE_TOP = GLYPH_SIZE;
constexpr int PICTURE_HEIGHT = PIXEL_ROWS - PICTURE_TOP;

// The pixels first .. end - 1 along one axis.
struct Span {
  int first;
  int end;
};

// Neighbouring shares leave no gap and do not overlap, since one ends where the next begins: 320
// pixels in 3 shares give 0 .. 105, 106 .. 212 and 213 .. 319.
Span share_of(int pixels, int share, int shares) {
  return {share * pixels / shares, (share + 1) * pixels / shares};
}

int nearest_cube_level(int intensity) {
  int level = 0;
  // Moves up while the intensity lies beyond the midpoint to the next level: 100 passes 47.5 but
  // not 115, so it gives level 1, which is 95.
  while (level + 1 < std::ssize(CUBE_LEVELS) &&
         2 * intensity > CUBE_LEVELS[level] + CUBE_LEVELS[level + 1]) {
    ++level;
  }
  return level;
}

std::uint8_t average_colour(const Screen& screen, Span ys, Span xs) {
  std::array<int, 3> sums{};
  for (int y = ys.first; y < ys.end; ++y) {
    for (int x = xs.first; x < xs.end; ++x) {
      const auto rgb = static_cast<int>(rgb_of(screen.pixel(PICTURE_TOP + y, x)));
      sums[0] += rgb >> 16;
      sums[1] += (rgb >> 8) & 0xFF;
      sums[2] += rgb & 0xFF;
    }
  }
  const int count = (ys.end - ys.first) * (xs.end - xs.first);
  // The three levels become the digits of a base 6 number, red first: levels 5, 0 and 0 make 180,
  // so the colour is 196.
  int place = 0;
  for (const int sum : sums)
    place = place * int{CUBE_LEVELS.size()} + nearest_cube_level(sum / count);
  return static_cast<std::uint8_t>(CUBE_START + place);
}

std::uint8_t named_colour(Colour colour) {
  if (colour == Colour::CYAN) return NAMED_CYAN;
  return colour == Colour::MAGENTA ? NAMED_MAGENTA : NAMED_GREY;
}

// What row `row` of the terminal is to show.
Row compose_row(const Screen& screen, TerminalSize size, int row) {
  Row cells(size.columns, BLANK);
  if (screen.mode() == GRAPHICS_MODE && row > 0) {
    const int halves = 2 * (size.rows - 1);
    const Span upper = share_of(PICTURE_HEIGHT, 2 * row - 2, halves);
    const Span lower = share_of(PICTURE_HEIGHT, 2 * row - 1, halves);
    for (int column = 0; column < size.columns; ++column) {
      const Span xs = share_of(PIXEL_COLUMNS, column, size.columns);
      cells[column] = {HALF_BLOCK, average_colour(screen, upper, xs),
                       average_colour(screen, lower, xs)};
    }
  } else {
    for (int column = 0; column < size.columns && screen.contains({row, column}); ++column) {
      const auto [character, attribute] = screen.cell({row, column});
      cells[column] = {character, named_colour(attribute), NAMED_BLACK};
    }
  }
  return cells;
}

std::string move_to(Position position) {
  return "\033[" + std::to_string(position.row + 1) + ';' + std::to_string(position.column + 1) +
         'H';
}

// `layer` is 3 for the foreground and 4 for the background.
void append_colour(std::string& bytes, char layer, int colour) {
  bytes += "\033[";
  bytes += layer;
  if (colour >= CUBE_START) bytes += "8;5;";
  bytes += std::to_string(colour);
  bytes += 'm';
}

// Sends the stretch from the first cell that differs to the last.
void append_changes(std::string& bytes, int row, const Row& shown, const Row& wanted) {
  // Without this return the searches below would run off the row. Both rows have the same length,
  // because update refills rows_ whenever the size changes.
  if (shown == wanted) return;
  int first = 0;
  int last = static_cast<int>(wanted.size()) - 1;
  while (shown[first] == wanted[first]) ++first;
  while (shown[last] == wanted[last]) --last;

  bytes += move_to({row, first});
  for (int column = first; column <= last; ++column) {
    const Cell& cell = wanted[column];
    if (column == first || cell.foreground != wanted[column - 1].foreground) {
      append_colour(bytes, '3', cell.foreground);
    }
    if (column == first || cell.background != wanted[column - 1].background) {
      append_colour(bytes, '4', cell.background);
    }
    bytes += cell.character == HALF_BLOCK ? HALF_BLOCK_UTF8 : std::string_view(&cell.character, 1);
  }
  bytes += OWN_COLOURS;
}

std::string place_cursor(const Screen& screen, TerminalSize size) {
  const Position cursor = screen.cursor();
  if (screen.mode() == GRAPHICS_MODE || cursor.row >= size.rows || cursor.column >= size.columns) {
    return std::string(HIDE_CURSOR);
  }
  return move_to(cursor).append(SHOW_CURSOR);
}

}  // namespace

std::string TerminalView::update(const Screen& screen, TerminalSize size) {
  // With at most 97 rows and 320 columns every share holds at least one pixel, so average_colour
  // never divides by zero. A larger terminal stays blank beyond that.
  const TerminalSize used{.rows = std::min(size.rows, 1 + PICTURE_HEIGHT / 2),
                          .columns = std::min(size.columns, PIXEL_COLUMNS)};
  std::string bytes;
  if (size != size_) {
    size_ = size;
    rows_.assign(used.rows, Row(used.columns, BLANK));
    bytes = CLEAR_TO_BLACK;
  }
  for (int row = 0; row < used.rows; ++row) {
    Row wanted = compose_row(screen, used, row);
    append_changes(bytes, row, rows_[row], wanted);
    rows_[row] = std::move(wanted);
  }

  const std::string cursor = place_cursor(screen, used);
  if (bytes.empty() && cursor == cursor_) return bytes;
  cursor_ = cursor;
  // Hiding comes before the drawing, so that the cursor is not seen to jump about. Showing comes
  // after it, since drawing moves the cursor.
  return cursor == HIDE_CURSOR ? cursor + bytes : bytes + cursor;
}

std::string TerminalView::restore() { return std::string(OWN_COLOURS).append(SHOW_CURSOR); }

// Half blocks count as used rows, spaces do not, whatever their colours. The cursor goes to the
// first column before the line feed, so it lands there even where the terminal adds no CR.
std::string TerminalView::move_below() const {
  const auto is_blank = [](const Cell& cell) { return cell.character == ' '; };
  int rows_used = static_cast<int>(rows_.size());
  while (rows_used > 0 && std::ranges::all_of(rows_[rows_used - 1], is_blank)) --rows_used;
  // A line feed, since below the last row the terminal has to scroll.
  std::string bytes = rows_used == 0 ? move_to({0, 0}) : move_to({rows_used - 1, 0}) + '\n';
  return bytes.append(CLEAR_BELOW);
}

}  // namespace trelvane
