// Asking for the rule.
#pragma once

#include "cycles/state.h"

namespace trelvane::cycles {

// Fills `rule_table` from the keys typed; false if the input ends too soon.
[[nodiscard]] bool read_rule(CycleFinder& finder);

}  // namespace trelvane::cycles
