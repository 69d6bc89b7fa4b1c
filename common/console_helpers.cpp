/*
 * Passes short pieces of text and single keys on to the console or the graphics screen, and keeps
 * no state between calls.
 */
#include "common/console_helpers.h"

#include <cstdlib>

namespace trelvane {

void put_text(Screen& screen, std::string_view text) {
  for (const char character : text) screen.teletype(character, TEXT_COLOUR);
}

void put_text(Screen& screen, Position position, std::string_view text) {
  screen.set_cursor(position);
  put_text(screen, text);
}

std::optional<Key> get_key_echo(Console& console) {
  const std::optional<Key> key = console.get_key();
  if (key) console.echo(*key);
  return key;
}

void print_mark(Console& console, std::string_view mark) {
  console.print(mark);
  // A mark has no newline to push it out, so it is flushed before the pass begins its work.
  console.flush();
}

void print_rule_prompt(Console& console, std::string_view rule_prompt, std::string_view sum_ruler) {
  console.print(rule_prompt);
  console.print(sum_ruler);
  console.print("\n");
}

int report_missing_rule(Console& console) {
  console.print_error("The input ended before a whole rule was given.");
  return EXIT_FAILURE;
}

}  // namespace trelvane
