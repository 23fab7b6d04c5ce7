// The two symbols of the window module (casino-varkon-window.so): the
// version it was built as, and its WindowRunner (platform::runSdlWindow).
#pragma once

namespace platform {

inline constexpr const char* kWindowModuleVersionSymbol = "varkon_window_module_version";
inline constexpr const char* kWindowModuleEntrySymbol = "varkon_window_module_run";

}  // namespace platform
