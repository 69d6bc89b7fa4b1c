// From the bytes that a terminal sends to key codes. No I/O.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/keys.h"

namespace trelvane {

struct DecodedKey {
  Key key;
  std::size_t length;  // bytes that belong to the key
  bool complete;       // if not, further bytes could still change the answer
};

// The first key of `bytes`, which must not be empty.
DecodedKey decode_key(std::string_view bytes);

}  // namespace trelvane
