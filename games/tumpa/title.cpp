// The title screen with its card back animation, and the instructions page.
#include "games/tumpa/title.h"

#include <string>

#include "cards/card.h"
#include "cards/text_fill.h"
#include "games/tumpa/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/instructions_file.h"

namespace tumpa {

using namespace platform::literals;
using cards::fillRow;

namespace {

void drawTitle(platform::Screen& screen) {
  screen.clear(7);
  for (int i = 0; i < 6; ++i)
    screen.print(2 + i, 15, kTitleArt[static_cast<std::size_t>(i)], 15, 7);
  screen.print(9, 53, kVersionText, 5, 7);
  screen.print(15, 22, std::string(38, '\xdf'), 3, 7);
  screen.print(13, 22, "Rahoja voit muutella ◄  ► näppäimistä."_cp, 6, 7);
  screen.print(10, 33, "╔═══════════════╗"_cp, 14, 7);
  screen.print(11, 33, "║               ║"_cp, 14, 7);
  screen.print(12, 33, "╚═══════════════╝"_cp, 14, 7);
  screen.print(11, 35, "ALKURAHAT", 11, 7);
  for (int row = 16; row <= 23; ++row) fillRow(screen, row, 8, 6, 75);
}

enum class TitleEnd { Start, Instructions };

TitleEnd titleLoop(platform::Machine& machine, Session& session) {
  platform::Screen& screen = machine.screen();
  int x = 30;
  int dx = 8;
  for (;;) {
    const std::string keyText = machine.pollKey();
    const int key =
        keyText.size() == 1 ? platform::lowerKey(static_cast<unsigned char>(keyText[0])) : -1;
    if (key == '6') session.startMoney += 5;
    if (key == '4') session.startMoney -= 5;
    if (key == 'o') return TitleEnd::Instructions;
    if (key == 13) return TitleEnd::Start;
    if (session.startMoney < 5) session.startMoney = 5;
    if (session.startMoney > 200) session.startMoney = 200;
    screen.print(11, 44, platform::numText(session.startMoney), 1, 7);
    for (int row = 16; row <= 23; ++row) screen.print(row, x + 3, "       ", 7, 8);
    machine.inkey();  // a key typed ahead is thrown away
    x += dx;
    if (x > 55) dx = -6;
    if (x < 10) dx = 2 + static_cast<int>(platform::basicInt(2 * machine.rnd()));
    cards::drawCardBack(screen, 15, x + 3, 8);
    machine.play("mft60p64.");
  }
}

}  // namespace

void showTitleScreen(platform::Machine& machine, Session& session) {
  for (;;) {
    drawTitle(machine.screen());
    if (titleLoop(machine, session) == TitleEnd::Start) return;
    showInstructions(machine);
  }
}

void showInstructions(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  const shell::Section section = shell::readSection(
      shell::kInstructionsFile, kInstructions);
  screen.clear(7);
  screen.print(1, 27, "  TUMPAN PIKAOHJEET  ", 14, 1);
  // Whatever was found is shown: no file or no section gives an empty page,
  // a missing end line ends the section at the end of the file. Lines that
  // do not fit in rows 3-22 of a page are left out.
  for (std::size_t page = 0; page < section.pages.size(); ++page) {
    if (page > 0) {
      screen.print(23, 25, "  Paina jotain - Voitonjako  ", 9, 1);
      machine.waitKey();
      for (int row = 3; row <= 22; ++row) screen.print(row, 2, std::string(78, ' '), 1, 7);
    }
    int row = 3;
    for (const std::string& line : section.pages[page]) {
      if (row > 22) break;
      screen.print(row, 5, line, 1, 7);
      ++row;
    }
  }
  screen.print(23, 25, "  Paina jotain - Paluu alkuun  ", 11, 1);
  machine.waitKey();
}

}  // namespace tumpa
