/*
 * Sends the updates of TerminalView to an emulated terminal and checks what a viewer would see.
 * The view remembers what it last sent, so one view has to serve one terminal throughout; the
 * tests that need a complete first drawing use a new view. Pictures are drawn as half blocks, two
 * to a terminal row, under one row of text.
 */
#include "platform/terminal_view.h"

#include <gmock/gmock.h>

#include "common/console_helpers.h"
#include "tests/support/emulator.h"
#include "tests/support/screen_reading.h"

namespace trelvane::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// Each row has its own letter, from a to y, so a row that is shifted or sent needlessly can be
// recognised.
Screen full_of_text() {
  Screen screen;
  for (int row = 0; row < 25; ++row) {
    put_text(screen, {row, 0}, std::string(80, static_cast<char>('a' + row)));
  }
  return screen;
}

TEST(TerminalView, ShowsTheTopLeftOfTheTextInATerminalOfAnySize) {
  Screen screen = full_of_text();
  screen.set_cursor({24, 3});
  for (const TerminalSize size : {TerminalSize{25, 80}, {24, 80}, {5, 30}, {1, 2}, {120, 400}}) {
    Emulator terminal(size.rows, size.columns);
    // The first update must also clear what was on the terminal before.
    terminal.receive("left by the shell");
    terminal.receive(TerminalView().update(screen, size));

    Lines expected = text_of(screen);
    expected.resize(size.rows);
    for (std::string& row : expected) row = row.substr(0, size.columns);
    EXPECT_EQ(terminal.text(), expected);
    // The cursor is on row 24, which only terminals of at least 25 rows can show.
    EXPECT_EQ(terminal.cursor_visible(), size.rows > 24);
  }
}

TEST(TerminalView, SendsOnlyWhatChanged) {
  Screen screen = full_of_text();
  TerminalView view;
  Emulator terminal(25, 80);
  terminal.receive(view.update(screen, {25, 80}));
  EXPECT_EQ(view.update(screen, {25, 80}), "");

  screen.set_cursor({2, 7});
  screen.write_character('#', Colour::MAGENTA);
  const std::string change = view.update(screen, {25, 80});
  terminal.receive(change);
  // Row 2 consists of "c", so a single one in the update would mean that an unchanged neighbour
  // was sent again.
  EXPECT_THAT(change, Not(HasSubstr("c")));
  EXPECT_EQ(terminal.text(), text_of(screen));
  EXPECT_EQ(terminal.cursor(), (Position{2, 7}));
  EXPECT_EQ(terminal.colour_at({2, 7}), 5);
  EXPECT_EQ(terminal.colour_at({2, 8}), 7);
}

TEST(TerminalView, ShrinksAllOfAPictureByAveraging) {
  // White and black alternate on the left, which sampling would make one or the other.
  Screen screen;
  screen.select_palette({Colour::BLACK, Colour::CYAN, Colour::MAGENTA, Colour::WHITE});
  screen.reset(GRAPHICS_MODE);
  for (int y = 8; y < 200; ++y) {
    for (int x = 0; x < 160; x += 2) screen.write_pixel(y, x, 3);
    // The last four columns shrink into terminal column 79.
    for (int x = 316; x < 320; ++x) screen.write_pixel(y, x, y < 195 ? 1 : 2);
  }
  Emulator terminal(24, 80);
  terminal.receive(TerminalView().update(screen, {24, 80}));

  // Colours are compared as 0xRRGGBB numbers, so these bounds chiefly keep red midway between
  // black and white.
  EXPECT_THAT(terminal.half_block(20, 10),
              testing::AllOf(testing::Gt(0x500000), testing::Lt(0xA00000)));
  EXPECT_EQ(terminal.half_block(20, 50), 0x000000);
  EXPECT_EQ(terminal.half_block(0, 79), 0x00FFFF);
  // The 46 half rows share 192 pixel rows, so the last begins just below row 195 and is pure
  // magenta; if the bottom were cut off, cyan would show.
  EXPECT_EQ(terminal.half_block(45, 79), 0xFF00FF);
  EXPECT_FALSE(terminal.cursor_visible());
}

}  // namespace
}  // namespace trelvane::test
