// The flags of a dice game that its cheat codes set.
#pragma once

namespace shell {

// Reset each time the title screen is built.
struct GameFlags {
  bool cheatFlag = false;
  bool unlimitedFlag = false;  // no forced payout above 100 mk in the double-up
  bool showDiceFlag = false;   // the hidden double-up dice are shown in grey
};

}  // namespace shell
