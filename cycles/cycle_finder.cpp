/*
 * Reads one rule, then takes the row's ring lengths in ascending order. For each length it
 * tabulates the image of every ring, strikes out the rings on no cycle and prints the rest. The
 * three passes share `successor_table`, so each relies on the one before it.
 */
#include "cycles/cycle_finder.h"

#include <cstdlib>

#include "common/console_helpers.h"
#include "cycles/cycles.h"
#include "cycles/rule_entry.h"
#include "cycles/state.h"
#include "cycles/successors.h"

namespace trelvane::cycles {
namespace {

Text length_heading(int length) { return Text("Cycles of length ").add_number(length); }

void list_length(CycleFinder& finder, const RingLengthParams& rings) {
  finder.console.print(length_heading(rings.ring_length));
  // This also sets the item count back to zero; the page's line count runs on from length to
  // length.
  page_output(finder.pager, PAGE_END_LINE);

  finder.pager.items_per_line = rings.items_per_line;
  finder.ring_length = rings.ring_length;
  finder.ring_count = rings.ring_count;
  build_successor_table(finder);
  remove_transient_rings(finder);
  print_cycles(finder);
}

}  // namespace

int run_cycle_finder(const CycleFinderParams& params, Console& console) {
  CycleFinder finder{params, console};
  if (!read_rule(finder)) return report_missing_rule(console);
  for (int length = params.shortest_ring; length <= params.longest_ring; ++length) {
    list_length(finder, ring_length_params(params.states, length));
  }
  return EXIT_SUCCESS;
}

}  // namespace trelvane::cycles
