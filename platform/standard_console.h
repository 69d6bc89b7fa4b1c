// The console of a real process.
#pragma once

#include <string_view>

#include "platform/console.h"

namespace trelvane {

// Runs `program` on the standard streams and returns the exit status.
int run_on_console(std::string_view name, int (*program)(Console&));

}  // namespace trelvane
