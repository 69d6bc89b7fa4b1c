// Checks on the programs' rows of parameters, made by the compiler.
#pragma once

#include <cstdlib>

#include "common/rule_notation.h"

namespace trelvane {

// Stops the build if `condition` is false; the compiler's message shows the failing call.
consteval void require(bool condition) {
  if (!condition) std::abort();
}

consteval void require_automaton(int states, int radius) {
  require(states >= 2 && states <= MAX_STATES);
  require(radius >= 1 && radius <= MAX_RADIUS);
}

}  // namespace trelvane
