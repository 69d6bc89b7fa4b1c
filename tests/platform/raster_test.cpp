/*
 * Turns Screen contents into pixels and checks them by count or by comparison instead of against
 * stored images. Text mode gives 640 x 400 pixels with cells of 8 x 16, graphics mode 320 x 200.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "common/console_helpers.h"

namespace trelvane {
namespace {

TEST(Raster, EveryPrintableCharacterLooksDifferent) {
  std::set<std::vector<std::uint32_t>> looks;
  for (char character = ' '; character <= '~'; ++character) {
    Screen screen;
    screen.write_character(character, Colour::GREY);
    std::vector<std::uint32_t> top_row = rasterise(screen).pixels;
    // Keeps the first 16 pixel lines, the row that holds the character.
    top_row.resize(std::size_t{640} * 16);
    EXPECT_TRUE(looks.insert(top_row).second) << character;
  }
}

TEST(Raster, TheCursorShowsOnTextButNotOnAPicture) {
  Screen screen;
  screen.set_cursor({2, 3});
  const Raster text = rasterise(screen);
  EXPECT_NE(text.pixels[(2 * 16 + 15) * 640 + 3 * 8], 0U);
  // The cursor lights one whole cell, 128 pixels, and all else stays black.
  EXPECT_EQ(std::ranges::count(text.pixels, 0U), 640 * 400 - 8 * 16);

  screen.reset(GRAPHICS_MODE);
  EXPECT_EQ(std::ranges::count(rasterise(screen).pixels, 0U), 320 * 200);
}

TEST(Raster, ACharacterOnAPictureReplacesItsWholeCell) {
  Screen clean;
  clean.select_palette({Colour::BLACK, Colour::CYAN, Colour::MAGENTA, Colour::WHITE});
  clean.reset(GRAPHICS_MODE);
  Screen overwritten = clean;
  // This pixel is the bottom right corner of the first 8 x 8 cell, which the text must cover along
  // with the older letters.
  overwritten.write_pixel(7, 7, 3);
  put_text(overwritten, {0, 0}, "Rule:");
  for (Screen* screen : {&clean, &overwritten}) put_text(*screen, {0, 0}, "More?");

  EXPECT_TRUE(rasterise(overwritten).pixels == rasterise(clean).pixels);
  // Keeps the comparison above from passing on two blank pictures.
  EXPECT_GT(std::ranges::count(rasterise(clean).pixels, 0x00FFFFU), 0);
}

TEST(Raster, EnlargesByWholeNumbersOnly) {
  // The tighter side decides: 1279 / 320 gives 3 and 1000 / 200 gives 5, so the scale is 3. It
  // never drops below 1.
  EXPECT_EQ(enlarge_to_fit({320, 200}, {1279, 1000}), (Size{960, 600}));
  EXPECT_EQ(enlarge_to_fit({320, 200}, {1900, 400}), (Size{640, 400}));
  EXPECT_EQ(enlarge_to_fit({320, 200}, {1, 1}), (Size{320, 200}));
}

}  // namespace
}  // namespace trelvane
