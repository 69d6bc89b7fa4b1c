// Editing the line cell by cell.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Shows its help and edits `cells` until Enter.
void edit_line(Simulator& sim);

}  // namespace trelvane::simulator
