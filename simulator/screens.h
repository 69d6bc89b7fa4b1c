// The title and the rule screen.
#pragma once

#include "simulator/state.h"

namespace trelvane::simulator {

void show_title(Simulator& sim);

// Clears the screen, and colours the rows that stay cyan until the first picture.
void prepare_rule_screen(Simulator& sim);

// The rulers, the rule and the menu. Parks the cursor.
void show_rule_menu(Simulator& sim);

// The rule's digits, at the cursor.
void show_rule_text(Simulator& sim);

// The aids of the sum-digit editor: the ruler, and `sum_digits` under it.
void show_sum_ruler(Simulator& sim);

// These write a number into its field and leave the cursor at the start of the field.
void show_rule_number(Simulator& sim, int number);
void show_wolfram_number(Simulator& sim, int number);

// Blanks the number field, and the Wolfram number's where there is one. Parks the cursor.
void blank_number_fields(Simulator& sim);

// Puts the cursor where it waits for a command.
void park_cursor(Simulator& sim);

}  // namespace trelvane::simulator
