// The picture: the history of the line, a generation to a row of pixels.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Draws one screen, or as much of it as comes before a key, which is consumed. Leaves the graphics
// mode on, and in `cells` the first generation not drawn.
void evolve_and_draw(Simulator& sim);

}  // namespace trelvane::simulator
