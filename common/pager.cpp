#include "common/pager.h"

#include "common/console_helpers.h"

namespace trelvane {
namespace {

constexpr std::string_view continue_prompt = " press any key to continue\r";
constexpr std::string_view page_separator = "-                         \n";
static_assert(page_separator.size() == continue_prompt.size(), "one is written over the other");

// At the end of input there is no key and no wait, so a piped listing is complete.
void turn_page(Pager& pager) {
  pager.console.print(continue_prompt);
  if (pager.echo_page_key) {
    get_key_echo(pager.console);
  } else {
    pager.console.get_key();
  }
  pager.console.print(page_separator);
  pager.lines_on_page = 0;
}

void end_line(Pager& pager, std::string_view line_end) {
  pager.console.print(line_end);
  pager.items_on_line = 0;
  if (++pager.lines_on_page == PAGE_LINES) turn_page(pager);
}

}  // namespace

void page_output(Pager& pager, PageMode mode) {
  if (mode == PAGE_END_LINE) {
    end_line(pager, "\n");
  } else {
    if (pager.items_on_line == pager.items_per_line) end_line(pager, pager.wrap_mark);
    ++pager.items_on_line;
  }
}

}  // namespace trelvane
