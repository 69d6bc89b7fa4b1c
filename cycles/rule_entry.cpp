/*
 * Turns typed keys into a complete rule in `rule_table`, whichever notation was used. Where the
 * row offers a choice, one key picks the notation first. Sum digits are collected apart and then
 * expanded, a Wolfram number is split into its base-k digits, and binary states go straight into
 * the table.
 */
#include "cycles/rule_entry.h"

#include <optional>
#include <span>
#include <string_view>

#include "common/console_helpers.h"
#include "common/rule_notation.h"

namespace trelvane::cycles {
namespace {

constexpr std::string_view rule_prompt = "Rule number:\n\n";
constexpr std::string_view rule_mode_prompt = "  t(totalistic) w(Wolfram) b(binary) \r";
// Read downwards, column i is i in binary, so the digit typed under it is the next state for
// neighbourhood i.
constexpr std::string_view binary_rule_header = "00001111\n00110011\n01010101\n";

enum RuleEntryMode { ENTRY_TOTALISTIC, ENTRY_WOLFRAM, ENTRY_BINARY, ENTRY_NONE };

RuleEntryMode mode_chosen_by(Key key) {
  // Lower case only: a capital T counts as no mode.
  if (key == 't') return ENTRY_TOTALISTIC;
  if (key == 'w') return ENTRY_WOLFRAM;
  return key == 'b' ? ENTRY_BINARY : ENTRY_NONE;
}

std::span<Cell> rule_entries(CycleFinder& finder) {
  return std::span(finder.rule_table).first(finder.params.entry_count);
}

// Any other key than a state is refused unseen, so that each digit stands under its column.
bool read_states(CycleFinder& finder, std::span<Cell> states) {
  for (Cell& state : states) {
    std::optional<Key> key = finder.console.get_key();
    while (key && !is_digit(*key, finder.params.states)) key = finder.console.get_key();
    if (!key) return false;
    finder.console.echo(*key);
    state = value_of(*key);
  }
  return true;
}

bool read_totalistic_rule(CycleFinder& finder) {
  const CycleFinderParams& params = finder.params;
  std::array<Cell, MAX_SUM_COUNT> sum_digits{};
  print_rule_prompt(finder.console, rule_prompt, params.sum_ruler);
  if (!read_states(finder, std::span(sum_digits).first(params.sum_count))) return false;
  finder.console.print("\n");
  // With two states and radius 1, entry 5 is 101, whose digits add up to 2, so it gets
  // `sum_digits[2]`.
  expand_sum_digits<Cell>(sum_digits, params.states, rule_entries(finder));
  return true;
}

void read_wolfram_rule(CycleFinder& finder) {
  // This cannot fail: the end of input just ends the number, and no digits make 0. With eight
  // entries only the low eight bits count, so 286 gives the same rule as 30.
  const int number = read_decimal([&] { return get_key_echo(finder.console); });
  entries_from_number(number, finder.params.states, rule_entries(finder), 0);
}

bool read_binary_rule(CycleFinder& finder) {
  finder.console.print(binary_rule_header);
  if (!read_states(finder, rule_entries(finder))) return false;
  finder.console.print("\n\n");
  return true;
}

}  // namespace

bool read_rule(CycleFinder& finder) {
  if (finder.params.rule_entry_modes == SUM_DIGITS_ONLY) return read_totalistic_rule(finder);

  finder.console.print(rule_mode_prompt);
  const std::optional<Key> key = get_key_echo(finder.console);
  if (!key) return false;
  const RuleEntryMode mode = mode_chosen_by(*key);
  if (mode == ENTRY_NONE) return true;  // the rule stays all zeros

  finder.console.print("\n\n");
  if (mode == ENTRY_TOTALISTIC) return read_totalistic_rule(finder);
  if (mode == ENTRY_BINARY) return read_binary_rule(finder);
  read_wolfram_rule(finder);
  return true;
}

}  // namespace trelvane::cycles
