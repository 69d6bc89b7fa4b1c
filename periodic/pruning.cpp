#include "periodic/pruning.h"

#include <array>
#include <span>

#include "common/console_helpers.h"

namespace trelvane::periodic {
namespace {

// Set in the byte of a live link, marked or not, and in no other.
constexpr LinkByte LIVE_BITS = LINK_LIVE & ~LINK_DEAD;

// A live link on the side `from` of a node marks all the links on its side `to`.
template <int K>
void mark_neighbours(PeriodicFinder& finder, Side from, Side to) {
  const int node_count = finder.params.node_count;
  auto& table = finder.link_table;
  for (int node = 0; node < node_count; ++node) {
    LinkByte any = 0;
    for (Cell cell = 0; cell < K; ++cell) any |= table[from.link(node, cell)];
    if ((any & LIVE_BITS) == 0) continue;
    for (Cell cell = 0; cell < K; ++cell) table[to.link(node, cell)] |= LINK_MARK;
  }
}

// Most of a run is spent in this sweep, and with k known to the compiler it takes half as long.
void mark_neighbours(PeriodicFinder& finder, Side from, Side to) {
  constexpr std::array<void (*)(PeriodicFinder&, Side, Side), MAX_STATES - 1> FOR_K{
      mark_neighbours<2>, mark_neighbours<3>, mark_neighbours<4>};
  FOR_K[finder.params.k - 2](finder, from, to);
}

// Removes the live links that have no mark, and clears all marks; false if none was removed.
bool commit_marks(PeriodicFinder& finder) {
  print_mark(finder.console, finder.params.pass_marks.pass3);
  LinkByte removed = 0;
  for (LinkByte& link : std::span(finder.link_table).first(finder.params.link_count)) {
    removed |= link == LINK_LIVE ? 1 : 0;
    link = link == LINK_LIVE_MARKED ? LINK_LIVE : LINK_DEAD;
  }
  return removed != 0;
}

}  // namespace

void prune_incoming(PeriodicFinder& finder) {
  const PassMarks& marks = finder.params.pass_marks;
  if (marks.pass2i_once) print_mark(finder.console, marks.pass2i);
  do {
    if (!marks.pass2i_once) print_mark(finder.console, marks.pass2i);
    mark_neighbours(finder, in_links(finder.params), out_links(finder.params));
  } while (commit_marks(finder));
}

void prune_outgoing(PeriodicFinder& finder) {
  do {
    print_mark(finder.console, finder.params.pass_marks.pass2o);
    mark_neighbours(finder, out_links(finder.params), in_links(finder.params));
  } while (commit_marks(finder));
}

}  // namespace trelvane::periodic
