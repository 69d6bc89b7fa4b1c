// Where things stand on the simulators' screens, and in which colours.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/screen.h"

namespace trelvane::simulator {

// Fixes the places, colours and menu texts of the simulators' screens. The loose constants do not
// depend on the kind of rule; what does is gathered in a Layout, of which there is one for
// complete and one for totalistic rules. The function that completes a simulator's parameters
// copies the fitting one into them, and the screen code reads it from there.
inline constexpr Palette GRAPHICS_PALETTE{Colour::BLACK, Colour::CYAN, Colour::MAGENTA,
                                          Colour::WHITE};
inline constexpr Colour HELP_ATTRIBUTE = Colour::CYAN;
inline constexpr Colour TYPED_DIGIT_ATTRIBUTE = Colour::MAGENTA;

inline constexpr int RULE_COLUMN = 6;
inline constexpr int NUMBER_FIELD_ROW = 1;
inline constexpr int WOLFRAM_FIELD_ROW = 2;
inline constexpr int SUM_RULER_ROW = 2;
inline constexpr int SUM_RULER_COLUMN = 50;
inline constexpr int SUM_DIGITS_ROW = 3;
// The sum ruler's text begins with RULE_COLUMN blanks, so a ruler put at column 50 has its first
// mark at 56, and the digits must start there too.
inline constexpr int SUM_DIGITS_COLUMN = SUM_RULER_COLUMN + RULE_COLUMN;
inline constexpr int LINE_DISPLAY_ROWS = 8;
inline constexpr int LINE_DISPLAY_COLUMNS = 40;
inline constexpr int HELP_ROWS = 6;

struct RowRange {
  int first;
  int last;
};

// What differs between the two kinds of rule.
struct Layout {
  std::string_view rule_kind_line;
  std::span<const std::string_view> menu_lines;
  int rule_row;
  int menu_row;
  // Neither layout below names this field, so both take the default. It works because menu_row is
  // declared, and so initialized, before it.
  int park_row = menu_row;  // where the cursor waits for a command
  int line_row;
  int help_row;
  int number_column;
  int yn_column;
  RowRange upper_window_rows;
};

inline constexpr auto COMPLETE_MENU = std::to_array<std::string_view>({
    "    r(rule), l(line), #nn(stored rule), g(graph), q(quit),",
    "             x(random rule), y(random line), u(unit line),",
    "             @nn(tot/rule), $nn(dzn tot/rules), t(ed tot/rule).",
});

// The rows must not overlap: three menu lines from row 5 end at 7, eight rows of cells from 9 end
// at 16, and six help lines from 19 end at 24.
inline constexpr Layout COMPLETE_LAYOUT{
    .rule_kind_line = "Complete transition rule - random, edited, or stored.",
    .menu_lines = COMPLETE_MENU,
    .rule_row = 3,
    .menu_row = 5,
    .line_row = 9,
    .help_row = 19,
    .number_column = 40,
    .yn_column = 34,
    .upper_window_rows = {3, 5},
};

inline constexpr auto TOTALISTIC_MENU = std::to_array<std::string_view>({
    "    r(rule), l(line), #nn(stored rule), g(graph), q(quit)",
    "             x(random rule), y(random line), u(unit line).",
});

inline constexpr Layout TOTALISTIC_LAYOUT{
    .rule_kind_line = "Totalistic transition rule - random, edited, or stored.",
    .menu_lines = TOTALISTIC_MENU,
    .rule_row = 1,
    .menu_row = 3,
    .line_row = 6,
    .help_row = 16,
    .number_column = 30,
    .yn_column = 30,
    .upper_window_rows = {3, 4},
};

}  // namespace trelvane::simulator
