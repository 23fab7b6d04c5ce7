#include "platform/sdl/window_run.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/host_settings.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_icon.h"
#include "platform/sdl/window_run.h"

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
  options.iconPixels = windowIconPixels(info.icon, options.iconSize);
  return options;
}

}  // namespace

int runSdlWindow(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                 const WindowRequest& request) {
  const std::filesystem::path settingsFile = hostSettingsPath();
  const HostSettings remembered = loadHostSettings(settingsFile);
  HostSettings wanted = requestedSettings(remembered, request);

  const bool requiredMissing =
      !info.requiredFile.empty() && !fileExists(std::string(info.requiredFile));
  SdlOptions options = windowOptions(info, wanted);
  std::string error;
  const std::string name(info.name);
  std::unique_ptr<Backend> backend = makeSdlBackend(options, error);
  if (!backend) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    return 1;
  }
  const std::optional<SdlWindowState> opened = sdlWindowState(*backend);
  {
    Machine machine(*backend);
    try {
      game(machine);
      // A tune started in the background just before the end plays out, with
      // the window still open; closing the window cuts it short.
      backend->sound().waitUntilPendingBelow(1);
    } catch (const QuitRequested&) {
    }
  }
  // Remembered: what the command line asked for, and what the player changed.
  const std::optional<SdlWindowState> closed = sdlWindowState(*backend);
  if (closed && opened && !(*closed == *opened)) {
    wanted.windowWidth = closed->width;
    wanted.windowHeight = closed->height;
    wanted.fullScreen = closed->fullScreen;
  }
  if (!(wanted == remembered)) saveHostSettings(settingsFile, wanted);
  if (requiredMissing) {
    std::error_code ignored;
    std::fprintf(stderr,
                 "%s: cannot start without %.*s, which is not in %s (casino-varkon %s plays in a "
                 "directory that has it)\n",
                 name.c_str(), static_cast<int>(info.requiredFile.size()),
                 info.requiredFile.data(), std::filesystem::current_path(ignored).c_str(),
                 name.c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform
