/*
 * Reduces the table of images to its cycles and prints them. Removal sweeps the table until a
 * sweep strikes out nothing; each live ring then has exactly one live predecessor. Printing relies
 * on this, for only then must a walk come back to its start.
 */
#include "cycles/cycles.h"

#include <span>
#include <utility>

#include "common/console_helpers.h"

namespace trelvane::cycles {
namespace {

// An entry holds its image in the low 15 bits; the top bit is a mark that lasts for one sweep.
constexpr RingNumber NO_PREDECESSOR_BIT = 0x8000;
constexpr RingNumber RING_NUMBER_BITS = 0x7FFF;
constexpr RingNumber RING_REMOVED = 0xFFFF;
static_assert(MAX_RING_COUNT <= RING_NUMBER_BITS, "the marks must not look like rings");

// Removes the rings to which no live ring maps; false if there were none.
bool remove_rings_without_predecessor(std::span<RingNumber> table) {
  for (RingNumber& entry : table) entry |= NO_PREDECESSOR_BIT;

#pragma GCC unroll 8  // most of a run can be spent in this sweep, and that halves it
  for (const RingNumber entry : table) {
    // The entry read may still carry its own mark, hence the mask. With images 1, 1, 0 for rings
    // 0, 1, 2, the first sweep strikes out ring 2, the second ring 0, and the third finds nothing,
    // which leaves ring 1 as a cycle of one.
    if (entry != RING_REMOVED) table[entry & RING_NUMBER_BITS] &= RING_NUMBER_BITS;
  }

  RingNumber removed = 0;
  for (RingNumber& entry : table) {
    const bool orphan = entry >= NO_PREDECESSOR_BIT && entry != RING_REMOVED;
    entry = orphan ? RING_REMOVED : entry;
    if (orphan) ++removed;
  }
  return removed > 0;
}

void print_ring_pair(CycleFinder& finder, int ring, int image) {
  const int states = finder.params.states;
  page_output(finder.pager, PAGE_BEFORE_ITEM);
  finder.console.print(Text()
                           .add_digits(ring, states, finder.ring_length)
                           .add('-')
                           .add_digits(image, states, finder.ring_length)
                           .add("  "));
}

}  // namespace

void remove_transient_rings(CycleFinder& finder) {
  print_mark(finder.console, " Pass2\r");
  const auto table = std::span(finder.successor_table).first(finder.ring_count);
  while (remove_rings_without_predecessor(table)) continue;
}

void print_cycles(CycleFinder& finder) {
  print_mark(finder.console, " pass4 \r");
  auto& table = finder.successor_table;
  for (int first = 0; first < finder.ring_count; ++first) {
    if (table[first] == RING_REMOVED) continue;
    // The start was struck out first, so coming back to it ends the loop.
    for (int ring = first; table[ring] != RING_REMOVED;) {
      const int image = std::exchange(table[ring], RING_REMOVED);
      print_ring_pair(finder, ring, image);
      ring = image;
    }
    page_output(finder.pager, PAGE_END_LINE);
  }
}

}  // namespace trelvane::cycles
