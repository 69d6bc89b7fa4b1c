// The surface made of a window on the desktop.
#pragma once

#include <memory>
#include <string_view>

#include "platform/surface.h"

namespace trelvane {

// Nothing, and no message, if no desktop can be reached.
std::unique_ptr<Surface> open_window(std::string_view title);

}  // namespace trelvane
