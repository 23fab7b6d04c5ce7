// The title screen of tarno3: the logo, the start money, the instructions and
// the settings.
#pragma once

#include "games/tarno3/state.h"
#include "platform/machine.h"

namespace tarno3 {

// The title screen until Enter or Esc; the instructions draw it again without
// a new series.
void showTitleScreen(platform::Machine& machine, Session& session, const Series& series);

}  // namespace tarno3
