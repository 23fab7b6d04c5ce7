/*
 * Gives the platform's program runner the game's details, its key help and its run function, and
 * returns the runner's result as the exit status.
 */
#include "games/tarno3/flow.h"
#include "platform/program.h"

namespace {

// Help text only: the keys are handled elsewhere, so a changed key must be changed here too. Some
// letters depend on the moment: p raises the stake but means small in the double-up.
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

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tarno3", "1.12",       "Casino Varkon: the dice duel",
                                   kKeys,    "ohjeet.txt", platform::ProgramIcon::Die};
  return platform::runProgram(argc, argv, info, tarno3::runTarno3);
}
