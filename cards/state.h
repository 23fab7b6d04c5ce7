// What every card game keeps of its play: the money of one game and the two
// sound switches of its settings bar.
#pragma once

#include "shell/money.h"
#include "shell/wallet.h"

namespace cards {

// The money of one game: the player's wallet and the win not yet collected,
// which the double-up and the collection count, double and pay.
struct CardMoney {
  shell::Wallet wallet;
  shell::Money pendingWin = 0;  // "VOITIT": won and not yet collected
  bool limitReached = false;    // a double-up win took the pending win above the limit
};

// The switches of the settings bar besides the game's own first value; they
// live for one program run.
struct SoundSwitches {
  bool sounds = true;  // "ÄÄNET"
  bool music = true;   // "MUSAT"
};

}  // namespace cards
