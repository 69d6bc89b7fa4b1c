/*
 * Lets the user walk over the displayed line and overwrite its cells. Each round of the loop sets
 * the cursor, waits for a key, stores it if it is a state, redraws the row and works out the next
 * place. Cells change at once, so Enter has nothing left to save and only the help is blanked.
 */
#include "simulator/line_editor.h"

#include <array>
#include <string_view>

#include "common/console_helpers.h"
#include "simulator/line.h"

namespace trelvane::simulator {
namespace {

// Places on the line's display, counted from 0.
constexpr Position FIRST_PLACE{3, 0};
constexpr int LAST_ROW = LINE_DISPLAY_ROWS - 1;
constexpr int LAST_COLUMN = LINE_DISPLAY_COLUMNS - 1;

// The longest help line ends at column 65, so blanking up to here removes all of the text.
constexpr int HELP_LAST_COLUMN = 70;

void show_help(Simulator& sim) {
  // The array's size ties the text to the rows blanked on leaving; a seventh line would not
  // compile.
  const std::array<std::string_view, HELP_ROWS> lines{
      sim.params.insert_help_line,
      "move cursor with n(north), s(south), e(east), w(west), or",
      "with keyboard arrows. Space, backspace move right and left.",
      "( seeks left margin, < absolutely, { up one line, [ down one line",
      ") seeks right margin, > absolutely, } up one line, ] down one line",
      "carriage return exits",
  };
  int row = sim.params.layout.help_row;
  for (const std::string_view line : lines) put_text(sim.screen, {row++, 0}, line);
}

// Where `key` leads from `place`, the edges aside.
Position moved(Position place, Key key) {
  const auto [row, column] = place;
  switch (key) {
    case KEY_UP:
    case KEY_CTRL_K:
    case 'n':
      return {row - 1, column};
    case KEY_DOWN:
    case KEY_CTRL_J:
    case 's':
      return {row + 1, column};
    case KEY_LEFT:
    case KEY_BACKSPACE:
    case 'w':
      return {row, column - 1};
    case KEY_RIGHT:
    case KEY_CTRL_L:
    case ' ':
    case 'e':
      return {row, column + 1};
    case '(':
      return {row, 0};
    case ')':
      return {row, LAST_COLUMN};
    case '<':
      return {0, 0};
    case '>':
      return {LAST_ROW, LAST_COLUMN};
    case '{':
      return {row - 1, 0};
    case '[':
      return {row + 1, 0};
    case '}':
      return {row - 1, LAST_COLUMN};
    case ']':
      return {row + 1, LAST_COLUMN};
    default:
      return place;
  }
}

}  // namespace

void edit_line(Simulator& sim) {
  const Layout& layout = sim.params.layout;
  show_help(sim);
  for (Position place = FIRST_PLACE;;) {
    sim.screen.set_cursor({layout.line_row + place.row, place.column});
    const Key key = sim.display.get_key();
    if (key == KEY_ENTER) break;

    const bool is_state = is_digit(key, sim.params.states);
    // A digit that is no state, such as 2 in a two-state program, is not stored and does not move
    // the cursor.
    if (is_state) sim.cells[place.row * LINE_DISPLAY_COLUMNS + place.column] = value_of(key);
    // After any key, since "D" may have left the rows empty.
    show_line_row(sim, place.row);
    const auto [row, column] = moved(place, is_state ? KEY_RIGHT : key);
    // Row and column are limited separately. "}" in the top row therefore still goes to its last
    // column, and a state typed in column 39 leaves the cursor there instead of going on to the
    // next row.
    place = {clamp(0, row, LAST_ROW), clamp(0, column, LAST_COLUMN)};
  }
  sim.screen.blank_window({layout.help_row, 0}, {layout.help_row + HELP_ROWS - 1, HELP_LAST_COLUMN},
                          HELP_ATTRIBUTE);
}

}  // namespace trelvane::simulator
