/*
 * Gathers a program's output into large writes and reads its keys or characters from standard
 * input. What has been gathered is sent before waiting for input, echoing or reporting an error,
 * so the screen keeps the order of the calls. Asking for a key puts the terminal in the mode that
 * hides typing, asking for a character in the one that edits lines. What was shown last sets
 * line_used_, and with it the farewell that a signal would write.
 */
#include "platform/standard_console.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "platform/keyboard.h"
#include "platform/streams.h"
#include "platform/terminal.h"

namespace trelvane {
namespace {

constexpr std::size_t GATHERED_BYTES = 32768;
constexpr int NO_SCREEN = -1;

// With the listing redirected, the screen is that of the keyboard.
int find_screen() {
  if (isatty(STDOUT_FILENO) != 0) return STDOUT_FILENO;
  const char* keyboard = ttyname(STDIN_FILENO);
  // A descriptor open for reading only cannot carry the echo, so the same terminal is opened again
  // for writing. If that fails, open gives -1, which is NO_SCREEN.
  if (keyboard != nullptr && (fcntl(STDIN_FILENO, F_GETFL) & O_ACCMODE) == O_RDONLY) {
    return open(keyboard, O_WRONLY | O_NOCTTY);
  }
  return isatty(STDIN_FILENO) != 0 ? STDIN_FILENO : NO_SCREEN;
}

char echo_of(Key key) {
  const bool harmless = (key >= ' ' && key <= '~') || key == '\b' || key == '\r' || key == '\a';
  return harmless ? static_cast<char>(key) : '?';
}

class StandardConsole final : public Console {
 public:
  std::optional<Key> get_key() override {
    while (!keyboard_.ended()) {
      flush();
      if (keyboard_.wait_for_key(std::chrono::hours(1))) return keyboard_.take_key();
    }
    return std::nullopt;
  }

  std::optional<char> get_char() override {
    keyboard_.set_mode(InputMode::LINES);
    send();
    if (!terminal_shows_lines_) return keyboard_.get_char();
    Terminal::set_farewell(screen_line_end_);  // half a line may be typed when a signal comes
    const std::optional<char> character = keyboard_.get_char();
    // The terminal itself has echoed the typing: after the x of "x" and Enter the line counts as
    // used, after the line feed it does not. Without a character it stays as it was.
    set_line_used(character ? character != '\n' : line_used_);
    return character;
  }

  void echo(Key key) override {
    if (screen_fd_ == NO_SCREEN) return;
    send();
    const std::string shown =
        key == '\n' ? std::string(screen_line_end_) : std::string{echo_of(key)};
    write_all(screen_fd_, shown);
    note_shown(shown);
  }

  void print(std::string_view text) override {
    for (std::size_t end = 0; (end = text.find('\n')) != std::string_view::npos;) {
      gathered_.append(text.substr(0, end)).append(line_end_);
      text.remove_prefix(end + 1);
    }
    gathered_.append(text);
    if (gathered_.size() >= GATHERED_BYTES) flush();
  }

  void flush() override {
    // The mode comes first: a key typed in answer to this text must not be shown by the terminal.
    keyboard_.set_mode(InputMode::KEYS);
    send();
  }

  void print_error(std::string_view line) override {
    send();
    if (line_used_ && isatty(STDERR_FILENO) != 0) echo('\n');
    write_all(STDERR_FILENO, std::string(line) + '\n');
  }

 private:
  void send() {
    if (gathered_.empty()) return;
    const bool on_screen = screen_fd_ == STDOUT_FILENO;
    if (on_screen) Terminal::set_farewell(screen_line_end_);  // a signal may stop it anywhere
    write_output(gathered_);
    if (on_screen) note_shown(gathered_);
    gathered_.clear();
  }

  void note_shown(std::string_view bytes) {
    // A carriage return erases nothing: "abc\r" leaves the line used, "abc\r\n" does not, and a
    // lone "\r" changes nothing.
    const std::size_t last = bytes.find_last_not_of('\r');
    set_line_used(last == std::string_view::npos ? line_used_ : bytes[last] != '\n');
  }

  void set_line_used(bool used) {
    line_used_ = used;
    Terminal::set_farewell(used ? screen_line_end_ : "");
  }

  // The order of these members matters: the terminal is built from the screen's descriptor and the
  // keyboard from the terminal.
  const int screen_fd_ = find_screen();
  const bool terminal_shows_lines_ = isatty(STDIN_FILENO) != 0;
  Terminal terminal_{screen_fd_};
  Keyboard keyboard_{terminal_};
  const std::string_view line_end_ = line_end_for(STDOUT_FILENO);
  const std::string_view screen_line_end_ = line_end_for(screen_fd_);
  std::string gathered_;
  bool line_used_ = false;  // something stands on the cursor's line of the screen
};

}  // namespace

int run_on_console(std::string_view name, int (*program)(Console&)) {
  return report_failure_of(name, [program] {
    StandardConsole console;
    const int status = program(console);
    // Sent inside the guarded call, so that a failed write gives a message and an exit status of
    // 1.
    console.flush();
    return status;
  });
}

}  // namespace trelvane
