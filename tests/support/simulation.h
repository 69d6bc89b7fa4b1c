// A whole simulator, run on scripted keys.
#pragma once

#include <string>
#include <vector>

#include "simulator/simulator.h"
#include "tests/support/screen_reading.h"
#include "tests/support/scripted_surface.h"

namespace trelvane::test {

struct NamedSimulator {
  std::string name;
  const simulator::SimulatorParams& params;
};

inline const std::vector<NamedSimulator> SIMULATORS{
    {"evolve-k2r1", simulator::EVOLVE_K2R1},
    {"evolve-k2r2", simulator::EVOLVE_K2R2},
    {"evolve-k2r3", simulator::EVOLVE_K2R3},
    {"evolve-k3r1", simulator::EVOLVE_K3R1},
    {"evolve-k3r2-tot", simulator::EVOLVE_K3R2_TOT},
    {"evolve-k3r3-tot", simulator::EVOLVE_K3R3_TOT},
    {"evolve-k4r1-tot", simulator::EVOLVE_K4R1_TOT},
    {"evolve-k4r2-tot", simulator::EVOLVE_K4R2_TOT},
    {"evolve-k4r3-tot", simulator::EVOLVE_K4R3_TOT},
};

// What a simulator showed and held when it quit or ran out of keys.
struct Outcome {
  bool quit = false;
  Screen screen;
  Lines text;
  std::string rule;
  std::string line;
};

inline Outcome simulate(const simulator::SimulatorParams& params, ScriptedSurface& surface) {
  Display display(surface);
  simulator::Simulator sim{params, display};
  Outcome outcome;
  try {
    run_simulator(sim);
    outcome = {.quit = true, .screen = sim.screen};
  } catch (const UserLeft&) {
    outcome = {.quit = false, .screen = surface.shown};
  }
  outcome.text = text_of(outcome.screen);
  outcome.rule.assign(sim.rule_text.data(), params.rule_length);
  for (const Cell cell : sim.cells) outcome.line += static_cast<char>('0' + cell);
  return outcome;
}

// Dismisses the title at once and types `keys`, each when the simulator waits for it.
inline Outcome simulate(const simulator::SimulatorParams& params, const std::string& keys) {
  ScriptedSurface surface;
  surface.type(" " + keys);
  return simulate(params, surface);
}

}  // namespace trelvane::test
