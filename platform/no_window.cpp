// Stands in for window.cpp in a build without SDL.
#include "platform/window.h"

namespace trelvane {

std::unique_ptr<Surface> open_window(std::string_view /*title*/) { return nullptr; }

}  // namespace trelvane
