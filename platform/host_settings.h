// What the player's host remembers between runs: the window's size, full
// screen and the speaker's volume. The games' own settings are never stored.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

struct HostSettings {
  int windowWidth = 0;  // 0: no size chosen yet
  int windowHeight = 0;
  bool fullScreen = false;
  int volumePercent = 100;  // 0-100
  bool operator==(const HostSettings&) const = default;
};

// What the command line asks of a window; nothing: what was remembered.
struct WindowRequest {
  std::optional<std::pair<int, int>> size;
  bool fullScreen = false;
  std::optional<int> volumePercent;
  bool operator==(const WindowRequest&) const = default;
};

// The settings to start with: the remembered ones with what the command line
// asked for instead (a window size also leaves full screen).
HostSettings requestedSettings(const HostSettings& remembered, const WindowRequest& request);

// ${XDG_CONFIG_HOME:-$HOME/.config}/casino-varkon/host.conf; empty when
// there is no home.
std::filesystem::path hostSettingsPath();

// The settings in a file's text; the defaults for what is missing or cannot
// be read.
HostSettings parseHostSettings(std::string_view text);
// The settings in the file, read as parseHostSettings reads them: only a
// regular file, only its first kHostSettingsLimit bytes (the file the
// program writes is a few lines); the defaults when there is none.
inline constexpr std::size_t kHostSettingsLimit = 64 * 1024;
HostSettings loadHostSettings(const std::filesystem::path& file);
// Replaces the file atomically (making its directory); false when that failed.
bool saveHostSettings(const std::filesystem::path& file, const HostSettings& settings);

// "WxH" with each side 1-16384, as in --window.
std::optional<std::pair<int, int>> parseWindowSize(std::string_view text);
// A whole number 0-100, as in --volume.
std::optional<int> parseVolume(std::string_view text);

}  // namespace platform
