#include "periodic/chains.h"

#include <optional>

#include "common/console_helpers.h"

namespace trelvane::periodic {
namespace {

// The lowest link on one side of `node` whose byte is exactly `wanted`.
std::optional<int> find_link(const PeriodicFinder& finder, Side side, int node, LinkByte wanted) {
  for (Cell cell = 0; cell < finder.params.k; ++cell) {
    if (finder.link_table[side.link(node, cell)] == wanted) return side.link(node, cell);
  }
  return std::nullopt;
}

void print_link(PeriodicFinder& finder, int link) {
  const PeriodicFinderParams& params = finder.params;
  page_output(finder.pager, PAGE_BEFORE_ITEM);
  finder.console.print(Text()
                           .add_digits(link / params.k, params.k, params.node_cells)
                           .add('-')
                           .add(digit_of(link % params.k))
                           .add(params.item_trailer));
}

// Moves `node` back over unvisited links for as long as there are any. Their marks are the only
// record of the way.
void walk_backward(PeriodicFinder& finder, int& node) {
  while (const auto link = find_link(finder, in_links(finder.params), node, LINK_LIVE)) {
    finder.link_table[*link] = LINK_LIVE_MARKED;
    node = *link / finder.params.k;
  }
}

// Moves `node` on over links whose byte is `wanted`, and prints them; false if there were none.
bool walk_forward(PeriodicFinder& finder, int& node, LinkByte wanted) {
  bool printed = false;
  while (const auto link = find_link(finder, out_links(finder.params), node, wanted)) {
    print_link(finder, *link);
    finder.link_table[*link] = LINK_DEAD;
    node = *link % finder.params.node_count;
    printed = true;
  }
  return printed;
}

void print_chain_through(PeriodicFinder& finder, int node) {
  walk_backward(finder, node);
  bool chain_printed = walk_forward(finder, node, LINK_LIVE_MARKED);
  chain_printed |= walk_forward(finder, node, LINK_LIVE);
  if (chain_printed) page_output(finder.pager, PAGE_END_LINE);
}

}  // namespace

void print_chains(PeriodicFinder& finder) {
  print_mark(finder.console, finder.params.pass_marks.pass4);
  // A node's turn prints at least one of its k out-links if any is left, so k turns print all.
  for (int sweep = 0; sweep < finder.params.k; ++sweep) {
    for (int node = 0; node < finder.params.node_count; ++node) print_chain_through(finder, node);
  }
}

}  // namespace trelvane::periodic
