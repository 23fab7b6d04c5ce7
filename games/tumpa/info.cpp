/*
 * Hands the shell one constant descriptor of the game: its names, its texts in English and
 * Finnish, its icon and the address of run. Nothing is computed here.
 */
#include "games/tumpa/info.h"

#include "games/tumpa/flow.h"
#include "games/tumpa/values.h"

namespace tumpa {

namespace {

// Help text only: the keys are read in round.cpp, title.cpp and settings_bar.cpp, so a changed key
// has to be changed here as well. The letter p is listed twice because it raises the stake before
// a deal and means small in the double-up.
constexpr const char* kKeys =
    "  4, 6             less or more start money on the title (keypad with Num Lock)\n"
    "  o                the instructions (title)\n"
    "  Enter            start the game; deal\n"
    "  l, r             take a card, stand\n"
    "  p                raise the stake (1-5 mk)\n"
    "  t, v             after a win: double up, collect\n"
    "  p, s             in the double-up: small (A-6) or big (8-K)\n"
    "  a                the settings bar: 4 and 6 move, 8 and 2 change, Enter closes\n"
    "  q                quit (before a deal)\n";

}  // namespace

const shell::GameDescriptor& descriptor() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const shell::GameDescriptor game{
      .name = "tumpa",
      .version = kVersion,
      .summary = "twenty-one against the dealer",
      .menuTitle = "TUMPA",
      .menuLine = "Ventti eli 21 koneen jakajaa vastaan",
      .keys = kKeys,
      .icon = platform::ProgramIcon::Card,
      .instructions = kInstructions,
      .desktop = {.name = "Tumpa",
                  .genericName = "Twenty-One",
                  .genericNameFi = "Ventti",
                  .comment = "Twenty-one against the machine's dealer",
                  .commentFi = "Ventti koneen jakajaa vastaan",
                  .categories = "Game;CardGame;",
                  .keywords = "cards;gambling;"},
      .run = &run,
  };
  return game;
}

}  // namespace tumpa
