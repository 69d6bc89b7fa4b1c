// The seven cycle finders, a row each.
#pragma once

#include "common/digits.h"
#include "common/require.h"
#include "common/rule_notation.h"
#include "common/text.h"

namespace trelvane::cycles {

inline constexpr int MAX_RING_CELLS = 16;
// 3^9 = 19683 rings, more than the 16384 of 2^14 or 4^7.
inline constexpr int MAX_RING_COUNT = power(3, 9);
// 4^5 = 1024 entries, for four states and radius 2.
inline constexpr int MAX_ENTRY_COUNT = count_entries(4, 2);

enum RuleEntryModes {
  SUM_DIGITS_ONLY,
  CHOICE_OF_MODES,  // sum digits, a Wolfram number or the eight next states
};

// A row states the first five members; `cycle_finder` overwrites the rest.
struct CycleFinderParams {
  int states;
  int radius;
  int shortest_ring;
  int longest_ring;
  RuleEntryModes rule_entry_modes = SUM_DIGITS_ONLY;

  // These follow from the above.
  int sum_count;
  int entry_count;
  // The number of rings of the longest length, the most that the table must hold for this row.
  int successor_capacity;
  Text sum_ruler;
};

struct RingLengthParams {
  int ring_length;
  int ring_count;
  int items_per_line;
};

// An item is two rings, a dash and two spaces, or 2 * length + 3 columns. At length 4, 78 / 11
// gives 7 items in 77 columns.
constexpr RingLengthParams ring_length_params(int states, int length) {
  constexpr int COLUMNS_FOR_ITEMS = 78;  // with the wrap mark, a line stays short of column 80
  return {.ring_length = length,
          .ring_count = power(states, length),
          .items_per_line = COLUMNS_FOR_ITEMS / (2 * length + 3)};
}

// Completes a row and checks it.
consteval CycleFinderParams cycle_finder(CycleFinderParams row) {
  row.sum_count = count_sums(row.states, row.radius);
  row.entry_count = count_entries(row.states, row.radius);
  row.successor_capacity = power(row.states, row.longest_ring);
  row.sum_ruler = make_sum_ruler(row.states, row.radius);

  require_automaton(row.states, row.radius);
  require(row.entry_count <= MAX_ENTRY_COUNT);
  // `step_ring` copies `radius` cells from each end of the ring, so with a shorter ring it would
  // read outside the cells.
  require(row.shortest_ring >= row.radius && row.longest_ring <= MAX_RING_CELLS);
  require(row.successor_capacity <= MAX_RING_COUNT);
  // One of the modes takes the next states under a fixed header of eight columns, which fits two
  // states and radius 1 alone.
  require(row.rule_entry_modes == SUM_DIGITS_ONLY || row.entry_count == 8);
  return row;
}

inline constexpr CycleFinderParams CYCLES_K2R1 =
    cycle_finder({.states = 2,
                  .radius = 1,
                  .shortest_ring = 4,
                  .longest_ring = 14,
                  .rule_entry_modes = CHOICE_OF_MODES});
inline constexpr CycleFinderParams CYCLES_K2R2 =
    cycle_finder({.states = 2, .radius = 2, .shortest_ring = 4, .longest_ring = 14});
inline constexpr CycleFinderParams CYCLES_K2R3 =
    cycle_finder({.states = 2, .radius = 3, .shortest_ring = 5, .longest_ring = 14});
// Length 9 fills the table to the last place, as 3^9 is MAX_RING_COUNT.
inline constexpr CycleFinderParams CYCLES_K3R1 =
    cycle_finder({.states = 3, .radius = 1, .shortest_ring = 4, .longest_ring = 9});
inline constexpr CycleFinderParams CYCLES_K3R2 =
    cycle_finder({.states = 3, .radius = 2, .shortest_ring = 4, .longest_ring = 9});
inline constexpr CycleFinderParams CYCLES_K4R1 =
    cycle_finder({.states = 4, .radius = 1, .shortest_ring = 4, .longest_ring = 7});
// Radius 2 needs all 1024 entries of MAX_ENTRY_COUNT, though only 5 * 3 + 1 = 16 sum digits are
// typed.
inline constexpr CycleFinderParams CYCLES_K4R2 =
    cycle_finder({.states = 4, .radius = 2, .shortest_ring = 4, .longest_ring = 7});

}  // namespace trelvane::cycles
