// Everything that a simulator knows.
#pragma once

#include <array>

#include "common/digits.h"
#include "common/random.h"
#include "common/rule_notation.h"
#include "platform/display.h"
#include "simulator/params.h"

namespace trelvane::simulator {

using Line = std::array<Cell, line_length>;

// Every cell holds a state, and every character in use of the two rules is a state's digit.
struct Simulator {
  const SimulatorParams& params;
  Display& display;
  Screen& screen = display.screen();
  Random random;
  Line cells{};

  // The rule, `rule_length` digits: one for each neighbourhood, or for each sum.
  std::array<char, MAX_ENTRY_COUNT> rule_text{};

  // Beside a complete rule: a totalistic rule on its way into or out of `rule_text`.
  std::array<char, MAX_SUM_COUNT> sum_digits{};
};

}  // namespace trelvane::simulator
