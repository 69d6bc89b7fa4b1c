#include "platform/terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>

namespace trelvane {
namespace {

// A terminal that has stopped reading must not keep a killed program alive.
constexpr int FAREWELL_PATIENCE_MS = 1000;

struct Farewell {
  std::array<char, 48> bytes;
  std::size_t length;
};

// All that the signal handlers see. They call only functions that are safe in a handler.
struct Loan {
  int screen_fd;
  termios found;
  termios wanted;
  std::atomic<bool> settings_changed;
  std::atomic<bool> held;
  std::atomic<bool> disturbed;
  std::array<Farewell, 2> farewells;  // one is rewritten while the other stands
  std::atomic<int> standing_farewell;
} loan;

// In the background this stops the program until `fg`; in the foreground it returns.
void wait_for_foreground() { tcdrain(STDIN_FILENO); }

// Blocks or unblocks one signal and returns the mask as it was.
sigset_t change_mask(int how, int signal) {
  sigset_t one;
  sigset_t before;
  sigemptyset(&one);
  sigaddset(&one, signal);
  sigprocmask(how, &one, &before);
  return before;
}

void take() {
  if (loan.settings_changed) wait_for_foreground();
  loan.held = true;
  if (loan.settings_changed) tcsetattr(STDIN_FILENO, TCSANOW, &loan.wanted);
}

void hand_back() {
  if (!loan.held) return;
  // If our parent was stopped or killed with us, the shell may have the foreground already.
  const sigset_t mask = change_mask(SIG_BLOCK, SIGTTOU);
  if (loan.settings_changed) tcsetattr(STDIN_FILENO, TCSANOW, &loan.found);
  const Farewell& farewell = loan.farewells[loan.standing_farewell];
  pollfd screen{.fd = loan.screen_fd, .events = POLLOUT};
  if (farewell.length > 0 && poll(&screen, 1, FAREWELL_PATIENCE_MS) > 0) {
    [[maybe_unused]] const auto written = write(screen.fd, farewell.bytes.data(), farewell.length);
  }
  loan.held = false;
  sigprocmask(SIG_SETMASK, &mask, nullptr);
}

// Lets the signal do what it would have done without a handler.
void act_by_default(int signal) {
  struct sigaction ours {};
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigaction(signal, &plain, &ours);
  raise(signal);
  change_mask(SIG_UNBLOCK, signal);
  sigaction(signal, &ours, nullptr);
}

void on_fatal_signal(int signal) {
  hand_back();
  act_by_default(signal);
}

void on_disturbance(int signal) {
  const int interrupted_errno = errno;
  if (signal == SIGTSTP) {
    hand_back();
    act_by_default(signal);
  }
  if (signal != SIGWINCH) take();
  loan.disturbed = true;
  errno = interrupted_errno;
}

// A signal that the caller has us ignore (as nohup does) stays ignored.
void set_handler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  sigaction(signal, nullptr, &action);
  if (action.sa_handler == SIG_IGN) return;
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  // Killing a stopped job continues it too, and that must not take the terminal again.
  if (handler == on_fatal_signal) sigfillset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void set_handlers(void (*fatal)(int), void (*disturbance)(int)) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) set_handler(signal, fatal);
  for (const int signal : {SIGTSTP, SIGCONT, SIGWINCH}) set_handler(signal, disturbance);
}

termios settings_for(InputMode mode) {
  termios settings = loan.found;
  if (mode == InputMode::LINES) {
    settings.c_iflag |= ICRNL;
    settings.c_lflag |= ICANON | ECHO;
  } else if (mode == InputMode::KEYS) {
    settings.c_iflag &= ~(ICRNL | INLCR | IGNCR | IXON);
    settings.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    settings.c_lflag |= NOFLSH;  // or Ctrl-Z would drop keys and cut output short
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
  }
  return settings;
}

}  // namespace

Terminal::Terminal(int screen_fd) {
  if (isatty(STDIN_FILENO) != 0) {
    wait_for_foreground();  // until then the settings are those of the shell's line editor
    tcgetattr(STDIN_FILENO, &loan.found);
  }
  loan.wanted = loan.found;
  loan.screen_fd = screen_fd;
  loan.held = true;
  set_handlers(on_fatal_signal, on_disturbance);
}

Terminal::~Terminal() {
  hand_back();
  set_handlers(SIG_DFL, SIG_DFL);
}

int Terminal::set_input_mode(InputMode mode) {
  if (mode == mode_) return 0;
  mode_ = mode;
  if (isatty(STDIN_FILENO) == 0) return 0;

  const bool enter_was_translated = (loan.wanted.c_iflag & ICRNL) != 0;
  loan.wanted = settings_for(mode);
  loan.settings_changed = true;
  take();

  int waiting = 0;
  if (mode == InputMode::KEYS && enter_was_translated) ioctl(STDIN_FILENO, FIONREAD, &waiting);
  return waiting;
}

void Terminal::set_farewell(std::string_view farewell) {
  const int spare = 1 - loan.standing_farewell;
  auto& [bytes, length] = loan.farewells[spare];
  length = farewell.copy(bytes.data(), bytes.size());
  loan.standing_farewell = spare;
}

bool Terminal::was_disturbed() { return loan.disturbed.exchange(false); }

}  // namespace trelvane
