/*
 * Paints the fixed frame of a game's screen and the parts that change during play. drawGameFrame
 * lays the boxes, and drawKeysBar then writes the labels and the wallet's numbers at columns
 * inside them, so the frame has to be drawn first.
 */
#include "cards/game_screen.h"

#include <string>

#include "cards/text_fill.h"
#include "platform/cp437.h"
#include "platform/numtext.h"

namespace cards {

using namespace platform::literals;

namespace {

void drawMoneyBox(platform::Screen& screen, int col, std::string_view label, int background) {
  screen.print(1, col, "╔════════════╗"_cp, 1, background);
  screen.print(2, col, "║            ║"_cp, 1, background);
  screen.print(3, col, "╚════════════╝"_cp, 1, background);
  std::string padded(label);
  // Padded or cut to the 12 cells between the box's sides, so the label's background fills the
  // inside exactly.
  padded.resize(12, ' ');
  screen.print(2, col + 1, padded, 9, 1);
}

}  // namespace

void drawGameFrame(platform::Screen& screen, int background) {
  for (int row : {2, 3, 4, 21, 22}) fillRow(screen, row, background);
  fillRow(screen, 23, 8);
  drawMoneyBox(screen, 3, "PELIT", background);
  drawMoneyBox(screen, 65, "VOITOT", background);
  screen.print(2, 33, "PANOS", 0, background);
  screen.print(1, 41, "╔═══╗"_cp, 14, background);
  screen.print(2, 41, "║   ║"_cp, 14, background);
  screen.print(3, 41, "╚═══╝"_cp, 14, background);
}

void drawKeysBar(platform::Screen& screen, const KeysBarLook& look, LabelSet usable,
                 const shell::Wallet& wallet) {
  for (std::size_t i = 0; i < look.labels.size(); ++i) {
    // The label's index is its place in the set; LabelSet holds places 0-31, so a later label
    // would show as unusable.
    const bool white = usable.has(i);
    screen.print(23, look.labels[i].col, look.labels[i].text,
                 white ? look.usableFg : look.unusableFg, look.bg);
  }
  // A second pass, so that no label printed later can cover a hot key.
  for (const KeyLabel& label : look.labels)
    if (!label.hotKey.empty()) screen.print(23, label.hotCol, label.hotKey, look.hotKeyFg, look.bg);
  // Credit follows "PELIT", which ends at column 8, and winnings follow "VOITOT", which ends at
  // column 71.
  screen.print(2, 10, platform::numText(wallet.credit), 15, 1);
  screen.print(2, 72, platform::numText(wallet.winnings), 15, 1);
  screen.print(2, 42, platform::numText(wallet.stake), 0, 2);
}

}  // namespace cards
