// A surface with scripted keys and a clock of its own, which moves only when the program waits.
#pragma once

#include <algorithm>
#include <chrono>
#include <deque>
#include <string_view>

#include "platform/key_decoder.h"
#include "platform/surface.h"

namespace trelvane::test {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

class ScriptedSurface : public Surface {
 public:
  // Each key comes `delay` after the one before. With no delay it is typed ahead; with any, it
  // lets a picture that nobody watches come to its end.
  void type(std::string_view keys, Milliseconds delay = 1ms) {
    while (!keys.empty()) {
      const DecodedKey decoded = decode_key(keys);
      last_due_ = std::max(last_due_, time) + delay;
      keys_.push_back({decoded.key, last_due_});
      keys.remove_prefix(decoded.length);
    }
  }

  void show(const Screen& screen) override {
    shown = screen;
    ++frames;
    time += time_to_show;
  }

  Event wait(Milliseconds timeout) override {
    if (keys_.empty() || keys_.front().due > time + timeout) {
      time += timeout;
      return Event::NONE;
    }
    time = std::max(time, keys_.front().due);
    return Event::KEY;
  }

  Key take_key() override {
    const Key key = keys_.front().key;
    keys_.pop_front();
    return key;
  }

  bool input_ended() const override { return keys_.empty(); }
  bool watched() const override { return has_watcher; }
  Time now() const override { return Time(time); }

  bool has_watcher = false;
  Milliseconds time_to_show = 0ms;
  Milliseconds time = 0ms;
  Screen shown;
  int frames = 0;

 private:
  struct ScriptedKey {
    Key key;
    Milliseconds due;
  };
  std::deque<ScriptedKey> keys_;
  Milliseconds last_due_ = 0ms;
};

}  // namespace trelvane::test
