// From a screen to the pixels that show it in a window. No I/O.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace trelvane {

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Raster {
  Size size;
  std::vector<std::uint32_t> pixels;  // 0xRRGGBB, row by row
};

// The smallest window that shows the whole text screen.
inline constexpr Size SMALLEST_WINDOW{2 * PIXEL_COLUMNS, 2 * PIXEL_ROWS};

// The screen at its natural size: 320 x 200 for a picture, 640 x 400 for text.
Raster rasterise(const Screen& screen);

// The largest whole multiple of `size` that fits into `room`, and `size` itself at the least.
Size enlarge_to_fit(Size size, Size room);

}  // namespace trelvane
