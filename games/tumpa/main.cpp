/*
 * Starts the program: main gives the platform the name, help texts and icon, and the platform
 * calls back with the machine that tumpa::run plays on.
 */
#include "games/tumpa/flow.h"
#include "platform/program.h"

namespace {

// The literals join into one string, so each needs its own newline; the descriptions line up after
// 19 characters.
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

// The platform's result becomes the exit status.
int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tumpa", "0.8", "twenty-one against the dealer",
                                   kKeys,   "",    platform::ProgramIcon::Card};
  return platform::runProgram(argc, argv, info,
                              [](platform::Machine& machine) { tumpa::run(machine); });
}
