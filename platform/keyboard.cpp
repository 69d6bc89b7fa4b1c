#include "platform/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "platform/key_decoder.h"

namespace trelvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Escape by itself is a common key and must be quick. Once a sequence has surely begun, its tail
// is worth a longer wait: taken for keys, it would give commands.
constexpr auto LONE_ESCAPE_WAIT = 50ms;
constexpr auto SEQUENCE_WAIT = 500ms;
constexpr std::size_t LONGEST_SEQUENCE = 4096;

}  // namespace

void Keyboard::set_mode(InputMode mode) { translated_bytes_ += terminal_.set_input_mode(mode); }

bool Keyboard::wait_for_key(std::chrono::milliseconds timeout) {
  return !bytes_.empty() || read_byte(timeout);
}

Key Keyboard::take_key() {
  DecodedKey decoded = decode_key(bytes_);
  while (!decoded.complete && read_next_byte_of_key()) decoded = decode_key(bytes_);
  bytes_.erase(0, decoded.length);
  return decoded.key;
}

std::optional<char> Keyboard::get_char() {
  while (bytes_.empty()) {
    if (at_end_) return std::nullopt;
    read_byte(1h);
  }
  const char byte = bytes_.front();
  bytes_.erase(0, 1);
  return byte;
}

bool Keyboard::read_byte(std::chrono::milliseconds timeout) {
  // Past the end there is nothing to watch, and the wait is a plain sleep.
  pollfd input{.fd = at_end_ ? -1 : STDIN_FILENO, .events = POLLIN};
  if (poll(&input, 1, static_cast<int>(timeout.count())) <= 0) return false;

  char byte = 0;
  const auto count = read(STDIN_FILENO, &byte, 1);
  if (count <= 0) {
    at_end_ = count == 0 || (errno != EINTR && errno != EAGAIN);
    return false;
  }
  if (translated_bytes_ > 0) {
    --translated_bytes_;
    if (byte == '\n') byte = KEY_ENTER;
  }
  bytes_ += byte;
  return true;
}

bool Keyboard::read_next_byte_of_key() {
  if (bytes_.size() >= LONGEST_SEQUENCE) return false;
  const auto wait = bytes_ == "\033" ? LONE_ESCAPE_WAIT : SEQUENCE_WAIT;
  const auto deadline = Clock::now() + wait;
  while (!at_end_ && Clock::now() < deadline) {
    if (read_byte(wait)) return true;
  }
  return false;
}

}  // namespace trelvane
