// How rules are written down: complete rules by neighbourhood, totalistic rules by sum.
#pragma once

#include <span>

#include "common/digits.h"
#include "common/text.h"

namespace trelvane {

inline constexpr int MAX_RADIUS = 3;

constexpr int neighbourhood_cells(int radius) { return 2 * radius + 1; }

// The entries of a complete rule: one for each `neighbourhood_number`.
constexpr int count_entries(int states, int radius) {
  return power(states, neighbourhood_cells(radius));
}

// The digits of a totalistic rule: one for each sum that a neighbourhood can have.
constexpr int count_sums(int states, int radius) {
  return neighbourhood_cells(radius) * (states - 1) + 1;
}

inline constexpr int MAX_SUM_COUNT = count_sums(MAX_STATES, MAX_RADIUS);

// The line above a rule's sum digits, as in "0..1..2": each state stands over the sum of the
// neighbourhood that holds nothing else.
constexpr Text make_sum_ruler(int states, int radius) {
  Text ruler("0");
  for (int state = 1; state < states; ++state) ruler.repeat('.', 2 * radius).add(digit_of(state));
  return ruler;
}

// A rule's number, be it a Wolfram number or a sum code, has the rule's entries as its base-k
// digits, entry 0 least significant. `zero` is how state 0 is written: as 0 or as '0'.
template <typename Entry>
constexpr void entries_from_number(int number, int states, std::span<Entry> entries, Entry zero) {
  for (Entry& entry : entries) {
    entry = static_cast<Entry>(zero + number % states);
    number /= states;
  }
}

// Fills a complete rule from a totalistic one. Both are digit characters, or both numbers.
template <typename Entry>
constexpr void expand_sum_digits(std::span<const Entry> sum_digits, int states,
                                 std::span<Entry> rule) {
  for (int n = 0; n < std::ssize(rule); ++n) rule[n] = sum_digits[digit_sum(n, states)];
}

}  // namespace trelvane
