// The definition of a cellular automaton, written as plainly as can be and sharing no code with
// the programs, to check them against. Cells and rules are strings of digits.
#pragma once

#include <random>
#include <string>
#include <utility>

#include "tests/support/strings.h"

namespace trelvane::test {

struct Automaton {
  int k;
  int r;
  bool totalistic;
  std::string rule;

  std::string step(const std::string& ring) const {
    const int n = static_cast<int>(ring.size());
    std::string next = ring;
    for (int x = 0; x < n; ++x) {
      int index = 0;
      for (int i = -r; i <= r; ++i)
        index = index * (totalistic ? 1 : k) + ring[(x + i + n) % n] - '0';
      next[x] = rule.at(index);
    }
    return next;
  }

  // `ring` and the generations after it, `count` in all.
  Lines history(const std::string& ring, int count) const {
    Lines rows{ring};
    while (std::ssize(rows) < count) rows.push_back(step(rows.back()));
    return rows;
  }
};

inline std::string random_digits(std::mt19937& random, int k, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random() % k);
  return digits;
}

// Every string of `length` states, in ascending order.
inline Lines all_strings(int k, int length) {
  Lines strings{""};
  for (int i = 0; i < length; ++i) {
    for (const std::string& start : std::exchange(strings, {})) {
      for (int state = 0; state < k; ++state) strings.push_back(start + std::to_string(state));
    }
  }
  return strings;
}

// The automaton that a name like "evolve-k4r2-tot" promises, with a random rule.
inline Automaton automaton_named(const std::string& name, std::mt19937& random) {
  const int k = name[name.find("-k") + 2] - '0';
  const int r = name[name.find("-k") + 4] - '0';
  const bool totalistic = !name.starts_with("evolve") || name.ends_with("-tot");
  const auto length =
      totalistic ? (2 * r + 1) * (k - 1) + 1 : std::ssize(all_strings(k, 2 * r + 1));
  return {k, r, totalistic, random_digits(random, k, static_cast<int>(length))};
}

// The keys that give a simulator this rule. 128 entries are typed four to a hexadecimal digit.
inline std::string keys_for_rule(const Automaton& automaton) {
  const std::string& rule = automaton.rule;
  if (automaton.totalistic) return "r" + rule;
  if (rule.size() != 128) return "r" + rule + "\r";
  std::string keys = "r";
  for (int n = 0; n < 128; n += 4) {
    keys += "0123456789abcdef"[std::stoi(
        std::string{rule[n + 3], rule[n + 2], rule[n + 1], rule[n]}, nullptr, 2)];
  }
  return keys + "\r";
}

// The keys that give a simulator this line.
inline std::string keys_for_line(const std::string& line) {
  std::string keys = "l<";
  for (int first = 0; first < 320; first += 40) keys += line.substr(first, 40) + "[";
  return keys + "\r";
}

}  // namespace trelvane::test
