// What a window back-end gives the program entry: the run of a game in a
// window. A program's main names the back-end it runs in (the SDL window on
// the desktop, the canvas in a browser) by handing its runner to runProgram.
#pragma once

#include <functional>

#include "platform/host_settings.h"
#include "platform/machine.h"

namespace platform {

struct ProgramInfo;

// Opens a window as `settings` say (its size, full screen, the volume), runs
// `game` in it and closes it: 0 after the game returns or the window is
// closed, with what the player changed (the size, full screen) written back
// into `settings`; 1 when no window can be opened, said in one line on stderr.
using WindowRunner = int (*)(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                             HostSettings& settings);

}  // namespace platform
