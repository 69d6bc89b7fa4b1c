// The keys of the rule screen.
#pragma once

#include "platform/keys.h"
#include "simulator/state.h"

namespace trelvane::simulator {

// Runs the command of `key`, if the program has one.
void run_command(Simulator& sim, Key key);

}  // namespace trelvane::simulator
