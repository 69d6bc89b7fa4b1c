/*
 * Brings the simulator's screen to the surface and does all the waiting for keys and time. show()
 * compares `screen_` with `shown_`, the copy last sent, and sends only a difference. Every wait
 * ends up in wait_once, which also answers the surface's requests to redraw.
 */
#include "platform/display.h"

#include <algorithm>

namespace trelvane {
namespace {

using namespace std::chrono_literals;

// With 200 pixel rows and glyphs of 8, this is 1,000,000 / 192, or 5208 microseconds a row.
constexpr auto ROW_TIME = 1'000'000us / (PIXEL_ROWS - GLYPH_SIZE);
constexpr auto FRAME_TIME = 15ms;
constexpr auto HOLD_TIME = 1s;
constexpr auto REST_TIME = 10ms;

// A resize that is signalled just before a wait begins does not cut that wait short.
constexpr auto LONGEST_WAIT = 500ms;

}  // namespace

void Display::set_video_mode(VideoMode mode) {
  // This has to precede the reset, which wipes the picture.
  if (picture_unanswered_) hold_picture();
  screen_.reset(mode);
  picture_unanswered_ = mode == GRAPHICS_MODE;
  row_due_ = frame_due_ = surface_.now();
}

bool Display::key_ready() {
  if (screen_.mode() == GRAPHICS_MODE) return pace_row();
  show();
  return wait_for_user(REST_TIME);
}

Key Display::get_key() {
  picture_unanswered_ = false;
  show();
  while (!wait_for_user(LONGEST_WAIT)) continue;
  return surface_.take_key();
}

void Display::show() {
  if (shown_ == screen_) return;
  shown_ = screen_;
  surface_.show(screen_);
  frame_due_ = surface_.now() + FRAME_TIME;
}

bool Display::wait_once(std::chrono::milliseconds timeout) {
  const Surface::Event event = surface_.wait(timeout);
  if (event == Surface::Event::NEEDS_REDRAW) {
    // Forgetting the copy makes show() send the screen even if it has not changed.
    shown_.reset();
    show();
  }
  return event == Surface::Event::KEY;
}

bool Display::wait_until(Surface::Time deadline) {
  do {
    // Rounding up turns the last 0.2 ms into a wait of 1 ms; rounding down would give 0 and a busy
    // loop. A deadline already past still gets one look for a key.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - surface_.now());
    if (wait_once(std::max(left, 0ms))) return true;
  } while (surface_.now() < deadline);
  return false;
}

bool Display::wait_for_user(std::chrono::milliseconds timeout) {
  if (surface_.input_ended()) throw UserLeft{};
  return wait_once(timeout);
}

bool Display::pace_row() {
  if (!surface_.watched()) return wait_once(0ms);
  // The rows keep to a timetable, so a slow surface gets fewer frames, not a slower picture.
  if (surface_.now() >= frame_due_) show();
  row_due_ += ROW_TIME;
  return wait_until(row_due_);
}

void Display::hold_picture() {
  show();
  // A key that cuts the hold short is used up here, so that it does not also answer what comes
  // next.
  if (surface_.watched() && wait_until(surface_.now() + HOLD_TIME)) surface_.take_key();
}

}  // namespace trelvane
