// A console whose input is a string, and whose output is kept.
#pragma once

#include <string>
#include <utility>

#include "platform/console.h"
#include "platform/key_decoder.h"

namespace trelvane::test {

struct ScriptedConsole : Console {
  explicit ScriptedConsole(std::string script) : input(std::move(script)) {}

  std::optional<Key> get_key() override {
    if (input.empty()) return std::nullopt;
    const DecodedKey decoded = decode_key(input);
    input.erase(0, decoded.length);
    return decoded.key;
  }

  std::optional<char> get_char() override {
    if (input.empty()) return std::nullopt;
    const char character = input.front();
    input.erase(0, 1);
    return character;
  }

  void echo(Key key) override { output += {'<', static_cast<char>(key), '>'}; }
  void print(std::string_view text) override { output += text; }
  void flush() override {}
  void print_error(std::string_view line) override { errors.append(line).append("\n"); }

  std::string input;   // what is still to be read
  std::string output;  // with each echoed key in angle brackets
  std::string errors;
};

}  // namespace trelvane::test
