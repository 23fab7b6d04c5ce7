// The settings box that "a" opens over the current graphics screen.
#pragma once

#include <string_view>

#include "platform/machine.h"
#include "shell/types.h"

namespace shell {

// What a game passes to the overlay.
struct SettingsOverlayValues {
  std::string_view title;  // CP437, "TARNON ASETUKSET" for tarno1
  Money lastWin = 0;                 // for the tip "Viimeinen voittosi "
  std::int64_t doubleUpsStarted = 0; // for the tip "Olet tuplannut "
};

// Shows the box, lets the player change the settings and returns at Enter
// with the screen as before, except for a changed background colour (applied
// at once and kept in settings.background).
void openSettings(platform::Machine& machine, Settings& settings,
                  const SettingsOverlayValues& values);

}  // namespace shell
