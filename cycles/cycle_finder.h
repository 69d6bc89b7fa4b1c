// A cycle finder from start to end.
#pragma once

#include "cycles/params.h"
#include "platform/console.h"

namespace trelvane::cycles {

// Reads a rule and lists its cycles, length by length. Returns the exit status.
int run_cycle_finder(const CycleFinderParams& params, Console& console);

}  // namespace trelvane::cycles
