#include "platform/web/keys.h"

#include <array>
#include <utility>

#include "platform/cp437.h"

namespace platform::web {
namespace {

struct KeypadKey {
  std::string_view code;
  char character;         // with Num Lock on
  std::uint8_t scanCode;  // with Num Lock off
};

// The keypad keys that depend on Num Lock.
constexpr std::array<KeypadKey, 11> kKeypad = {{
    {"Numpad0", '0', scan::kIns},
    {"Numpad1", '1', scan::kEnd},
    {"Numpad2", '2', scan::kDown},
    {"Numpad3", '3', scan::kPgDn},
    {"Numpad4", '4', scan::kLeft},
    {"Numpad5", '5', scan::kCentre},
    {"Numpad6", '6', scan::kRight},
    {"Numpad7", '7', scan::kHome},
    {"Numpad8", '8', scan::kUp},
    {"Numpad9", '9', scan::kPgUp},
    {"NumpadDecimal", '.', scan::kDel},
}};

// The keypad keys that give the same character whatever Num Lock says.
constexpr std::array<std::pair<std::string_view, char>, 4> kKeypadOperators = {{
    {"NumpadAdd", '+'},
    {"NumpadSubtract", '-'},
    {"NumpadMultiply", '*'},
    {"NumpadDivide", '/'},
}};

// The cursor block and the function keys. F5 is among them: the game has
// it, so a stray F5 never reloads the page in the middle of a game.
constexpr std::array<std::pair<std::string_view, std::uint8_t>, 21> kExtended = {{
    {"ArrowUp", scan::kUp},
    {"ArrowDown", scan::kDown},
    {"ArrowLeft", scan::kLeft},
    {"ArrowRight", scan::kRight},
    {"Home", scan::kHome},
    {"End", scan::kEnd},
    {"PageUp", scan::kPgUp},
    {"PageDown", scan::kPgDn},
    {"Insert", scan::kIns},
    {"Delete", scan::kDel},
    {"F1", 59},
    {"F2", 60},
    {"F3", 61},
    {"F4", 62},
    {"F5", 63},
    {"F6", 64},
    {"F7", 65},
    {"F8", 66},
    {"F9", 67},
    {"F10", scan::kF10},
    {"F12", scan::kF12},
}};

// The cursor-block arrows and the keypad digits under the same arrows.
constexpr std::array<std::pair<std::string_view, char>, 4> kArrowDigits = {{
    {"ArrowUp", '8'},
    {"ArrowDown", '2'},
    {"ArrowLeft", '4'},
    {"ArrowRight", '6'},
}};

constexpr std::array<std::pair<std::string_view, std::uint8_t>, 5> kControlKeys = {{
    {"Enter", 13},
    {"NumpadEnter", 13},
    {"Escape", 27},
    {"Backspace", 8},
    {"Tab", 9},
}};

bool isAlt(const KeyEvent& event) { return event.code == "AltLeft" || event.code == "AltRight"; }

bool isEnter(std::string_view code) { return code == "Enter" || code == "NumpadEnter"; }

// The one character `key` names ("a", "ä", " "), or nothing for a named key
// ("Enter", "Dead", "Unidentified").
std::optional<char32_t> oneCharacter(std::string_view key) {
  if (key.empty()) return std::nullopt;
  std::size_t at = 0;
  const char32_t u = detail::decodeUtf8(key, at);
  if (at != key.size()) return std::nullopt;
  return u;
}

void pushCharacter(char c, KeyboardState& keyboard) {
  keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(c)));
}

}  // namespace

KeyAction KeyTranslator::keyDown(const KeyEvent& event, KeyboardState& keyboard) {
  const std::string_view code = event.code;
  if (code == "F11" || (event.alt && isEnter(code)))
    return event.repeat ? KeyAction::Taken : KeyAction::ToggleFullScreen;

  for (const KeypadKey& pad : kKeypad) {
    if (pad.code != code) continue;
    if (event.alt && pad.character != '.') {
      if (!event.repeat) altCode_ = (altCode_.value_or(0) * 10 + (pad.character - '0')) % 256;
      return KeyAction::Taken;
    }
    // The browser names a keypad key by what Num Lock makes of it: a digit
    // (or the layout's decimal sign) with Num Lock on, "ArrowLeft" and the
    // like with it off.
    const bool hostNumLock = oneCharacter(event.key).has_value();
    if (keyboard.numLockForced || hostNumLock) {
      pushCharacter(pad.character, keyboard);
    } else {
      keyboard.type(Key::extended(pad.scanCode));
    }
    return KeyAction::Taken;
  }
  for (const auto& [padCode, character] : kKeypadOperators) {
    if (padCode != code) continue;
    pushCharacter(character, keyboard);
    return KeyAction::Taken;
  }
  // As in the window: while the program holds Num Lock on, the cursor-block
  // arrows give the keypad arrows' digits (keyboards without a keypad).
  if (keyboard.numLockForced) {
    for (const auto& [arrow, digit] : kArrowDigits) {
      if (arrow != code) continue;
      pushCharacter(digit, keyboard);
      return KeyAction::Taken;
    }
  }
  for (const auto& [hostCode, scanCode] : kExtended) {
    if (hostCode != code) continue;
    keyboard.type(Key::extended(scanCode));
    return KeyAction::Taken;
  }
  for (const auto& [hostCode, character] : kControlKeys) {
    if (hostCode != code) continue;
    keyboard.buffer.push(Key::character(character));
    return KeyAction::Taken;
  }
  // Alt alone is kept from the browser (it would open a menu on keyup).
  if (isAlt(event)) return KeyAction::Taken;

  const std::optional<char32_t> character = oneCharacter(event.key);
  if (!character) return KeyAction::Pass;  // a modifier, a dead key, a media key
  if (event.ctrl && !event.alt) {
    // Ctrl + letter gives the control codes 1-26; the other Ctrl keys are
    // the browser's (copy, zoom, new tab).
    const char32_t lower = *character >= U'A' && *character <= U'Z' ? *character + 32 : *character;
    if (lower < U'a' || lower > U'z') return KeyAction::Pass;
    keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(lower - U'a' + 1)));
    return KeyAction::Taken;
  }
  // The digits of an Alt code being typed are not keys of their own.
  if (altCode_ && *character >= U'0' && *character <= U'9') return KeyAction::Taken;
  const int cp437 = cp437FromUnicode(*character);
  if (cp437 > 0) keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(cp437)));
  return KeyAction::Taken;
}

KeyAction KeyTranslator::keyUp(const KeyEvent& event, KeyboardState& keyboard) {
  if (!isAlt(event)) return KeyAction::Pass;
  if (!altCode_) return KeyAction::Taken;
  const int code = *altCode_;
  altCode_.reset();
  // Alt + 0 gives nothing, as on the PC.
  if (code != 0) keyboard.buffer.push(Key::character(static_cast<std::uint8_t>(code)));
  return KeyAction::Taken;
}

}  // namespace platform::web
