#include "platform/window.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/raster.h"
#include "platform/window_keys.h"

namespace trelvane {
namespace {

constexpr int PERCENT_OF_DESKTOP = 85;

struct Desktop {
  const char* driver;
  const char* variable;  // in which the desktop announces itself
};

// Asked for by name: left to itself, SDL falls back on a driver that shows nothing.
constexpr std::array DESKTOPS{Desktop{"x11", "DISPLAY"}, Desktop{"wayland", "WAYLAND_DISPLAY"}};

// Discards standard error while it exists.
class Silence {
 public:
  Silence() {
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~Silence() {
    dup2(standard_error_, STDERR_FILENO);
    close(standard_error_);
  }
  Silence(const Silence&) = delete;
  Silence& operator=(const Silence&) = delete;

 private:
  const int standard_error_ = dup(STDERR_FILENO);
};

bool reach(const Desktop& desktop) {
  const char* address = std::getenv(desktop.variable);
  return address != nullptr && *address != '\0' && SDL_VideoInit(desktop.driver) == 0;
}

void set_hints() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

Size opening_size() {
  SDL_Rect desktop{};
  SDL_GetDisplayBounds(0, &desktop);
  const Size room{std::max(desktop.w * PERCENT_OF_DESKTOP / 100, SMALLEST_WINDOW.width),
                  std::max(desktop.h * PERCENT_OF_DESKTOP / 100, SMALLEST_WINDOW.height)};
  return enlarge_to_fit({PIXEL_COLUMNS, PIXEL_ROWS}, room);
}

// Nothing if there can be no window, or it cannot be drawn in.
SDL_Window* create_window(const std::string& title) {
  // X11 takes plain pixels, which spares it the start of a 3D driver.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  const Size size = opening_size();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE);
  SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
  SDL_StartTextInput();
  return SDL_GetWindowSurface(window) != nullptr ? window : nullptr;
}

// The window is left to go with the process. SDL ends a wait by sending it a message over a second
// connection, and if the window were destroyed before that arrived, Xlib would exit with an error.
class Window final : public Surface {
 public:
  explicit Window(SDL_Window* window) : window_(window) {}

  void show(const Screen& screen) override {
    needs_redraw_ = false;
    paint(rasterise(screen));
  }

  Event wait(std::chrono::milliseconds timeout) override {
    SDL_Event event;
    int pending =
        SDL_WaitEventTimeout(&event, keys_.empty() ? static_cast<int>(timeout.count()) : 0);
    for (; pending != 0; pending = SDL_PollEvent(&event)) handle(event);
    if (!keys_.empty()) return Event::KEY;
    return needs_redraw_ ? Event::NEEDS_REDRAW : Event::NONE;
  }

  Key take_key() override { return keys_.take(); }
  bool input_ended() const override { return false; }
  bool watched() const override { return true; }

 private:
  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) throw UserLeft{};
    if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      needs_redraw_ = true;
    }
    keys_.handle(event);
  }

  void paint(Raster raster) {
    const auto [width, height] = raster.size;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> source(
        SDL_CreateRGBSurfaceWithFormatFrom(raster.pixels.data(), width, height, 32, 4 * width,
                                           SDL_PIXELFORMAT_RGB888),
        SDL_FreeSurface);
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (source == nullptr || target == nullptr) throw std::runtime_error(SDL_GetError());

    const Size size = enlarge_to_fit(raster.size, {target->w, target->h});
    SDL_Rect place{std::max(0, (target->w - size.width) / 2),
                   std::max(0, (target->h - size.height) / 2), size.width, size.height};
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(source.get(), nullptr, target, &place);
    SDL_UpdateWindowSurface(window_);
  }

  SDL_Window* window_;
  WindowKeys keys_;
  bool needs_redraw_ = true;
};

}  // namespace

std::unique_ptr<Surface> open_window(std::string_view title) {
  const Silence silence;  // the desktops' libraries complain aloud when they cannot connect
  set_hints();
  if (std::ranges::none_of(DESKTOPS, reach)) return nullptr;
  if (SDL_Window* window = create_window(std::string(title)))
    return std::make_unique<Window>(window);
  SDL_VideoQuit();
  return nullptr;
}

}  // namespace trelvane
