// The line from which a picture starts: showing it and making it.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Shows all of the line. Parks the cursor.
void show_line(Simulator& sim);

// Shows one row of the line, counted from 0.
void show_line_row(Simulator& sim, int row);

void randomize_line(Simulator& sim);

// All zeros but for the program's `unit_cells`.
void set_unit_line(Simulator& sim);

// Repeats the first `period` cells all along the line.
void tile_line(Simulator& sim, int period);

}  // namespace trelvane::simulator
