// The run of a program in an SDL window, for runProgram.
#pragma once

#include "platform/program.h"
#include "platform/window.h"

namespace platform {

// A WindowRunner: the window opened as the settings say, the game played,
// the size and full screen the player left written back.
int runSdlWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                 HostSettings& settings);

}  // namespace platform
