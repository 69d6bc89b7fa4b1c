// The window's 8 x 8 font.
#pragma once

namespace trelvane {

// Whether the glyph of `character` has ink at row `y`, column `x`. Only printable ASCII has any.
bool has_ink(char character, int y, int x);

}  // namespace trelvane
