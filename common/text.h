// A short text that is put together without allocation, at compile time if need be.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "common/digits.h"

namespace trelvane {

// Holds a line of the screen at the most.
class Text {
 public:
  constexpr Text() = default;
  constexpr explicit Text(std::string_view text) { add(text); }

  constexpr Text& add(char character) {
    characters_[size_++] = character;
    return *this;
  }

  constexpr Text& add(std::string_view text) {
    for (const char character : text) add(character);
    return *this;
  }

  constexpr Text& repeat(char character, int count) {
    for (int i = 0; i < count; ++i) add(character);
    return *this;
  }

  // Adds the lowest `count` digits of a number that is not negative, the highest of them first.
  constexpr Text& add_digits(int number, int base, int count) {
    const int first = size_;
    size_ += count;
    for (int i = size_ - 1; i >= first; --i, number /= base)
      characters_[i] = digit_of(number % base);
    return *this;
  }

  // Adds a number that is not negative, in decimal, right-aligned in at least `width` columns.
  constexpr Text& add_number(int number, int width = 1) {
    int count = 1;
    for (int rest = number; rest >= 10; rest /= 10) ++count;
    return repeat(' ', width - count).add_digits(number, 10, count);
  }

  constexpr int size() const { return size_; }
  constexpr operator std::string_view() const {
    return {characters_.data(), static_cast<std::size_t>(size_)};
  }

 private:
  std::array<char, 80> characters_{};
  int size_ = 0;
};

}  // namespace trelvane
