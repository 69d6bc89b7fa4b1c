// Small steps of talking to the user that the families share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/digits.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/screen.h"

namespace trelvane {

// The colour number of text on the graphics screen.
inline constexpr int TEXT_COLOUR = 1;

// Writes by teletype at the cursor, or from `position`.
void put_text(Screen& screen, std::string_view text);
void put_text(Screen& screen, Position position, std::string_view text);

// Waits for a key and shows it; nothing at the end of input.
std::optional<Key> get_key_echo(Console& console);

// Shows which pass is running. A mark ends in a carriage return, so the next output covers it.
void print_mark(Console& console, std::string_view mark);

// Asks for a totalistic rule: the prompt, then the ruler on a line of its own.
void print_rule_prompt(Console& console, std::string_view rule_prompt, std::string_view sum_ruler);

// Says that the input ended before the rule did, and returns the exit status for that.
int report_missing_rule(Console& console);

// The number typed as the digits that `next_key` gives, modulo 65536. The first other key, or the
// end of input, ends it and is consumed.
template <typename NextKey>
std::uint16_t read_decimal(NextKey next_key) {
  std::uint16_t value = 0;
  for (std::optional<Key> key = next_key(); key && is_digit(*key, 10); key = next_key()) {
    value = static_cast<std::uint16_t>(value * 10 + value_of(*key));
  }
  return value;
}

constexpr int clamp(int lo, int v, int hi) {
  if (lo >= v) return lo;
  return hi > v ? v : hi;
}

}  // namespace trelvane
