// Built once for each cycle finder; the build supplies PROGRAM_NAME and PROGRAM_PARAMS.
#include "cycles/cycle_finder.h"
#include "platform/standard_console.h"

int main() {
  using namespace trelvane;
  return run_on_console(PROGRAM_NAME, [](Console& console) {
    return cycles::run_cycle_finder(cycles::PROGRAM_PARAMS, console);
  });
}
