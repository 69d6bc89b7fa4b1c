/*
 * Drives the programs through a window on a test desktop and compares its pixels with a screen
 * built from the font and the Automaton helper. The Window fixture starts a program in a
 * pseudo-terminal that is also given the desktop's name; keys then go in through xdotool, while
 * the terminal still reports exit status and stray output. Because drawing lags behind the keys,
 * screenshots are retaken until they match or time runs out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include "platform/font.h"
#include "tests/support/automaton.h"
#include "tests/support/desktop.h"
#include "tests/support/screen_reading.h"

namespace trelvane::test {
namespace {

// All 200 rows of a graphics screen: a row of text and the history of `line`.
Lines graphics_screen(std::string label, const Automaton& automaton, const std::string& line) {
  // Forty characters of 8 pixels make up the 320 columns, so the padding keeps label[x / 8] within
  // the string for every x.
  label.resize(40, ' ');
  Lines rows(8);
  for (int y = 0; y < 8; ++y) {
    // Ink is written as the digit 1, like a cell in state 1, so that text and cells can be
    // compared in the same way.
    for (int x = 0; x < 320; ++x) rows[y] += has_ink(label[x / 8], y, x % 8) ? '1' : '0';
  }
  for (const std::string& row : automaton.history(line, 192)) rows.push_back(row);
  return rows;
}

struct Window : testing::Test {
  // A failed ASSERT only returns from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop the test itself.
  void open(const std::string& name) {
    terminal.start({path_of(name)}, desktop.name());
    ASSERT_TRUE(desktop.find_window(name));
  }

  // Whether every pixel of the window comes to be that of `rows`, enlarged and centred on black.
  testing::AssertionResult shows(const Lines& rows, int width, int height, int scale) const {
    // At 1100 x 700 and scale 3 the picture is 960 x 600, which leaves margins of 70 and 50.
    const int left = (width - 320 * scale) / 2;
    const int top = (height - 200 * scale) / 2;
    std::string expected;
    // Coordinates count from the picture's corner, so they are negative in the left and top
    // margins; rows is indexed only once a point is known to be inside.
    for (int y = -top; y < height - top; ++y) {
      for (int x = -left; x < width - left; ++x) {
        const bool inside = y >= 0 && y < 200 * scale && x >= 0 && x < 320 * scale;
        expected += inside ? rows[y / scale][x / scale] : '0';
      }
    }
    Screenshot shot;
    // The last screenshot outlives the loop, so the failure message describes the picture that was
    // finally compared.
    if (eventually([&] {
          shot = desktop.screenshot();
          return std::ranges::equal(shot.pixels, expected, {}, state_shown_by);
        })) {
      return testing::AssertionSuccess();
    }
    // Pixels lie row by row: at a width of 1280, index 2565 is x 5, y 2.
    const auto wrong =
        std::ranges::mismatch(shot.pixels, expected, {}, state_shown_by).in1 - shot.pixels.begin();
    return testing::AssertionFailure()
           << "the window, " << shot.width << " x " << shot.height << ", first differs at x "
           << wrong % width << ", y " << wrong / width;
  }

  // Members are destroyed in reverse order, so the terminal goes before the desktop that its
  // program draws on.
  Desktop desktop;
  PseudoTerminal terminal;
};

TEST_F(Window, ShowsEveryCellAtAnySizeAndAfterBeingCovered) {
  const Automaton automaton{4, 1, true, "0120133230"};
  std::string line(320, '0');
  line.replace(0, 3, "123").replace(80, 1, "1").replace(160, 1, "2").replace(240, 1, "3");
  const Lines rows = graphics_screen("More? 0120133230              y/n/cr", automaton, line);

  ASSERT_NO_FATAL_FAILURE(open("evolve-k4r1-tot"));
  // The "u" places the seeds at 80, 160 and 240, and the line editor then puts 123 into the first
  // three cells.
  desktop.xdotool({"type", " r0120133230ul<123\rg"});
  ASSERT_TRUE(shows(rows, 1280, 800, 4));
  // The scale is the smaller whole quotient: 1100 / 320 and 700 / 200 both give 3.
  desktop.xdotool({"windowsize", "--sync", "WINDOW", "1100", "700"});
  ASSERT_TRUE(shows(rows, 1100, 700, 3));
  desktop.cover_and_uncover();
  ASSERT_TRUE(shows(rows, 1100, 700, 3));

  desktop.xdotool({"key", "n"});
  EXPECT_EQ(terminal.status(), 0);
  EXPECT_EQ(terminal.received, "");
}

TEST_F(Window, TakesTheKeysOfATerminalOnAnotherLayoutToo) {
  // Under the rule that changes nothing, the picture tells where the editor's keys have led.
  const Automaton identity{2, 1, false, "00110011"};
  std::string line(320, '0');
  // Cells 80, 160, 240 and 242 come from "u"; the other four are typed in the line editor.
  for (const int cell : {80, 160, 240, 242, 81, 42, 83, 120}) line[cell] = '1';

  // Here the digits need Shift, and "#" and "[" the right Alt key.
  ASSERT_EQ(run({"setxkbmap", "fr"}, "", desktop.name()).status, 0);
  ASSERT_NO_FATAL_FAILURE(open("evolve-k2r1"));
  // Were alt+q or ctrl+q taken for a plain "q", the program would quit and the picture would never
  // come.
  desktop.xdotool(
      split("key Shift_L Control_L F5 numbersign 1 Return alt+q ctrl+q eacute u l "
            "ctrl+k ctrl+l 1 Up 1 ctrl+j Right Left Right BackSpace ctrl+Left 1 "
            "Down Up bracketleft 1 KP_Enter g",
            " "));
  EXPECT_TRUE(
      shows(graphics_screen("More? 00110011" + repeated(" ", 20) + "y/n/cr", identity, line), 1280,
            800, 4));
}

TEST_F(Window, ClosingItEndsTheProgramEvenAmongPictures) {
  ASSERT_NO_FATAL_FAILURE(open("evolve-k3r1"));
  // The demonstration draws one picture after another, so the window closes while the program is
  // busy rather than waiting for a key.
  desktop.xdotool({"type", " D"});
  desktop.close_window();
  EXPECT_EQ(terminal.status(), 0) << terminal.received;
}

TEST_F(Window, DoesNotKeepTheProgramFromDyingByASignal) {
  ASSERT_NO_FATAL_FAILURE(open("evolve-k3r1"));
  terminal.process->signal(SIGTERM);
  // A negative status means death by that signal, as opposed to an orderly exit with a code.
  EXPECT_EQ(terminal.status(), -SIGTERM);
}

TEST_F(Window, DoesNotOpenWhenTheKeysComeFromAPipe) {
  // The shell hands the argument after the script to it as $0, which spares quoting the path. Only
  // the program's input is a pipe; its output is still the terminal.
  terminal.start({"sh", "-c", "printf ' q' | \"$0\"", path_of("evolve-k3r2-tot")}, desktop.name());
  EXPECT_EQ(terminal.status(), 0);
  EXPECT_TRUE(terminal.screen.shows("q(quit)"));
}

}  // namespace
}  // namespace trelvane::test
