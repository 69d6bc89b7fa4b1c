// Built once for each simulator; the build supplies PROGRAM_NAME and PROGRAM_PARAMS.
#include "platform/standard_display.h"
#include "simulator/simulator.h"

int main() {
  using namespace trelvane;
  return run_on_display(PROGRAM_NAME, [](Display& display) {
    simulator::Simulator sim{simulator::PROGRAM_PARAMS, display};
    simulator::run_simulator(sim);
  });
}
