/*
 * Draws the picture by showing the line as a row of pixels and stepping it by the rule, until the
 * screen is full or a key comes. The rule's text is first turned into a table of cell values for
 * the ring stepper. The line itself moves on, so another call continues the same history.
 */
#include "simulator/evolution.h"

#include <algorithm>
#include <array>

#include "common/console_helpers.h"
#include "common/ring.h"
#include "simulator/screens.h"

namespace trelvane::simulator {
namespace {

constexpr int FIRST_GENERATION_ROW = 8;
constexpr int generations_per_screen = 192;
constexpr int END_ROW = FIRST_GENERATION_ROW + generations_per_screen;
constexpr int PROGRESS_COLUMN = 319;
constexpr int PROGRESS_COLOUR = 2;
// Eight rows for the label and 192 generations make 200 rows.
static_assert(END_ROW == PIXEL_ROWS && line_length == PIXEL_COLUMNS);

}  // namespace

void evolve_and_draw(Simulator& sim) {
  const SimulatorParams& params = sim.params;
  sim.display.set_video_mode(GRAPHICS_MODE);
  put_text(sim.screen, {0, 0}, params.graph_label);
  show_rule_text(sim);

  // Each generation covers its own mark, so the marks left show the rows still to come.
  for (int y = FIRST_GENERATION_ROW; y < END_ROW; ++y) {
    sim.screen.write_pixel(y, PROGRESS_COLUMN, PROGRESS_COLOUR);
  }

  std::array<Cell, MAX_ENTRY_COUNT> rule_table{};
  std::transform(sim.rule_text.begin(), sim.rule_text.begin() + params.rule_length,
                 rule_table.begin(), value_of);
  // Base 1 turns a neighbourhood's number into the plain sum of its cells: with three states, 1 2
  // 1 is entry 16 of a complete rule but entry 4 of a totalistic one.
  const RingRule rule{.radius = params.radius,
                      .base = params.rule_kind == COMPLETE_RULE ? params.states : 1,
                      .table = rule_table};

  for (int y = FIRST_GENERATION_ROW; y < END_ROW; ++y) {
    Line next_cells;
    step_ring(rule, sim.cells, line_length, next_cells);
    // What is drawn is the generation before the step, so the top row is the starting line itself.
    for (int x = 0; x < line_length; ++x) sim.screen.write_pixel(y, x, sim.cells[x]);
    sim.cells = next_cells;
    if (sim.display.key_ready()) {
      sim.display.get_key();
      return;
    }
  }
}

}  // namespace trelvane::simulator
