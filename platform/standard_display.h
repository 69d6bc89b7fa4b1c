// The display of a real process.
#pragma once

#include <string_view>

#include "platform/display.h"

namespace trelvane {

// Runs `program` in a window titled `name` if there is a desktop and the keys do not come from a
// pipe or a file, otherwise in the terminal. Returns the exit status.
int run_on_display(std::string_view name, void (*program)(Display&));

}  // namespace trelvane
