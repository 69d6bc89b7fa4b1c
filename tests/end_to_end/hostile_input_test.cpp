// Whatever comes in, a program ends by itself, without a crash or a sanitizer's report.
#include <gmock/gmock.h>

#include "tests/support/automaton.h"
#include "tests/support/process.h"

namespace trelvane::test {
namespace {

const Lines LIKELY_KEYS = split(
    "0,0,1,1,2,3,4,9,65535,a,b,c,F,t,w,r,l,g,x,y,u,#,@,=,~,Y,B,E,L,R,S,"
    "<,>,[,}, ,\b,\r,\r,\n,\x1A," +
        UP + "," + LEFT,
    ",");
const Lines CUT_OFF_KEYS =
    split("\033,\033[,\033[1;,\033O,\033[[,\033],\033P,\xE2\x82,\xF0,1,\r", ",");

std::string drawn_from(const Lines& keys, int count, std::mt19937& random) {
  std::string input;
  for (int i = 0; i < count; ++i) input += keys[random() % keys.size()];
  return input;
}

using HostileInput = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(All, HostileInput, testing::ValuesIn(programs()), test_name);

TEST_P(HostileInput, IsSurvived) {
  std::mt19937 random(6);
  Lines bytes;
  for (int byte = 0; byte < 256; ++byte) bytes.emplace_back(1, static_cast<char>(byte));

  Lines inputs{"", " $1\rD", "\033[" + repeated("1", 5000)};
  for (int round = 0; round < 4; ++round) {
    const std::string rule = automaton_named(GetParam(), random).rule + "\n";
    inputs.push_back(rule.substr(0, random() % rule.size()));
    for (const Lines& keys : {bytes, LIKELY_KEYS, CUT_OFF_KEYS}) {
      // Every other time, a good rule first lets the keys reach the menus and page prompts.
      inputs.push_back(repeated(rule, round % 2) + drawn_from(keys, 200, random));
    }
  }
  const bool can_fail = GetParam().starts_with("cycles") || GetParam().starts_with("shifts");
  for (const std::string& input : inputs) {
    const Result result = run({path_of(GetParam())}, input);
    EXPECT_THAT(result.status, testing::AnyOf(0, can_fail ? 1 : 0))
        << testing::PrintToString(input) << "\n"
        << result.errors;
  }
}

TEST(HostileTerminal, OfOneCellIsSurvived) {
  PseudoTerminal terminal;
  // Only the program believes in this size; the emulator could not follow it.
  terminal.start(
      {"sh", "-c", R"(stty rows 1 cols 1; printf ' l>1\rg' | "$0")", path_of("evolve-k2r3")});
  EXPECT_EQ(terminal.status(), 0);
}

TEST(Suite, HasItsTwentyFivePrograms) {
  EXPECT_EQ(programs({"evolve"}).size(), 9U);
  EXPECT_EQ(programs({"cycles"}).size(), 7U);
  EXPECT_EQ(programs({"shifts", "gliders"}).size(), 9U);
}

}  // namespace
}  // namespace trelvane::test
