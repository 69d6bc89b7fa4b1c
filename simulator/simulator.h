// A simulator from start to end.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Shows the title, then goes between the rule screen and the pictures until the user quits.
void run_simulator(Simulator& sim);

}  // namespace trelvane::simulator
