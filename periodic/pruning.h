// Removing the links that lie on no endless walk, with no memory but `link_table` itself.
#pragma once

#include "periodic/state.h"

namespace trelvane::periodic {

// Removes links until every live link has a live predecessor.
void prune_incoming(PeriodicFinder& finder);

// Removes links until every live link has a live successor. A link removed here never was the
// last predecessor of one that stays, so the incoming side needs no second look.
void prune_outgoing(PeriodicFinder& finder);

}  // namespace trelvane::periodic
