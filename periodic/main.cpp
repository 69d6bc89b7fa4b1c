// Built once for each periodic finder; the build supplies PROGRAM_NAME and PROGRAM_PARAMS.
#include "periodic/periodic_finder.h"
#include "platform/standard_console.h"

int main() {
  using namespace trelvane;
  return run_on_console(PROGRAM_NAME, [](Console& console) {
    return periodic::run_periodic_finder(periodic::PROGRAM_PARAMS, console);
  });
}
