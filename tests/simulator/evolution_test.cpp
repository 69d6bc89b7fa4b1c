/*
 * Compares the pictures that the simulators draw with generations computed by the separate
 * Automaton model, and checks the prompt row and what a key does during drawing. The ring has 320
 * cells and a screen shows 192 generations.
 */
#include <gtest/gtest.h>

#include "tests/support/automaton.h"
#include "tests/support/simulation.h"

namespace trelvane::test {
namespace {

using namespace simulator;

TEST(Picture, IsTheHistoryOfTheRingFromOneScreenToTheNext) {
  // The fixed seed makes each run draw the same rules and lines, as long as the order of the draws
  // stays the same.
  std::mt19937 random(2);
  for (const auto& [name, params] : SIMULATORS) {
    for (int round = 0; round < 3; ++round) {
      const Automaton automaton = automaton_named(name, random);
      const std::string line = random_digits(random, automaton.k, 320);
      const std::string keys = keys_for_rule(automaton) + keys_for_line(line) + "g";
      const Lines history = automaton.history(line, 2 * 192);
      SCOPED_TRACE(name + " " + automaton.rule);
      ASSERT_EQ(picture_of(simulate(params, keys).screen),
                Lines(history.begin(), history.begin() + 192));
      // The return asks for the next screen, which must start at generation 192 with none repeated
      // or left out.
      ASSERT_EQ(picture_of(simulate(params, keys + "\r").screen),
                Lines(history.begin() + 192, history.end()));
    }
  }
}

TEST(Picture, CarriesTheRuleAndThePrompt) {
  // With 32 digits the short "?" makes the row 1 + 32 + 7 = 40 columns wide; 27 digits leave room
  // for "More? ".
  for (const auto& [params, top_row] : {
           std::pair{&EVOLVE_K2R3, "?00AC324A8D30329A99A108A46C9FDCB7 y/n/cr"},
           {&EVOLVE_K2R2, "?00100110010000001011110001011101 y/n/cr"},
           {&EVOLVE_K3R1, "More? 001200111011011222201121100 y/n/cr"},
           {&EVOLVE_K4R3_TOT, "More? 0000002311131003311110  y/n/cr"},
       }) {
    const Outcome outcome = simulate(*params, "#1\rg");
    EXPECT_EQ(outcome.text[0], top_row);
    EXPECT_EQ(colours_of(outcome.screen, 0).substr(0, 20), repeated("c", 20));
  }
}

TEST(Picture, StopsAfterTheRowInProgressAndConsumesTheKey) {
  ScriptedSurface surface;
  surface.type(" w170\rl<1\rg");
  // The n is already waiting when drawing starts. It stops the picture and is used up by that;
  // left over, it would answer the prompt and quit.
  surface.type("n", 0ms);
  const Outcome outcome = simulate(EVOLVE_K2R1, surface);
  EXPECT_FALSE(outcome.quit);

  // Rule 170 moves everything one cell to the left, and the first cell across the seam.
  const Lines picture = picture_of(outcome.screen);
  EXPECT_EQ(outcome.line, picture[0].substr(1) + "1");
  EXPECT_EQ(Lines(picture.begin() + 1, picture.end()), Lines(191, repeated("0", 319) + "2"));
}

}  // namespace
}  // namespace trelvane::test
