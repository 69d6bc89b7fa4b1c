#include "periodic/links.h"

#include <numeric>
#include <span>
#include <string_view>

#include "common/console_helpers.h"

namespace trelvane::periodic {
namespace {

using LinkCells = std::array<Cell, MAX_LINK_CELLS>;

// The state of the centre cell after p generations of radius 1; each is two cells narrower.
Cell shift_image(const PeriodicFinder& finder, LinkCells cells) {
#pragma GCC unroll 4  // the widths are then constants, and the cells stay in registers
  for (int width = MAX_LINK_CELLS - 2; width > 0; width -= 2) {
    if (width >= finder.params.link_cells) continue;
    for (int j = 0; j < width; ++j) {
      cells[j] = finder.sum_table[cells[j] + cells[j + 1] + cells[j + 2]];
    }
  }
  return cells[0];
}

// The next state of the centre cell.
Cell glider_image(const PeriodicFinder& finder, const LinkCells& cells) {
  const auto link = std::span(cells).first(finder.params.link_cells);
  return finder.sum_table[std::accumulate(link.begin(), link.end(), 0)];
}

// The cell that a shift to the right brings to the centre.
Cell compared_cell(const PeriodicFinder& finder, const LinkCells& cells, int shift) {
  return cells[finder.params.link_cells / 2 - shift];
}

template <typename Condition>
void build_links(PeriodicFinder& finder, std::string_view mark, Condition holds) {
  const PeriodicFinderParams& params = finder.params;
  print_mark(finder.console, mark);
  LinkCells cells{};
  for (LinkByte& link : std::span(finder.link_table).first(params.link_count)) {
    link = holds(cells) ? LINK_LIVE : LINK_DEAD;
    count_up(std::span(cells).first(params.link_cells), params.k);
  }
}

}  // namespace

void build_shift_links(PeriodicFinder& finder, int shift) {
  build_links(finder, finder.params.pass_marks.pass1[shift], [&](const LinkCells& cells) {
    return shift_image(finder, cells) == compared_cell(finder, cells, shift);
  });
}

void build_glider_links(PeriodicFinder& finder, int shift) {
  build_links(finder, finder.params.pass_marks.pass1[shift], [&](const LinkCells& cells) {
    return glider_image(finder, cells) == compared_cell(finder, cells, shift);
  });
}

void build_constant_links(PeriodicFinder& finder, Cell constant) {
  build_links(finder, finder.params.pass_marks.pass1_constant,
              [&](const LinkCells& cells) { return glider_image(finder, cells) == constant; });
}

}  // namespace trelvane::periodic
