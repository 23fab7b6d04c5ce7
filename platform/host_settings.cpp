/*
 * Turns the remembered window and volume settings into key=value text and back, and lays the
 * command line's wishes over them. Loading reads a bounded start of the file and parses it line by
 * line; saving writes the same keys through an atomic replace. An empty path, as given when no
 * config directory is found, loads as the defaults and makes saving fail.
 */
#include "platform/host_settings.h"

#include <charconv>
#include <string>
#include <system_error>

#include "platform/files.h"
#include "platform/xdg.h"

namespace platform {

namespace {

constexpr int kLargestSide = 16384;

// The whole text must be the number: from_chars skips no blanks and takes no plus sign, and
// stopping early is refused, so "80 " and "+80" both give nothing.
std::optional<int> wholeNumber(std::string_view text, int lowest, int highest) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

}  // namespace

std::filesystem::path hostSettingsPath() {
  const std::filesystem::path config = collectionDirectory("XDG_CONFIG_HOME", ".config");
  if (config.empty()) return {};
  return config / "host.conf";
}

// Splits at the first x, so "640x480x2" fails because "480x2" is no whole number.
std::optional<std::pair<int, int>> parseWindowSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = wholeNumber(text.substr(0, x), 1, kLargestSide);
  const auto height = wholeNumber(text.substr(x + 1), 1, kLargestSide);
  if (!width || !height) return std::nullopt;
  return std::pair{*width, *height};
}

std::optional<int> parseVolume(std::string_view text) { return wholeNumber(text, 0, 100); }

HostSettings parseHostSettings(std::string_view text) {
  HostSettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Without a line feed the rest is the last line, and emptying the text ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    if (key == "window") {
      // A bad value leaves what an earlier line or the default set; of several good ones the last
      // wins.
      if (const auto size = parseWindowSize(value)) {
        settings.windowWidth = size->first;
        settings.windowHeight = size->second;
      }
    } else if (key == "fullscreen") {
      // Anything but exactly "yes" means no, even "yes" followed by a carriage return.
      settings.fullScreen = value == "yes";
    } else if (key == "volume") {
      if (const auto volume = parseVolume(value)) settings.volumePercent = *volume;
    }
  }
  return settings;
}

HostSettings loadHostSettings(const std::filesystem::path& file) {
  std::string text;
  if (file.empty() || !readFileStart(file, kHostSettingsLimit, text)) return {};
  return parseHostSettings(text);
}

HostSettings requestedSettings(const HostSettings& remembered, const WindowRequest& request) {
  HostSettings wanted = remembered;
  if (request.size) {
    wanted.windowWidth = request.size->first;
    wanted.windowHeight = request.size->second;
    wanted.fullScreen = false;
  }
  // Comes after the size, so a request for both ends in full screen with the new size kept for the
  // window.
  if (request.fullScreen) wanted.fullScreen = true;
  if (request.volumePercent) wanted.volumePercent = *request.volumePercent;
  return wanted;
}

bool saveHostSettings(const std::filesystem::path& file, const HostSettings& settings) {
  if (file.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return false;
  std::string contents = "# Casino Varkon: the window and the volume, as last used.\n";
  // An unset size is left out, since the parser refuses 0; loading then gives 0 again.
  if (settings.windowWidth > 0 && settings.windowHeight > 0)
    contents += "window=" + std::to_string(settings.windowWidth) + 'x' +
                std::to_string(settings.windowHeight) + '\n';
  contents += std::string("fullscreen=") + (settings.fullScreen ? "yes" : "no") + '\n';
  contents += "volume=" + std::to_string(settings.volumePercent) + '\n';
  return replaceFileAt(file, contents);
}

}  // namespace platform
