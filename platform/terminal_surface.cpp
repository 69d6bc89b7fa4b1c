/*
 * Shows a screen by writing only its changes to standard output, and takes keys from standard
 * input. The view works out the bytes for the terminal's size, which is asked anew at each show.
 * After a resize or a return from the shell, wait makes the view forget, so the next show sends
 * everything.
 */
#include "platform/terminal_surface.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "platform/keyboard.h"
#include "platform/streams.h"
#include "platform/terminal.h"
#include "platform/terminal_view.h"

namespace trelvane {
namespace {

TerminalSize terminal_size() {
  winsize size{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
  if (size.ws_row == 0 || size.ws_col == 0) return {TEXT_ROWS, TEXT_COLUMNS};
  return {size.ws_row, size.ws_col};
}

class TerminalSurface final : public Surface {
 public:
  TerminalSurface() { keyboard_.set_mode(InputMode::KEYS); }

  void show(const Screen& screen) override {
    const std::string bytes = view_.update(screen, terminal_size());
    if (bytes.empty()) return;
    // Set before the write, which a signal may cut short, but after the update, since move_below
    // looks at the rows just composed.
    Terminal::set_farewell(TerminalView::restore() + (watched_ ? view_.move_below() : ""));
    write_output(bytes);
  }

  Event wait(std::chrono::milliseconds timeout) override {
    if (Terminal::was_disturbed()) {
      view_.forget();
      return Event::NEEDS_REDRAW;
    }
    return keyboard_.wait_for_key(timeout) ? Event::KEY : Event::NONE;
  }

  Key take_key() override { return keyboard_.take_key(); }
  bool input_ended() const override { return keyboard_.ended(); }
  bool watched() const override { return watched_; }

 private:
  const bool watched_ = isatty(STDOUT_FILENO) != 0;
  Terminal terminal_{STDOUT_FILENO};
  Keyboard keyboard_{terminal_};
  TerminalView view_;
};

}  // namespace

std::unique_ptr<Surface> open_terminal() { return std::make_unique<TerminalSurface>(); }

}  // namespace trelvane
