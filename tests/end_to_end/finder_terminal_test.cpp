/*
 * Runs the real finder programs in a pseudo-terminal, where echo, line editing, escape sequences
 * and typing ahead behave as they do for a user. A test waits for a known text before it types
 * more, because the program runs beside it as a separate process. `terminal.received` holds the
 * raw output, while `terminal.screen` shows what remains visible once carriage returns have had
 * their effect.
 */
#include <gmock/gmock.h>

#include "tests/support/process.h"
#include "tests/support/screen_reading.h"

namespace trelvane::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(CycleFinderInATerminal, EchoesItsKeysAndWaitsAtEachPage) {
  PseudoTerminal terminal(100, 80);
  terminal.start({path_of("cycles-k2r1")});
  ASSERT_TRUE(terminal.until_it_shows("b(binary)"));
  terminal.type("t0x110");
  ASSERT_TRUE(terminal.until_it_shows("press any key"));
  EXPECT_THAT(terminal.received,
              StartsWith("  t(totalistic) w(Wolfram) b(binary) \rt\r\n\r\n"
                         "Rule number:\r\n\r\n0..1\r\n0110\r\nCycles of length 4\r\n"));
  // Six rows of prompts and echoes and the 24 lines of the first page come before row 30.
  EXPECT_EQ(terminal.screen.cursor(), (Position{30, 0}));

  // Three keys: a letter, F5 and a lone Escape. They turn three pages, so the fourth prompt splits
  // the text into five parts. The two keys that cannot be shown are echoed as "?".
  terminal.type("x\033[15~\033");
  ASSERT_TRUE(terminal.until([&] { return split(terminal.received, PAGE_PROMPT).size() == 5; }));
  EXPECT_THAT(terminal.received, HasSubstr(PAGE_PROMPT + "x" + PAGE_SEPARATOR + "\r\n"));
  EXPECT_EQ(split(terminal.received, PAGE_PROMPT + "?-").size(), 3U);
}

TEST(CycleFinderInATerminal, KeepsKeysTypedBeforeItStarts) {
  PseudoTerminal terminal;
  terminal.type("w0\r");
  // The terminal's own echo shows that the keys have arrived before the program starts. Rule 0
  // lists too little to fill a page, so no further key is needed.
  ASSERT_TRUE(terminal.until_it_shows("w0"));
  terminal.start({path_of("cycles-k2r1")});
  EXPECT_EQ(terminal.status(), 0);
  EXPECT_THAT(terminal.received, HasSubstr("\r\n0\rCycles of length 4"));  // Enter, not Ctrl-J
}

TEST(CycleFinderInATerminal, EchoesToTheScreenWhenTheListingIsRedirected) {
  PseudoTerminal terminal;
  // Input comes from the terminal while standard output is thrown away, so what the terminal
  // receives can only be the echo. `exec` puts the program in the shell's place.
  terminal.start({"sh", "-c", "exec \"$0\" </dev/tty >/dev/null", path_of("cycles-k3r1")});
  // No prompt is visible here, and the changed settings are the sign that the program is ready.
  ASSERT_TRUE(terminal.until([&] { return !terminal.has_its_first_settings(); }));
  terminal.type("000x0000");
  EXPECT_EQ(terminal.status(), 0);
  EXPECT_EQ(terminal.received, "0000000\r\n");
}

TEST(GliderFinderInATerminal, TakesACorrectedLineAndThenSingleKeys) {
  PseudoTerminal terminal(60, 80);
  terminal.start({path_of("gliders-k3r1")});
  ASSERT_TRUE(terminal.until_it_shows("0..1..2"));
  // Two deletions leave 010, and 1010 completes the seven digits. The literal is split because a
  // hexadecimal escape would take in the digits after it. The "q" belongs to the line and does not
  // quit.
  terminal.type(
      "01022\x7F\x7F"
      "1010q\r");
  ASSERT_TRUE(terminal.until_it_shows("q=quit"));
  terminal.type("0000");
  ASSERT_TRUE(terminal.until_it_shows("press any key"));
  terminal.type("xq");
  EXPECT_EQ(terminal.status(), 0);

  const Lines text = terminal.screen.text();
  EXPECT_EQ(text[3], "0101010q");
  EXPECT_EQ(text[4], "Sequences mapping into a constant string of 0's:");
  // The rule 0101010 gives 0 for even sums, such as those of 000, 002, 020 and 200. The last two
  // cells of an item are the first two of the next.
  EXPECT_EQ(text[5], "00-0  00-2  02-0  20-0");
  EXPECT_EQ(text[28], "-");
  // The shell's prompt comes below the menu.
  EXPECT_EQ(text[29], "  a=still  b=glider  0,1,2=constant  q=quit");
  EXPECT_EQ(terminal.screen.cursor(), (Position{30, 0}));
  EXPECT_TRUE(terminal.has_its_first_settings());
}

TEST(ShiftFinderInATerminal, AsksAgainUnderTheRulerAndGivesUpAtCtrlD) {
  PseudoTerminal terminal;
  terminal.start({path_of("shifts-k3r1-p2")});
  ASSERT_TRUE(terminal.until_it_shows("0..1..2"));
  // Ctrl-D ends the input when it is typed on an empty line, here the one after the rejected rule.
  terminal.type("0103\r\x04");
  EXPECT_EQ(terminal.status(), 1);
  EXPECT_THAT(terminal.received,
              testing::EndsWith("0103\r\nThe rule needs 7 digits, each from 0 to 2.\r\n0..1..2\r\n"
                                "The input ended before a whole rule was given.\r\n"));
}

}  // namespace
}  // namespace trelvane::test
