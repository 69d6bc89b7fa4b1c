// Rows of cells as base-k numbers, the leftmost cell most significant.
#pragma once

#include <span>

namespace trelvane {

// A cell's state, 0 .. k - 1.
using Cell = int;

// States are written as single decimal digits, and a picture has four colours.
inline constexpr int MAX_STATES = 4;

constexpr char digit_of(int value) { return static_cast<char>('0' + value); }
constexpr int value_of(int digit) { return digit - '0'; }

// Whether a key or character is one of the digits of `base`.
constexpr bool is_digit(int character, int base) {
  return character >= '0' && character < '0' + base;
}

constexpr int power(int base, int exponent) {
  int result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

constexpr int digit_sum(int number, int base) {
  int sum = 0;
  for (; number > 0; number /= base) sum += number % base;
  return sum;
}

constexpr int number_of(std::span<const Cell> cells, int base) {
  int number = 0;
  for (const Cell cell : cells) number = number * base + cell;
  return number;
}

// Steps `cells` on to the next number, as an odometer does.
constexpr void count_up(std::span<Cell> cells, int base) {
  for (auto cell = cells.rbegin(); cell != cells.rend() && ++*cell == base; ++cell) *cell = 0;
}

}  // namespace trelvane
