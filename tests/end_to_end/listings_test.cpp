// What the finders print, against what the definition of an automaton says they should.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "tests/support/automaton.h"
#include "tests/support/process.h"

namespace trelvane::test {
namespace {

// A heading or title, and the items of each cycle or chain under it.
struct Section {
  std::string title;
  // One element per cycle or chain, with its wrapped rows joined.
  std::vector<Lines> lines;
};

// Takes a listing apart, and checks that its lines are wrapped where they should be.
std::vector<Section> sections_of(const Result& result,
                                 const std::function<int(int)>& items_per_line,
                                 const std::string& wrap_mark = "&") {
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.errors, "");
  std::vector<Section> sections;
  bool continued = false;
  for (std::string row :
       split(replaced(result.output, PAGE_PROMPT + PAGE_SEPARATOR + "\r\n", ""), "\r\n")) {
    // Without a carriage return `rfind` gives npos, and npos + 1 is 0, so nothing is erased.
    row.erase(0, row.rfind('\r') + 1);  // what the carriage returns have covered
    // The "S" stands for two openings, "Sequences" and "Strings". Rows before the first title are
    // passed over.
    if (row.starts_with("Cycles") || row.starts_with("S")) {
      sections.push_back({without_trailing_blanks(row)});
    } else if (!sections.empty() && !row.empty()) {
      // A row that follows a wrap mark continues the last cycle or chain.
      if (!continued) sections.back().lines.emplace_back();
      continued = row.ends_with(" " + wrap_mark);
      Lines& items = sections.back().lines.back();
      std::istringstream words(row);
      int count = 0;
      for (std::string item; words >> item && item != "&"; ++count) items.push_back(item);
      // The hyphen's position is the length of the item's left part: 4 for "0000-0000".
      const int limit = items_per_line(static_cast<int>(items.at(0).find('-')));
      // A wrapped row must be exactly full. Any other row may be full at most, and must not end in
      // a mark that is spaced differently.
      EXPECT_TRUE(continued ? count == limit : count <= limit && !row.ends_with("&")) << row;
    }
  }
  return sections;
}

// Follows every ring until it comes to one seen before.
std::vector<Lines> cycles_of(const Automaton& automaton, int length) {
  std::map<std::string, Lines> by_smallest_ring;
  std::set<std::string> seen;
  for (std::string ring : all_strings(automaton.k, length)) {
    Lines path;
    // The insertion fails at the first ring met before, and `ring` is then where the path ends.
    for (; seen.insert(ring).second; ring = automaton.step(ring)) path.push_back(ring);
    // If that ring is on this path, the cycle runs from it to the end: A, B, C and back to B gives
    // B, C. If it belongs to an earlier path, `find` returns the end, and the cycle is empty and
    // was dealt with before.
    Lines cycle(std::ranges::find(path, ring), path.end());
    if (cycle.empty()) continue;
    // A listed cycle starts with its smallest ring, and the map then puts the cycles in the order
    // of those.
    std::rotate(cycle.begin(), std::ranges::min_element(cycle), cycle.end());
    for (const std::string& each : cycle)
      by_smallest_ring[cycle[0]].push_back(each + "-" + automaton.step(each));
  }
  std::vector<Lines> cycles;
  cycles.reserve(by_smallest_ring.size());
  for (const auto& [smallest, pairs] : by_smallest_ring) cycles.push_back(pairs);
  return cycles;
}

using CycleListing = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(All, CycleListing, testing::ValuesIn(programs({"cycles"})), test_name);

TEST_P(CycleListing, HasExactlyTheCyclesOfEveryLength) {
  const std::string& name = GetParam();
  const auto items_per_line = [](int n) {
    // Starts at length 4. An item of length n takes 2n + 3 columns with its two blanks: 19 at
    // length 8, so four of them fit into 80 columns.
    return std::array{7, 6, 5, 4, 4, 3, 3, 3, 2, 2, 2}.at(n - 4);
  };
  std::mt19937 random(3);
  for (int round = 0; round < 4; ++round) {
    Automaton automaton = automaton_named(name, random);
    std::string keys = automaton.rule;
    // This program takes both kinds of rule. The first round keeps the one drawn for it, the later
    // ones use rules of `evolve-k2r1`, and the letter in front picks the matching mode.
    if (name == "cycles-k2r1") {
      if (round > 0) automaton = automaton_named("evolve-k2r1", random);
      keys = (automaton.totalistic ? "t" : "b") + automaton.rule;
    }
    SCOPED_TRACE(keys);
    int length = automaton.r == 3 ? 5 : 4;
    for (const auto& [title, lines] : sections_of(run({path_of(name)}, keys), items_per_line)) {
      EXPECT_EQ(title, "Cycles of length " + std::to_string(length));
      // The increment comes after the use, and the macro evaluates its argument once. The title
      // above has to be checked first.
      ASSERT_EQ(lines, cycles_of(automaton, length++));
    }
    // `length` is now one past the last listed. The limits keep the number of rings similar: 2^14
    // and 4^7 are both 16384, and 3^9 is 19683.
    EXPECT_EQ(length - 1, (std::map<int, int>{{2, 14}, {3, 9}, {4, 7}}.at(automaton.k)));
  }
}

// After p generations, every cell is as the one `shift` places to its left was, or is `constant`.
struct Condition {
  std::string title;
  int p;
  int shift = 0;
  // The null character, not '0', means that there is no constant and the shift applies.
  char constant = 0;

