// The game screen: money boxes, keys bar, payout table and totals.
#include "games/tumpa/screen.h"

#include <array>
#include <string>

#include "cards/game_screen.h"
#include "games/tumpa/values.h"
#include "platform/numtext.h"

namespace tumpa {

namespace {

// Which of the eight labels are white in each situation.
std::array<bool, 8> usable(KeysBar keys) {
  switch (keys) {
    case KeysBar::BeforeDeal:
      return {false, false, false, false, false, false, true, true};
    case KeysBar::PlayerTurn:
      return {false, false, false, true, true, false, false, false};
    case KeysBar::WinPending:
      return {true, false, false, false, false, true, false, false};
    case KeysBar::Guessing:
      return {true, true, true, false, false, false, false, false};
  }
  return {};
}

}  // namespace

void drawGameScreen(platform::Screen& screen) {
  screen.clear(0);
  cards::drawGameFrame(screen, 7);
}

void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet) {
  const std::array<bool, 8> white = usable(keys);
  cards::drawKeysBar(screen, kKeysBar, white, wallet);
}

void drawTableLine(platform::Screen& screen, int stake, WinType type, int fg, int bg) {
  std::string line(winLabel(type));
  line.resize(23, ' ');
  line += platform::numText(payout(stake, type));
  line += "  ";
  screen.print(tableRow(type), 50, line, fg, bg);
}

void drawPayoutTable(platform::Screen& screen, int stake) {
  for (int type = 1; type <= 7; ++type)
    drawTableLine(screen, stake, static_cast<WinType>(type), 14, 0);
}

void printTotals(platform::Screen& screen, int dealerTotal, int playerTotal) {
  screen.print(9, 40, platform::numText(static_cast<std::int64_t>(dealerTotal)), 9, 0);
  screen.print(10, 40, platform::numText(static_cast<std::int64_t>(playerTotal)), 15, 0);
}

}  // namespace tumpa
