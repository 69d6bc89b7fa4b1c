// The surface made of standard input and standard output.
#pragma once

#include <memory>

#include "platform/surface.h"

namespace trelvane {

std::unique_ptr<Surface> open_terminal();

}  // namespace trelvane
