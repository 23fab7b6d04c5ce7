// The settings of a dice game's settings box.
#pragma once

namespace shell {

// The settings of the overlay; they live for one program run.
struct Settings {
  int countSpeed = 2;    // 1-5 (0-5 where a game allows 0); each game sets its default
  bool sounds = true;    // "ÄÄNET"
  bool music = true;     // "MUSIIKIT"
  int background = 0;    // palette value 0-60 of the game screens
  int pauseTenths = 10;  // "NOPEUS": 0-50 tenths of a second after each throw
  int cursorRow = 11;    // the overlay's cursor row, 11-15
};

}  // namespace shell
