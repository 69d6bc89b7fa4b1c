/*
 * Shows the starting line and fills it with random, fixed or repeated cells. The cells form one
 * flat array, which the display folds into rows of 40. The fillers change only the cells, so a
 * caller who wants to see the result must show the line afterwards.
 */
#include "simulator/line.h"

#include "common/console_helpers.h"
#include "simulator/screens.h"

namespace trelvane::simulator {

static_assert(LINE_DISPLAY_ROWS * LINE_DISPLAY_COLUMNS == line_length);

void show_line(Simulator& sim) {
  for (int row = 0; row < LINE_DISPLAY_ROWS; ++row) show_line_row(sim, row);
  park_cursor(sim);
}

void show_line_row(Simulator& sim, int row) {
  Text digits;
  for (int column = 0; column < LINE_DISPLAY_COLUMNS; ++column) {
    // Column 5 of row 2 is cell 85.
    digits.add(digit_of(sim.cells[row * LINE_DISPLAY_COLUMNS + column]));
  }
  put_text(sim.screen, {sim.params.layout.line_row + row, 0}, digits);
}

void randomize_line(Simulator& sim) {
  draw_states(sim.random, sim.params.states, sim.params.line_cells_per_draw, line_length,
              [&](int i, Cell state) { sim.cells[i] = state; });
}

void set_unit_line(Simulator& sim) {
  sim.cells.fill(0);
  for (const auto& [cell, value] : sim.params.unit_cells) sim.cells[cell] = value;
}

void tile_line(Simulator& sim, int period) {
  // Going upwards lets copies feed later copies: with period 20, cell 45 takes cell 25, which
  // already holds cell 5.
  for (int i = period; i < line_length; ++i) sim.cells[i] = sim.cells[i - period];
}

}  // namespace trelvane::simulator
