// One generation of a ring of cells.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "common/digits.h"
#include "common/rule_notation.h"

namespace trelvane {

struct RingRule {
  int radius;
  // A neighbourhood is read as a number in this base. That is k for a complete rule, and 1 for a
  // totalistic rule, which makes the number the sum of the cells.
  int base;
  std::span<const Cell> table;  // the next state for each such number
};

// Gives `image` the next states of the ring in the first `length` of `cells`. The ring may be
// shorter than a neighbourhood, but not than the radius.
template <std::size_t CAPACITY>
void step_ring(const RingRule& rule, const std::array<Cell, CAPACITY>& cells, int length,
               std::array<Cell, CAPACITY>& image) {
  const auto [radius, base, table] = rule;

  // With each end repeated beyond the other, the loop below need not know of the seam.
  std::array<Cell, CAPACITY + std::size_t{2} * MAX_RADIUS> line;
  std::copy_n(cells.begin(), length, line.begin() + radius);
  for (int i = 0; i < radius; ++i) {
    line[i] = cells[length - radius + i];
    line[radius + length + i] = cells[i];
  }

  // The neighbourhood slides along: a cell comes in on the right and one leaves on the left.
  const int reach = 2 * radius;
  const int leftmost_weight = power(base, reach);
  int number = number_of(std::span(line).first(reach), base);
  for (int x = 0; x < length; ++x) {
    number = number * base + line[x + reach];
    image[x] = table[number];
    number -= line[x] * leftmost_weight;
  }
}

}  // namespace trelvane
