#include "games/tarno1/title.h"

#include <algorithm>

#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/dice.h"
#include "shell/instructions_viewer.h"

namespace tarno1 {

using namespace platform::literals;

namespace {

void buildTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  // A new game starts here: its clock, its flags and its dice.
  game = Game{};
  session.win = shell::WinState{.remarkStep = session.win.remarkStep};
  game.startTime = machine.timer();
  session.settings.cursorRow = 11;

  auto& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Graphics);
  screen.setBackground(session.settings.background);
  screen.clear();
  shell::drawTitleLogo(screen, logoLook());
  for (int x : {190, 290, 390}) shell::drawDie(screen, x, 220, 6, kDieColours);
  screen.print(13, 20, "Versio 1.25", 3);
  screen.print(10, 31, "╔═══════════════════╗"_cp, 11);
  screen.print(11, 31, "║                   ║"_cp, 11);
  screen.print(12, 31, "╚═══════════════════╝"_cp, 11);
  screen.print(22, 24, "Rahoja saat muuteltua ◄ ► näppäimistä."_cp, 14);
  screen.print(23, 24, "Jos haluat nähdä ohjeet niin paina [o]"_cp, 14);
  screen.box(170, 290, 500, 330, 4);
  screen.box(171, 291, 499, 329, 12);
  if (session.settings.music) machine.play(kTitleTune);
}

}  // namespace

void showTitleScreen(platform::Machine& machine, Session& session, Game& game) {
  buildTitleScreen(machine, session, game);
  while (true) {
    machine.screen().print(11, 34, "ALKURAHAT " + platform::numText(session.startMoney), 14);
    const std::string key = machine.pollKey();
    if (key.size() != 1) continue;
    const char c = static_cast<char>(platform::lowerKey(key[0]));
    if (c == '\r' || c == 27) return;
    if (c == 'o') {
      shell::showInstructions(machine, instructionsViewer());
      buildTitleScreen(machine, session, game);
    } else if (c == 'a') {
      openSettingsBox(machine, session, game);
    } else if (c == '4' || c == '6') {
      session.startMoney += c == '4' ? -5 : 5;
      session.startMoney = std::clamp<shell::Money>(session.startMoney, 5, 200);
    }
  }
}

}  // namespace tarno1
