/*
 * Runs the simulator programs from title to exit, on a pseudo-terminal or with piped input, and
 * compares the emulated screen with a history that the Automaton helper works out separately.
 * Output arrives at the program's own pace, so the tests type keys, wait for a sign on the screen
 * and only then go on. Waits that later steps build on are ASSERTs.
 */
#include <gmock/gmock.h>

#include "tests/support/automaton.h"
#include "tests/support/process.h"
#include "tests/support/screen_reading.h"

namespace trelvane::test {
namespace {

using SimulatorInATerminal = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(All, SimulatorInATerminal, testing::ValuesIn(programs({"evolve"})),
                         test_name);

TEST_P(SimulatorInATerminal, GoesFromTitleToQuitAndShowsEveryCell) {
  std::mt19937 random(5);
  const Automaton automaton = automaton_named(GetParam(), random);
  const std::string line = random_digits(random, automaton.k, 320);
  const int menu_row = automaton.totalistic ? 3 : 5;

  // One row of text and 96 rows of half blocks, two generations to a row, hold all 192 generations
  // with a column for each of the 320 cells.
  PseudoTerminal terminal(97, 320);
  terminal.start({path_of(GetParam())});
  ASSERT_TRUE(terminal.until_it_shows("* Trelvane *"));
  terminal.type(" ");
  EXPECT_TRUE(terminal.until([&] { return terminal.screen.cursor() == Position{menu_row, 0}; }));
  EXPECT_EQ(terminal.screen.colour_at({menu_row, 4}), 6);

  terminal.type(keys_for_rule(automaton) + keys_for_line(line) + "g");
  ASSERT_TRUE(terminal.until([&] {
    return terminal.screen.shows("y/n/cr") &&
           terminal.screen.picture() == automaton.history(line, 192);
  }));
  EXPECT_FALSE(terminal.screen.cursor_visible());

  terminal.type("yq");
  EXPECT_EQ(terminal.status(), 0);
  // The two families leave different screens behind: totalistic programs end with the menu still
  // showing, the others with the cursor back at the top left.
  EXPECT_EQ(terminal.screen.shows("q(quit)"), automaton.totalistic);
  EXPECT_EQ(terminal.screen.cursor(), (Position{automaton.totalistic ? 14 : 0, 0}));
  EXPECT_TRUE(terminal.has_its_first_settings());
}

TEST(TerminalPicture, IsDrawnAgainAfterEveryResize) {
  // Entries run from the lowest bit up, so 30, binary 00011110, reads 01111000 here.
  const Automaton rule_30{2, 1, false, "01111000"};
  const std::string line = "1" + repeated("0", 319);
  PseudoTerminal terminal(24, 80);
  terminal.start({path_of("evolve-k2r1")});
  ASSERT_TRUE(terminal.until_it_shows("Trelvane"));
  terminal.type(" w30\r" + keys_for_line(line) + "g");
  ASSERT_TRUE(terminal.until_it_shows("^^^"));
  terminal.resize(30, 100);
  ASSERT_TRUE(terminal.until_it_shows("y/n/cr"));
  // Only this size has room for 97 rows of 320 columns, so only here can the picture be compared
  // cell by cell.
  terminal.resize(110, 340);
  EXPECT_TRUE(
      terminal.until([&] { return terminal.screen.picture() == rule_30.history(line, 192); }));
}

TEST(TerminalPicture, IsFinishedAndLeftStandingAtTheEndOfInput) {
  const Result result = run({path_of("evolve-k2r1")}, " w255\rg");
  EXPECT_EQ(result.status, 0);
  Emulator screen(25, 80);
  screen.receive(result.output);
  EXPECT_THAT(screen.text()[0], testing::StartsWith("More? 11111111"));
  // Rule 255 turns every cell to 1 after the random first line, so the last of the 48 half rows is
  // unmixed cyan.
  EXPECT_EQ(screen.half_block(47, 79), 0x00FFFF);
  EXPECT_TRUE(screen.cursor_visible());
}

TEST(TerminalKeys, ALoneEscapeIsAKeyAndADeadDisplayIsNoDesktop) {
  PseudoTerminal terminal;
  terminal.start({path_of("evolve-k2r1")}, ":4321");
  ASSERT_TRUE(terminal.until_it_shows("Trelvane"));
  EXPECT_THAT(terminal.received, testing::StartsWith("\033"));  // no complaint comes first
  // An escape may also begin a longer sequence, so the program has to settle on it although no
  // further byte comes.
  terminal.type("\033");
  EXPECT_TRUE(terminal.until_it_shows("q(quit)"));
}

}  // namespace
}  // namespace trelvane::test
