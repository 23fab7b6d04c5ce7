// The settings box that "a" opens over the current graphics screen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/cp437.h"
#include "platform/machine.h"
#include "shell/types.h"

namespace shell {

namespace settings_text {
using platform::literals::operator""_cp;
inline constexpr std::string_view kTitle = "TARNON ASETUKSET"_cp;
// Rows 11-15. Row 11 (the count speed) deliberately carries the same label
// as row 12, as players of the original know it.
inline constexpr std::array<std::string_view, 5> kLabels = {
    "ÄÄNET:"_cp, "ÄÄNET:"_cp, "MUSIIKIT:"_cp, "TAUSTA:"_cp, "NOPEUS:"_cp};
}  // namespace settings_text

// What a game passes to the overlay.
struct SettingsOverlayValues {
  std::string_view title = settings_text::kTitle;  // CP437, "TARNON ASETUKSET" for tarno1
  Money lastWin = 0;                               // for the tip "Viimeinen voittosi "
  std::int64_t doubleUpsStarted = 0;               // for the tip "Olet tuplannut "
  // The look of the box: the five outlines from the outermost in, the y of the
  // lower dividing line, and the labels of rows 11-15 (CP437).
  std::array<int, 5> outlineColours = {1, 9, 3, 11, 15};
  int lowerLineY = 215;
  std::array<std::string_view, 5> labels = settings_text::kLabels;
};

// Shows the box, lets the player change the settings and returns at Enter
// with the screen as before, except for a changed background colour (applied
// at once and kept in settings.background).
void openSettings(platform::Machine& machine, Settings& settings,
                  const SettingsOverlayValues& values);

// The box, its title, labels, values and cursor (used by openSettings; a game
// with its own key loop may draw the same box).
void drawSettingsBox(platform::Screen& screen, const Settings& settings,
                     const SettingsOverlayValues& values);

}  // namespace shell
