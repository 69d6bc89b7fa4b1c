// A periodic-configuration finder from start to end.
#pragma once

#include "periodic/params.h"
#include "platform/console.h"

namespace trelvane::periodic {

// Reads a rule and lists the strings of every shift, or of the cases chosen from the menu.
// Returns the exit status.
int run_periodic_finder(const PeriodicFinderParams& params, Console& console);

}  // namespace trelvane::periodic
