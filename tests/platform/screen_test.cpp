/*
 * Checks the screen model directly: how teletype output moves the cursor and keeps colours, and
 * that writes beyond the current mode's bounds change nothing.
 */
#include "platform/screen.h"

#include <gtest/gtest.h>

#include "common/console_helpers.h"
#include "tests/support/screen_reading.h"

namespace trelvane::test {
namespace {

TEST(Screen, TeletypeKeepsTheCellsColourAndMovesTheCursor) {
  Screen screen;
  screen.blank_window({0, 1}, {0, 2}, Colour::CYAN);
  // The two backspaces lead from column 4 to 2, where X replaces c; Y replaces a, and the cursor
  // stops at 1. Z then replaces b without moving it.
  put_text(screen, "abcd\b\bX\rY");
  screen.write_character('Z', Colour::MAGENTA);
  EXPECT_EQ(text_of(screen)[0], "YZXd");
  EXPECT_EQ(colours_of(screen, 0).substr(0, 4), "gmcg");
  EXPECT_EQ(screen.cursor(), (Position{0, 1}));

  put_text(screen, {1, 79}, "ef");
  EXPECT_EQ(text_of(screen)[2], "f");
}

TEST(Screen, DropsWritesOutsideTheCurrentMode) {
  Screen screen;
  screen.select_palette({Colour::BLACK, Colour::CYAN, Colour::MAGENTA, Colour::WHITE});
  screen.reset(GRAPHICS_MODE);
  const Screen untouched = screen;

  // Column 40 exists in text mode but is the first one outside a graphics screen, where characters
  // are 8 of 320 pixels wide.
  put_text(screen, {1, 40}, " 21 ");
  put_text(screen, {25, 0}, "x");
  screen.blank_window({-1, 40}, {30, 90}, Colour::CYAN);
  for (const auto& [y, x] : {Position{-1, 0}, {200, 0}, {0, -1}, {0, 320}})
    screen.write_pixel(y, x, 3);
  // put_text has moved the cursor, so it goes back before the whole screens are compared.
  screen.set_cursor({0, 0});
  EXPECT_TRUE(screen == untouched);
}

}  // namespace
}  // namespace trelvane::test
