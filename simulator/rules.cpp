/*
 * Converts a rule between the forms it is typed, shown and stored in. `rule_text` has one
 * character per entry, and the short forms are read from it or written into it: a shown digit
 * packs a group of neighbouring entries, and `sum_digits` has one entry per sum. `sum_digits` is
 * the meeting point of the sum functions. `is_totalistic` or `sum_digits_from_code` must fill it
 * before `sum_code_from_digits` or `expand_sum_digits` reads it.
 */
#include "simulator/rules.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace trelvane::simulator {
namespace {

// The reverse of `entries_from_number`, for a sum code and for a shown digit.
int number_from_entries(std::span<const char> digits, int states) {
  // The first entry is the least significant: "0110" with two states gives 0 + 2 + 4 + 0 = 6. The
  // weight is multiplied once more after the last entry, so `states` to the power of the length
  // has to fit an int.
  int number = 0;
  int weight = 1;
  for (const char digit : digits) {
    number += value_of(digit) * weight;
    weight *= states;
  }
  return number;
}

// The entries for which the shown digit at `position` stands.
auto entries_of_digit(auto& sim, int position) {
  // With four entries to a digit, position 2 covers entries 8 to 11. The span is writable or
  // constant as `sim` is.
  const int count = sim.params.entries_per_rule_digit;
  return std::span(sim.rule_text).subspan(position * count, count);
}

// The neighbourhood that has this sum with its states piled up on the left.
int piled_left(const SimulatorParams& params, int sum) {
  // Sum 3 with three states and radius 1 fills the cells 2, 1, 0, which is number 2 * 9 + 1 * 3 +
  // 0 = 21.
  int neighbourhood_number = 0;
  for (int i = 0; i < neighbourhood_cells(params.radius); ++i) {
    const Cell cell = std::min(sum, params.states - 1);
    neighbourhood_number = neighbourhood_number * params.states + cell;
    sum -= cell;
  }
  return neighbourhood_number;
}

}  // namespace

Text rule_digits(const Simulator& sim) {
  Text digits;
  for (int position = 0; position < sim.params.rule_digit_count; ++position) {
    digits.add(
        RULE_DIGITS[number_from_entries(entries_of_digit(sim, position), sim.params.states)]);
  }
  return digits;
}

std::optional<int> rule_digit_value(const SimulatorParams& params, Key key) {
  const Key upper_case = key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
  // The search stops at the base, so a later character of RULE_DIGITS is no digit here.
  for (int value = 0; value < params.rule_digit_base; ++value) {
    if (RULE_DIGITS[value] == upper_case) return value;
  }
  return std::nullopt;
}

void set_rule_digit(Simulator& sim, int position, int value) {
  entries_from_number(value, sim.params.states, entries_of_digit(sim, position), '0');
}

void load_stored_rule(Simulator& sim, int index) {
  int position = 0;
  for (const char digit : sim.params.stored_rules[index]) {
    // `find` does not fold case as `rule_digit_value` does: stored rules must be spelled with the
    // characters of RULE_DIGITS.
    set_rule_digit(sim, position++, static_cast<int>(RULE_DIGITS.find(digit)));
  }
}

void expand_sum_digits(Simulator& sim) {
  // The qualification is needed, because the function of the same name in this namespace hides the
  // outer one.
  trelvane::expand_sum_digits<char>(sim.sum_digits, sim.params.states,
                                    std::span(sim.rule_text).first(sim.params.entry_count));
}

bool is_totalistic(Simulator& sim) {
  const SimulatorParams& params = sim.params;
  // One neighbourhood speaks for its sum, and the second loop holds the others against it. With
  // two states and radius 1, sum 1 is sampled at 100, entry 4, and entries 1 and 2 must then
  // agree.
  for (int sum = 0; sum < params.sum_count; ++sum) {
    sim.sum_digits[sum] = sim.rule_text[piled_left(params, sum)];
  }
  for (int n = 0; n < params.entry_count; ++n) {
    if (sim.rule_text[n] != sim.sum_digits[digit_sum(n, params.states)]) return false;
  }
  return true;
}

int sum_code_from_digits(const Simulator& sim) {
  return number_from_entries(std::span(sim.sum_digits).first(sim.params.sum_count),
                             sim.params.states);
}

void sum_digits_from_code(Simulator& sim, int code) {
  entries_from_number(code, sim.params.states,
                      std::span(sim.sum_digits).first(sim.params.sum_count), '0');
}

}  // namespace trelvane::simulator
