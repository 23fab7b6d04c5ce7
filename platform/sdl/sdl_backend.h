// The SDL2 back-end: a real window, the keyboard and the audio device.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

namespace platform {

struct SdlOptions {
  std::string windowTitle;  // the game's name
  std::string windowClass;  // what the desktop groups the window by ("" the program's file name)
  int windowWidth = 0;      // 0: a size that fits the display well
  int windowHeight = 0;
  bool fullScreen = false;
  int volumePercent = 100;  // the speaker's loudness, 0-100; 0 plays silence
  // The window icon: iconSize x iconSize pixels 0xAARRGGBB, rows from the top.
  std::vector<std::uint32_t> iconPixels;
  int iconSize = 0;
};

// The window as the player left it: its size out of full screen, and whether
// it is in full screen.
struct SdlWindowState {
  int width = 0;
  int height = 0;
  bool fullScreen = false;
  bool operator==(const SdlWindowState&) const = default;
};

// Opens the window and the audio device (no audio device: the program goes on
// silently). Returns nullptr with a one-line reason in `error` when no display
// is available.
std::unique_ptr<Backend> makeSdlBackend(const SdlOptions& options, std::string& error);

// What the window was shown so far: frames presented, frames not presented
// because they equalled the picture already shown, and the window pixels
// drawn for them; whether the CPU draws them (no graphics processor in use).
struct SdlPresentStats {
  std::uint64_t presents = 0;
  std::uint64_t skipped = 0;
  std::uint64_t pixelsDrawn = 0;
  bool software = false;
};

// The figures of a back-end made by makeSdlBackend (nothing for another back-end).
std::optional<SdlPresentStats> sdlPresentStats(Backend& backend);

// The sound card's side of the speaker: samples produced so far, the sample
// the last entry queued starts at, how often the callback has parked, the
// rate and the buffer size. Nothing without a sound card.
struct SdlAudioFigures {
  std::int64_t renderedSamples = 0;
  std::int64_t lastFirstSample = 0;
  std::uint64_t parks = 0;
  int sampleRate = 0;
  int bufferSamples = 0;
};
std::optional<SdlAudioFigures> sdlAudioFigures(Backend& backend);

// The state of the window of a back-end made by makeSdlBackend (nothing for
// another back-end).
std::optional<SdlWindowState> sdlWindowState(Backend& backend);

}  // namespace platform