  // Tests the cells that are far enough from the ends not to feel them.
  bool holds(const Automaton& automaton, const std::string& cells) const {
    // The starting row counts as one of the p + 1 rows, so the last is generation p.
    const std::string later = automaton.history(cells, p + 1).back();
    // What lies beyond an end can reach `r` cells further in with each generation. The shift is at
    // most r * p too, so `x - shift` stays inside the string.
    const int margin = automaton.r * p;
    for (int x = margin; x < std::ssize(cells) - margin; ++x) {
      if (later[x] != (constant != 0 ? constant : cells[x - shift])) return false;
    }
    return true;
  }
};

// The blocks that satisfy the condition and can be continued both ways without end, in order.
Lines surviving_links(const Automaton& automaton, const Condition& condition) {
  // With 2rp + 1 cells, exactly one cell is tested, the middle one: for radius 1 and two
  // generations, the third of five.
  Lines links = all_strings(automaton.k, 2 * automaton.r * condition.p + 1);
  std::erase_if(links, [&](const std::string& link) { return !condition.holds(automaton, link); });
  // Removing a link can leave its neighbours without a continuation, so the sets are built anew
  // until a round removes nothing.
  while (true) {
    std::set<std::string> starts;
    std::set<std::string> ends;
    for (const std::string& link : links) {
      starts.insert(link.substr(0, link.size() - 1));
      ends.insert(link.substr(1));
    }
    const auto is_loose = [&](const std::string& link) {
      // A link needs one before it that ends in its first cells and one after it that starts with
      // its last ones. It may be its own neighbour, as 000 is.
      return !ends.contains(link.substr(0, link.size() - 1)) || !starts.contains(link.substr(1));
    };
    if (std::erase_if(links, is_loose) == 0) return links;
  }
}

void expect_chains(const Section& section, const Automaton& automaton, const Condition& condition) {
  EXPECT_EQ(section.title, condition.title);
  Lines printed;
  for (const Lines& chain : section.lines) {
    // The chain 00-0 00-2 02-0 20-0 spells 000200: it starts with the first left part, and each
    // item adds its last cell after its left part has been found at the end.
    std::string spelled = split(chain[0], "-")[0];
    for (const std::string& item : chain) {
      ASSERT_THAT(spelled, testing::EndsWith(split(item, "-")[0]));
      spelled += item.back();
      printed.push_back(replaced(item, "-", ""));
    }
    // The whole string is tested as well, not just its links.
    EXPECT_TRUE(condition.holds(automaton, spelled)) << spelled;
  }
  std::ranges::sort(printed);
  // Chains come in an order of their own, so the links are sorted first. As lists they must be
  // equal, which also catches a link printed twice.
  EXPECT_EQ(printed, surviving_links(automaton, condition));
}

using ChainListing = testing::TestWithParam<std::string>;
INSTANTIATE_TEST_SUITE_P(All, ChainListing, testing::ValuesIn(programs({"shifts", "gliders"})),
                         test_name);

TEST_P(ChainListing, HasEverySurvivingLinkOnceInChainsThatDoAsTheirTitleSays) {
  const std::string& name = GetParam();
  const bool gliders = name.starts_with("gliders");
  // The last character of the name of a shift finder is its number of generations, 2 in
  // "shifts-k3r1-p2".
  const int p = gliders ? 1 : name.back() - '0';
  std::mt19937 random(4);
  for (int round = 0; round < 4; ++round) {
    const Automaton automaton = automaton_named(name, random);
    SCOPED_TRACE(automaton.rule);
    const auto items_per_line = [&](int) {
      return automaton.r == 2 ? 11 : std::array{9, 9, 8, 6}.at(p - 1);
    };
    const auto check = [&](const std::string& key, const std::vector<Condition>& conditions) {
      const auto sections = sections_of(run({path_of(name)}, automaton.rule + "\n" + key),
                                        items_per_line, name == "shifts-k4r1-p3" ? "  &" : "&");
      ASSERT_EQ(sections.size(), conditions.size());
      for (std::size_t i = 0; i < sections.size(); ++i)
        expect_chains(sections[i], automaton, conditions[i]);
    };

    std::vector<Condition> shifts;
    // Faster shifts are impossible, as a state travels at most `r` cells in a generation. Radius 1
    // with p = 2 gives the titles (2,0), (2,1) and (2,2).
    for (int s = 0; s <= automaton.r * p; ++s) {
      const std::string opening =
          gliders ? "Sequences satisfying the condition" : "Strings conforming to";
      shifts.push_back({opening + " (" + std::to_string(p) + "," + std::to_string(s) + "):", p, s});
    }
    if (!gliders) {
      // A shift finder lists all its conditions in one run and takes no command.
      check("", shifts);
      continue;
    }
    // A glider finder is run once per command, the letters "a", "b" and "c" standing for shifts 0,
    // 1 and 2. A state's digit asks for the strings that become constant.
    for (const Condition& condition : shifts) check({"abc"[condition.shift]}, {condition});
    for (const std::string& c : all_strings(automaton.k, 1)) {
      check(c, {{"Sequences mapping into a constant string of " + c + "'s:", 1, 0, c[0]}});
    }
  }
}

TEST(Listing, GoesThroughAPipeWithCrLfAndNoEcho) {
  const Result result =
      run({"sh", "-c", R"(printf 'w204\r' | "$0" | cat)", path_of("cycles-k2r1")});
  EXPECT_THAT(result.output, testing::StartsWith("  t(totalistic) w(Wolfram) b(binary) \r\r\n\r\n"
                                                 "Cycles of length 4\r\n"));
  // Under rule 204 each ring is a cycle of its own, so the listing has all rings of every length.
  // The exact size catches a byte lost or added anywhere in it.
  EXPECT_EQ(result.output.size(), 1'091'248U);
}

TEST(Listing, ThatCannotBeWrittenIsAFailure) {
  for (const char* name : {"cycles-k3r1", "gliders-k3r1", "evolve-k2r1"}) {
    // Seven digits are a whole rule for the two finders, so the failure comes from writing and not
    // from the input. `exec` makes the status that of the program.
    const Result result = run({"sh", "-c", "exec \"$0\" >/dev/full", path_of(name)}, "0101010\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, testing::MatchesRegex("[^\n]*cannot write[^\n]*\n"));
  }
}

}  // namespace
}  // namespace trelvane::test
