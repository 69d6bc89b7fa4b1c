/*
 * Draws the text-mode screens: the title, and the rule screen with its rulers, rule, menu and
 * number fields. Much of the output has no position of its own and continues at the cursor, so the
 * order of calls decides where it lands: the label comes first, then the digits, then the sum
 * code. Functions that take input positions end by putting the cursor back where the next key is
 * expected. Drawing the sum code also refills `sim.sum_digits`.
 */
#include "simulator/screens.h"

#include <array>
#include <string_view>

#include "common/console_helpers.h"
#include "simulator/rules.h"

namespace trelvane::simulator {
namespace {

// Counted from 0. The blank before the name takes the column to the left, and the asterisks end
// before that: radius 1 gives 14 - 1 - 3 = 10 blanks, then three asterisks.
constexpr int BANNER_NAME_COLUMN = 14;
constexpr int WINDOW_LAST_COLUMN = 71;
constexpr int NUMBER_WIDTH = 3;
constexpr int SUM_CODE_WIDTH = 10;  // with the gap between it and the rule

// Indexed by `states - 2`, as two states are the fewest.
constexpr std::array<std::string_view, MAX_STATES - 1> STATES_LINES{
    "Two States - Black(0), Cyan(1).",
    "Three States - Black(0), Cyan(1), Magenta(2).",
    "Four States - Black(0), Cyan(1), Magenta(2), White(3).",
};

// Indexed by `radius - 1`.
constexpr std::array<std::string_view, MAX_RADIUS> NEIGHBOURS_LINES{
    "First neighbors - one on each side, three altogether.",
    "Second neighbors - two on each side, five altogether.",
    "Third neighbors - three on each side, seven altogether.",
};

// The name between two neighbourhoods of asterisks.
Text banner_line(int radius) {
  const int stars = neighbourhood_cells(radius);
  return Text()
      .repeat(' ', BANNER_NAME_COLUMN - 1 - stars)
      .repeat('*', stars)
      .add(" Trelvane ")
      .repeat('*', stars);
}

// Padded to the whole field: digits left over from a longer number would read as part of this one.
void write_field(Simulator& sim, int row, Text text) {
  // An empty text becomes a whole field of blanks, which is how `blank_number_fields` clears one.
  const int field_width = sim.params.has_wolfram_command ? 5 : 4;
  const Position field{row, sim.params.layout.number_column};
  put_text(sim.screen, field, text.repeat(' ', field_width - text.size()));
  sim.screen.set_cursor(field);
}

void show_rulers(Simulator& sim) {
  // The sum ruler starts in the same column as the rule's label, here and in `show_sum_ruler`, so
  // its indent has to be part of the string. The ruler lines of a complete rule get theirs below.
  if (sim.params.rule_kind == TOTALISTIC_RULE) {
    put_text(sim.screen, {0, 0}, sim.params.sum_ruler);
    return;
  }
  int row = 0;
  for (const std::string_view line : sim.params.ruler_lines) {
    put_text(sim.screen, {row++, 0}, Text().repeat(' ', RULE_COLUMN).add(line));
  }
}

// Behind a complete rule stands its sum code if it has one, and otherwise nothing stale.
void show_sum_code(Simulator& sim) {
  // The condition has to run first: it samples `sum_digits`, from which the code is then computed.
  // It overwrites them even when the rule turns out not to be totalistic, so sum digits being
  // edited do not survive this call.
  put_text(sim.screen, is_totalistic(sim)
                           ? Text().add_number(sum_code_from_digits(sim), SUM_CODE_WIDTH)
                           : Text().repeat(' ', SUM_CODE_WIDTH));
}

void show_sum_digits(Simulator& sim) {
  // The array is sized for the largest rule and has no terminator, so the length must be given.
  put_text(sim.screen, std::string_view(sim.sum_digits.data(), sim.params.sum_count));
}

}  // namespace

void show_title(Simulator& sim) {
  const SimulatorParams& params = sim.params;
  const auto put_row = [&](int row, std::string_view text) {
    put_text(sim.screen, {row, 0}, text);
  };
  sim.display.set_video_mode(TEXT_MODE);
  put_row(4, banner_line(params.radius));
  put_row(6, STATES_LINES[params.states - 2]);
  put_row(8, NEIGHBOURS_LINES[params.radius - 1]);
  put_row(10, params.layout.rule_kind_line);
  put_row(12, "Initial Cellular Array - random, edited, or patterned.");
  put_row(14, "Some rules are fragile and require several tries before");
  put_row(15, "manifesting an interesting evolutionary pattern.");
  put_row(17, "Use any key to terminate a display in progress.");
  put_row(21, "now, press any key to continue ...");
}

void prepare_rule_screen(Simulator& sim) {
  const Layout& layout = sim.params.layout;
  // Both ends of a range are inclusive, hence the - 1: three rows from row 10 would end at row 12.
  const RowRange help_rows{layout.help_row, layout.help_row + HELP_ROWS - 1};
  // The mode is set before the windows are coloured, since setting it clears the screen.
  sim.display.set_video_mode(TEXT_MODE);
  for (const auto& [first, last] : {layout.upper_window_rows, help_rows}) {
    sim.screen.blank_window({first, 0}, {last, WINDOW_LAST_COLUMN}, HELP_ATTRIBUTE);
  }
}

void show_rule_menu(Simulator& sim) {
  const Layout& layout = sim.params.layout;
  show_rulers(sim);
  // The rule and its sum code are written from where this label leaves the cursor, so nothing that
  // moves it may come between them.
  put_text(sim.screen, {layout.rule_row, 0}, "Rule: ");
  show_rule_text(sim);
  // A totalistic rule has one entry per sum in `rule_text`, which `is_totalistic` would misread as
  // one per neighbourhood.
  if (sim.params.rule_kind == COMPLETE_RULE) show_sum_code(sim);
  int row = layout.menu_row;
  for (const std::string_view line : layout.menu_lines) put_text(sim.screen, {row++, 0}, line);
  park_cursor(sim);
}

void show_rule_text(Simulator& sim) { put_text(sim.screen, rule_digits(sim)); }

void show_sum_ruler(Simulator& sim) {
  put_text(sim.screen, {SUM_RULER_ROW, SUM_RULER_COLUMN}, sim.params.sum_ruler);
  put_text(sim.screen, {SUM_DIGITS_ROW, SUM_RULER_COLUMN}, "rule: ");
  // Continues behind the label. The cursor then goes back from the end of the digits to the first
  // one, ready for editing.
  show_sum_digits(sim);
  sim.screen.set_cursor({SUM_DIGITS_ROW, SUM_DIGITS_COLUMN});
}

void show_rule_number(Simulator& sim, int number) {
  write_field(sim, NUMBER_FIELD_ROW, Text().add_number(number, NUMBER_WIDTH));
}

void show_wolfram_number(Simulator& sim, int number) {
  write_field(sim, WOLFRAM_FIELD_ROW, Text().add_number(number, NUMBER_WIDTH));
}

void blank_number_fields(Simulator& sim) {
  write_field(sim, NUMBER_FIELD_ROW, Text());
  if (sim.params.has_wolfram_command) write_field(sim, WOLFRAM_FIELD_ROW, Text());
  // Comes last, because `write_field` leaves the cursor in the field it has blanked.
  park_cursor(sim);
}

void park_cursor(Simulator& sim) { sim.screen.set_cursor({sim.params.layout.park_row, 0}); }

}  // namespace trelvane::simulator
