// Listing the live links as chains: walks in which each link starts where the last one ended.
#pragma once

#include "periodic/state.h"

namespace trelvane::periodic {

// Prints every live link once, and leaves them all dead.
void print_chains(PeriodicFinder& finder);

}  // namespace trelvane::periodic
