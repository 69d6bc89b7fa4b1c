// The rule as a map on the rings of one length.
#pragma once

#include "cycles/state.h"

namespace trelvane::cycles {

// Stores the image of every ring of the current length in `successor_table`.
void build_successor_table(CycleFinder& finder);

}  // namespace trelvane::cycles
