/*
 * Checks how Display paces pictures, against a scripted surface whose clock moves only as the
 * script and the display make it. A picture should unroll over one second and, unless a key
 * intervenes, be held for another when the video mode is next set. Key delays in the script are
 * counted from the key before.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include "tests/support/scripted_surface.h"

namespace trelvane::test {
namespace {

// The times here are those of the scripted clock, not of the machine.
struct Pace : testing::Test {
  Pace() {
    surface.has_watcher = true;
    display.screen().select_palette({Colour::BLACK, Colour::CYAN});
  }

  // Asks for keys as a picture does, and returns the number of rows drawn.
  int draw_picture() {
    // Setting the mode is what sits out the hold of the picture before, so the time of a second
    // call includes it.
    display.set_video_mode(GRAPHICS_MODE);
    for (int rows = 1; rows <= 192; ++rows) {
      // Rows 8 to 199 are drawn, below the line of text.
      display.screen().write_pixel(7 + rows, 0, 1);
      if (display.key_ready()) {
        display.get_key();
        return rows;
      }
    }
    return 192;
  }

  double seconds() const { return std::chrono::duration<double>(surface.time).count(); }

  ScriptedSurface surface;
  Display display{surface};
};

TEST_F(Pace, APictureUnrollsInASecondAndIsHeldForAnother) {
  draw_picture();
  EXPECT_NEAR(seconds(), 1, 0.02);
  EXPECT_NEAR(surface.frames, 60, 15);
  display.set_video_mode(TEXT_MODE);
  EXPECT_NEAR(seconds(), 2, 0.02);
}

TEST_F(Pace, ASlowSurfaceDoesNotSlowThePicture) {
  surface.time_to_show = 100ms;
  draw_picture();
  EXPECT_NEAR(seconds(), 1, 0.15);
}

// The "a" at 500 ms stops the first picture halfway, at row 96. The second runs from there to 1500
// ms, and "b" answers it at 1600 ms, so no hold is added.
TEST_F(Pace, APictureThatIsStoppedOrAnsweredIsNotHeld) {
  surface.type("a", 500ms);
  surface.type("b", 1100ms);
  EXPECT_NEAR(draw_picture(), 96, 1);
  EXPECT_EQ(draw_picture(), 192);
  EXPECT_EQ(display.get_key(), 'b');
  display.set_video_mode(TEXT_MODE);
  EXPECT_EQ(surface.time, 1600ms);
}

TEST_F(Pace, AKeyDuringTheHoldSkipsOnlyThatPicture) {
  surface.type("a", 1300ms);
  draw_picture();
  EXPECT_EQ(draw_picture(), 192);
  // The hold from 1 s is cut at 1.3 s, and the next picture takes its full second. The key is used
  // up by the skip, or it would stop that picture too.
  EXPECT_NEAR(seconds(), 2.3, 0.02);
  EXPECT_TRUE(surface.input_ended());
}

TEST_F(Pace, NothingIsPacedForAPipe) {
  surface.has_watcher = false;
  draw_picture();
  draw_picture();
  EXPECT_EQ(surface.time, 0ms);
}

TEST_F(Pace, PollingOnTheTextScreenRestsAndConsumesNothing) {
  surface.type("a", 1000ms);
  int polls = 0;
  while (polls < 1000 && !display.key_ready()) ++polls;
  // Fewer than 200 polls in 1000 ms means that a poll rests for more than 5 ms on average.
  EXPECT_LT(polls, 200);
  EXPECT_EQ(surface.frames, 1);
  EXPECT_TRUE(display.key_ready());
  EXPECT_EQ(display.get_key(), 'a');
  EXPECT_THROW(display.key_ready(), UserLeft);
  EXPECT_THROW(display.get_key(), UserLeft);
}

}  // namespace
}  // namespace trelvane::test
