// The settings bar on row 22 of a card game: a first value (the game's
// count setting), sounds and music, a cursor "◄" right of one of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cards/state.h"
#include "platform/machine.h"

namespace cards {

// The cursor's columns, right of the three values.
inline constexpr int kSettingsFirstCol = 31;
inline constexpr int kSettingsSoundsCol = 46;
inline constexpr int kSettingsMusicCol = 61;

struct SettingsBarLook {
  std::string_view title;  // at (22,1), blinking light red on red (CP437)
  int rightKey = 0;        // the cursor 15 columns right, from the last value to the first
  int leftKey = 0;         // 15 columns left, from the first to the last
};

// Moves the cursor for the look's cursor keys; false for any other key.
bool moveSettingsCursor(const SettingsBarLook& look, int key, int& cursorCol);

// What a key changed: nothing, the value under the cursor, or all of them.
enum class Reprint { None, Changed, All };

struct SettingsBarValues {
  std::function<std::string()> first;  // the first value as shown
  const SoundSwitches& switches;
  // Applies a key (not Enter, not a cursor key) at the cursor's column.
  std::function<Reprint(int key, int cursorCol)> change;
};

// The bar, its keys as typed, until Enter; then row 22 is grey again.
void settingsBar(platform::Machine& machine, const SettingsBarLook& look,
                 const SettingsBarValues& values);

}  // namespace cards
