/*
 * Reads the rule from the console into `sum_table`, one character for each sum in order. Both
 * readers share one character filter and one way of dropping the rest of a line. They differ on a
 * character that is no digit: one stores whatever value_of makes of it, the other refuses the line
 * and starts again.
 */
#include "periodic/rule_entry.h"

#include <optional>

namespace trelvane::periodic {
namespace {

constexpr int END_OF_FILE = -1;
constexpr char CTRL_Z = 26;

// The next character of a text file from any system.
int read_character(Console& console) {
  std::optional<char> character = console.get_char();
  while (character == '\r') character = console.get_char();
  // Without the cast, a byte of 0xFF could turn into -1 where char is signed, and pass for
  // END_OF_FILE.
  return !character || character == CTRL_Z ? END_OF_FILE : static_cast<unsigned char>(*character);
}

// What is left of the rule's line must not answer a menu or a page prompt.
void drop_rest_of_line(Console& console, int last_read) {
  // The line feed is already gone, and reading on would swallow the line after it.
  if (last_read == '\n') return;
  while (console.get_char().value_or('\n') != '\n') continue;
}

void refuse_line(PeriodicFinder& finder) {
  const PeriodicFinderParams& params = finder.params;
  finder.console.print_error(Text("The rule needs ")
                                 .add_number(params.sum_count)
                                 .add(" digits, each from 0 to ")
                                 .add_number(params.k - 1)
                                 .add('.'));
  finder.console.print_error(params.sum_ruler);
}

}  // namespace

void read_sum_table(PeriodicFinder& finder) {
  int character = 0;
  for (int sum = 0; sum < finder.params.sum_count; ++sum) {
    character = read_character(finder.console);
    finder.sum_table[sum] = value_of(character);
  }
  drop_rest_of_line(finder.console, character);
}

bool read_checked_sum_table(PeriodicFinder& finder) {
  int character = 0;
  // `sum` advances only on an accepted digit. A bad character after seven good ones sets it back
  // to 0, and the next line overwrites those seven.
  for (int sum = 0; sum < finder.params.sum_count;) {
    character = read_character(finder.console);
    if (character == END_OF_FILE) return false;
    if (is_digit(character, finder.params.k)) {
      finder.sum_table[sum++] = value_of(character);
    } else {
      drop_rest_of_line(finder.console, character);
      refuse_line(finder);
      sum = 0;
    }
  }
  drop_rest_of_line(finder.console, character);
  return true;
}

}  // namespace trelvane::periodic
