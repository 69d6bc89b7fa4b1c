// Typing a rule's digits where the rule screen shows them. Every digit takes effect at once.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Edits a complete rule until Enter.
void edit_complete_rule(Simulator& sim);

// Edits a totalistic rule until Enter or its last digit.
void edit_totalistic_rule(Simulator& sim);

// Edits `sum_digits` under the sum ruler until Enter or the last digit.
void edit_sum_digits(Simulator& sim);

}  // namespace trelvane::simulator
