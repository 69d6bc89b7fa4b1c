// Breaks the finders' listings into lines and pages.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace trelvane {

inline constexpr int PAGE_LINES = 24;

enum PageMode {
  PAGE_END_LINE,     // a cycle, a chain or a heading is complete
  PAGE_BEFORE_ITEM,  // an item is about to be printed
};

struct Pager {
  Console& console;
  std::string_view wrap_mark;  // ends a line that is continued on the next
  bool echo_page_key = false;
  int items_per_line = 0;
  int items_on_line = 0;
  int lines_on_page = 0;
};

// Ends the line or makes room for an item, and waits for a key when that fills the page.
void page_output(Pager& pager, PageMode mode);

}  // namespace trelvane
