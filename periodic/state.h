// Everything that a periodic-configuration finder knows.
//
// It works on a de Bruijn diagram. A link is a block of `link_cells` cells, numbered as a base-k
// number. It leads from the node made of all its cells but the last to the node made of all but
// the first, so a string of cells is a walk along links.
#pragma once

#include <array>
#include <cstdint>

#include "common/digits.h"
#include "common/pager.h"
#include "common/rule_notation.h"
#include "periodic/params.h"
#include "platform/console.h"

namespace trelvane::periodic {

// Letters, so that the table can be read in a debugger: the mark makes them lower case.
using LinkByte = std::uint8_t;
inline constexpr LinkByte LINK_LIVE = 'Y';
inline constexpr LinkByte LINK_DEAD = 'N';
inline constexpr LinkByte LINK_MARK = 0x20;
inline constexpr LinkByte LINK_LIVE_MARKED = LINK_LIVE | LINK_MARK;

struct PeriodicFinder {
  const PeriodicFinderParams& params;
  Console& console;
  Pager pager{
      .console = console, .wrap_mark = params.wrap_mark, .items_per_line = params.items_per_line};
  std::array<Cell, MAX_SUM_COUNT> sum_table{};
  std::array<LinkByte, MAX_LINK_COUNT> link_table{};
};

// Where in `link_table` the k links on one side of a node lie.
struct Side {
  int node_stride;
  int cell_stride;

  // The link that has `cell` at its far end from `node`.
  constexpr int link(int node, Cell cell) const { return node * node_stride + cell * cell_stride; }
};

constexpr Side in_links(const PeriodicFinderParams& params) { return {1, params.node_count}; }
constexpr Side out_links(const PeriodicFinderParams& params) { return {params.k, 1}; }

}  // namespace trelvane::periodic
