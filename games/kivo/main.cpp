/*
 * Starts the program: packs a short description and the key help into an info record and hands it
 * to the platform's program runner, together with a callback that plays the game on the machine it
 * receives.
 */
#include "games/kivo/flow.h"
#include "platform/program.h"

namespace {

// Help text only: the loops that read the keys do not consult it, so a key changed there needs
// changing here too.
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

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"kivo", "0.8", "mark up to five of the 52 cards, ten are drawn",
                                   kKeys,  "",    platform::ProgramIcon::Card};
  return platform::runProgram(argc, argv, info,
                              [](platform::Machine& machine) { kivo::run(machine); });
}
