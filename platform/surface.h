// Where a simulator's screen is shown and its keys come from: a window, a terminal or a test.
#pragma once

#include <chrono>

#include "platform/keys.h"
#include "platform/screen.h"

namespace trelvane {

// Thrown out of a simulator when its user has gone: the input has ended or the window is closed.
struct UserLeft {};

class Surface {
 public:
  using Time = std::chrono::steady_clock::time_point;

  enum class Event {
    NONE,
    KEY,           // a key is there for `take_key`
    NEEDS_REDRAW,  // what was shown is lost
  };

  virtual ~Surface() = default;

  virtual void show(const Screen& screen) = 0;

  // Waits for something to happen, for `timeout` at the most.
  virtual Event wait(std::chrono::milliseconds timeout) = 0;

  virtual Key take_key() = 0;

  // Whether no key will ever come again.
  virtual bool input_ended() const = 0;

  // Whether a person sees what is shown as it is shown.
  virtual bool watched() const = 0;

  virtual Time now() const { return std::chrono::steady_clock::now(); }
};

}  // namespace trelvane
