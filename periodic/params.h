// The nine periodic-configuration finders, a row each.
#pragma once

#include <array>
#include <string_view>

#include "common/digits.h"
#include "common/require.h"
#include "common/rule_notation.h"
#include "common/text.h"

namespace trelvane::periodic {

inline constexpr int MAX_SHIFT = 4;
// Nodes and links widen with the largest shift; 2 * 4 + 1 = 9 cells is the widest link.
inline constexpr int MAX_LINK_CELLS = 2 * MAX_SHIFT + 1;
// 3^9 = 19683, reached by three states at period 4; the largest row with four states has 4^7 =
// 16384.
inline constexpr int MAX_LINK_COUNT = power(3, 9);

// A shift finder may have a longer period but has radius 1; a glider finder may have a larger
// radius but has period 1.
enum FinderKind { SHIFT_FINDER, GLIDER_FINDER };

struct PassMarks {
  std::array<std::string_view, MAX_SHIFT + 1> pass1;  // by shift
  std::string_view pass1_constant;
  std::string_view pass2i;
  bool pass2i_once = false;  // rather than at every iteration
  std::string_view pass2o;
  std::string_view pass3;
  std::string_view pass4 = " pass4 \r";
};

struct PeriodicFinderParams {
  FinderKind kind;
  int k;      // states
  int r;      // radius
  int p = 1;  // period
  std::string_view rule_prompt;
  bool slow_warning = false;
  std::string_view menu_text;
  bool title_on_new_line = true;  // or else over the menu
  PassMarks pass_marks;
  // An item takes `node_cells` + 2 columns and its trailer. This count is not derived from them,
  // so a change to either means working out the line's width again.
  int items_per_line;
  std::string_view item_trailer;
  std::string_view wrap_mark = "&\n";

