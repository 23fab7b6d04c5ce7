// The state of a tumpa program run and of one game.
#pragma once

#include "cards/state.h"
#include "shell/money.h"

namespace tumpa {

// The settings of the bar on row 22, sounds and music with the count speed;
// they live for one program run.
struct Settings : cards::SoundSwitches {
  int countSpeed = 2;  // 1-5
};

// Lives for the whole program run.
struct Session {
  Settings settings;
  shell::Money startMoney = 50;  // "ALKURAHAT", 5-200 in steps of 5
  int remarkColourStep = 0;      // 1-9 once the first collection step has run
};

// Lives for one game: its money and the win not yet collected.
struct Game : cards::CardMoney {};

}  // namespace tumpa
