/*
 * Works backwards from each pixel of the image to the screen cell it falls in and the spot within
 * that cell's glyph, then appends the colour found there.
 */
#include "platform/raster.h"

#include <algorithm>
#include <cstddef>

#include "platform/font.h"

namespace trelvane {

Raster rasterise(const Screen& screen) {
  const bool text = screen.mode() == TEXT_MODE;
  const int stretch = text ? 2 : 1;  // both modes have the same shape, so text is drawn tall
  Raster raster{.size = {screen.columns() * GLYPH_SIZE, PIXEL_ROWS * stretch}};
  raster.pixels.reserve(std::size_t{1} * raster.size.width * raster.size.height);

  for (int line = 0; line < raster.size.height; ++line) {
    const int y = line / stretch;
    for (int x = 0; x < raster.size.width; ++x) {
      const Position position{y / GLYPH_SIZE, x / GLYPH_SIZE};
      const auto [character, attribute] = screen.cell(position);
      Colour colour = Colour::BLACK;
      // A picture shows through blank cells only; any other character covers its whole block,
      // black where it has no ink.
      if (!text && character == ' ') {
        colour = screen.pixel(y, x);
      } else {
        const bool inverted = text && position == screen.cursor();
        // At the text cursor the test flips: the ink turns black and the ground takes the
        // attribute.
        if (has_ink(character, y % GLYPH_SIZE, x % GLYPH_SIZE) != inverted) colour = attribute;
      }
      raster.pixels.push_back(rgb_of(colour));
    }
  }
  return raster;
}

Size enlarge_to_fit(Size size, Size room) {
  // A size of 320 x 200 in a room of 1000 x 900 gives min(3, 4) = 3, so 960 x 600.
  const int scale = std::max(1, std::min(room.width / size.width, room.height / size.height));
  return {size.width * scale, size.height * scale};
}

}  // namespace trelvane
