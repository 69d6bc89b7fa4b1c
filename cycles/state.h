// Everything that a cycle finder knows.
#pragma once

#include <array>
#include <cstdint>

#include "common/digits.h"
#include "common/pager.h"
#include "cycles/params.h"
#include "platform/console.h"

namespace trelvane::cycles {

// A ring's cells read as a base-k number, cell 0 most significant.
using RingNumber = std::uint16_t;

struct CycleFinder {
  const CycleFinderParams& params;
  Console& console;
  Pager pager{.console = console, .wrap_mark = "&\n", .echo_page_key = true};
  std::array<Cell, MAX_ENTRY_COUNT> rule_table{};

  // The rings of the current length, and the image of each.
  int ring_length = 0;
  int ring_count = 0;
  std::array<RingNumber, MAX_RING_COUNT> successor_table{};
};

}  // namespace trelvane::cycles
