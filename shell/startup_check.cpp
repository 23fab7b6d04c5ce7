/*
 * Looks for the instructions file, reports the outcome on a fresh text screen and leaves it to the
 * caller to act on the returned value.
 */
#include "shell/startup_check.h"

#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/instructions_file.h"

namespace shell {

using namespace platform::literals;

bool checkInstructionsAtStart(platform::Machine& machine, const StartupCheckLook& look) {
  constexpr int kWhite = 15;
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  screen.print(1, 1, look.loading, kWhite);
  screen.print(3, 2, "Etsitään OHJEET.TXT...."_cp, kWhite);
  if (platform::fileExists(kInstructionsFile)) {
    // The first text fills columns 2-24, so this one starts on its last dot.
    screen.print(3, 24, ".......löydetty..."_cp, kWhite);
    return true;
  }
  screen.print(5, 2, look.missing, kWhite);
  machine.sound(80, 3);
  screen.locate(look.cursorRow, look.cursorCol);
  return false;
}

}  // namespace shell
