// Browser keys to the PC's keystrokes: a page's keydown and keyup events
// become CP437 characters and extended keys in the type-ahead buffer (or
// arrow events), exactly as the window's keys do (platform/sdl/keys.h).
// Plain C++: the page hands in what the browser's event says.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace platform::web {

// What a browser's KeyboardEvent says: `code` is the physical key ("KeyA",
// "Numpad4", "ArrowUp"), `key` what it means in the player's layout ("a",
// "ä", "4" or "ArrowLeft" for the keypad's 4 by Num Lock, "Enter").
struct KeyEvent {
  std::string_view code;
  std::string_view key;
  bool ctrl = false;
  bool alt = false;
  bool repeat = false;
};

// What the page does with the event.
enum class KeyAction {
  Pass,              // not the game's: the browser has it (F5 is the game's, see keys.cpp)
  Taken,             // the game's (or the page's): kept from the browser
  ToggleFullScreen,  // the page switches full screen on or off; kept from the browser
};

class KeyTranslator {
 public:
  KeyAction keyDown(const KeyEvent& event, KeyboardState& keyboard);
  KeyAction keyUp(const KeyEvent& event, KeyboardState& keyboard);
  // The page lost the focus: an Alt code being typed is forgotten.
  void reset() { altCode_.reset(); }

 private:
  std::optional<int> altCode_;  // Alt + keypad digits typed so far
};

}  // namespace platform::web