  // These follow from the above.
  int max_shift;
  int node_cells;
  // A link is two nodes that overlap in all but one cell: without its last cell it is the node it
  // leaves, without its first the node it enters.
  int link_cells;
  int node_count;
  int link_count;
  int sum_count;
  Text sum_ruler;
};

// Completes a row and checks it.
consteval PeriodicFinderParams periodic_finder(PeriodicFinderParams row) {
  // For k = 3, r = 1 and p = 2 this gives shifts up to 2, nodes of 4 cells and links of 5, so 81
  // nodes and 243 links. Link 140 is 12012 in base 3: it leads from node 140 / 3 = 46, or 1201, to
  // node 140 % 81 = 59, or 2012.
  row.max_shift = row.r * row.p;
  row.node_cells = 2 * row.r * row.p;
  row.link_cells = row.node_cells + 1;
  row.node_count = power(row.k, row.node_cells);
  row.link_count = power(row.k, row.link_cells);
  row.sum_count = count_sums(row.k, row.r);
  row.sum_ruler = make_sum_ruler(row.k, row.r);

  require_automaton(row.k, row.r);
  // `shift_image` adds up three cells at a time, so it needs radius 1. `glider_image` applies the
  // rule once to the whole link, so it needs period 1.
  require(row.kind == SHIFT_FINDER ? row.r == 1 : row.p == 1);
  require(row.max_shift <= MAX_SHIFT && row.link_count <= MAX_LINK_COUNT);
  // The marks are listed from shift 0 up, so a text at `max_shift` shows that the list is long
  // enough.
  require(!row.pass_marks.pass1[row.max_shift].empty());
  return row;
}

// The progress marks are part of a saved listing, so each program keeps its own spelling.
inline constexpr PassMarks PERIOD_2_MARKS{
    .pass1 = {" Pass1a\r", " Pass1b\r", " Pass1c\r"},
    .pass2i = " Pass2i\r",
    .pass2i_once = true,
    .pass2o = " Pass2o\r",
    .pass3 = " Pass3\r",
};
inline constexpr PassMarks PERIOD_3_MARKS{
    .pass1 = {" pass1a\r", " pass1b\r", " pass1c\r", " pass1d\r"},
    .pass2i = " pass2i\r",
    .pass2o = " pass2o\r",
    .pass3 = " pass3 \r",
};
// All five places are filled although the texts are equal, since `pass1` is indexed by shift and
// period 4 allows shifts 0 to 4.
inline constexpr PassMarks PERIOD_4_MARKS{
    .pass1 = {" pass1a\r", " pass1a\r", " pass1a\r", " pass1a\r", " pass1a\r"},
    .pass2i = " pass2i\r",
    .pass2o = " pass2o\r",
    .pass3 = " pass3 \r",
};
inline constexpr PassMarks RADIUS_1_GLIDER_MARKS{
    .pass1 = {" Pass1a\r", " Pass1b\r"},
    .pass1_constant = " Pass1a\r",
    .pass2i = " Pass2i\r",
    .pass2o = " Pass2o\r",
    .pass3 = " Pass3\r",
};
inline constexpr PassMarks RADIUS_2_GLIDER_MARKS{
    .pass1 = {" pass1a\r", " pass1b\r", " pass1c\r"},
    .pass1_constant = " Pass1x\r",
    .pass2i = " pass2i\r",
    .pass2o = " pass2o\r",
    .pass3 = " pass3 \r",
};

inline constexpr PeriodicFinderParams SHIFTS_K3R1_P2 = periodic_finder({
    .kind = SHIFT_FINDER,
    .k = 3,
    .r = 1,
    .p = 2,
    .rule_prompt = "Rule number:\n\n",
    .pass_marks = PERIOD_2_MARKS,
    .items_per_line = 9,
    .item_trailer = "  ",
});

inline constexpr PeriodicFinderParams SHIFTS_K3R1_P3 = periodic_finder({
    .kind = SHIFT_FINDER,
    .k = 3,
    .r = 1,
    .p = 3,
    .rule_prompt = "Rule number:\n",
    .slow_warning = true,
    .pass_marks = PERIOD_3_MARKS,
    .items_per_line = 8,
    .item_trailer = " ",
});

// This row meets both limits, with 9 cells to a link and 3^9 links. Six items of 8 + 2 + 1 columns
// make 66.
inline constexpr PeriodicFinderParams SHIFTS_K3R1_P4 = periodic_finder({
    .kind = SHIFT_FINDER,
    .k = 3,
    .r = 1,
    .p = 4,
    .rule_prompt = "Rule number:\n",
    .slow_warning = true,
    .pass_marks = PERIOD_4_MARKS,
    .items_per_line = 6,
    .item_trailer = " ",
});

inline constexpr PeriodicFinderParams SHIFTS_K4R1_P2 = periodic_finder({
    .kind = SHIFT_FINDER,
    .k = 4,
    .r = 1,
    .p = 2,
    .rule_prompt = "Rule number:\n\n",
    .pass_marks = PERIOD_2_MARKS,
    .items_per_line = 9,
    .item_trailer = "  ",
});

// Eight items of 6 + 2 + 1 columns make 72, so the longer wrap mark ends at column 75.
inline constexpr PeriodicFinderParams SHIFTS_K4R1_P3 = periodic_finder({
    .kind = SHIFT_FINDER,
    .k = 4,
    .r = 1,
    .p = 3,
    .rule_prompt = "Rule number:\n",
    .slow_warning = true,
    .pass_marks = PERIOD_3_MARKS,
    .items_per_line = 8,
    .item_trailer = " ",
    .wrap_mark = "  &\n",
});

// The period stays 1, so a link has 3 cells, just the neighbourhood of its centre: 9 nodes and 27
// links.
inline constexpr PeriodicFinderParams GLIDERS_K3R1 = periodic_finder({
    .kind = GLIDER_FINDER,
    .k = 3,
    .r = 1,
    .rule_prompt = "Rule number:\n\n",
    .menu_text = "  a=still  b=glider  0,1,2=constant  q=quit\r",
    .title_on_new_line = false,
    .pass_marks = RADIUS_1_GLIDER_MARKS,
    .items_per_line = 9,
    .item_trailer = "  ",
});

// Radius 2 allows shifts up to 2, hence a set of marks with three `pass1` texts, and gives 3^5 =
// 243 links.
inline constexpr PeriodicFinderParams GLIDERS_K3R2 = periodic_finder({
    .kind = GLIDER_FINDER,
    .k = 3,
    .r = 2,
    .rule_prompt = "Rule number:\n\n",
    .menu_text = "  a=still  b=slowglider  c=fastglider  0,1,2=constant  q=quit\r",
    .pass_marks = RADIUS_2_GLIDER_MARKS,
    .items_per_line = 11,
    .item_trailer = " ",
});

// The menu is plain text, so the constants it names, 0 to 3, have to be kept in step with k by
// hand.
inline constexpr PeriodicFinderParams GLIDERS_K4R1 = periodic_finder({
    .kind = GLIDER_FINDER,
    .k = 4,
    .r = 1,
    .rule_prompt = "Rule number:\n\n",
    .menu_text = "  a=still  b=glider  0,1,2,3=constant  q=quit\r",
    .title_on_new_line = false,
    .pass_marks = RADIUS_1_GLIDER_MARKS,
    .items_per_line = 9,
    .item_trailer = "  ",
});

// Eleven items of 4 + 2 + 1 columns make 77, and the wrap mark takes column 78, the widest line of
// all these rows.
inline constexpr PeriodicFinderParams GLIDERS_K4R2 = periodic_finder({
    .kind = GLIDER_FINDER,
    .k = 4,
    .r = 2,
    .rule_prompt = "Rule number:\n\n",
    .menu_text = "  a=still  b=slowglider  c=fastglider  0,1,2,3=constant  q=quit\r",
    .pass_marks = RADIUS_2_GLIDER_MARKS,
    .items_per_line = 11,
    .item_trailer = " ",
});

}  // namespace trelvane::periodic
