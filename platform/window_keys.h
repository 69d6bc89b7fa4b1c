// From a window's keyboard events to the key codes that a terminal would give.
#pragma once

#include <SDL.h>

#include <deque>

#include "platform/keys.h"

namespace trelvane {

class WindowKeys {
 public:
  // Queues the keys, if any, that `event` stands for.
  void handle(const SDL_Event& event);

  bool empty() const { return keys_.empty(); }
  Key take();

 private:
  std::deque<Key> keys_;
  bool press_gave_key_ = false;  // so the text that the same press may bring is no second key
};

}  // namespace trelvane
