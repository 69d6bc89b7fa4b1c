/*
 * Lets the user type a rule's digits in place. Each editor loops over setting the cursor, reading
 * a key, storing a valid digit and moving on; Enter leaves at any point and keeps what was typed.
 * The complete editor goes round without end, while the other two also finish once they pass the
 * last digit.
 */
#include "simulator/rule_editors.h"

#include <algorithm>
#include <optional>

#include "common/console_helpers.h"
#include "simulator/rules.h"

namespace trelvane::simulator {
namespace {

// How many digits a key moves on by.
int step_of(Key key) {
  if (key == ' ' || key == KEY_RIGHT) return 1;
  return key == KEY_BACKSPACE || key == KEY_LEFT ? -1 : 0;
}

}  // namespace

void edit_complete_rule(Simulator& sim) {
  const int count = sim.params.rule_digit_count;
  // The position goes round while the cursor stops at the ends, so there the two part.
  int position = 0;
  int column = RULE_COLUMN;
  while (true) {
    sim.screen.set_cursor({sim.params.layout.rule_row, column});
    const Key key = sim.display.get_key();
    if (key == KEY_ENTER) return;

    const std::optional<int> value = rule_digit_value(sim.params, key);
    if (value) {
      // A digit may stand for several entries, so it is not stored in the rule's text directly.
      set_rule_digit(sim, position, *value);
      sim.screen.write_character(static_cast<char>(key), HELP_ATTRIBUTE);
    }
    const int step = value ? 1 : step_of(key);
    // Adding the count keeps the remainder from going negative: one step back from 0 among 32
    // digits gives 31.
    position = (position + step + count) % count;
    column = clamp(RULE_COLUMN, column + step, RULE_COLUMN + count);
  }
}

void edit_totalistic_rule(Simulator& sim) {
  for (int sum = 0; sum < sim.params.sum_count;) {
    sim.screen.set_cursor({sim.params.layout.rule_row, RULE_COLUMN + sum});
    const Key key = sim.display.get_key();
    if (key == KEY_ENTER) return;

    if (is_digit(key, sim.params.states)) {
      sim.rule_text[sum] = static_cast<char>(key);
      sim.screen.teletype(sim.rule_text[sum++], TEXT_COLOUR);
    } else if ((key & EXTENDED_KEY_BIT) == 0) {  // this editor has no arrows
      // There is no upper limit: a space on the last digit ends the loop, just as typing that
      // digit does.
      sum = std::max(0, sum + step_of(key));
    }
  }
}

void edit_sum_digits(Simulator& sim) {
  for (int sum = 0; sum < sim.params.sum_count;) {
    sim.screen.set_cursor({SUM_DIGITS_ROW, SUM_DIGITS_COLUMN + sum});
    // Done again for each key, so a digit that is returned to loses the colour of typed ones.
    sim.screen.write_character(sim.sum_digits[sum], HELP_ATTRIBUTE);
    const Key key = sim.display.get_key();
    if (key == KEY_ENTER) return;

    if (is_digit(key, sim.params.states)) {
      sim.sum_digits[sum] = static_cast<char>(key);
      sim.screen.write_character(sim.sum_digits[sum++], TYPED_DIGIT_ATTRIBUTE);
    } else {
      sum = std::max(0, sum + step_of(key));
    }
  }
}

}  // namespace trelvane::simulator
