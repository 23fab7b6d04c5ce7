// The title screen with the start money, and the instructions page.
#pragma once

#include "games/kivo/state.h"
#include "platform/machine.h"

namespace kivo {

// The title screen until Enter or Esc; "o" shows the instructions page and
// the title is built again.
void showTitleScreen(platform::Machine& machine, Session& session);
// The instructions page of the shared instructions file, until a key.
void showInstructions(platform::Machine& machine);

}  // namespace kivo
