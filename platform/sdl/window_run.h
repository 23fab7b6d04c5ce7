// The run of a program in an SDL window, for runProgram.
#pragma once

#include "platform/program.h"
#include "platform/window.h"

namespace platform {

// A WindowRunner: the host settings remembered and asked for, the window
// opened, the game played, what the player changed saved.
int runSdlWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                 const WindowRequest& request);

}  // namespace platform
