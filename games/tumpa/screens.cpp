// The game screen: money boxes, keys bar, payout table and totals.
#include "games/tumpa/screens.h"

#include <array>
#include <string>

#include "cards/text_fill.h"
#include "platform/cp437.h"
#include "platform/numtext.h"

namespace tumpa {

using namespace platform::literals;

namespace {

// One label of the keys bar. Both columns are screen columns, hotCol is not an offset into the
// text, so moving a label means changing both.
struct KeyLabel {
  std::string_view text;
  int col = 0;
  std::string_view hotKey;
  int hotCol = 0;
};

// usable() answers by position in this list, so the two must change together. Except for JAKO,
// hotCol is col + 1, the first letter after the blank; JAKO starts at 70 and has its mark at 75,
// the first of its two trailing blanks.
constexpr std::array<KeyLabel, 8> kLabels = {{
    {" TUPLAUS ", 6, "T", 7},
    {" SUURI ", 16, "S", 17},
    {" PIENI ", 24, "P", 25},
    {" LISÄÄ "_cp, 32, "L", 33},
    {" RIITTÄÄ "_cp, 40, "R", 41},
    {" VOITMAKSU ", 50, "V", 51},
    {" PANOS ", 62, "P", 63},
    {" JAKO  ", 70, "\x1b", 75},
}};

// Which of the eight labels are white in each situation.
std::array<bool, 8> usable(KeysBar keys) {
  // Positions follow kLabels: the player's turn, for example, lights 3 and 4, LISÄÄ and RIITTÄÄ.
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

// The box is 14 columns wide, and the label is padded to 12 to fill the inside from col + 1 to col
// + 12. drawKeysBar prints the amounts over that padding at col + 7, which is 10 and 72 for the
// two boxes; moving a box means moving its amount.
void drawMoneyBox(platform::Screen& screen, int col, std::string_view label) {
  screen.print(1, col, "╔════════════╗"_cp, 1, 7);
  screen.print(2, col, "║            ║"_cp, 1, 7);
  screen.print(3, col, "╚════════════╝"_cp, 1, 7);
  std::string padded(label);
  padded.resize(12, ' ');
  screen.print(2, col + 1, padded, 9, 1);
}

}  // namespace

using cards::fillRow;

void drawGameScreen(platform::Screen& screen) {
  screen.clear(0);
  // The rows are filled before the boxes are drawn, since filling afterwards would cover the boxes
  // on rows 2 and 3.
  for (int row : {2, 3, 4, 21, 22}) fillRow(screen, row, 7);
  fillRow(screen, 23, 8);
  drawMoneyBox(screen, 3, "PELIT");
  drawMoneyBox(screen, 65, "VOITOT");
  screen.print(2, 33, "PANOS", 0, 7);
  screen.print(1, 41, "╔═══╗"_cp, 14, 7);
  screen.print(2, 41, "║   ║"_cp, 14, 7);
  screen.print(3, 41, "╚═══╝"_cp, 14, 7);
}

void drawKeysBar(platform::Screen& screen, KeysBar keys, const shell::Wallet& wallet) {
  const std::array<bool, 8> white = usable(keys);
  for (std::size_t i = 0; i < kLabels.size(); ++i)
    screen.print(23, kLabels[i].col, kLabels[i].text, white[i] ? 15 : 13, 5);
  // A second pass, because the hot keys lie inside the labels and would be overwritten if printed
  // first. Their colour does not depend on the situation.
  for (const KeyLabel& label : kLabels) screen.print(23, label.hotCol, label.hotKey, 7, 5);
  screen.print(2, 10, platform::numText(wallet.credit), 15, 1);
  screen.print(2, 72, platform::numText(wallet.winnings), 15, 1);
  screen.print(2, 42, platform::numText(wallet.stake), 0, 2);
}

void drawTableLine(platform::Screen& screen, int stake, WinType type, int fg, int bg) {
  std::string line(winLabel(type));
  line.resize(23, ' ');
  line += platform::numText(payout(stake, type));
  // Blanks out what is left of a longer amount, such as the last digit when 80 follows 120.
  line += "  ";
  screen.print(tableRow(type), 50, line, fg, bg);
}

void drawPayoutTable(platform::Screen& screen, int stake) {
  // 0 is None, which tableRow would place on row 4, above the table.
  for (int type = 1; type <= 7; ++type)
    drawTableLine(screen, stake, static_cast<WinType>(type), 14, 0);
}

void printTotals(platform::Screen& screen, int dealerTotal, int playerTotal) {
  // The dealer's total comes first; both arguments are plain ints, so a swapped call would still
  // compile.
  screen.print(9, 40, platform::numText(static_cast<std::int64_t>(dealerTotal)), 9, 0);
  screen.print(10, 40, platform::numText(static_cast<std::int64_t>(playerTotal)), 15, 0);
}

}  // namespace tumpa
