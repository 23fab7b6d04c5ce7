#include "platform/sdl/keys.h"

#include <array>
#include <string_view>

#include "platform/cp437.h"

namespace platform {
namespace {

struct KeypadKey {
  SDL_Scancode scancode;
  char character;         // with Num Lock on
  std::uint8_t scanCode;  // with Num Lock off (0: the same character anyway)
};

// The keypad keys that depend on Num Lock.
constexpr std::array<KeypadKey, 11> kKeypad = {{
    {SDL_SCANCODE_KP_0, '0', scan::kIns},
    {SDL_SCANCODE_KP_1, '1', scan::kEnd},
    {SDL_SCANCODE_KP_2, '2', scan::kDown},
    {SDL_SCANCODE_KP_3, '3', scan::kPgDn},
    {SDL_SCANCODE_KP_4, '4', scan::kLeft},
    {SDL_SCANCODE_KP_5, '5', scan::kCentre},
    {SDL_SCANCODE_KP_6, '6', scan::kRight},
    {SDL_SCANCODE_KP_7, '7', scan::kHome},
    {SDL_SCANCODE_KP_8, '8', scan::kUp},
    {SDL_SCANCODE_KP_9, '9', scan::kPgUp},
    {SDL_SCANCODE_KP_PERIOD, '.', scan::kDel},
}};

// The keypad keys that give the same character whatever Num Lock says.
constexpr std::array<std::pair<SDL_Scancode, char>, 4> kKeypadOperators = {{
    {SDL_SCANCODE_KP_PLUS, '+'},
    {SDL_SCANCODE_KP_MINUS, '-'},
    {SDL_SCANCODE_KP_MULTIPLY, '*'},
    {SDL_SCANCODE_KP_DIVIDE, '/'},
}};

// The cursor block and the function keys.
constexpr std::array<std::pair<SDL_Scancode, std::uint8_t>, 21> kExtended = {{
    {SDL_SCANCODE_UP, scan::kUp},
    {SDL_SCANCODE_DOWN, scan::kDown},
    {SDL_SCANCODE_LEFT, scan::kLeft},
    {SDL_SCANCODE_RIGHT, scan::kRight},
    {SDL_SCANCODE_HOME, scan::kHome},
    {SDL_SCANCODE_END, scan::kEnd},
    {SDL_SCANCODE_PAGEUP, scan::kPgUp},
    {SDL_SCANCODE_PAGEDOWN, scan::kPgDn},
    {SDL_SCANCODE_INSERT, scan::kIns},
    {SDL_SCANCODE_DELETE, scan::kDel},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, scan::kF10},
    {SDL_SCANCODE_F12, scan::kF12},
}};

// The cursor-block arrows and the keypad digits under the same arrows.
constexpr std::array<std::pair<SDL_Scancode, char>, 4> kArrowDigits = {{
    {SDL_SCANCODE_UP, '8'},
    {SDL_SCANCODE_DOWN, '2'},
    {SDL_SCANCODE_LEFT, '4'},
    {SDL_SCANCODE_RIGHT, '6'},
}};

bool isAlt(SDL_Keycode sym) { return sym == SDLK_LALT || sym == SDLK_RALT; }

}  // namespace

KeyAction SdlKeyTranslator::handle(const SDL_Event& event, KeyboardState& keyboard) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return keyDown(event.key, keyboard);
    case SDL_KEYUP:
      keyUp(event.key, keyboard);
      break;
    case SDL_TEXTINPUT:
      text(event.text.text, keyboard);
      break;
    default:
      break;
  }
  return KeyAction::None;
}

void SdlKeyTranslator::reset() {
  altCode_.reset();
  duplicateText_.clear();
}

void SdlKeyTranslator::pushExtended(std::uint8_t scanCode, KeyboardState& keyboard) {
  keyboard.type(Key::extended(scanCode));
}

