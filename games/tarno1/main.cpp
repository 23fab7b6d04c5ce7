/*
 * Starts tarno1: main describes the program in a ProgramInfo and hands runTarno1 over as a
 * function to platform::runProgram, whose return value becomes the exit code.
 */
#include "games/tarno1/flow.h"
#include "platform/program.h"

namespace {

// Written by hand apart from the key switches in game.cpp and endscreen.cpp, so a key changed
// there must be changed here too.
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

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tarno1", "1.25",       "Casino Varkon: the dice slot machine",
                                   kKeys,    "ohjeet.txt", platform::ProgramIcon::Die};
  return platform::runProgram(argc, argv, info, tarno1::runTarno1);
}
