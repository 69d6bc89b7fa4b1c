// All that a simulator sees of the world: a screen and a keyboard.
#pragma once

#include <chrono>
#include <optional>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/surface.h"

namespace trelvane {

// Keeps the surface up to date whenever the simulator waits, and slows its pictures to a pace
// that a person can follow. A wait for a key that cannot come throws UserLeft.
class Display {
 public:
  explicit Display(Surface& surface) : surface_(surface) {}

  Screen& screen() { return screen_; }

  // Clears the screen. A picture that no key has stopped or answered is first left to be seen.
  void set_video_mode(VideoMode mode);

  // Whether a key is waiting; it stays for `get_key`. A picture asks once a row, and that sets its
  // pace. On the text screen, to ask is to wait for a key, and takes a moment's rest.
  bool key_ready();

  // Waits for a key and does not show it.
  Key get_key();

  // Brings the surface up to date.
  void show();

 private:
  bool wait_once(std::chrono::milliseconds timeout);
  bool wait_until(Surface::Time deadline);
  bool wait_for_user(std::chrono::milliseconds timeout);
  bool pace_row();
  void hold_picture();

  Surface& surface_;
  Screen screen_;
  std::optional<Screen> shown_;
  bool picture_unanswered_ = false;  // a picture has begun and no key has been read since
  Surface::Time row_due_;
  Surface::Time frame_due_;
};

}  // namespace trelvane
