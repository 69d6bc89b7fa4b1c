// The suite's random draws.
#pragma once

#include <cstdint>

namespace trelvane {

// Never seeded: the same number of draws always leads to the same next value.
struct Random {
  std::uint32_t state = 1;
};

// The next value, 0 .. 32767.
constexpr int draw(Random& random) {
  random.state = random.state * 22695477U + 1U;
  return static_cast<int>((random.state >> 16) & 0x7FFF);
}

// Calls `store(i, state)` for i = 0 .. count - 1. Each draw yields `per_draw` states: its lowest
// digits in base `states`, least significant first.
template <typename Store>
constexpr void draw_states(Random& random, int states, int per_draw, int count, Store store) {
  int value = 0;
  for (int i = 0; i < count; ++i) {
    if (i % per_draw == 0) value = draw(random);
    store(i, value % states);
    value /= states;
  }
}

}  // namespace trelvane
