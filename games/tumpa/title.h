// The title screen with the start money and the instructions page.
#pragma once

#include "games/tumpa/state.h"
#include "platform/machine.h"

namespace tumpa {

// The title screen until Enter; "o" shows the instructions page.
void showTitleScreen(platform::Machine& machine, Session& session);
// The instructions page of the shared instructions file.
void showInstructions(platform::Machine& machine);

}  // namespace tumpa
