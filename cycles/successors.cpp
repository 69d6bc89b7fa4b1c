/*
 * Computes the image of each ring of one length by applying the rule once and reading the
 * resulting cells as a number again.
 */
#include "cycles/successors.h"

#include <span>

#include "common/console_helpers.h"
#include "common/ring.h"

namespace trelvane::cycles {
namespace {

using RingCells = std::array<Cell, MAX_RING_CELLS>;

RingNumber compute_ring_image(const CycleFinder& finder, const RingCells& ring_cells) {
  const CycleFinderParams& params = finder.params;
  RingCells image_cells;
  // With k as the base, `step_ring` looks the table up by neighbourhood, not by sum.
  step_ring({params.radius, params.states, finder.rule_table}, ring_cells, finder.ring_length,
            image_cells);
  return static_cast<RingNumber>(
      number_of(std::span(image_cells).first(finder.ring_length), params.states));
}

}  // namespace

void build_successor_table(CycleFinder& finder) {
  print_mark(finder.console, " Pass1\r");
  RingCells ring_cells{};
  // `ring_cells` starts at all zeros and is counted up along with `ring`, so it spells that number
  // without any division.
  for (int ring = 0; ring < finder.ring_count; ++ring) {
    finder.successor_table[ring] = compute_ring_image(finder, ring_cells);
    count_up(std::span(ring_cells).first(finder.ring_length), finder.params.states);
  }
}

}  // namespace trelvane::cycles
