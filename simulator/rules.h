// The forms of a rule: its digits on the screen, its sum digits and its sum code.
#pragma once

#include <optional>

#include "common/text.h"
#include "platform/keys.h"
#include "simulator/state.h"

namespace trelvane::simulator {

// The rule as it is shown, `rule_digit_count` digits.
Text rule_digits(const Simulator& sim);

// The value of a key or character as a digit of the rule as it is shown; nothing if it is none.
std::optional<int> rule_digit_value(const SimulatorParams& params, Key key);

// Sets the entries for which the shown digit at `position` stands.
void set_rule_digit(Simulator& sim, int position, int value);

// Makes the stored rule with this index, counted from 0, the rule.
void load_stored_rule(Simulator& sim, int index);

// The rest serves complete rules only.

// Makes `sum_digits` the rule.
void expand_sum_digits(Simulator& sim);

// Whether the rule depends on the sum alone. Either way, `sum_digits` is sampled from it.
bool is_totalistic(Simulator& sim);

// A `sum_code` has the `sum_digits` as its base-k digits, that of sum 0 least significant.
int sum_code_from_digits(const Simulator& sim);
void sum_digits_from_code(Simulator& sim, int code);

}  // namespace trelvane::simulator
