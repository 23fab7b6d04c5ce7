#include "games/kivo/title.h"

#include <string>

#include "cards/text_fill.h"
#include "games/kivo/screen.h"
#include "games/kivo/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/instructions_file.h"

namespace kivo {

using namespace platform::literals;

namespace {

void printStartMoney(platform::Screen& screen, shell::Money money) {
  screen.print(11, 41, platform::numText(money), 1, 7);
}

void drawTitle(platform::Screen& screen, shell::Money startMoney) {
  screen.clear(7);
  for (std::size_t i = 0; i < kTitleArt.size(); ++i)
    screen.print(1 + static_cast<int>(i), 23, kTitleArt[i], 15, 7);
  screen.print(9, 39, kVersionText, 5, 7);
  screen.print(10, 28, "╔══════════════════╗"_cp, 14, 7);
  screen.print(11, 28, "║                  ║"_cp, 14, 7);
  screen.print(12, 28, "╚══════════════════╝"_cp, 14, 7);
  screen.print(11, 30, "ALKURAHAT", 11, 7);
  screen.print(14, 6, "Jos haluat muuttaa asetuksia paina [a]. Jos haluat lukea ohjeet paina", 6,
               7);
  screen.print(15, 6, "[o].  Rahoja voit muutella nuoli näppäimistä. Suurin tuplaus 100 mk"_cp, 6,
               7);
  screen.print(16, 6, std::string(69, '\xdf'), 3, 7);
  for (int row = 17; row <= 23; ++row) cards::fillRow(screen, row, 1, 10, 69);
  // The 9, 10, J, Q and K of hearts.
  for (int i = 0; i < 5; ++i) drawFace(screen, 16, 16 + 10 * i, 9 + i);
  printStartMoney(screen, startMoney);
}

enum class TitleEnd { Start, Instructions };

TitleEnd titleLoop(platform::Machine& machine, Session& session) {
  machine.setArrowEvents(true);
  for (;;) {
    while (const auto arrow = machine.takeArrow()) {
      session.startMoney = startMoneyAfter(session.startMoney, *arrow);
      printStartMoney(machine.screen(), session.startMoney);
    }
    const int key = platform::lowerKey(machine.pollKey());
    if (key == 'o') return TitleEnd::Instructions;
    if (key == 13 || key == 27) return TitleEnd::Start;
  }
}

}  // namespace

void showTitleScreen(platform::Machine& machine, Session& session) {
  for (;;) {
    machine.play(kTitleTune);
    drawTitle(machine.screen(), session.startMoney);
    const TitleEnd end = titleLoop(machine, session);
    // The page's wait reads an arrow as a key; the title's loop takes
    // arrows again when it is built again.
    machine.setArrowEvents(false);
    if (end == TitleEnd::Start) return;
    showInstructions(machine);
  }
}

void showInstructions(platform::Machine& machine) {
  platform::Screen& screen = machine.screen();
  const shell::Section section = shell::readSection(
      shell::kInstructionsFile, kInstructions);
  screen.clear(7);
  // Whatever was found is shown: no file or no section gives an empty page,
  // a missing end line ends the section at the end of the file. Lines below
  // row 24 are left out.
  int row = 3;
  for (const auto& page : section.pages)
    for (const std::string& line : page) {
      if (row > 24) break;
      screen.print(row, 5, line, 1, 7);
      ++row;
    }
  machine.waitKey();
}

}  // namespace kivo
