#include "games/tarno1/farewell.h"

#include "games/tarno1/values.h"
#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;

void showFarewell(platform::Machine& machine, const Session& session,
                  const shell::RecordList& records) {
  auto& screen = machine.screen();
  screen.setBackground(8);
  screen.clear();
  screen.print(3, 20, "Tämä on suomalainen laatutuote !"_cp, 15);
  screen.print(7, 25, "* * * * * * * * * * * * *", 1);
  screen.print(12, 25, "* * * * * * * * * * * * *", 1);
  if (session.settings.sounds)
    for (int frequencyHz = 40; frequencyHz <= 300; frequencyHz += 3)
      machine.sound(frequencyHz, frequencyHz / 2000.0);
  screen.fillBox(200, 200, 400, 300, 15);
  screen.fillBox(200, 237, 400, 263, 1);
  screen.fillBox(250, 200, 284, 300, 1);
  machine.waitKey();

  screen.setMode(platform::ScreenMode::Text);
  screen.clear(0);
  for (int row = 1; row <= 14; ++row) {
    screen.print(row, 8, "░░"_cp, 1, 0);
    screen.print(row, 72, "░░"_cp, 1, 0);
    screen.print(row, 10,
                 std::string("▓▓▒▒░░"_cp) + std::string(50, ' ') + std::string("░░▒▒▓▓"_cp), 9, 1);
  }
  screen.print(1, 28, "UUTUUKSIA ja KORJAUKSIA:", 2, 1);
  screen.print(2, 20, "Casino  Varkon   -   rahapelien  kokoelma", 11, 1);
  screen.print(3, 20, "Sekä asetuksien tallettaminen tiedostoon"_cp, 11, 1);
  screen.print(4, 20, "Valinta  100 mk  tai 200 mk voitonjaosta", 11, 1);
  if (session.settings.music) machine.play(kFarewellTune);
  // A list that cannot be written is skipped: the old file stays whole.
  shell::saveRecordList(records, kRecordsFile);
  machine.waitKey();
}

}  // namespace tarno1
