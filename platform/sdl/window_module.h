// The SDL window back-end as a module of its own, loaded only when a window
// opens. The programs do not link SDL: Debian's SDL brings some fifty
// libraries (sound servers, codecs, Wayland, D-Bus) that a replay never
// needs, and loading them was most of a replay's start. A window run loads
// the module (casino-varkon-window.so) and, with it, SDL.
#pragma once

#include <string>
#include <vector>

#include "platform/program.h"
#include "platform/window.h"

namespace platform {

// A WindowRunner: runSdlWindow (platform/sdl/window_run.h) from the module.
// When the module cannot be loaded the program says why in one line on
// stderr, and the status is 1 (as for a missing display).
int runSdlWindowModule(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                       HostSettings& settings);

// The first of the places, each relative to the directory of `executable`,
// that holds the module; "" when none does.
std::string findWindowModule(const std::string& executable,
                             const std::vector<std::string>& fromProgram);

}  // namespace platform
