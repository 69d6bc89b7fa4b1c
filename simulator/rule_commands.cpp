/*
 * Carries out the commands that change the rule, reading whatever further keys they need and
 * storing the result as digits in `rule_text`. A totalistic rule for a complete program takes two
 * steps: its code or typed digits fill `sum_digits`, which are then expanded into the full table.
 * Commands that draw pictures leave text mode, so they must set it again before they show the
 * menu.
 */
#include "simulator/rule_commands.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "common/console_helpers.h"
#include "simulator/evolution.h"
#include "simulator/line.h"
#include "simulator/rule_editors.h"
#include "simulator/rules.h"
#include "simulator/screens.h"

namespace trelvane::simulator {
namespace {

constexpr int RULE_DIGITS_PER_DRAW = 4;
constexpr int SUM_RULES_PER_DEMO = 12;
constexpr Position CURSOR_AFTER_SUM_RULE{4, 0};

std::uint16_t read_number(Simulator& sim) {
  return read_decimal([&] { return sim.display.get_key(); });
}

// Reads all COUNT keys, so that none is left to act as a command; nothing if any is not a state.
template <std::size_t COUNT>
std::optional<std::array<Cell, COUNT>> read_states(Simulator& sim) {
  std::array<Cell, COUNT> cells{};
  bool all_states = true;
  for (Cell& cell : cells) {
    const Key key = sim.display.get_key();
    all_states &= is_digit(key, sim.params.states);
    cell = value_of(key);
  }
  return all_states ? std::optional(cells) : std::nullopt;
}

void load_sum_rule(Simulator& sim, std::uint16_t code) {
  sum_digits_from_code(sim, code);
  expand_sum_digits(sim);
}

void draw_from_random_line(Simulator& sim) {
  randomize_line(sim);
  evolve_and_draw(sim);
}

// Takes digits off the low end and appends them to the result, which reverses the cells. With
// three states and three cells, 5 is 0 1 2 and becomes 2 1 0, which is 21.
int mirror_image(const SimulatorParams& params, int neighbourhood_number) {
  int mirrored = 0;
  for (int i = 0; i < neighbourhood_cells(params.radius); ++i) {
    mirrored = mirrored * params.states + neighbourhood_number % params.states;
    neighbourhood_number /= params.states;
  }
  return mirrored;
}

}  // namespace

void pick_stored_rule(Simulator& sim, int index) {
  show_rule_number(sim, index + 1);
  load_stored_rule(sim, index);
}

void choose_stored_rule(Simulator& sim) {
  const int count = sim.params.stored_rule_count;
  // Until a number is typed, the field shows the highest one that can be chosen.
  show_rule_number(sim, count);
  const auto number = static_cast<std::int16_t>(read_number(sim));  // from 32768 on, below 1
  // A number below 1 gives the first rule and one above the count gives the last.
  pick_stored_rule(sim, clamp(1, number, count) - 1);
  show_rule_menu(sim);
}

void edit_rule(Simulator& sim) {
  if (sim.params.rule_kind == COMPLETE_RULE) {
    edit_complete_rule(sim);
  } else {
    edit_totalistic_rule(sim);
  }
  show_rule_menu(sim);
}

void randomize_rule(Simulator& sim) {
  draw_states(sim.random, sim.params.states, RULE_DIGITS_PER_DRAW, sim.params.rule_length,
              [&](int i, Cell state) { sim.rule_text[i] = digit_of(state); });
  show_rule_menu(sim);
}

void set_sum_rule(Simulator& sim) {
  load_sum_rule(sim, read_number(sim));
  show_rule_menu(sim);
  sim.screen.set_cursor(CURSOR_AFTER_SUM_RULE);
}

void dozen_sum_rules(Simulator& sim) {
  std::uint16_t code = read_number(sim);
  for (int i = 0; i < SUM_RULES_PER_DEMO; ++i) {
    // The code is 16 bits wide and wraps: twelve rules from 65530 run through 65535 and 0 to 5.
    load_sum_rule(sim, code++);
    // A key ends only the picture being drawn; the loop then goes on with the next rule.
    draw_from_random_line(sim);
  }
  sim.display.set_video_mode(TEXT_MODE);
  show_rule_menu(sim);
  // The table of commands does not show the line for a rule command, and the pictures have changed
  // it.
  show_line(sim);
}

void edit_sum_rule(Simulator& sim) {
  show_sum_ruler(sim);
  edit_sum_digits(sim);
  // Happens even if Enter was the first key, so the old rule gives way to the one that
  // `sum_digits` already held.
  expand_sum_digits(sim);
  show_rule_menu(sim);
  show_rule_number(sim, sum_code_from_digits(sim));
}

void demo_stored_rules(Simulator& sim) {
  for (int index = 0; index < sim.params.stored_rule_count; ++index) {
    pick_stored_rule(sim, index);
    draw_from_random_line(sim);
  }
  sim.display.set_video_mode(TEXT_MODE);
  show_rule_menu(sim);
}

void mirror_rule(Simulator& sim) {
  for (int n = 0; n < sim.params.entry_count; ++n) {
    // Rising order lets the lower number decide: entry 1 (001) is copied to 4 (100), and when n
    // reaches 4 the same state is merely copied back.
    sim.rule_text[mirror_image(sim.params, n)] = sim.rule_text[n];
  }
}

void set_centre_entries(Simulator& sim, Place free_place) {
  const SimulatorParams& params = sim.params;
  if (const auto cells = read_states<2>(sim)) {
    const int pair = number_of(*cells, params.states);
    for (int j = 0; j < params.centre_entry_count; ++j) {
      if (free_place == LEFT) {
        // The keys are centre and right. In two states, 1 0 is pair 2, so entries 2 (010) and 6
        // (110) become 1.
        sim.rule_text[j * params.centre_entry_stride + pair] = digit_of(cells->front());
      } else {
        // The keys are left and centre, so the free cell is the lowest digit: 1 0 sets entries 4
        // (100) and 5 (101) to 0.
        sim.rule_text[pair * params.states + j] = digit_of(cells->back());
      }
    }
  }
  show_rule_menu(sim);
}

void set_entry_from_cell(Simulator& sim, Place source) {
  if (const auto cells = read_states<3>(sim)) {
    // The place doubles as an index into the keys: 0 1 1 with RIGHT sets entry 3 to 1.
    sim.rule_text[number_of(*cells, sim.params.states)] = digit_of((*cells)[source]);
  }
  show_rule_menu(sim);
}

void set_wolfram_rule(Simulator& sim) {
  const int number = read_number(sim);
  show_wolfram_number(sim, number);
  entries_from_number(number, sim.params.states,
                      std::span(sim.rule_text).first(sim.params.entry_count), '0');
  show_rule_menu(sim);
}

}  // namespace trelvane::simulator
