/*
 * Describes the game in one descriptor: texts, file names, list format, desktop entry and the
 * function that starts it. Code that holds the descriptor can start the game through its run
 * pointer without naming anything else of this namespace.
 */
#include "games/tarno1/info.h"

#include "games/tarno1/flow.h"
#include "games/tarno1/values.h"

namespace tarno1 {

namespace {

// Plain help text that no code here ties to the key handling, so a changed key has to be changed
// here by hand. Continuation lines are indented to the column where the descriptions begin.
constexpr const char* kKeys =
    "  4, 6 (keypad or cursor arrows)  less or more start money on the title\n"
    "  o                the instructions (title)\n"
    "  a                the settings box: 8 and 2 choose a line, 4 and 6 change it,\n"
    "                   Enter closes\n"
    "  Enter            start the game (title, name entry); throw\n"
    "  p                raise the stake (1-5 mk)\n"
    "  h                more throws a turn (1-5)\n"
    "  t, v             after a win: double up, collect\n"
    "  s, p             in the double-up: big (8-12) or small (2-6)\n"
    "  +                a new game;  q  end the game\n"
    "  k, l, q          on the end screen: new game, the 50-best list, goodbye\n";

}  // namespace

// The descriptor is built on the first call and lasts until the program ends, so callers may keep
// the reference.
const shell::GameDescriptor& descriptor() {
  static const shell::GameDescriptor game{
      .name = "tarno1",
      .version = kVersion,
      .summary = "Casino Varkon: the dice slot machine",
      .menuTitle = "TARNO 1",
      .menuLine = "Noppa-automaatti: kolme noppaa ja tuplaus",
      .keys = kKeys,
      .icon = platform::ProgramIcon::Die,
      .requiredFile = shell::kInstructionsFile,
      .list = {.name = kRecordsFile, .format = shell::ListFormat::Shifted},
      .instructions = kInstructions,
      .desktop = {.name = "Tarno 1",
                  .genericName = "Dice Slot Machine",
                  .genericNameFi = "Noppa-automaatti",
                  .comment = "Three dice, five winning patterns and a double-up",
                  .commentFi = "Kolme noppaa, viisi voittokuviota ja tuplaus",
                  .categories = "Game;BoardGame;",
                  .keywords = "dice;gambling;"},
      .run = &run,
  };
  return game;
}

}  // namespace tarno1
