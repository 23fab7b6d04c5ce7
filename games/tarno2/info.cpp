/*
 * Describes the game to the shell in one constant record: its texts, the key help, the file names
 * and the function that starts it. The shell reaches run only through the pointer in this record.
 * Nothing here holds state that changes.
 */
#include "games/tarno2/info.h"

#include "games/tarno2/flow.h"
#include "games/tarno2/values.h"

namespace tarno2 {

namespace {

// The literals join into one string, and each line brings its own newline. The text is kept by
// hand beside the key tests in the turn and triple-up code, so a changed key must be changed here
// too.
constexpr const char* kKeys =
    "  4, 6 (keypad or cursor arrows)  less or more start money on the title\n"
    "  o                the instructions (title)\n"
    "  a                the settings box: 8 and 2 choose a line, 4 and 6 change it,\n"
    "                   Enter closes\n"
    "  Enter            start the game (title); throw; finish the name\n"
    "  p                raise the stake (1-5 mk)\n"
    "  t                the target sum (3-18); after a win: triple up\n"
    "  h                more throws a turn (1-5)\n"
    "  v                after a win: collect\n"
    "  s, p             in the triple-up: big (11-18) or small (3-10)\n"
    "  +                a new game;  q  end the game\n"
    "  l, k, q          at the end menu: the ten-best list, new game, goodbye\n";

}  // namespace

const shell::GameDescriptor& descriptor() {
  // Built once, at the first call; later calls return the same object, which lives until the
  // program ends.
  static const shell::GameDescriptor game{
      .name = "tarno2",
      .version = kVersion,
      .summary = "Casino Varkon: the target-sum dice game",
      .menuTitle = "TARNO 2",
      .menuLine = "Kolme noppaa, tavoitesumma ja triplaus",
      .keys = kKeys,
      .icon = platform::ProgramIcon::Die,
      .requiredFile = shell::kInstructionsFile,
      .list = {.name = kRecordsFile, .format = shell::ListFormat::Plain},
      .instructions = kInstructions,
      .desktop = {.name = "Tarno 2",
                  .genericName = "Dice Game",
                  .genericNameFi = "Noppapeli",
                  .comment = "Three dice, a target sum and a triple-up",
                  .commentFi = "Kolme noppaa, tavoitesumma ja triplaus",
                  .categories = "Game;BoardGame;",
                  .keywords = "dice;gambling;"},
      .run = &run,
  };
  return game;
}

}  // namespace tarno2
