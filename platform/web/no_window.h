// The WebAssembly build's programs run under Node, where there is no window:
// they replay (--replay) as the native programs do, and a window run ends
// with the reason. The page has a back-end of its own (web_backend.h).
#pragma once

#include "platform/program.h"
#include "platform/window.h"

namespace platform {

// A WindowRunner that opens no window: one line on stderr, status 1.
int runNoWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                HostSettings& settings);

}  // namespace platform
