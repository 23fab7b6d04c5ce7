/*
 * Gathers what the shell needs to list, explain and start the game into one descriptor. The run
 * pointer leads to the start-up, title and game stages, and the instructions value is the same one
 * the title's "o" page looks up.
 */
#include "games/kivo/info.h"

#include "games/kivo/flow.h"
#include "games/kivo/values.h"

namespace kivo {

namespace {

// Plain text that no key handler reads: a key changed in the title loop, the selection or a
// round's waits has to be changed here by hand. "v" stands twice because it marks during the
// selection and collects once a win is pending.
constexpr const char* kKeys =
    "  Left, Right      less or more start money on the title\n"
    "  o                the instructions (title)\n"
    "  Enter, Esc       start the game\n"
    "  arrow keys       move the cursor on the board\n"
    "  v                mark the number under the cursor (1-5 numbers)\n"
    "  r                cancel the marks: a new board\n"
    "  p                raise the stake (1-5 mk)\n"
    "  Enter            draw ten numbers; after a round, draw again with the same marks\n"
    "  t, v             after a win: double up, collect\n"
    "  p, s             in the double-up: small (A-6) or big (8-K)\n"
    "  a                the settings bar: . and , move, space changes, Enter closes\n"
    "  q                quit (after a round)\n";

}  // namespace

// The static is built on the first call and later calls return the same object, so the reference
// stays good while the program runs.
const shell::GameDescriptor& descriptor() {
  static const shell::GameDescriptor game{
      .name = "kivo",
      .version = kVersion,
      .summary = "mark up to five of the 52 cards, ten are drawn",
      .menuTitle = "KIVO",
      .menuLine = "Numeropeli korttipakan 52 numerolla",
      .keys = kKeys,
      .icon = platform::ProgramIcon::Card,
      .instructions = kInstructions,
      .desktop = {.name = "Kivo",
                  .genericName = "Numbers Game",
                  .genericNameFi = "Numeropeli",
                  .comment = "A numbers game on the 52 cards of a pack",
                  .commentFi = "Numeropeli korttipakan 52 numerolla",
                  .categories = "Game;CardGame;",
                  .keywords = "cards;gambling;"},
      .run = &run,
  };
  return game;
}

}  // namespace kivo
