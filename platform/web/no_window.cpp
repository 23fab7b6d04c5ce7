// The programs of the WebAssembly build run under Node, where there is no
// window: they replay (--replay) as the native programs do, and a window run
// ends with the reason. The page has a back-end of its own (web_backend.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_icon.h"

namespace platform {

std::unique_ptr<Backend> makeSdlBackend(const SdlOptions&, std::string& error) {
  error = "cannot open a window: this build runs only --replay (the page is build-web/site/)";
  return nullptr;
}

std::optional<SdlWindowState> sdlWindowState(Backend&) { return std::nullopt; }

std::vector<std::uint32_t> windowIconPixels(ProgramIcon, int& size) {
  size = 0;
  return {};
}

}  // namespace platform
