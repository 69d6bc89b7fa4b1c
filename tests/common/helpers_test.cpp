/*
 * Checks the small helpers that console programs share: reading a decimal number key by key,
 * clamping, and the random generator's fixed sequence.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "common/console_helpers.h"
#include "common/random.h"
#include "tests/support/scripted_console.h"

namespace trelvane::test {
namespace {

TEST(ReadDecimal, TakesDigitsModulo65536AndConsumesTheKeyAfterThem) {
  // The key that ends a number is lost to the caller, even when no digit came before it, as in
  // "x5". An arrow's escape sequence counts as one such key, and the end of input also ends a
  // number.
  for (const auto& [keys, number, left] : {std::tuple{"123\rq", 123, "q"},
                                           {"007 8", 7, "8"},
                                           {"65537\r", 1, ""},
                                           {"x5", 0, "5"},
                                           {"4\033[D5", 4, "5"},
                                           {"42", 42, ""}}) {
    ScriptedConsole console(keys);
    EXPECT_EQ(read_decimal([&] { return console.get_key(); }), number) << keys;
    EXPECT_EQ(console.input, left) << keys;
  }
}

TEST(Clamp, KeepsANumberInItsRange) {
  // Both limits belong to the range.
  for (const auto& [v, result] : {std::pair{-1, 1}, {0, 1}, {1, 1}, {7, 7}, {14, 14}, {15, 14}}) {
    EXPECT_EQ(clamp(1, v, 14), result);
  }
}

// Worked out from the recurrence: the first state is 22695478, which is 346 * 65536 + 20022.
TEST(Random, AlwaysStartsTheSame) {
  Random random;
  for (const int value : {346, 130, 10982, 1090, 11656}) EXPECT_EQ(draw(random), value);
}

}  // namespace
}  // namespace trelvane::test
