/*
 * Plays key scripts through simulate() and compares the rule, line, text, colours and cursor that
 * the run leaves behind. A script sets a known state first, then opens an editor, and may stop in
 * mid-edit; where the ending matters, the same keys are played again with an ending added. A
 * complete rule's digits start at column 6.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/simulation.h"

namespace trelvane::test {
namespace {

using namespace simulator;

TEST(CompleteRuleEditor, TypesFourEntriesWithAHexadecimalDigit) {
  // The g and y draw a picture and return to a grey screen, where the typed digit's cyan stands
  // out. Four spaces and an arrow lead to digit 5, which covers entries 20 to 23. c is binary
  // 1100, stored lowest bit first as 0011.
  const std::string keys = "@0\rgyr    " + RIGHT + "gc";
  const Outcome typing = simulate(EVOLVE_K2R3, keys);
  EXPECT_EQ(typing.rule.substr(16, 12), "000000110000");
  EXPECT_EQ(typing.text[3].substr(0, 13), "Rule: 00000c0");
  EXPECT_EQ(colours_of(typing.screen, 3).substr(10, 3), "gcg");
  EXPECT_EQ(typing.screen.cursor(), (Position{3, 12}));
  EXPECT_EQ(simulate(EVOLVE_K2R3, keys + "\r").text[3], "Rule: 00000C" + repeated("0", 26));
}

TEST(CompleteRuleEditor, WrapsItsPositionButNotItsCursor) {
  // Eight entries fill columns 6 to 13. Eight spaces bring the position back to entry 0 but leave
  // the cursor at column 14, so both 1s are drawn there while they set entries 0 and 1.
  for (const auto& [keys, rule, row, column] : {
           std::tuple{std::string("\b1"), "00000001", "Rule: 10000000 ", 7},
           {"        11", "11000000", "Rule: 000000001", 14},
           {"  2" + LEFT + "\033[A1", "01000000", "Rule: 01000000 ", 8},
       }) {
    const Outcome outcome = simulate(EVOLVE_K2R1, "@0\rr" + keys);
    EXPECT_EQ(outcome.rule, rule);
    EXPECT_EQ(outcome.text[3].substr(0, 15), row);
    EXPECT_EQ(outcome.screen.cursor(), (Position{3, column}));
  }
}

TEST(TotalisticRuleEditor, HasNoArrowsAndEndsAfterTheLastDigit) {
  // The first stored rule is 0001321200.
  const std::string keys = "#1\rr\b3" + RIGHT + "4 2" + LEFT + "\b\b1";
  // The backspace at entry 0 does not wrap, and neither the arrows nor the 4 move anything. The 2
  // therefore lands on entry 2, and two backspaces lead back to entry 1. Eight spaces from entry 2
  // pass the tenth and last digit.
  const Outcome typing = simulate(EVOLVE_K4R1_TOT, keys);
  EXPECT_EQ(typing.text[1], "Rule: 3121321200");
  EXPECT_EQ(typing.screen.cursor(), (Position{1, 8}));
  for (const char* ending : {"\r3", "        3"}) {
    const Outcome ended = simulate(EVOLVE_K4R1_TOT, keys + ending);
    EXPECT_EQ(ended.rule, "3121321200");
    EXPECT_EQ(ended.screen.cursor(), (Position{3, 0}));
  }
}

TEST(SumDigitEditor, StartsFromTheRuleAndShowsTypedDigitsInMagenta) {
  // With its states piled to the left, 00011110 has the entries 0110.
  const Outcome typing = simulate(EVOLVE_K2R1, "r00011110\rt\b210" + RIGHT + LEFT + LEFT);
  EXPECT_EQ(typing.text[2].substr(50), "      0..1");
  EXPECT_EQ(typing.text[3].substr(50), "rule: 1010");
  EXPECT_EQ(colours_of(typing.screen, 3).substr(56, 4), "mccc");
  EXPECT_EQ(typing.screen.cursor(), (Position{3, 57}));

  // Entries 0110 give 1 to the sums 1 and 2, which are all neighbourhoods but 000 and 111. The
  // number is 2 + 4 = 6.
  for (const char* keys : {"r00011110\rt\r", "t0110"}) {
    const Outcome ended = simulate(EVOLVE_K2R1, keys);
    EXPECT_EQ(ended.rule, "01111110");
    EXPECT_EQ(ended.text[1].substr(40), "  6");
    EXPECT_EQ(ended.text[3].substr(50), "rule: 0110");
    EXPECT_EQ(ended.screen.cursor(), (Position{1, 40}));
  }
  // The entries 000, 100, 200, 210, 220, 221 and 222 of 010002101012100210102011211.
  EXPECT_EQ(simulate(EVOLVE_K3R1, "#7\rt").text[3].substr(56), "0010211");
}

TEST(LineEditor, MovesByEveryKeyAndStopsAtTheEdges) {
  // From the screen's row 12, column 2.
  for (const auto& [keys, row, column] : {
           std::tuple{UP + "n\v", 9, 2},
           {DOWN + "s\n", 15, 2},
           {RIGHT + "e \f", 12, 6},
           {"e" + LEFT + "w\b", 12, 0},
           {"(w", 12, 0},
           {")e", 12, 39},
           {"<n", 9, 0},
           {">s1", 16, 39},
           {"{", 11, 0},
           {"[", 13, 0},
           {"}", 11, 39},
           {"]", 13, 39},
           {"<}", 9, 39},
           {"NE2q", 12, 2},
       }) {
    EXPECT_EQ(simulate(EVOLVE_K2R1, "l  " + keys).screen.cursor(), (Position{row, column})) << keys;
  }
}

TEST(LineEditor, SetsCellsUnderItsHelpAndClearsTheHelpAtTheEnd) {
  // The 3 is no state here and is skipped. After > both digits go into the last cell, so the 2
  // replaces the 1.
  const Outcome typing = simulate(EVOLVE_K3R2_TOT, "ul213>12");
  EXPECT_EQ(typing.text[9], "21" + repeated("0", 38));
  EXPECT_EQ(typing.line.back(), '2');
  EXPECT_EQ(Lines(typing.text.begin() + 16, typing.text.begin() + 22),
            (Lines{"insert states using 0, 1, 2",
                   "move cursor with n(north), s(south), e(east), w(west), or",
                   "with keyboard arrows. Space, backspace move right and left.",
                   "( seeks left margin, < absolutely, { up one line, [ down one line",
                   ") seeks right margin, > absolutely, } up one line, ] down one line",
                   "carriage return exits"}));

  const Outcome ended = simulate(EVOLVE_K3R2_TOT, "gyl\r");
  for (int row = 16; row <= 21; ++row) {
    EXPECT_EQ(ended.text[row], "");
    EXPECT_EQ(colours_of(ended.screen, row), repeated("c", 71) + repeated("g", 9));
  }
}

}  // namespace
}  // namespace trelvane::test
