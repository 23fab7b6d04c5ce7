// A win of a dice game: counted up, offered for the double-up on two hidden
// dice (small 2-6, big 8-12, 7 loses both), and paid into the winnings. The
// routines run any game whose double-up has this form; the game gives its
// places, texts, colours, limits, sounds and counting as a DoubleUpLook, its
// screen through a WinHost, and lends the money and the win for the run.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "shell/counting.h"
#include "shell/dice.h"
#include "shell/game_flags.h"
#include "shell/main_screen.h"
#include "shell/money.h"
#include "shell/pieces.h"
#include "shell/remark.h"
#include "shell/settings.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace shell {

enum class Guess { Big, Small };
// Big wins with 8-12, small with 2-6; a sum of 7 loses either way.
bool guessWins(Guess guess, int firstDie, int secondDie);

// One of the two guesses on screen: its text, the box round it, and the
// inner box drawn when it is chosen.
struct GuessLook {
  std::string_view text;  // CP437, "SUURI  [s]"
  int row = 0, col = 0;
  Piece box;       // drawn with the guesses, and again when chosen
  Piece innerBox;  // drawn when chosen
};

// What a game's double-up looks like and where its limits lie.
struct DoubleUpLook {
  CountingStyle counting;
  Money offerLimit = 0;     // a larger win is paid at once unless the unlimited flag is on
  Money absoluteLimit = 0;  // a doubled win above this is always paid at once

  // The win line: the label ("VOITIT" or "PANOS "), the amount and the unit.
  int winRow = 0, labelCol = 0, amountCol = 0, unitCol = 0;
  int labelColour = 0, amountColour = 0;
  std::string_view wonLabel, stakeLabel, unit;  // CP437
  std::string_view winShownText;    // the label, blanks and unit written when the win is shown
  std::span<const Piece> winBoxes;  // round the win line when the win is shown

  // The offer after the count.
  std::string_view offerText;
  TextPlace offer;
  int offerAnsweredColour = 0;

  // A double-up's start.
  std::span<const Piece> clearAtStart;    // always
  std::span<const Piece> clearFromOffer;  // when it starts from the offer
  std::span<const Blanks> blanksAtStart;
  ToneSweep startSweep;

  // The guess loop.
  GuessLook big, small;
  int guessColour = 0, guessDimColour = 0;
  int blinkHalf = 10;        // the guesses swap their colours every this many passes
  std::string_view marquee;  // CP437
  TextPlace marqueePlace;
  int marqueeStart = 0;
  std::string_view loopPause;  // played each pass
  TextPlace shownDice;         // the hidden dice, with the show-dice flag

  // The reveal.
  std::array<Piece, 2> dieBacks;
  std::array<int, 2> dieX{}, dieY{};
  DieColours dieColours;
  ToneSweep wonSweep, lostSweep;
  Piece clearOnLoss;
  std::string_view cheaterText;  // with the unlimited flag, after a won double-up
  TextPlace cheater;

  // The payout.
  Blanks payoutBlank;
  TextPlace winningsLabel, winnings;
  std::string_view winningsText;
  RemarkLook remark;
  std::span<const Piece> clearAfterPayout;
  std::span<const Blanks> blanksAfterPayout;
};

// After the count of a win: false when it must be paid at once.
bool offerAllowed(Money turnWin, bool unlimitedFlag, const DoubleUpLook& look);
// After a won double-up: true when the doubled win must be paid at once.
bool payoutForced(Money turnWin, bool unlimitedFlag, const DoubleUpLook& look);

// What the win routines need of the game's screen.
class WinHost {
 public:
  virtual ~WinHost() = default;
  // The game's main-screen frame in a style.
  virtual void drawFrame(FrameStyle style) = 0;
  // The game's main-screen texts in a mode.
  virtual void drawTexts(PanelMode mode) = 0;
  // The settings overlay over the screen.
  virtual void openSettings() = 0;
  // Counted as they happen: the win shown, a double-up started, one won.
  virtual void winShown(Money /*amount*/) {}
  virtual void doubleUpStarted() {}
  virtual void doubleUpWon() {}
};

// The win being played. A game keeps it for the program run: the remark's
// colour step carries on from payout to payout, the rest the game resets
// where its turns and games start.
struct WinState {
  Money turnWin = 0;
  bool doubled = false;             // set when a double-up starts
  std::array<int, 2> hiddenDice{};  // the dice of the latest double-up throw
  int remarkStep = 0;               // the remark's colour step, 1-9 once counted
};

// What one run of the win routines works with.
struct WinContext {
  platform::Machine& machine;
  const DoubleUpLook& look;
  WinHost& host;
  const Settings& settings;  // read as it stands: the overlay may change it
  GameFlags flags;           // the flags do not change during a win
  Wallet& wallet;
  WinState& win;
};

enum class WinOutcome {
  Collected,  // paid into the winnings: the game's Idle wait
  Lost,       // a lost double-up, turn win 0: the game's DoubleLost wait
  Quit,       // "q" at the offer: the end of the game, the win not counted
};

// From the end of a winning turn to the payout, a lost double-up or "q".
WinOutcome presentWin(WinContext& context);
// One double-up and the ones the player chains to it.
WinOutcome doubleUp(WinContext& context, bool fromOffer);
// Counts the turn win into the winnings.
void payout(WinContext& context);

}  // namespace shell
