/*
 * Checks the files the game needs before the title screen and shows each check as a line of text.
 * Only a missing instructions file stops the program; the log and the list are created when
 * absent.
 */
#include "games/tarno1/start.h"

#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "shell/game_log.h"
#include "shell/instructions_file.h"

namespace tarno1 {

using namespace platform::literals;

namespace {
constexpr int kWhite = 15;

// Looks for a data file; one that cannot be opened is created empty.
void checkDataFile(platform::Machine& machine, int row, std::string_view line, const char* name) {
  machine.screen().print(row, 2, line, kWhite);
  if (!platform::fileExists(name)) platform::createEmpty(name);
}
}  // namespace

bool runStartupCheck(platform::Machine& machine) {
  auto& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  screen.print(1, 1, "Mitä uutta ja muuta hienoa tässä versiossa 1.25 ?"_cp, kWhite);
  screen.print(2, 1, "■ 50 parhaan enkkalista"_cp, kWhite);
  screen.print(3, 1, "■ Koodisuojattu enkkalista"_cp, kWhite);

  screen.print(4, 2, "Etsitään OHJEET.TXT...."_cp, kWhite);
  const bool instructionsFound = platform::fileExists(shell::kInstructionsFile);
  if (instructionsFound)
    screen.print(4, 24, ".......löydetty..."_cp, kWhite);
  else
    screen.print(11, 2, "OHJEET.TXT ei löydy sitten millään, täytyy kai lopettaa ohjelma."_cp,
                 kWhite);

  // Both files are checked, and created if need be, even when the instructions are missing and the
  // program is about to end.
  checkDataFile(machine, 7, "Etsitään REK.LST......"_cp, shell::kGameLogFile);
  checkDataFile(machine, 8, "Etsitään TARENK1.LST...."_cp, kRecordsFile);

  if (instructionsFound) return true;
  machine.sound(80, 3);
  // Leaves the cursor below the message on row 11, so later text does not overwrite it.
  screen.locate(17, 2);
  return false;
}

}  // namespace tarno1
