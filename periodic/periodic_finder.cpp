/*
 * Reads a rule, then takes one case at a time: it prints a title, builds the links, prunes them
 * from both sides and prints the chains that are left. The shift finder runs through its cases
 * unasked, while the glider finder takes each from a menu key. The steps of a case share the link
 * table of one PeriodicFinder, so they must keep their order.
 */
#include "periodic/periodic_finder.h"

#include <cstdlib>
#include <string_view>

#include "common/console_helpers.h"
#include "periodic/chains.h"
#include "periodic/links.h"
#include "periodic/pruning.h"
#include "periodic/rule_entry.h"
#include "periodic/state.h"

namespace trelvane::periodic {
namespace {

constexpr std::string_view SLOW_WARNING = "\n - several minutes may elapse for each case - \n";
constexpr Key STILL_KEY = 'a';  // the gliders follow it in the alphabet
constexpr Key QUIT_KEY = 'q';
constexpr int MENU_COVER_COLUMNS = 48;

Text condition_title(std::string_view opening, int period, int shift) {
  return Text(opening).add(" (").add_number(period).add(',').add_number(shift).add("):");
}

Text constant_title(Cell constant) {
  return Text("Sequences mapping into a constant string of ").add_number(constant).add("'s:");
}

void print_title(PeriodicFinder& finder, Text title) {
  if (finder.params.title_on_new_line) {
    page_output(finder.pager, PAGE_END_LINE);
  } else {
    // The 41 characters of "Sequences satisfying the condition (4,1):" get 7 spaces; the title for
    // a constant already fills all 48.
    title.repeat(' ', MENU_COVER_COLUMNS - title.size());
  }
  finder.console.print(title);
  page_output(finder.pager, PAGE_END_LINE);
}

void list_survivors(PeriodicFinder& finder) {
  prune_incoming(finder);
  prune_outgoing(finder);
  print_chains(finder);
}

int shift_finder_main(PeriodicFinder& finder) {
  const PeriodicFinderParams& params = finder.params;
  if (!read_checked_sum_table(finder)) return report_missing_rule(finder.console);
  if (params.slow_warning) finder.console.print(SLOW_WARNING);
  // The bound is included: a max_shift of 3 gives four cases, 0 to 3.
  for (int shift = 0; shift <= params.max_shift; ++shift) {
    print_title(finder, condition_title("Strings conforming to", params.p, shift));
    build_shift_links(finder, shift);
    list_survivors(finder);
  }
  return EXIT_SUCCESS;
}

int glider_finder_main(PeriodicFinder& finder) {
  const PeriodicFinderParams& params = finder.params;
  read_sum_table(finder);
  while (true) {
    finder.console.print(params.menu_text);
    // The end of input counts as the quit key; without that the loop would ask forever.
    const Key key = finder.console.get_key().value_or(QUIT_KEY);
    if (key == QUIT_KEY) return EXIT_SUCCESS;

    // 'a' gives shift 0 and 'c' shift 2. A digit lies below the letters, so '1' gives -48 and
    // falls through to the constants. Any other key just brings the menu back.
    if (const int shift = key - STILL_KEY; shift >= 0 && shift <= params.max_shift) {
      print_title(finder, condition_title("Sequences satisfying the condition", params.p, shift));
      build_glider_links(finder, shift);
      list_survivors(finder);
    } else if (is_digit(key, params.k)) {
      print_title(finder, constant_title(value_of(key)));
      build_constant_links(finder, value_of(key));
      list_survivors(finder);
    }
  }
}

}  // namespace

int run_periodic_finder(const PeriodicFinderParams& params, Console& console) {
  PeriodicFinder finder{params, console};
  // Both finders start by reading the rule, so the prompt has to be out before either is called.
  print_rule_prompt(console, params.rule_prompt, params.sum_ruler);
  return params.kind == SHIFT_FINDER ? shift_finder_main(finder) : glider_finder_main(finder);
}

}  // namespace trelvane::periodic
