// The state records the dice games share.
#pragma once

#include <cstdint>

namespace shell {

using Money = std::int64_t;

// The player's money. Stakes are taken from credit first; wins are paid into
// winnings.
struct Wallet {
  Money credit = 0;    // "PELIT"
  Money winnings = 0;  // "VOITOT"
  Money stake = 1;     // "PANOS", 1-5 (a cheat code may raise it)
  Money total() const { return credit + winnings; }
};

// The settings of the overlay; they live for one program run.
struct Settings {
  int countSpeed = 2;    // 1-5 (0-5 where a game allows 0); each game sets its default
  bool sounds = true;    // "ÄÄNET"
  bool music = true;     // "MUSIIKIT"
  int background = 0;    // palette value 0-60 of the game screens
  int pauseTenths = 10;  // "NOPEUS": 0-50 tenths of a second after each throw
  int cursorRow = 11;    // the overlay's cursor row, 11-15
};

// Counters of the whole program run, never reset by a new game.
struct RunStats {
  std::int64_t gamesStarted = 0;
  std::int64_t marksStaked = 0;
  std::int64_t throws = 0;
  std::int64_t winningThrows = 0;
  std::int64_t marksWon = 0;
  std::int64_t doubleUpsStarted = 0;
  std::int64_t doubleUpsWon = 0;
  std::int64_t lastPlaySeconds = 0;
  std::int64_t totalPlaySeconds = 0;
};

// Reset each time the title screen is built.
struct GameFlags {
  bool cheatFlag = false;
  bool unlimitedFlag = false;  // no forced payout above 100 mk in the double-up
  bool showDiceFlag = false;   // the hidden double-up dice are shown in grey
};

}  // namespace shell
