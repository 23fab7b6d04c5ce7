// The state of a tumpa program run and of one game.
#pragma once

#include "shell/money.h"
#include "shell/wallet.h"

namespace tumpa {

// The settings of the bar on row 22; they live for one program run.
struct Settings {
  int countSpeed = 2;  // 1-5
  bool sounds = true;  // "ÄÄNET"
  bool music = true;   // "MUSAT"
};

// Lives for the whole program run.
struct Session {
  Settings settings;
  shell::Money startMoney = 50;  // "ALKURAHAT", 5-200 in steps of 5
  int remarkColourStep = 0;      // 1-9 once the first collection step has run
};

// Lives for one game.
struct Game {
  shell::Wallet wallet;
  shell::Money pendingWin = 0;  // "VOITIT": won and not yet collected
  bool limitReached = false;    // a double-up win took the pending win above 100
};

}  // namespace tumpa
