#include "platform/key_decoder.h"

#include <algorithm>
#include <bit>

namespace trelvane {
namespace {

constexpr int DELETE = 0x7F;

struct Scanner {
  std::string_view bytes;
  std::size_t position = 0;
  bool ran_out = false;

  // Steps over the next byte if it lies in lowest .. highest.
  bool accept(int lowest, int highest) {
    if (position == bytes.size()) {
      ran_out = true;
      return false;
    }
    const int byte = static_cast<unsigned char>(bytes[position]);
    if (byte < lowest || byte > highest) return false;
    ++position;
    return true;
  }
  bool accept(int byte) { return accept(byte, byte); }
  bool accept_one_of(std::string_view set) {
    return std::ranges::any_of(set, [this](char byte) { return accept(byte); });
  }
  bool accept_run(int lowest, int highest) {
    const std::size_t start = position;
    while (accept(lowest, highest)) continue;
    return position > start;
  }
  unsigned char accepted() const { return static_cast<unsigned char>(bytes[position - 1]); }
};

// Steps over one UTF-8 character outside ASCII, or over as much of one as is there.
bool accept_multibyte(Scanner& scanner) {
  if (!scanner.accept(0x80, 0xFF)) return false;
  int missing = std::min(std::countl_one(scanner.accepted()), 4) - 1;
  while (missing > 0 && scanner.accept(0x80, 0xBF)) --missing;
  return true;
}

// What follows ESC [ or ESC O: parameters, then one final character.
Key scan_control_sequence(Scanner& scanner) {
  const bool has_number = scanner.accept_run('0', '9');
  if (has_number && scanner.accept('$')) return KEY_OTHER;  // how some terminals say Shift
  const bool has_parameters = scanner.accept_run(' ', '?') || has_number;
  if (!scanner.accept('@', '~') || has_parameters) return KEY_OTHER;
  switch (scanner.accepted()) {
    case 'A':
      return KEY_UP;
    case 'B':
      return KEY_DOWN;
    case 'C':
      return KEY_RIGHT;
    case 'D':
      return KEY_LEFT;
    case '[':  // The Linux console sends F1 .. F5 as ESC [ [ A .. E.
      scanner.accept('A', 'E');
      return KEY_OTHER;
    default:
      return KEY_OTHER;
  }
}

// What follows ESC ] and its like: a terminal's report, up to its terminator. Where there is no
// terminator, the two bytes were a key pressed with Alt and the rest are keys of their own.
void skip_control_string(Scanner& scanner) {
  const std::size_t start = scanner.position;
  scanner.accept_run(' ', '~');
  const bool terminated = scanner.accept('\a') || (scanner.accept('\033') && scanner.accept('\\'));
  if (!terminated) scanner.position = start;
}

Key scan_after_escape(Scanner& scanner) {
  if (scanner.accept_one_of("[O")) return scan_control_sequence(scanner);
  if (scanner.accept_one_of("]PX^_")) {
    skip_control_string(scanner);
    return KEY_OTHER;
  }
  const bool pressed_with_alt = scanner.accept(' ', DELETE) || accept_multibyte(scanner);
  return pressed_with_alt ? KEY_OTHER : KEY_ESCAPE;
}

Key scan_key(Scanner& scanner) {
  if (scanner.accept(KEY_ESCAPE)) return scan_after_escape(scanner);
  if (scanner.accept(DELETE)) return KEY_BACKSPACE;
  if (scanner.accept(0, '~')) return scanner.accepted();
  accept_multibyte(scanner);
  return KEY_OTHER;
}

}  // namespace

DecodedKey decode_key(std::string_view bytes) {
  Scanner scanner{bytes};
  const Key key = scan_key(scanner);
  return {.key = key, .length = scanner.position, .complete = !scanner.ran_out};
}

}  // namespace trelvane
