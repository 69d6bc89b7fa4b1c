#include "platform/window_keys.h"

#include <optional>
#include <string_view>

#include "platform/key_decoder.h"

namespace trelvane {
namespace {

// The right Alt key is left out: many layouts type ordinary characters with it.
constexpr int COMMAND_MODIFIERS = KMOD_CTRL | KMOD_LALT;

// Without Num Lock the keypad's digits are the editing keys.
SDL_Keycode meaning_of(const SDL_Keysym& press) {
  if ((press.mod & KMOD_NUM) != 0) return press.sym;
  switch (press.sym) {
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_2:
      return SDLK_DOWN;
    default:  // nothing tells the other editing keys apart
      return press.sym >= SDLK_KP_1 && press.sym <= SDLK_KP_PERIOD ? SDLK_HOME : press.sym;
  }
}

// The keys that type no text.
std::optional<Key> named_key(const SDL_Keysym& press) {
  const bool modified = (press.mod & (COMMAND_MODIFIERS | KMOD_SHIFT)) != 0;
  const SDL_Keycode code = meaning_of(press);
  switch (code) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KEY_ENTER;
    case SDLK_BACKSPACE:
      return KEY_BACKSPACE;
    case SDLK_TAB:
      return KEY_TAB;
    case SDLK_ESCAPE:
      return KEY_ESCAPE;
    case SDLK_UP:
      return modified ? KEY_OTHER : KEY_UP;
    case SDLK_LEFT:
      return modified ? KEY_OTHER : KEY_LEFT;
    case SDLK_RIGHT:
      return modified ? KEY_OTHER : KEY_RIGHT;
    case SDLK_DOWN:
      return modified ? KEY_OTHER : KEY_DOWN;
    case SDLK_INSERT:
    case SDLK_DELETE:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
      return KEY_OTHER;
    default:
      if (code >= SDLK_F1 && code <= SDLK_F12) return KEY_OTHER;
      return std::nullopt;
  }
}

// A character's key pressed with Ctrl or Alt.
std::optional<Key> command_key(const SDL_Keysym& press) {
  const bool is_character = (press.sym & SDLK_SCANCODE_MASK) == 0 && press.sym >= ' ';
  if (!is_character || (press.mod & COMMAND_MODIFIERS) == 0) return std::nullopt;
  if ((press.mod & KMOD_LALT) != 0) return KEY_OTHER;
  if (press.sym >= 'a' && press.sym <= 'z') return press.sym - 'a' + 1;
  // In a layout without Latin letters, the place of the key decides.
  if (press.sym > '~' && press.scancode >= SDL_SCANCODE_A && press.scancode <= SDL_SCANCODE_Z) {
    return press.scancode - SDL_SCANCODE_A + 1;
  }
  return KEY_OTHER;
}

}  // namespace

void WindowKeys::handle(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN) {
    std::optional<Key> key = named_key(event.key.keysym);
    if (!key) key = command_key(event.key.keysym);
    if (key) keys_.push_back(*key);
    press_gave_key_ = key.has_value();
  } else if (event.type == SDL_KEYUP) {
    press_gave_key_ = false;
  } else if (event.type == SDL_TEXTINPUT && !press_gave_key_) {
    for (std::string_view text = event.text.text; !text.empty();) {
      const DecodedKey decoded = decode_key(text);
      keys_.push_back(decoded.key);
      text.remove_prefix(decoded.length);
    }
  }
}

Key WindowKeys::take() {
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace trelvane
