// The SDL2 back-end: a real window, the keyboard and the audio device.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform {

struct SdlOptions {
  std::string windowTitle;  // the game's name
};

// Opens the window and the audio device (no audio device: the program goes on
// silently). Returns nullptr with a one-line reason in `error` when no display
// is available.
std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options, std::string& error);

}  // namespace platform
