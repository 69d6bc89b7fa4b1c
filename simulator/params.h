// The nine simulators, a row each.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "common/digits.h"
#include "common/require.h"
#include "common/rule_notation.h"
#include "common/text.h"
#include "simulator/layout.h"
#include "simulator/stored_rules.h"

namespace trelvane::simulator {

// Describes each simulator by one constant, from which the rest of the program takes its sizes,
// texts and places. A row gives only what is particular to it; the consteval function `simulator`
// derives the other fields and checks the whole. A stored rule of the wrong length or a digit out
// of range therefore stops the build, not the running program. The build picks one row as
// PROGRAM_PARAMS.
inline constexpr int line_length = 320;
// Seven cells of two states give 128 entries, the longest table of the nine programs.
inline constexpr int MAX_ENTRY_COUNT = count_entries(2, 3);

// The digits in which a rule is shown. Where one stands for several entries, the first entry is
// its least significant part.
inline constexpr std::string_view RULE_DIGITS = "0123456789ABCDEF";

enum RuleKind { COMPLETE_RULE, TOTALISTIC_RULE };

struct UnitCell {
  int cell;
  Cell value;
};

struct SimulatorParams {
  int states;
  int radius;
  RuleKind rule_kind;
  // With 4, each digit packs four two-state entries: 128 entries show as 32 digits of base 16.
  int entries_per_rule_digit = 1;
  std::span<const std::string_view> stored_rules;
  // Has to equal the length of `stored_rules`, or the row does not compile.
  int stored_rule_count;
  std::array<std::string_view, 3> ruler_lines;  // of a complete rule, from RULE_COLUMN
  std::string_view insert_help_line;
  std::string_view more_prompt = "More?";
  std::string_view graph_label = "Rule: ";
  std::array<UnitCell, 4> unit_cells;  // a spare one sets cell 0 to 0
  bool has_wolfram_command = false;

  // "B" and "E" each set this many entries, and those of "B" lie this far apart. With three cells
  // to a neighbourhood, that is k and k * k.
  int centre_entry_count;
  int centre_entry_stride;

  // These follow from the above.
  int entry_count;
  // Sums run from 0 to states - 1 times the number of cells: three states and radius 2 give 0 to
  // 10, so 11.
  int sum_count;
  // How many characters of the rule's text are in use: one per neighbourhood for a complete rule,
  // one per sum for a totalistic one.
  int rule_length;
  int rule_digit_count;
  int rule_digit_base;
  int line_cells_per_draw;
  Text sum_ruler;
  Layout layout;
};

// Completes a row, and checks it and its stored rules.
consteval SimulatorParams simulator(SimulatorParams row) {
  // The two counts come first because the rule's length is chosen from them, and the digit count
  // from that length.
  row.entry_count = count_entries(row.states, row.radius);
  row.sum_count = count_sums(row.states, row.radius);
  row.rule_length = row.rule_kind == COMPLETE_RULE ? row.entry_count : row.sum_count;
  row.rule_digit_count = row.rule_length / row.entries_per_rule_digit;
  row.rule_digit_base = power(row.states, row.entries_per_rule_digit);
  row.line_cells_per_draw = row.rule_kind == COMPLETE_RULE ? 8 : 4;
  row.sum_ruler = Text().repeat(' ', RULE_COLUMN).add(make_sum_ruler(row.states, row.radius));
  row.layout = row.rule_kind == COMPLETE_RULE ? COMPLETE_LAYOUT : TOTALISTIC_LAYOUT;

  require_automaton(row.states, row.radius);
  // The picture copies the rule into a table of this fixed size, so a longer rule would run over
  // its end.
  require(row.rule_length <= MAX_ENTRY_COUNT);
  // Left out, the count would be 0, and "B" and "E" would read their keys and set nothing.
  require(row.rule_kind == TOTALISTIC_RULE || row.centre_entry_count > 0);
  require(std::ssize(row.stored_rules) == row.stored_rule_count);
  // Only as many digits as the base allows: "01" for two states with one entry to a digit, all
  // sixteen when a digit packs four.
  const std::string_view digits = RULE_DIGITS.substr(0, row.rule_digit_base);
  for (const std::string_view rule : row.stored_rules) {
    require(std::ssize(rule) == row.rule_digit_count);
    require(rule.find_first_not_of(digits) == std::string_view::npos);
  }
  for (const auto& [cell, value] : row.unit_cells) {
    // set_unit_line stores these without a check of its own, so the bound is kept here.
    require(cell < line_length && value < row.states);
  }
  return row;
}

// Read downwards, the ruler lines give the neighbourhood above each entry: column 5 reads 1 0 1.
inline constexpr SimulatorParams EVOLVE_K2R1 = simulator({
    .states = 2,
    .radius = 1,
    .rule_kind = COMPLETE_RULE,
    .stored_rules = K2R1_RULES,
    .stored_rule_count = 5,
    .ruler_lines = {"00001111", "00110011", "01010101"},
    .insert_help_line = "insert states using 0, 1,",
    .unit_cells = {{{80, 1}, {160, 1}, {240, 1}, {242, 1}}},
    .has_wolfram_command = true,
    .centre_entry_count = 2,
    .centre_entry_stride = 4,
});

// The ruler has room for the last three of the five cells, and a dot stands for 0: column 13 reads
// 1 0 1, the end of 01101.
inline constexpr SimulatorParams EVOLVE_K2R2 = simulator({
    .states = 2,
    .radius = 2,
    .rule_kind = COMPLETE_RULE,
    .stored_rules = K2R2_RULES,
    .stored_rule_count = 8,
    .ruler_lines = {"....1111....1111....1111....1111", "..11..11..11..11..11..11..11..11",
                    "01010101010101010101010101010101"},
    .insert_help_line = "insert states using 0, 1",
    .more_prompt = "?",
    .graph_label = ":",
    .unit_cells = {{{80, 1}, {160, 1}, {240, 1}, {242, 1}}},
    .centre_entry_count = 3,
    .centre_entry_stride = 4,
});

// The ruler counts digits here, not entries, since a digit covers four: column 13 stands for
// entries 52 to 55.
inline constexpr SimulatorParams EVOLVE_K2R3 = simulator({
    .states = 2,
    .radius = 3,
    .rule_kind = COMPLETE_RULE,
    .entries_per_rule_digit = 4,
    .stored_rules = K2R3_RULES,
    .stored_rule_count = 14,
    .ruler_lines = {"....1111....1111....1111....1111", "..11..11..11..11..11..11..11..11",
                    "01010101010101010101010101010101"},
    .insert_help_line = "insert states using 0, 1",
    .more_prompt = "?",
    .graph_label = ":",
    .unit_cells = {{{80, 1}, {160, 1}, {240, 1}, {242, 1}}},
    .centre_entry_count = 3,
    .centre_entry_stride = 16,
});

// Here a dot repeats the state to its left, unlike in the two-state rulers: column 5 reads 0 1 2,
// which is 3 + 2.
inline constexpr SimulatorParams EVOLVE_K3R1 = simulator({
    .states = 3,
    .radius = 1,
    .rule_kind = COMPLETE_RULE,
    .stored_rules = K3R1_RULES,
    .stored_rule_count = 21,
    .ruler_lines = {"0........1........2........", "0..1..2..0..1..2..0..1..2..",
                    "012012012012012012012012012"},
    .insert_help_line = "insert states using 0, 1, 2",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 1}, {242, 2}}},
    .centre_entry_count = 3,
    .centre_entry_stride = 9,
});

// The totalistic rows leave out the ruler lines and centre entries, which serve complete rules
// only.
inline constexpr SimulatorParams EVOLVE_K3R2_TOT = simulator({
    .states = 3,
    .radius = 2,
    .rule_kind = TOTALISTIC_RULE,
    .stored_rules = K3R2_TOT_RULES,
    .stored_rule_count = 17,
    .insert_help_line = "insert states using 0, 1, 2",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 1}}},
});

inline constexpr SimulatorParams EVOLVE_K3R3_TOT = simulator({
    .states = 3,
    .radius = 3,
    .rule_kind = TOTALISTIC_RULE,
    .stored_rules = K3R3_TOT_RULES,
    .stored_rule_count = 10,
    .insert_help_line = "insert states using 0, 1, 2",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 1}}},
});

inline constexpr SimulatorParams EVOLVE_K4R1_TOT = simulator({
    .states = 4,
    .radius = 1,
    .rule_kind = TOTALISTIC_RULE,
    .stored_rules = K4R1_TOT_RULES,
    .stored_rule_count = 52,
    .insert_help_line = "insert states using 0, 1, 2, 3",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 3}}},
});

inline constexpr SimulatorParams EVOLVE_K4R2_TOT = simulator({
    .states = 4,
    .radius = 2,
    .rule_kind = TOTALISTIC_RULE,
    .stored_rules = K4R2_TOT_RULES,
    .stored_rule_count = 90,
    .insert_help_line = "insert states using 0, 1, 2, 3",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 3}}},
});

// The longest totalistic rule, with sums 0 to 21. Its 22 digits fill columns 6 to 27 and so stay
// clear of the number field, which shares their row and starts at 30.
inline constexpr SimulatorParams EVOLVE_K4R3_TOT = simulator({
    .states = 4,
    .radius = 3,
    .rule_kind = TOTALISTIC_RULE,
    .stored_rules = K4R3_TOT_RULES,
    .stored_rule_count = 18,
    .insert_help_line = "insert states using 0, 1, 2, 3",
    .unit_cells = {{{80, 1}, {160, 2}, {240, 3}}},
});

}  // namespace trelvane::simulator
