// kivo's settings bar on row 22: the count delay, sounds and music.
#pragma once

#include "games/kivo/state.h"
#include "platform/machine.h"

namespace kivo {

// Applies space at the cursor's column (31, 46 or 61): the count delay 10
// more (20 again above 300), sounds or music switched over. Other keys
// change nothing. Returns whether a value changed.
bool settingsSpace(int key, Session& session, int cursorCol);

// The settings bar until Enter. Arrow events, when on, are off meanwhile.
void settingsBar(platform::Machine& machine, Session& session);

}  // namespace kivo
