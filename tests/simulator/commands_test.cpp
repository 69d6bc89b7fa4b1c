/*
 * Plays key scripts to the simulators and checks the rule, line and screen they end with. Most
 * cases go through expect_rules, which also requires that the script neither quits nor ends on a
 * picture. Rules are strings of digits indexed by the neighbourhood read as a number in base k,
 * leftmost cell first, or by the sum in the totalistic programs. Expected values are worked out by
 * hand or taken from a second script that should lead to the same state.
 */
#include <gmock/gmock.h>

#include <random>
#include <tuple>

#include "tests/support/simulation.h"

namespace trelvane::test {
namespace {

using namespace simulator;

// `length` zeros, but for `digit` at `places`.
std::string zeros_but(int length, char digit, std::initializer_list<int> places) {
  std::string digits(length, '0');
  for (const int place : places) digits[place] = digit;
  return digits;
}

// Holds the parameters by reference, so a case has to name an object that outlives it.
struct RuleCase {
  const SimulatorParams& params;
  std::string keys;
  std::string rule;  // or its beginning
};

void expect_rules(std::initializer_list<RuleCase> cases) {
  for (const auto& [params, keys, rule] : cases) {
    const Outcome outcome = simulate(params, keys);
    EXPECT_THAT(outcome.rule, testing::StartsWith(rule)) << keys;
    EXPECT_TRUE(!outcome.quit && outcome.screen.mode() == TEXT_MODE) << keys;
  }
}

// The "x" first replaces the start-up rule, so the stored one must really be loaded. An empty
// number counts as 0, and 32768 lands at the low end as well, as a signed 16-bit number would,
// while 32767 gives the last rule.
TEST(Commands, ChooseAStoredRuleByItsClampedNumber) {
  expect_rules({
      {EVOLVE_K2R1, "x#\r", "00110011"},
      {EVOLVE_K2R1, "x#0\r", "00110011"},
      {EVOLVE_K2R1, "x#32768\r", "00110011"},
      {EVOLVE_K2R1, "#32767\r", "11111101"},
      {EVOLVE_K2R1, "#3g", "00111011"},
      {EVOLVE_K4R2_TOT, "#91\r", "2332212222200001"},
      {EVOLVE_K2R3, "#1\r", "0000000001010011"},  // 00AC, lowest bit first
  });
  // Each hex digit holds four entries, lowest bit first: 0101 is A and 0011 is C.
  EXPECT_EQ(simulate(EVOLVE_K2R3, "#1\r").text[3], "Rule: 00AC324A8D30329A99A108A46C9FDCB7");
}

// With "@" the digits of the number belong to sums. In base 3, 6 is 20, so sum 1 gives 2, which
// sets entries 1, 3 and 9. In 32832, bit 6 sets the entries with six ones, and bit 15 is beyond
// the largest sum, 7. "w" keeps only the low 8 bits, so 256 gives zeros.
TEST(Commands, SetARuleByItsNumber) {
  expect_rules({
      {EVOLVE_K2R1, "w30\r", "01111000"},
      {EVOLVE_K2R1, "w256\r", "00000000"},
      {EVOLVE_K2R1, "@6\r", "01111110"},
      {EVOLVE_K2R3, "@32832\r", zeros_but(128, '1', {63, 95, 111, 119, 123, 125, 126})},
      {EVOLVE_K3R1, "@6\r", zeros_but(27, '2', {1, 3, 9})},
  });
  EXPECT_EQ(simulate(EVOLVE_K2R1, "@6\r").screen.cursor(), (Position{4, 0}));
}

// Worked out from the recurrence: the draws that follow the start-up's 41, or 81.
TEST(Commands, DrawARandomRuleFourDigitsAtATime) {
  expect_rules(
      {{EVOLVE_K3R1, "x", "200122010222020201102100002"}, {EVOLVE_K4R1_TOT, "x", "0023220021"}});
}

// "L" gives a neighbourhood the state of its right cell, "R" that of its left and "S" that of its
// middle. L012 is entry 0 x 9 + 1 x 3 + 2 = 5 and gets 2; R210 is entry 21 and gets 2; S101 sets
// entry 5 to 0.
TEST(Commands, SetSingleEntries) {
  expect_rules({
      {EVOLVE_K2R1, "@0\rL011", zeros_but(8, '1', {3})},
      {EVOLVE_K2R1, "@0\rR100", zeros_but(8, '1', {4})},
      {EVOLVE_K2R1, "@15\rS101", "11111011"},
      {EVOLVE_K2R1, "@0\rB10", zeros_but(8, '1', {2, 6})},
      {EVOLVE_K2R1, "@0\rE01", zeros_but(8, '1', {2, 3})},
      {EVOLVE_K3R1, "@0\rB21", zeros_but(27, '2', {7, 16, 25})},
      {EVOLVE_K3R1, "@0\rE12", zeros_but(27, '2', {15, 16, 17})},
      {EVOLVE_K3R1, "@0\rL012", zeros_but(27, '2', {5})},
      {EVOLVE_K3R1, "@0\rR210", zeros_but(27, '2', {21})},
      {EVOLVE_K2R2, "@0\rB11", zeros_but(32, '1', {3, 7, 11})},
      {EVOLVE_K2R3, "@0\rB10", zeros_but(128, '1', {2, 18, 34})},
      {EVOLVE_K2R2, "@0\rE11", zeros_but(32, '1', {6, 7, 8})},
      {EVOLVE_K2R3, "@0\rE01S110", zeros_but(128, '1', {2, 3, 4, 6})},
  });
}

// A command takes its full number of keys even after a bad one. Otherwise the "q" inside "L1q1"
// would quit, and the "xxx" after "L" would draw random rules.
TEST(Commands, ReadAllFurtherKeysAndChangeNothingIfOneIsNoState) {
  expect_rules({
      {EVOLVE_K2R1, "@0\rB12E21L1q1R" + UP + "gqS11\r", "00000000"},
      {EVOLVE_K2R1, "@0\rLxxxL011", "00010000"},
  });
}

TEST(Commands, MirrorTheRuleWithoutRedrawing) {
  // Entry 1 is copied to entry 4 and entry 3 to entry 6, which turns 01000010 into 01001000.
  const Outcome outcome = simulate(EVOLVE_K2R1, "r01000010\rY");
  EXPECT_EQ(outcome.rule, "01001000");  // 001 decides for 100, and 011 for 110
  EXPECT_EQ(outcome.text[3], "Rule: 01000010");
}

TEST(Commands, RunTheDemonstrationsAndComeBack) {
  // Twelve rules in a row from 65530 wrap past 65535 to 0 and end at 5.
  const Outcome dozen = simulate(EVOLVE_K3R1, "$65530\r");
  EXPECT_EQ(dozen.rule, simulate(EVOLVE_K3R1, "@5\r").rule);
  EXPECT_EQ(dozen.text[9], dozen.line.substr(0, 40));

  // Each picture takes a fresh line from the generator, as "y" does.
  const Outcome demo = simulate(EVOLVE_K2R1, "D");
  EXPECT_EQ(demo.line, simulate(EVOLVE_K2R1, "#5\ryyyyyg").line);
  EXPECT_EQ(demo.text[3], "Rule: 11111101");
  EXPECT_EQ(demo.text[9], "");
}

TEST(Commands, MakeLines) {
  const std::string line = simulate(EVOLVE_K3R1, "").line;
  EXPECT_EQ(simulate(EVOLVE_K3R1, "=").text[16], line.substr(0, 40));
  // The first 20 cells are repeated 16 times to fill the 320.
  EXPECT_EQ(simulate(EVOLVE_K3R1, "~").line, repeated(line.substr(0, 20), 16));
  EXPECT_EQ(simulate(EVOLVE_K2R3, "u").line, zeros_but(320, '1', {80, 160, 240, 242}));
  EXPECT_EQ(simulate(EVOLVE_K3R3_TOT, "u").line,
            zeros_but(320, '1', {80, 240}).replace(160, 1, "2"));
}

TEST(Commands, OfOtherProgramsDoNothing) {
  for (const auto& [params, keys] : {std::pair{&EVOLVE_K3R2_TOT, "DY@$=~tBELRSwGQ" + LEFT},
                                     {&EVOLVE_K2R2, "w30\rGQXn\033[15~"}}) {
    // The closing "x" draws from the generator, so a key that had secretly used a random number
    // would change the rule on the screen.
    EXPECT_TRUE(simulate(*params, keys + "x").screen == simulate(*params, "x").screen) << keys;
  }
}

TEST(Commands, NeverLeaveANonStateInTheRuleOrTheLine) {
  // A fixed seed and a plain remainder give the same scripts on every run, so a failure can be
  // repeated.
  std::mt19937 random(1);
  const Lines keys =
      split("0,1,2,3,4,9,a,F,/,#,@,r,l,t,w,x,y,B,E,L,R,S,Y, ,>,\b,\r,\xFF," + LEFT, ",");
  for (const auto& [name, params] : SIMULATORS) {
    for (int round = 0; round < 40; ++round) {
      std::string script;
      for (int i = 0; i < 100; ++i) script += keys[random() % keys.size()];
      const Outcome outcome = simulate(params, script);
      ASSERT_THAT(outcome.rule + outcome.line,
                  testing::Each(testing::AllOf(testing::Ge('0'), testing::Lt('0' + params.states))))
          << name << " after " << script;
    }
  }
}

}  // namespace
}  // namespace trelvane::test
