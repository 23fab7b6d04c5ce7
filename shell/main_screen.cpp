#include "shell/main_screen.h"

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace shell {

using namespace platform::literals;

const MainScreenValues& tarno1MainScreen() {
  static const MainScreenValues values{
      {{
          {21, 3, "Käynnistys   [←] "_cp, MenuGroup::Play},
          {22, 3, "Panos        [p] "_cp, MenuGroup::Play},
          {23, 3, "Lopetus      [q]"_cp, MenuGroup::Quit},
          {21, 23, "Voitonmaksu  [v]"_cp, MenuGroup::Collect},
          {22, 23, "Heitot       [h]"_cp, MenuGroup::Play},
          {23, 23, "TUPLAUS      [t]"_cp, MenuGroup::Collect},
      }},
      13,
      8,
      19,
      63,
      5,
      "Heittoja : "_cp,
  };
  return values;
}

MenuShow menuShow(PanelMode mode, MenuGroup group) {
  switch (mode) {
    case PanelMode::Idle:
    case PanelMode::Throwing:
    case PanelMode::NoWin:
    case PanelMode::DoubleLost:
      return group == MenuGroup::Collect ? MenuShow::Unlit : MenuShow::Lit;
    case PanelMode::WinShown:
      if (group == MenuGroup::Quit) return MenuShow::NotDrawn;
      return group == MenuGroup::Collect ? MenuShow::Lit : MenuShow::Unlit;
    case PanelMode::Closed:
      if (group == MenuGroup::Collect) return MenuShow::NotDrawn;
      return group == MenuGroup::Quit ? MenuShow::Lit : MenuShow::Unlit;
    case PanelMode::Doubling:
      return MenuShow::Unlit;
    case PanelMode::DoubleDecided:
      return MenuShow::NotDrawn;
  }
  return MenuShow::NotDrawn;
}

bool showsWinTable(PanelMode mode) {
  return mode == PanelMode::Idle || mode == PanelMode::Throwing || mode == PanelMode::WinShown ||
         mode == PanelMode::NoWin;
}

void drawFrame(platform::Screen& screen, FrameStyle style) {
  const int lines = style.linesColour;
  screen.box(0, 0, 639, 349, lines);
  screen.line(0, 40, 639, 40, lines);
  screen.line(0, 275, 639, 275, lines);
  screen.line(205, 0, 205, 40, lines);
  screen.line(434, 0, 434, 40, lines);
  screen.line(160, 275, 160, 349, lines);
  screen.line(330, 275, 330, 349, lines);

  const int boxes = style.boxesColour;
  screen.box(2, 2, 203, 38, boxes);
  screen.box(207, 2, 432, 38, boxes);
  screen.box(436, 2, 637, 38, boxes);
  screen.box(2, 42, 637, 273, boxes);
  screen.box(2, 277, 158, 347, boxes);
  screen.box(162, 277, 328, 347, boxes);
  screen.box(332, 277, 637, 347, boxes);

  screen.box(110, 10, 170, 32, 1);
  screen.box(111, 11, 169, 31, 9);
  screen.box(530, 10, 595, 32, 1);
  screen.box(531, 11, 594, 31, 9);
  screen.circle(308, 21, 17, 14);
  screen.circle(308, 21, 18, 14);
}

void drawStatusLine(platform::Screen& screen, const Wallet& wallet) {
  screen.print(2, 30, "PANOS"_cp, 9);
  screen.print(2, 38, platform::numText(wallet.stake), 14);
  screen.print(2, 58, "VOITOT"_cp, 12);
  screen.print(2, 68, platform::numText(wallet.winnings), 12);
  screen.print(2, 5, "PELIT"_cp, 12);
  screen.print(2, 15, platform::numText(wallet.credit), 12);
}

void drawMainTexts(platform::Screen& screen, const MainScreenValues& values, PanelMode mode,
                   const Wallet& wallet, int throwsPerTurn,
                   const std::function<void()>& writeWinTable) {
  drawStatusLine(screen, wallet);
  screen.print(values.throwsRow, values.throwsCol,
               std::string(values.throwsLabel) + platform::numText(std::int64_t{throwsPerTurn}),
               values.throwsColour);
  for (const MenuItem& item : values.menu) {
    const MenuShow show = menuShow(mode, item.group);
    if (show == MenuShow::NotDrawn) continue;
    screen.print(item.row, item.col, item.text,
                 show == MenuShow::Lit ? values.litColour : values.unlitColour);
  }
  if (showsWinTable(mode) && writeWinTable) writeWinTable();
}

}  // namespace shell
