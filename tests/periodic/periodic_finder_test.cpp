/*
 * Feeds scripted input to the periodic finders and compares their whole output, carriage returns
 * included, with expected texts. The glider finders read a rule, then show a menu and list the
 * chains for each case key until "q" or the end of input. The shift finders take no keys: they
 * insist on a whole, valid rule line and then go through their cases by themselves. Expected
 * progress marks are counted out, so a change in the number of pruning iterations shows up as
 * well.
 */
#include "periodic/periodic_finder.h"

#include <gmock/gmock.h>

#include <tuple>

#include "tests/support/scripted_console.h"
#include "tests/support/strings.h"

namespace trelvane::test {
namespace {

using namespace periodic;
using testing::EndsWith;
using testing::HasSubstr;

// The menu appears before each key is read, the last time before the end of input or "q", so n
// ignored keys leave n + 1 copies.
const std::string K3R1_MENU = "  a=still  b=glider  0,1,2=constant  q=quit\r";

// Suits only runs that succeed without a complaint; tests of refused or missing rules build their
// own console.
std::string output_for(const PeriodicFinderParams& params, const std::string& input) {
  ScriptedConsole console(input);
  EXPECT_EQ(run_periodic_finder(params, console), 0);
  EXPECT_EQ(console.errors, "");
  return console.output;
}

// The rule gives 1 for odd sums. For case "a" a link stays if its middle cell is unchanged: 010
// has sum 1 and gives 1, so 01-0 is listed, while 110 has sum 2 and gives 0, so it is not.
TEST(GliderFinder, PrintsTitlesMarksAndChainsOfTheCasesChosen) {
  // One such pair of marks stands for one iteration of a pruning, first by incoming links and then
  // by outgoing ones.
  const std::string incoming = " Pass2i\r Pass3\r";
  const std::string outgoing = " Pass2o\r Pass3\r";
  EXPECT_EQ(
      output_for(GLIDERS_K3R1, "0101010\nabqa"),
      "Rule number:\n\n0..1..2\n" + K3R1_MENU +
          "Sequences satisfying the condition (1,0):       \n Pass1a\r" + repeated(incoming, 2) +
          repeated(outgoing, 2) + " pass4 \r00-0  \n01-0  10-1  \n11-1  \n" + K3R1_MENU +
          "Sequences satisfying the condition (1,1):       \n Pass1b\r" + repeated(incoming, 2) +
          repeated(outgoing, 3) + " pass4 \r00-0  \n11-1  \n" + K3R1_MENU);
}

TEST(GliderFinder, PrintsTheChainsOfTheWorkedExamplesInOrder) {
  // Within a chain each link begins with the last cells of the one before: 22-0, 20-2, 02-1. A
  // chain longer than nine links is broken with "&" and goes on in the next line.
  for (const auto& [params, input, chains] : {
           std::tuple{&GLIDERS_K3R1, "0101010\n0",
                      "00-0  00-2  02-0  20-0  \n01-1  11-0  10-1  \n02-2  22-0  20-2  \n"
                      "11-2  12-1  21-1  \n22-2  \n"},
           {&GLIDERS_K3R1, "0010202\nb",
            "00-0  00-1  01-0  10-1  \n22-0  20-2  02-1  21-1  11-0  \n22-2  \n"},
           {&GLIDERS_K3R1, "0001200\na",
            "00-0  00-1  01-2  12-1  21-0  10-0  00-2  02-2  22-0  &\n20-0  \n10-1  \n11-1  \n"},
           {&GLIDERS_K3R2, "21122101000\nb", "0202-0 2020-2 \n1111-1 \n"},
       }) {
    EXPECT_THAT(output_for(*params, input),
                EndsWith(" pass4 \r" + std::string(chains).append(params->menu_text)));
  }
}

// Under the rule of zeros no link maps to 1, so each pruning has one iteration and nothing is left.
TEST(GliderFinder, EachHasItsOwnTexts) {
  const std::string title = "Sequences mapping into a constant string of 1's:\n";
  const std::string narrow = title + " Pass1a\r Pass2i\r Pass3\r Pass2o\r Pass3\r pass4 \r";
  const std::string wide = "\n" + title + " Pass1x\r pass2i\r pass3 \r pass2o\r pass3 \r pass4 \r";
  for (const auto& [params, ruler, menu, listing] : {
           std::tuple{&GLIDERS_K3R1, "0..1..2", K3R1_MENU.c_str(), narrow},
           {&GLIDERS_K4R1, "0..1..2..3", "  a=still  b=glider  0,1,2,3=constant  q=quit\r", narrow},
           {&GLIDERS_K3R2, "0....1....2",
            "  a=still  b=slowglider  c=fastglider  0,1,2=constant  q=quit\r", wide},
           {&GLIDERS_K4R2, "0....1....2....3",
            "  a=still  b=slowglider  c=fastglider  0,1,2,3=constant  q=quit\r", wide},
       }) {
    // Sixteen zeros fill the longest rule, which has 5 x 3 + 1 sums; the shorter rules leave the
    // surplus to the ignored rest of the line.
    EXPECT_EQ(output_for(*params, repeated("0", 16) + "\n1"),
              "Rule number:\n\n" + std::string(ruler) + "\n" + menu + listing + menu);
  }
  EXPECT_THAT(output_for(GLIDERS_K4R2, repeated("0", 16) + "\nc"),
              HasSubstr("quit\r\nSequences satisfying the condition (1,2):\n pass1c\r"));
}

// The first seven characters are the rule, and "ab0" goes with the rest of its line. Six keys
// follow, each without effect: "Q" is not "q", and neither "c" nor "3" is a choice with three
// states and radius 1. With the opening menu that makes seven.
TEST(GliderFinder, OnlyRepeatsItsMenuForOtherKeysAndNeverSeesTheRestOfTheRuleLine) {
  EXPECT_EQ(output_for(GLIDERS_K3R1, "0101010ab0\r\nAQc3\r" + UP),
            "Rule number:\n\n0..1..2\n" + repeated(K3R1_MENU, 7));
}

TEST(GliderFinder, TakesAnyCharacterAsAnEntryThatMatchesNothing) {
  // Only the sums 0 and 6 give 0, so only 000 and 222 do.
  for (const char* input : {"0x9 -30\n0", "0xx\nxx0\n0", "0\r\x1Axxxx\r0\n0"}) {
    EXPECT_THAT(output_for(GLIDERS_K3R1, input), EndsWith("\r00-0  \n22-2  \n" + K3R1_MENU));
  }
  // The line feed is the last entry, and the keys follow it.
  EXPECT_THAT(output_for(GLIDERS_K3R1, "0xxxxx\n0"), EndsWith("\r00-0  \n" + K3R1_MENU));
  // Input that ends in the middle of the rule still leads to the menu and a status of 0.
  EXPECT_THAT(output_for(GLIDERS_K3R1, "01"), EndsWith("0..1..2\n" + K3R1_MENU));
}

// Each finder goes through the shifts s from 0 to p, so it needs p + 1 first-pass marks, and a
// listed link has 2p + 1 cells.
TEST(ShiftFinder, EachHasItsOwnTexts) {
  const std::string warning = "\n - several minutes may elapse for each case - \n";
  for (const auto& [params, opening, pass1_marks, item] : {
           std::tuple{&SHIFTS_K3R1_P2, std::string("\n0..1..2\n"), "Pass1a Pass1b Pass1c",
                      "0000-0  "},
           {&SHIFTS_K4R1_P2, "\n0..1..2..3\n", "Pass1a Pass1b Pass1c", "0000-0  "},
           {&SHIFTS_K3R1_P3, "0..1..2\n" + warning, "pass1a pass1b pass1c pass1d", "000000-0 "},
           {&SHIFTS_K4R1_P3, "0..1..2..3\n" + warning, "pass1a pass1b pass1c pass1d", "000000-0 "},
           {&SHIFTS_K3R1_P4, "0..1..2\n" + warning, "pass1a pass1a pass1a pass1a pass1a",
            "00000000-0 "},
       }) {
    // Under the rule of zeros a link is live if its compared cell is 0. Each iteration spreads that
    // demand over one more cell: the p - s to its left, then the p + s to its right.
    const int p = params->p;
    std::string expected = "Rule number:\n" + opening;
    for (int s = 0; s <= p; ++s) {
      expected +=
          "\nStrings conforming to (" + std::to_string(p) + "," + std::to_string(s) + "):\n";
      expected += " " + split(pass1_marks, " ")[s] + "\r";
      // The one added is the iteration that finds nothing more to prune. For p = 2 and s = 1 that
      // makes 2 iterations to the left and 4 to the right.
      const int left = p - s + 1;
      const int right = p + s + 1;
      expected +=
          p == 2 ? " Pass2i\r" + repeated(" Pass3\r", left) + repeated(" Pass2o\r Pass3\r", right)
                 : repeated(" pass2i\r pass3 \r", left) + repeated(" pass2o\r pass3 \r", right);
      // Whatever the shift, only the string of zeros survives under this rule.
      expected += " pass4 \r" + std::string(item) + "\n";
    }
    // Ten digits are a whole rule for four states, 3 x 3 + 1 sums; with three states the last
    // three are ignored.
    EXPECT_EQ(output_for(*params, "0000000000\n"), expected);
  }
}

TEST(ShiftFinder, RefusesBadLinesWholeUntilAGoodOneComes) {
  const std::string listing = output_for(SHIFTS_K3R1_P2, "0101010");
  EXPECT_THAT(listing, EndsWith("\r0000-0  \n0101-0  1010-1  \n1111-1  \n"));

  // Refused in turn are a line of six digits, one with a 3 among its first seven and an empty one.
  // Text after a whole rule does no harm.
  ScriptedConsole console("010101\n0103010101010\n\n0101010 and more\r\n");
  EXPECT_EQ(run_periodic_finder(SHIFTS_K3R1_P2, console), 0);
  // Complaints go to the error stream alone, so the output equals that of a run with a good first
  // line.
  EXPECT_EQ(console.output, listing);
  EXPECT_EQ(console.errors, repeated("The rule needs 7 digits, each from 0 to 2.\n0..1..2\n", 3));
}

TEST(ShiftFinder, FailsWithoutAGoodLine) {
  // In the last input the \x1A ends the input, so the good line after it is not read; the glider
  // finders take the same character as an entry.
  for (const char* input : {"", "010101", "010101\n", "x0101010", "010\x1A\n0101010\n"}) {
    ScriptedConsole console(input);
    EXPECT_EQ(run_periodic_finder(SHIFTS_K3R1_P2, console), 1);
    EXPECT_EQ(console.output, "Rule number:\n\n0..1..2\n");
    EXPECT_THAT(console.errors, EndsWith("before a whole rule was given.\n"));
  }
}

}  // namespace
}  // namespace trelvane::test
