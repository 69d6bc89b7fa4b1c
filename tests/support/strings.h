// Small string tools for the tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trelvane::test {

using Lines = std::vector<std::string>;

inline const std::string UP = "\033[A";
inline const std::string DOWN = "\033[B";
inline const std::string RIGHT = "\033[C";
inline const std::string LEFT = "\033[D";

inline const std::string PAGE_PROMPT = " press any key to continue\r";
inline const std::string PAGE_SEPARATOR = "-" + std::string(25, ' ');

// A count of zero or less gives an empty string.
inline std::string repeated(std::string_view text, int count) {
  std::string result;
  for (int i = 0; i < count; ++i) result += text;
  return result;
}

// Keeps empty pieces: "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty
// piece. `separator` must not be empty, since it would match at 0 forever.
inline Lines split(std::string_view text, std::string_view separator) {
  Lines pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

inline std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (const std::string& piece : split(text, from)) result.append(piece).append(to);
  // The loop puts `to` after the last piece too, so "a-b" became "a+b+" and loses its final "+"
  // here.
  return result.substr(0, result.size() - to.size());
}

inline std::string without_trailing_blanks(const std::string& text) {
  // If all are blanks, npos + 1 wraps to 0 and nothing is left.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace trelvane::test
