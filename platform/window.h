// What a window back-end gives the program entry: the run of a game in a
// window. A program's main names the back-end it runs in (the SDL window on
// the desktop, the canvas in a browser) by handing its runner to runProgram.
#pragma once

#include <functional>

#include "platform/host_settings.h"
#include "platform/machine.h"

namespace platform {

struct ProgramInfo;

// Opens the window the command line asks for, runs `game` in it and closes
// it: 0 after the game returns or the window is closed; 1 when no display is
// available or the program's required file is missing.
using WindowRunner = int (*)(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                             const WindowRequest& request);

}  // namespace platform
