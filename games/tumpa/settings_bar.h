// The settings bar on row 22: count speed, sounds and music.
#pragma once

#include "games/tumpa/state.h"
#include "platform/machine.h"

namespace tumpa {

// The settings bar on row 22, until Enter.
void settingsBar(platform::Machine& machine, Settings& settings);
// Applies one key of the settings bar to the settings and the cursor column
// (31, 46 or 61); returns true when the values must be printed again.
bool settingsKey(int key, Settings& settings, int& cursorCol);

}  // namespace tumpa
