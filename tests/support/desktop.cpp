/*
 * Starts a private Xvfb server and drives the one window on it, partly through the xdotool program
 * and partly through a direct Xlib connection. The constructor gets both ready; find_window() must
 * then succeed before the other actions, because they all use the window number it stores.
 */
#include "tests/support/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>

namespace trelvane::test {

struct Desktop::Connection {
  ::Display* display;
};

Desktop::Desktop() {
  // The server picks a free display number and writes it to its output when it is ready.
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  server_.emplace(Lines{"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-noreset"},
                  std::array{STDIN_FILENO, ends[1], STDERR_FILENO});
  // The parent has to give up its writing end, or the read below would wait forever if the server
  // died without writing a number.
  close(ends[1]);
  name_ = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) name_ += digit;
  close(ends[0]);

  connection_ = std::make_unique<Connection>(Connection{XOpenDisplay(name_.c_str())});
  if (connection_->display == nullptr) throw std::runtime_error("Xvfb did not start");
}

Desktop::~Desktop() {
  // The connection goes first, while the server is still there to answer it.
  XCloseDisplay(connection_->display);
  server_->signal(SIGTERM);  // so that it removes its socket
  server_->status();
}

bool Desktop::find_window(const std::string& title) {
  // The title becomes part of a regular expression, anchored so that a longer title does not
  // match. If no window appears, run() gives up after its time limit with no status, which also
  // differs from 0.
  const Result found =
      run({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"}, "", name_);
  if (found.status != 0) return false;
  window_ = std::stoul(found.output);
  xdotool({"windowfocus", "--sync", "WINDOW"});
  return true;
}

void Desktop::xdotool(Lines arguments) const {
  // Only an argument that is exactly WINDOW is replaced, not one that contains it.
  std::ranges::replace(arguments, "WINDOW", std::to_string(window_));
  arguments.insert(arguments.begin(), "xdotool");
  const Result result = run(arguments, "", name_);
  EXPECT_EQ(result.status, 0) << result.errors;
}

Screenshot Desktop::screenshot() const {
  XWindowAttributes window{};
  XGetWindowAttributes(connection_->display, window_, &window);
  XImage* image = XGetImage(connection_->display, window_, 0, 0, window.width, window.height,
                            AllPlanes, ZPixmap);
  Screenshot shot{window.width, window.height};
  for (int y = 0; y < shot.height; ++y) {
    // The mask keeps the 24 colour bits and drops whatever the server has above them.
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
  }
  XDestroyImage(image);
  return shot;
}

void Desktop::cover_and_uncover() const {
  ::Display* display = connection_->display;
  const ::Window cover =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1920, 1080, 0, 0, 0x808080);
  XMapRaised(display, cover);
  XDestroyWindow(display, cover);
  // XSync returns once the server has handled the mapping and the destruction, so the window has
  // been uncovered by then.
  XSync(display, False);
}

void Desktop::close_window() const {
  ::Display* display = connection_->display;
  XEvent event{.xclient = {.type = ClientMessage,
                           .window = window_,
                           .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                           .format = 32}};
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With an empty event mask the message goes to the client that created the window, which may
  // then close it in its own way.
  XSendEvent(display, window_, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace trelvane::test
