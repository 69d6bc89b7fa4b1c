/*
 * Feeds a program's output bytes to libvterm and reads back the resulting screen as text, colours,
 * cursor and picture. All reading goes through cell(), so it reflects whatever receive() and
 * resize() have done so far. The picture lies below the top row, two picture rows to each row of
 * characters.
 */
#include "tests/support/emulator.h"

#include <algorithm>

#include "tests/support/screen_reading.h"

namespace trelvane::test {

Emulator::Emulator(int rows, int columns)
    : terminal_(vterm_new(rows, columns)), screen_(vterm_obtain_screen(terminal_)) {
  // The table is static because libvterm keeps a pointer to it. It is set before the reset, so
  // that changes made by the reset are reported too.
  static constexpr VTermScreenCallbacks CALLBACKS{
      .settermprop = [](VTermProp property, VTermValue* value, void* emulator) {
        if (property == VTERM_PROP_CURSORVISIBLE) {
          static_cast<Emulator*>(emulator)->cursor_visible_ = value->boolean != 0;
        }
        return 1;
      }};
  vterm_set_utf8(terminal_, 1);
  vterm_screen_set_callbacks(screen_, &CALLBACKS, this);
  vterm_screen_reset(screen_, 1);
}

Emulator::~Emulator() { vterm_free(terminal_); }

void Emulator::receive(std::string_view bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
}

void Emulator::resize(int rows, int columns) { vterm_set_size(terminal_, rows, columns); }

Lines Emulator::text() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(terminal_, &rows, &columns);
  Lines lines(rows);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const auto character = cell({row, column}).chars[0];
      // An empty cell holds 0 and becomes a blank. Testing for '~' first means that the cast sees
      // only values that fit a char.
      lines[row] += character > '~' ? '^' : std::max(' ', static_cast<char>(character));
    }
    lines[row] = without_trailing_blanks(lines[row]);
  }
  return lines;
}

bool Emulator::shows(std::string_view words) const {
  return std::ranges::any_of(
      text(), [&](const std::string& row) { return row.find(words) != std::string::npos; });
}

int Emulator::colour_at(Position position) const {
  // The index has a meaning only for palette colours, so the character must not have been given a
  // direct RGB colour.
  const VTermColor colour = cell(position).fg;
  return VTERM_COLOR_IS_DEFAULT_FG(&colour) ? -1 : colour.indexed.idx;
}

unsigned long Emulator::half_block(int y, int x) const {
  // The upper half is the character's foreground and the lower half its background: y = 5 is the
  // background in row 1 + 5 / 2 = 3. The terminal's own default colours do not count as a picture.
  const VTermScreenCell block = cell({1 + y / 2, x});
  VTermColor colour = y % 2 == 0 ? block.fg : block.bg;
  if (block.chars[0] != U'\u2580' || (colour.type & VTERM_COLOR_DEFAULT_MASK) != 0) {
    return NO_HALF_BLOCK;
  }
  vterm_screen_convert_color_to_rgb(screen_, &colour);
  return colour.rgb.red << 16 | colour.rgb.green << 8 | colour.rgb.blue;
}

Lines Emulator::picture() const {
  // The last picture row, 191, is in terminal row 1 + 95 = 96, so the terminal needs at least 97
  // rows and 320 columns.
  Lines rows(192);
  for (int y = 0; y < 192; ++y) {
    for (int x = 0; x < 320; ++x) rows[y] += state_shown_by(half_block(y, x));
  }
  return rows;
}

Position Emulator::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return {position.row, position.col};
}

VTermScreenCell Emulator::cell(Position position) const {
  VTermScreenCell result{};
  vterm_screen_get_cell(screen_, {position.row, position.column}, &result);
  return result;
}

}  // namespace trelvane::test
