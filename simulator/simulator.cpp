#include "simulator/simulator.h"

#include "common/console_helpers.h"
#include "simulator/commands.h"
#include "simulator/evolution.h"
#include "simulator/line.h"
#include "simulator/rule_commands.h"
#include "simulator/screens.h"

namespace trelvane::simulator {
namespace {

constexpr Key GRAPH_KEY = 'g';
constexpr Key QUIT_KEY = 'q';
constexpr Key NO_MORE_KEY = 'n';

void start_up(Simulator& sim) {
  sim.screen.select_palette(GRAPHICS_PALETTE);
  show_title(sim);
  // The generator has no seed: only the time that the title stands makes one run unlike another.
  while (!sim.display.key_ready()) draw(sim.random);
  sim.display.get_key();

  prepare_rule_screen(sim);
  pick_stored_rule(sim, draw(sim.random) % sim.params.stored_rule_count);
  randomize_line(sim);
}

// Takes commands on the rule screen; true when a picture is asked for, false to quit.
bool command_loop(Simulator& sim) {
  show_rule_menu(sim);
  show_line(sim);
  while (true) {
    const Key key = sim.display.get_key();
    if (key == GRAPH_KEY || key == QUIT_KEY) return key == GRAPH_KEY;
    run_command(sim, key);
  }
}

// Draws screen after screen; true to go back to the rule screen, false to quit.
bool graph_loop(Simulator& sim) {
  Key mode_key = KEY_ENTER;
  while (mode_key == KEY_ENTER) {
    evolve_and_draw(sim);
    put_text(sim.screen, {0, 0}, sim.params.more_prompt);
    put_text(sim.screen, {0, sim.params.layout.yn_column}, "y/n/cr");
    mode_key = sim.display.get_key();
  }
  sim.display.set_video_mode(TEXT_MODE);
  return mode_key != NO_MORE_KEY;
}

}  // namespace

void run_simulator(Simulator& sim) {
  start_up(sim);
  while (command_loop(sim) && graph_loop(sim)) continue;
  if (sim.params.rule_kind == COMPLETE_RULE) sim.display.set_video_mode(TEXT_MODE);
}

}  // namespace trelvane::simulator
