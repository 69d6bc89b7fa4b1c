/*
 * Checks where the pager breaks a listing into lines and pages. The helper `paged` announces each
 * item or line end to `page_output` before printing it, and the expected strings show where marks
 * and prompts fall between them.
 */
#include "common/pager.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_console.h"
#include "tests/support/strings.h"

namespace trelvane::test {
namespace {

// Prints `listing` two items to a line; each of its characters is an item or a line end.
std::string paged(const std::string& listing, const std::string& keys = "", bool echo = false) {
  ScriptedConsole console(keys);
  Pager pager{.console = console, .wrap_mark = "&\n", .echo_page_key = echo, .items_per_line = 2};
  for (const char item : listing) {
    page_output(pager, item == '\n' ? PAGE_END_LINE : PAGE_BEFORE_ITEM);
    if (item != '\n') console.output += item;
  }
  // The unread keys are appended, so one comparison also shows how many keys the pager took.
  return console.output + console.input;
}

TEST(Pager, WrapsOnlyBeforeAnItemTooMany) {
  // A line that is exactly full gets no mark if its end comes next.
  EXPECT_EQ(paged("ab\nabc\nabcde\n"), "ab\nab&\nc\nab&\ncd&\ne\n");
}

TEST(Pager, TakesOneKeyAfterEvery24Lines) {
  const std::string page = repeated("a\n", 24);
  const std::string turn = PAGE_PROMPT + PAGE_SEPARATOR + "\n";
  // Two full pages take "x" and "y", and "z" is left over.
  EXPECT_EQ(paged(page + page + "b", "xyz"), page + turn + page + turn + "bz");
  EXPECT_EQ(paged(page + page, "x", true),
            page + PAGE_PROMPT + "<x>" + PAGE_SEPARATOR + "\n" + page + turn);
}

TEST(Pager, CanStopBetweenAWrapMarkAndItsItem) {
  // The wrap mark's own line end is the 24th, so the prompt comes before "c" is printed.
  const std::string start = repeated("\n", 23);
  EXPECT_EQ(paged(start + "abcde"), start + "ab&\n" + PAGE_PROMPT + PAGE_SEPARATOR + "\ncd&\ne");
}

}  // namespace
}  // namespace trelvane::test
