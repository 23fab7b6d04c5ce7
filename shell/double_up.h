// A win of the dice machine: counted up, offered for the double-up on two
// hidden dice (small 2-6, big 8-12, 7 loses both), and paid into the winnings.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "shell/main_screen.h"
#include "shell/types.h"

namespace shell {

// The values of one game's double-up.
struct DoubleUpValues {
  Money offerLimit = 100;       // a larger win is paid at once unless the unlimited flag is on
  Money absoluteLimit = 50000;  // a doubled win above this is always paid at once
  int cheaterRow = 17, cheaterCol = 30;  // "HUIJARI HUIJARI HUIJARI"
  int shownDiceRow = 10, shownDiceCol = 2;
  std::string_view marquee;  // CP437, 68 characters
};
const DoubleUpValues& tarno1DoubleUp();

enum class Guess { Big, Small };
// Big wins with 8-12, small with 2-6; a sum of 7 loses either way.
bool guessWins(Guess guess, int firstDie, int secondDie);
// After the count of a win: false when it must be paid at once.
bool offerAllowed(Money turnWin, bool unlimitedFlag, const DoubleUpValues& values);
// After a won double-up: true when the doubled win must be paid at once.
bool payoutForced(Money turnWin, bool unlimitedFlag, const DoubleUpValues& values);

// The marquee characters shown at a position: up to 23 from that place on
// (1-based), fewer at its end and none beyond it.
std::string marqueeSlice(std::string_view marquee, int position);

// The ten remarks of a big payout after a won double-up.
const std::array<std::string_view, 10>& remarkTexts();
// The column that centres a remark on the screen.
int remarkColumn(std::string_view text);
// The colour step goes 1-9 round; the colour of a step.
int nextRemarkStep(int step);
int remarkColour(int step);

// What a win routine needs of the game it runs in.
struct WinContext {
  platform::Machine& machine;
  Settings& settings;
  RunStats& stats;
  const GameFlags& flags;
  Wallet& wallet;
  Money& turnWin;
  bool& doubled;          // set when a double-up starts
  int& remarkColourStep;  // kept between payouts
  int (&hiddenDice)[2];   // the dice of the latest double-up throw
  // Draws the main screen texts of the game in a mode.
  std::function<void(PanelMode)> drawTexts;
  // Opens the settings overlay over the screen.
  std::function<void()> openSettings;
};

enum class WinOutcome {
  Collected,  // paid into the winnings: the game's Idle wait
  Lost,       // a lost double-up, turn win 0: the game's DoubleLost wait
  Quit,       // "q" at the offer: the end of the game, the win not counted
};

// From the end of a winning turn to the payout, a lost double-up or "q".
WinOutcome presentWin(WinContext& context, const DoubleUpValues& values);
// One double-up and the ones the player chains to it.
WinOutcome doubleUp(WinContext& context, const DoubleUpValues& values, bool fromOffer);
// Counts the turn win into the winnings.
void payout(WinContext& context);

}  // namespace shell
