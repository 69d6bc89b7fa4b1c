/*
 * Compares whole screens, 25 rows of text with their colours, for the title, the rule screen and
 * the state after quitting. Complete and totalistic rules have different layouts, so both are
 * tried. Several tests rely on the draws being repeatable when the title's key comes at once: the
 * starting rule, its number and the random line then follow from the same sequence.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "tests/support/simulation.h"

namespace trelvane::test {
namespace {

using namespace simulator;
using testing::Each;

const std::string ZEROS(40, '0');
const std::string CYAN_ROW = repeated("c", 72) + repeated("g", 8);
const std::string GREY_ROW = repeated("g", 80);

TEST(Title, DescribesTheProgram) {
  // Without a key the run never gets past the title, so its text is what remains to compare.
  ScriptedSurface no_keys;
  Lines expected(25);
  expected[4] = "          *** Trelvane ***";
  expected[6] = "Three States - Black(0), Cyan(1), Magenta(2).";
  expected[8] = "First neighbors - one on each side, three altogether.";
  expected[10] = "Complete transition rule - random, edited, or stored.";
  expected[12] = "Initial Cellular Array - random, edited, or patterned.";
  expected[14] = "Some rules are fragile and require several tries before";
  expected[15] = "manifesting an interesting evolutionary pattern.";
  expected[17] = "Use any key to terminate a display in progress.";
  expected[21] = "now, press any key to continue ...";
  EXPECT_EQ(simulate(EVOLVE_K3R1, no_keys).text, expected);

  // Only the rows that depend on the states, the neighbours and the kind of rule are replaced; the
  // others must be the same for both programs.
  expected[4] = "      ******* Trelvane *******";
  expected[6] = "Four States - Black(0), Cyan(1), Magenta(2), White(3).";
  expected[8] = "Third neighbors - three on each side, seven altogether.";
  expected[10] = "Totalistic transition rule - random, edited, or stored.";
  EXPECT_EQ(simulate(EVOLVE_K4R3_TOT, no_keys).text, expected);
}

// The draws begin 346, 130, 10982: the first picks the rule, the others make the line.
TEST(Title, ItsKeyIsNoCommandAndItsWaitDecidesTheDraws) {
  ScriptedSurface at_once;
  at_once.type("q");
  const Outcome first = simulate(EVOLVE_K2R2, at_once);
  EXPECT_FALSE(first.quit);
  EXPECT_EQ(first.rule, "01000110000011111011011000110100");  // 346 mod 8 is 2: the third
  EXPECT_EQ(first.text[1], "      ..11..11..11..11..11..11..11..11    3");
  // Each draw gives eight cells, lowest bit first: 130 is binary 10000010 and becomes 01000001,
  // and the low byte of 10982, 11100110, becomes 01100111.
  EXPECT_EQ(first.line.substr(0, 16), "0100000101100111");
  // With four states a draw gives four cells, lowest base-4 digit first: 130 is 2002 in base 4,
  // and the last four digits of 10982, 3212, become 2123.
  EXPECT_EQ(simulate(EVOLVE_K4R1_TOT, "").line.substr(0, 8), "20022123");

  ScriptedSurface later;
  later.type("q", 500ms);
  EXPECT_NE(simulate(EVOLVE_K2R2, later).line, first.line);
}

TEST(RuleScreen, OfACompleteRule) {
  const Outcome outcome = simulate(EVOLVE_K3R1, "u#7\r");
  // The three heading rows are read downwards, a dot repeating the digit to its left. Column 11
  // reads 0, 1, 2, so the digit below it, a 2, is the entry for 012, index 5.
  Lines expected{"      0........1........2........",
                 "      0..1..2..0..1..2..0..1..2..         7",
                 "      012012012012012012012012012",
                 "Rule: 010002101012100210102011211",
                 "",
                 "    r(rule), l(line), #nn(stored rule), g(graph), q(quit),",
                 "             x(random rule), y(random line), u(unit line),",
                 "             @nn(tot/rule), $nn(dzn tot/rules), t(ed tot/rule).",
                 "",
                 ZEROS,
                 ZEROS,
                 "1" + ZEROS.substr(1),
                 ZEROS,
                 "2" + ZEROS.substr(1),
                 ZEROS,
                 "102" + ZEROS.substr(3),
                 ZEROS};
  expected.resize(25);
  EXPECT_EQ(outcome.text, expected);
  EXPECT_EQ(outcome.screen.cursor(), (Position{5, 0}));
  for (int row = 0; row < 25; ++row) {
    // The colours belong to rows and not to their text: the cyan also covers empty rows, and stops
    // at column 72.
    EXPECT_EQ(colours_of(outcome.screen, row),
              (row >= 3 && row <= 5) || row >= 19 ? CYAN_ROW : GREY_ROW);
  }
}

TEST(RuleScreen, OfATotalisticRule) {
  const Outcome outcome = simulate(EVOLVE_K4R2_TOT, "u#90\r");
  // The digits are indexed by the sum of five cells, 0 to 15. The heading marks the sums of
  // uniform neighbourhoods: five cells of state 2 make 10, so the 2 stands over digit 10.
  Lines expected{"      0....1....2....3",
                 "Rule: 2332212222200001         90",
                 "",
                 "    r(rule), l(line), #nn(stored rule), g(graph), q(quit)",
                 "             x(random rule), y(random line), u(unit line).",
                 "",
                 ZEROS,
                 ZEROS,
                 "1" + ZEROS.substr(1),
                 ZEROS,
                 "2" + ZEROS.substr(1),
                 ZEROS,
                 "3" + ZEROS.substr(1),
                 ZEROS};
  expected.resize(25);
  EXPECT_EQ(outcome.text, expected);
  EXPECT_EQ(outcome.screen.cursor(), (Position{3, 0}));
  for (int row = 0; row < 25; ++row) {
    const bool cyan = row == 3 || row == 4 || (row >= 16 && row <= 21);
    EXPECT_EQ(colours_of(outcome.screen, row), cyan ? CYAN_ROW : GREY_ROW);
  }
}

TEST(RuleScreen, IsGreyAndHasNoNumberAfterAPicture) {
  // The g draws a picture and the y answers its prompt by returning to the rule screen with a new
  // random line.
  const Outcome outcome = simulate(EVOLVE_K2R1, "gy");
  EXPECT_EQ(outcome.text[1], "      00110011");
  EXPECT_EQ(outcome.text[9], outcome.line.substr(0, 40));
  for (int row = 0; row < 25; ++row) EXPECT_EQ(colours_of(outcome.screen, row), GREY_ROW);
}

TEST(RuleScreen, ShowsNumbersAndNoStaleDigits) {
  // Pads with blanks up to the column; start must not be longer than that, since the difference
  // becomes a string length.
  const auto after = [](const std::string& start, int column, const std::string& number) {
    return start + std::string(column - start.size(), ' ') + number;
  };
  // Numbers on row 3 end ten columns after the rule: 27 digits end before column 33, so 2186 ends
  // before 43 and starts at 39. The numbers for @ here are the highest, such as 3^7 - 1 = 2186 for
  // seven sums. In r011110000 the ninth digit wraps to entry 0 and is drawn beyond the rule, so
  // the redraw has to remove it.
  for (const auto& [params, keys, row, expected] : {
           std::tuple{&EVOLVE_K3R1, "@2186\r", 3, after("Rule: " + repeated("2", 27), 39, "2186")},
           {&EVOLVE_K2R3, "@255\r", 3, after("Rule: " + repeated("F", 32), 45, "255")},
           {&EVOLVE_K2R1, "@15\r", 3, after("Rule: 11111111", 22, "15")},
           {&EVOLVE_K2R1, "@15\rw30\r", 3, "Rule: 01111000"},
           {&EVOLVE_K2R1, "r011110000\r", 3, "Rule: 01111000"},
           {&EVOLVE_K2R1, "w65535\r", 2, after("      01010101", 40, "65535")},
           {&EVOLVE_K2R1, "w65535\rw30\r", 2, after("      01010101", 41, "30")},
           {&EVOLVE_K2R1, "w65535\ry", 2, "      01010101"},
           {&EVOLVE_K3R1, "t2222222", 1, after("      0..1..2..0..1..2..0..1..2..", 40, "2186")},
           {&EVOLVE_K3R1, "t2222222#", 1, after("      0..1..2..0..1..2..0..1..2..", 41, "21")},
       }) {
    EXPECT_EQ(simulate(*params, keys).text[row], expected) << keys;
  }
}

TEST(RuleScreen, OnlySomeCommandsBlankTheNumber) {
  // Opening an editor is enough to blank the number, even when a return leaves it at once without
  // a change.
  for (const char* keys : {"l\r", "r\r", "u", "x", "y", "t"}) {
    EXPECT_EQ(simulate(EVOLVE_K2R1, keys).text[1], "      00110011") << keys;
  }
  // The number of a stored rule stays on row 1 even after @ or w has replaced the rule; their own
  // numbers go to rows 3 and 2.
  for (const char* keys : {"=", "~", "@1\r", "w1\r", "Y", "B00", "E00", "L000", "R000", "S000"}) {
    EXPECT_THAT(simulate(EVOLVE_K2R1, keys).text[1], testing::EndsWith(" 2")) << keys;
  }
}

TEST(Quitting, LeavesOnlyATotalisticRuleScreenStanding) {
  for (const auto& [params, keys] :
       {std::pair{&EVOLVE_K2R2, "q"}, {&EVOLVE_K2R2, "gn"}, {&EVOLVE_K3R2_TOT, "gn"}}) {
    const Outcome outcome = simulate(*params, keys);
    EXPECT_TRUE(outcome.quit);
    EXPECT_EQ(outcome.screen.mode(), TEXT_MODE);
    EXPECT_THAT(outcome.text, Each(""));
  }
  // Quitting must leave the same text as a run that gets no command at all.
  const Outcome outcome = simulate(EVOLVE_K3R2_TOT, "q");
  EXPECT_TRUE(outcome.quit);
  EXPECT_EQ(outcome.text, simulate(EVOLVE_K3R2_TOT, "").text);
}

}  // namespace
}  // namespace trelvane::test
