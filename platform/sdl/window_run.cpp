/*
 * Runs a game in an SDL window from start to end: settings become back-end options, the back-end
 * opens the window, and a machine on top of it plays the game. The window's state is taken before
 * and after play, and the difference decides whether the settings change.
 */
#include "platform/sdl/window_run.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/host_settings.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_icon.h"

namespace platform {

namespace {

SdlOptions windowOptions(const ProgramInfo& info, const HostSettings& remembered) {
  SdlOptions options;
  options.windowTitle = std::string(info.windowTitle.empty() ? info.name : info.windowTitle);
  options.windowClass = std::string(info.windowClass.empty() ? info.name : info.windowClass);
  options.windowWidth = remembered.windowWidth;
  options.windowHeight = remembered.windowHeight;
  options.fullScreen = remembered.fullScreen;
  options.volumePercent = remembered.volumePercent;
  // This call also fills iconSize, through its reference parameter.
  options.iconPixels = windowIconPixels(info.icon, options.iconSize);
  return options;
}

}  // namespace

int runSdlWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                 HostSettings& settings) {
  SdlOptions options = windowOptions(info, settings);
  std::string error;
  std::unique_ptr<Backend> backend = makeSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(info.name.size()), info.name.data(),
                 error.c_str());
    return 1;
  }
  const std::optional<SdlWindowState> opened = sdlWindowState(*backend);
  {
    // The inner scope destroys the machine while the back-end it refers to still exists.
    Machine machine(*backend);
    try {
      game(machine);
      // A tune started in the background just before the end plays out, with
      // the window still open; closing the window cuts it short.
      backend->sound().waitUntilPendingBelow(1);
    } catch (const QuitRequested&) {
    }
  }
  const std::optional<SdlWindowState> closed = sdlWindowState(*backend);
  // Only a change is written back, so a size of 0 (fit the display) survives an untouched window:
  // opened and closed at 1280x800, the settings keep 0. Resized to 1000x700, they store that.
  if (closed && opened && !(*closed == *opened)) {
    settings.windowWidth = closed->width;
    settings.windowHeight = closed->height;
    settings.fullScreen = closed->fullScreen;
  }
  return 0;
}

}  // namespace platform
