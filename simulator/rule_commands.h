// The commands that change the rule. Each reads its own further keys and does its own redrawing.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

// Loads the stored rule with this index, counted from 0, and shows its number, counted from 1.
void pick_stored_rule(Simulator& sim, int index);

// Loads the stored rule whose number is typed.
void choose_stored_rule(Simulator& sim);

// Runs the editor for the program's kind of rule.
void edit_rule(Simulator& sim);

void randomize_rule(Simulator& sim);

// The rest serves complete rules only.

// Sets the totalistic rule whose sum code is typed.
void set_sum_rule(Simulator& sim);

// Draws twelve totalistic rules, from the sum code typed on.
void dozen_sum_rules(Simulator& sim);

// Edits the rule as a totalistic one.
void edit_sum_rule(Simulator& sim);

// Draws every stored rule.
void demo_stored_rules(Simulator& sim);

// Makes the rule symmetric: of two mirror images, the lower-numbered one decides. Redraws nothing.
void mirror_rule(Simulator& sim);

// The places of a neighbourhood of three cells.
enum Place { LEFT, CENTRE, RIGHT };

// Reads the states of the two places that are not `free_place`. Whatever that place holds, the
// centre then keeps its state.
void set_centre_entries(Simulator& sim, Place free_place);

// Reads a neighbourhood, which then leads to the state of its cell at `source`.
void set_entry_from_cell(Simulator& sim, Place source);

// Sets the two-state, three-cell rule whose Wolfram number is typed.
void set_wolfram_rule(Simulator& sim);

}  // namespace trelvane::simulator