KeyAction SdlKeyTranslator::keyDown(const SDL_KeyboardEvent& key, KeyboardState& keyboard) {
  // The text that belonged to the previous key event has arrived by now.
  duplicateText_.clear();
  const SDL_Scancode code = key.keysym.scancode;
  const SDL_Keycode sym = key.keysym.sym;
  const Uint16 mod = key.keysym.mod;
  const bool alt = (mod & KMOD_ALT) != 0;

  if (code == SDL_SCANCODE_F11 ||
      (alt && (code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER))) {
    return key.repeat ? KeyAction::None : KeyAction::ToggleFullScreen;
  }

  for (const KeypadKey& pad : kKeypad) {
    if (pad.scancode != code) continue;
    const bool hostNumLock = (mod & KMOD_NUM) != 0;
    if (alt && pad.character != '.') {
      if (!key.repeat) altCode_ = (altCode_.value_or(0) * 10 + (pad.character - '0')) % 256;
      return KeyAction::None;
    }
    if (keyboard.numLockForced || hostNumLock) {
      keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(pad.character)));
    } else {
      pushExtended(pad.scanCode, keyboard);
    }
    // The key has given its keystroke; the host sends the digit as text too
    // when its own Num Lock is on (and its modifier state may lag behind).
    duplicateText_ = std::string(1, pad.character);
    return KeyAction::None;
  }
  for (const auto& [padCode, character] : kKeypadOperators) {
    if (padCode != code) continue;
    keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(character)));
    duplicateText_ = std::string(1, character);
    return KeyAction::None;
  }
  // A port addition for keyboards without a keypad: while the program holds
  // Num Lock on, the cursor-block arrows give the keypad arrows' digits.
  if (keyboard.numLockForced) {
    for (const auto& [arrow, digit] : kArrowDigits) {
      if (arrow == code) {
        keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(digit)));
        return KeyAction::None;
      }
    }
  }
  for (const auto& [hostCode, scanCode] : kExtended) {
    if (hostCode == code) {
      pushExtended(scanCode, keyboard);
      return KeyAction::None;
    }
  }

  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      keyboard.buffer.push(Key::character(13));
      return KeyAction::None;
    case SDL_SCANCODE_ESCAPE:
      keyboard.buffer.push(Key::character(27));
      return KeyAction::None;
    case SDL_SCANCODE_BACKSPACE:
      keyboard.buffer.push(Key::character(8));
      return KeyAction::None;
    case SDL_SCANCODE_TAB:
      keyboard.buffer.push(Key::character(9));
      return KeyAction::None;
    default:
      break;
  }
  // Ctrl + letter gives the control codes 1-26 (the host sends no text for them).
  if ((mod & KMOD_CTRL) != 0 && !alt && sym >= SDLK_a && sym <= SDLK_z) {
    keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(sym - SDLK_a + 1)));
  }
  return KeyAction::None;
}

void SdlKeyTranslator::keyUp(const SDL_KeyboardEvent& key, KeyboardState& keyboard) {
  if (!isAlt(key.keysym.sym) || !altCode_) return;
  const int code = *altCode_;
  altCode_.reset();
  // Alt + 0 gives nothing, as on the PC.
  if (code != 0) keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(code)));
}

void SdlKeyTranslator::text(const char* utf8, KeyboardState& keyboard) {
  std::string_view input(utf8);
  if (!duplicateText_.empty() && input == duplicateText_) {
    duplicateText_.clear();
    return;
  }
  duplicateText_.clear();
  std::size_t i = 0;
  while (i < input.size()) {
    const char32_t u = detail::decodeUtf8(input, i);
    // The digits of an Alt code are being typed: the host's text digits are not keys.
    if (altCode_ && u >= U'0' && u <= U'9') continue;
    const int code = cp437FromUnicode(u);
    if (code <= 0) continue;  // no such character in the code page
    keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(code)));
  }
}

}  // namespace platform
