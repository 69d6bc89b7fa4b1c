// Key codes: an ordinary key is its character, an extended key has the high bit set.
#pragma once

namespace trelvane {

using Key = int;

inline constexpr Key KEY_BACKSPACE = 8;
inline constexpr Key KEY_TAB = 9;
inline constexpr Key KEY_CTRL_J = 10;
inline constexpr Key KEY_CTRL_K = 11;
inline constexpr Key KEY_CTRL_L = 12;
inline constexpr Key KEY_ENTER = 13;
inline constexpr Key KEY_ESCAPE = 27;

inline constexpr Key EXTENDED_KEY_BIT = 0x80;
inline constexpr Key KEY_UP = EXTENDED_KEY_BIT | 0x48;
inline constexpr Key KEY_LEFT = EXTENDED_KEY_BIT | 0x4B;
inline constexpr Key KEY_RIGHT = EXTENDED_KEY_BIT | 0x4D;
inline constexpr Key KEY_DOWN = EXTENDED_KEY_BIT | 0x50;

// Every key that no program has a use for: function keys, accented letters and the like.
inline constexpr Key KEY_OTHER = EXTENDED_KEY_BIT | 0x7F;

}  // namespace trelvane
