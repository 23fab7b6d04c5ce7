// The game screen: money boxes, keys bar, payout table and totals.
#include "games/tumpa/screen.h"

#include <string>

#include "cards/game_screen.h"
#include "games/tumpa/values.h"
#include "platform/numtext.h"

namespace tumpa {

namespace {

// The labels that are white in each situation.
cards::LabelSet usable(KeysBar keys) {
  switch (keys) {
    case KeysBar::BeforeDeal:
      return {BarLabel::Stake, BarLabel::Deal};
    case KeysBar::PlayerTurn:
      return {BarLabel::Hit, BarLabel::Stand};
    case KeysBar::WinPending:
      return {BarLabel::Double, BarLabel::Collect};
    case KeysBar::Guessing:
      return {BarLabel::Double, BarLabel::Big, BarLabel::Small};
  }
  // Reached only by a value outside the enum; no label is then white.
  return {};
}

}  // namespace

void drawGameScreen(platform::Screen& screen) {
  // The clear comes first, as it would wipe the frame. The amounts are added by drawKeysBar, which
  // playGame calls next.
  screen.clear(0);
  cards::drawGameFrame(screen, 7);
}

void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet) {
  cards::drawKeysBar(screen, kKeysBar, usable(keys), wallet);
}

void drawTableLine(platform::Screen& screen, int stake, WinType type, int fg, int bg) {
  std::string line(winLabel(type));
  // The longest label has 20 characters, so this pads and does not cut, and the amounts line up
  // from column 73. The two blanks after the amount cover old digits, as when 40 replaces 200.
  line.resize(23, ' ');
  line += platform::numText(payout(stake, type));
  line += "  ";
  screen.print(tableRow(type), 50, line, fg, bg);
}

void drawPayoutTable(platform::Screen& screen, int stake) {
  // Starts at 1 because None has no line. The colours also replace the highlight that playGame
  // puts on a winning line.
  for (int type = 1; type <= 7; ++type)
    drawTableLine(screen, stake, static_cast<WinType>(type), 14, 0);
}

void printTotals(platform::Screen& screen, int dealerTotal, int playerTotal) {
  screen.print(9, 40, platform::numText(static_cast<std::int64_t>(dealerTotal)), 9, 0);
  screen.print(10, 40, platform::numText(static_cast<std::int64_t>(playerTotal)), 15, 0);
}

}  // namespace tumpa
