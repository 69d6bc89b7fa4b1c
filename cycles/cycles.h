// Finding and listing the cycles of `successor_table`, with no memory but the table itself.
#pragma once

#include "cycles/state.h"

namespace trelvane::cycles {

// Strikes out every ring that is not on a cycle.
void remove_transient_rings(CycleFinder& finder);

// Prints each cycle from its smallest ring, and strikes it out.
void print_cycles(CycleFinder& finder);

}  // namespace trelvane::cycles
