// The window module's entry: only these two symbols leave the module.
#include "platform/sdl/window_entry.h"

#include "platform/sdl/window_run.h"

#ifndef VARKON_VERSION
#define VARKON_VERSION "unknown"
#endif

extern "C" {

__attribute__((visibility("default"))) extern const char* const varkon_window_module_version;
const char* const varkon_window_module_version = VARKON_VERSION;

__attribute__((visibility("default"))) int varkon_window_module_run(
    const platform::ProgramInfo& info, const std::function<void(platform::Machine&)>& game,
    platform::HostSettings& settings) {
  return platform::runSdlWindow(info, game, settings);
}

}  // extern "C"
