// Asking for the rule.
#pragma once

#include "periodic/state.h"

namespace trelvane::periodic {

// Fills `sum_table` from the next characters, whatever they are, and drops the rest of their last
// line. An entry that is no state equals no cell, so this is safe where entries are only compared.
void read_sum_table(PeriodicFinder& finder);

// Fills `sum_table` from the first line that gives a state for every sum, and refuses the lines
// before it. False if the input ends without one.
[[nodiscard]] bool read_checked_sum_table(PeriodicFinder& finder);

}  // namespace trelvane::periodic
