/*
 * Gathers what the launcher and the desktop need to know about the game into one descriptor, with
 * `run` as its entry point. The texts come from here, the file names and the version from the
 * shared values.
 */
#include "games/tarno3/info.h"

#include "games/tarno3/flow.h"
#include "games/tarno3/values.h"

namespace tarno3 {

namespace {

// One string: the adjacent literals are joined, so every line carries its own newline. The text is
// written by hand and has to follow the key handlers, such as the switches in turn.cpp, when a key
// changes.
constexpr const char* kKeys =
    "  4, 6 (keypad or cursor arrows)  less or more start money on the title\n"
    "  o                the instructions (title)\n"
    "  a                the settings box: 8 and 2 choose a line, 4 and 6 change it,\n"
    "                   Enter or Esc closes\n"
    "  Enter            start the game (title); leave the opponent analysis; throw\n"
    "  p                raise the stake (1-5 mk)\n"
    "  h                more throws a turn (1-5)\n"
    "  t, v             after a win: double up, collect\n"
    "  s, p             in the double-up: big (8-12) or small (2-6); t draws again\n"
    "  +                a new game (no win) or a new series (lost double-up)\n"
    "  q                end the game\n"
    "  l, q, k          on the end menu: the ten-best list, goodbye, a new series\n";

}  // namespace

const shell::GameDescriptor& descriptor() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const shell::GameDescriptor game{
      .name = "tarno3",
      .version = kVersion,
      .summary = "Casino Varkon: the dice duel",
      .menuTitle = "TARNO 3",
      .menuLine = "Noppataistelu kyberaivoja vastaan",
      .keys = kKeys,
      .icon = platform::ProgramIcon::Die,
      .requiredFile = shell::kInstructionsFile,
      .list = {.name = kRecordsFile, .format = shell::ListFormat::Plain},
      .instructions = kInstructions,
      .desktop = {.name = "Tarno 3",
                  .genericName = "Dice Duel",
                  .genericNameFi = "Noppataistelu",
                  .comment = "A dice duel against a computer opponent",
                  .commentFi = "Noppataistelu kyberaivoja vastaan",
                  .categories = "Game;BoardGame;",
                  .keywords = "dice;gambling;"},
      .run = &run,
  };
  return game;
}

}  // namespace tarno3
