// Host keys to the PC's keystrokes: SDL key and text events become CP437
// characters and extended keys in the type-ahead buffer (or arrow events).
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/keyboard.h"

namespace platform {

// What the window itself must do for a key the game never sees.
enum class KeyAction { None, ToggleFullScreen };

class SdlKeyTranslator {
 public:
  // Handles one SDL event (other events are ignored) into `keyboard`.
  KeyAction handle(const SDL_Event& event, KeyboardState& keyboard);
  // The window lost the focus: an Alt code being typed is forgotten.
  void reset();

 private:
  KeyAction keyDown(const SDL_KeyboardEvent& key, KeyboardState& keyboard);
  void keyUp(const SDL_KeyboardEvent& key, KeyboardState& keyboard);
  void text(const char* utf8, KeyboardState& keyboard);
  void pushExtended(std::uint8_t scanCode, KeyboardState& keyboard);

  std::optional<int> altCode_;  // Alt + keypad digits typed so far
  // The text the host sends after a keypad key that was already delivered
  // from its key event (a digit while the host's Num Lock is on).
  std::string duplicateText_;
};

}  // namespace platform
