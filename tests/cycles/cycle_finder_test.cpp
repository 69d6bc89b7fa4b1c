/*
 * Runs the whole cycle finder on scripted keys and compares its prompts, echoes and listings with
 * known text. `output_for` demands a successful run and returns everything printed, and
 * `listing_for` cuts that down to what follows the rule input. In the expected text an echoed key
 * stands in angle brackets, which sets it apart from the program's own output. Rules that are cut
 * short are run directly, since they must fail.
 */
#include "cycles/cycle_finder.h"

#include <gmock/gmock.h>

#include <tuple>

#include "tests/support/scripted_console.h"
#include "tests/support/strings.h"

namespace trelvane::test {
namespace {

using namespace cycles;
using testing::HasSubstr;
using testing::StartsWith;

// Ends in a carriage return, so on a terminal the next output is written over it.
const std::string MODE_PROMPT = "  t(totalistic) w(Wolfram) b(binary) \r";

// The pass messages end in carriage returns too, and the first cycle of the length covers them.
std::string heading(int length) {
  return "Cycles of length " + std::to_string(length) + "\n Pass1\r Pass2\r pass4 \r";
}

std::string output_for(const CycleFinderParams& params, const std::string& keys) {
  ScriptedConsole console(keys);
  EXPECT_EQ(run_cycle_finder(params, console), 0);
  EXPECT_EQ(console.errors, "");
  return console.output;
}

std::string listing_for(const CycleFinderParams& params, const std::string& keys) {
  const std::string output = output_for(params, keys);
  // Without a listing `find` gives npos, and `substr` then throws instead of returning an empty
  // string that might compare equal.
  return output.substr(output.find("Cycles"));
}

TEST(CycleFinder, ListsATotalisticRuleLengthByLength) {
  // The digits 0110 are the new states for sums 0 to 3, and the "x" is kept for the first page
  // prompt. In the ring 0111 the sums are 2, 2, 3 and 2, the ends being neighbours, so it becomes
  // 1101.
  const std::string output = output_for(CYCLES_K2R1, "t0110x");
  EXPECT_THAT(output,
              StartsWith(MODE_PROMPT + "<t>\n\nRule number:\n\n0..1\n<0><1><1><0>\n" + heading(4) +
                         "0000-0000  \n"
                         "0111-1101  1101-0111  \n"
                         "1011-1110  1110-1011  \n" +
                         heading(5) +
                         "00000-00000  \n"
                         "00111-11101  11101-00111  \n"
                         "01110-11011  11011-01110  \n"
                         "01111-11001  11001-01111  \n"
                         "10011-11110  11110-10011  \n"
                         "10111-11100  11100-10111  \n" +
                         heading(6) +
                         "000000-000000  \n"
                         "001111-111001  111001-001111  \n"
                         "011110-110011  110011-011110  \n"
                         "100111-111100  111100-100111  \n" +
                         heading(7) + "0000000-0000000  \n" + heading(8)));
  // The first page ends among the cycles of length 8, where four items fill a line.
  EXPECT_THAT(output, HasSubstr("\n10110001-11111011  11111011-00001110  \n" + PAGE_PROMPT + "<x>" +
                                PAGE_SEPARATOR +
                                "\n00011100-00110110  00110110-01111111  01111111-11000001  "
                                "11000001-01100011  &\n"));
}

TEST(CycleFinder, ListsTheWorkedExamples) {
  // Rule 170 has its odd bits set, so a cell takes the state of its right neighbour and 0001
  // becomes 0010. 65537 is read as 1, where 000 alone gives a 1. With radius 2 a ring of four is
  // shorter than the neighbourhood, and one cell counts twice: the first cell of 0011 sees 1, 1,
  // 0, 0, 1, and sum 3 gives 1.
  for (const auto& [params, keys, start] : {
           std::tuple{&CYCLES_K2R1, "w170\r",
                      heading(4) + "0000-0000  \n"
                                   "0001-0010  0010-0100  0100-1000  1000-0001  \n"
                                   "0011-0110  0110-1100  1100-1001  1001-0011  \n"
                                   "0101-1010  1010-0101  \n"
                                   "0111-1110  1110-1101  1101-1011  1011-0111  \n"
                                   "1111-1111  \nCycles"},
           {&CYCLES_K2R1, "w30 ",
            heading(4) + "0000-0000  \n"
                         "0001-1011  1011-0010  0010-0111  0111-0100  0100-1110  1110-1000  "
                         "1000-1101  &\n1101-0001  \n0101-0101  \n1010-1010  \nCycles"},
           {&CYCLES_K2R1, "w65537\r",
            heading(4) + "0000-1111  1111-0000  \n0001-0100  0100-0001  \n"
                         "0010-1000  1000-0010  \nCycles"},
           {&CYCLES_K2R3, "10000000", heading(5) + "00000-11111  11111-00000  \nCycles"},
           {&CYCLES_K3R2, "01210120120",
            heading(4) + "0000-0000  \n0011-1122  1122-1100  1100-2211  2211-0011  \n"
                         "0022-2200  2200-0022  \n0101-2121  2121-1010  1010-1212  1212-0101  \n"},
       }) {
    EXPECT_THAT(listing_for(*params, keys), StartsWith(start));
  }
}

TEST(CycleFinder, TakesOneRuleInManySpellings) {
  const std::string rule_30 = listing_for(CYCLES_K2R1, "w30\r");
  // The low eight bits of a number count: 286 - 256 and 32798 - 128 * 256 are both 30. The binary
  // form starts with the entry for 000, so 30, which is 00011110, is typed backwards as 01111000.
  // The 2 and the Enter in the last spelling are skipped.
  for (const char* keys : {"w30", "w286x", "w32798\r", "b01111000", "b0121\r11000"}) {
    // Compared with EXPECT_TRUE, so a failure names the keys without printing two long listings.
    EXPECT_TRUE(listing_for(CYCLES_K2R1, keys) == rule_30) << keys;
  }
}

TEST(CycleFinder, EchoesTheKeysThatItTakesAndNoOthers) {
  // With three states, "/" and "3" lie just outside the digits 0 to 2 on either side. They are
  // skipped without an echo, as are the letter, Enter and the arrow.
  EXPECT_THAT(output_for(CYCLES_K3R1, "03x\r12" + UP + "/0120"),
              StartsWith("Rule number:\n\n0..1..2\n<0><1><2><0><1><2><0>\nCycles"));
  // A Wolfram number does echo the key that ends it.
  EXPECT_THAT(output_for(CYCLES_K2R1, "w30\r"),
              StartsWith(MODE_PROMPT + "<w>\n\n<3><0><\r>Cycles"));
  // The three rows above the digits are read downwards: their columns are the neighbourhoods 000
  // to 111.
  EXPECT_THAT(output_for(CYCLES_K2R1, "b000020000"),
              StartsWith(MODE_PROMPT + "<b>\n\n00001111\n00110011\n01010101\n" +
                         repeated("<0>", 8) + "\n\nCycles"));
}

TEST(CycleFinder, RunsTheRuleOfZerosAfterAnUnknownMode) {
  std::string expected = MODE_PROMPT + "<T>";
  // Under the rule of zeros a ring is all zeros after one step, so each length has one cycle.
  // Eleven lengths of two lines make 22, too few for a page prompt.
  for (int length = 4; length <= 14; ++length) {
    const std::string zeros(length, '0');
    expected.append(heading(length)).append(zeros).append("-").append(zeros).append("  \n");
  }
  EXPECT_EQ(output_for(CYCLES_K2R1, "T"), expected);
}

TEST(CycleFinder, FailsWithoutItsWholeRule) {
  // Each of the typed rules is at least one digit short: four are needed after "t", eight after
  // "b" and seven for k3r1, where the final 3 does not count.
  for (const auto& [params, keys] : {std::pair{&CYCLES_K2R1, ""},
                                     {&CYCLES_K2R1, "t011"},
                                     {&CYCLES_K2R1, "b0111100"},
                                     {&CYCLES_K3R1, "0120123"}}) {
    ScriptedConsole console(keys);
    EXPECT_EQ(run_cycle_finder(*params, console), 1);
    EXPECT_THAT(console.errors, testing::MatchesRegex("[^\n]+\n"));
    EXPECT_THAT(console.output, testing::Not(HasSubstr("Cycles")));
  }
}

}  // namespace
}  // namespace trelvane::test
