/*
 * Turns a key of the rule screen into a change of the rule or of the line by looking it up in a
 * table of commands. A row says which programs have the command, whether the number fields are
 * blanked first and whether the line is shown again afterwards. The work itself is done by the
 * function that the row points to.
 */
#include "simulator/commands.h"

#include <array>

#include "simulator/line.h"
#include "simulator/line_editor.h"
#include "simulator/rule_commands.h"
#include "simulator/screens.h"

namespace trelvane::simulator {
namespace {

enum Programs { ALL, COMPLETE, WOLFRAM };
enum Numbers { KEEP, BLANK };  // what first becomes of the number fields
enum Target { RULE, LINE };    // a command on the rule redraws for itself

struct Command {
  Key key;
  Programs programs;
  Numbers numbers;
  Target target;
  void (*run)(Simulator&);
};

// clang-format off
constexpr auto COMMANDS = std::to_array<Command>({
    {'#', ALL,      KEEP,  RULE, choose_stored_rule},
    {'r', ALL,      BLANK, RULE, edit_rule},
    {'x', ALL,      BLANK, RULE, randomize_rule},
    {'l', ALL,      BLANK, LINE, edit_line},
    {'u', ALL,      BLANK, LINE, set_unit_line},
    {'y', ALL,      BLANK, LINE, randomize_line},
    {'=', COMPLETE, KEEP,  LINE, [](Simulator& sim) { tile_line(sim, 40); }},
    {'~', COMPLETE, KEEP,  LINE, [](Simulator& sim) { tile_line(sim, 20); }},
    {'@', COMPLETE, KEEP,  RULE, set_sum_rule},
    {'$', COMPLETE, KEEP,  RULE, dozen_sum_rules},
    {'t', COMPLETE, BLANK, RULE, edit_sum_rule},
    {'D', COMPLETE, KEEP,  RULE, demo_stored_rules},
    {'Y', COMPLETE, KEEP,  RULE, mirror_rule},
    {'B', COMPLETE, KEEP,  RULE, [](Simulator& sim) { set_centre_entries(sim, LEFT); }},
    {'E', COMPLETE, KEEP,  RULE, [](Simulator& sim) { set_centre_entries(sim, RIGHT); }},
    {'L', COMPLETE, KEEP,  RULE, [](Simulator& sim) { set_entry_from_cell(sim, RIGHT); }},
    {'R', COMPLETE, KEEP,  RULE, [](Simulator& sim) { set_entry_from_cell(sim, LEFT); }},
    {'S', COMPLETE, KEEP,  RULE, [](Simulator& sim) { set_entry_from_cell(sim, CENTRE); }},
    {'w', WOLFRAM,  KEEP,  RULE, set_wolfram_rule},
});
// clang-format on

bool is_among(const SimulatorParams& params, Programs programs) {
  // The flag alone decides here, so a complete rule is not enough to get 'w'.
  if (programs == WOLFRAM) return params.has_wolfram_command;
  return programs == ALL || params.rule_kind == COMPLETE_RULE;
}

}  // namespace

void run_command(Simulator& sim, Key key) {
  for (const Command& command : COMMANDS) {
    // A key without a row, or whose row the program lacks, does nothing. The loop does not stop at
    // a match, so two rows with the same key would both run.
    if (command.key != key || !is_among(sim.params, command.programs)) continue;
    // Blanking has to come before the run: "t" ends by showing a rule number, which would
    // otherwise be wiped.
    if (command.numbers == BLANK) blank_number_fields(sim);
    command.run(sim);
    if (command.target == LINE) show_line(sim);
  }
}

}  // namespace trelvane::simulator
