/*
 * Describes the program to platform::runProgram and gives it two callbacks that do the work. Both
 * capture the local string game by reference: one passes it to prepareStart with the operands, the
 * other to runCollection with the machine. What runProgram returns becomes the exit status.
 */
#include <string>

#include "launcher/collection.h"
#include "platform/program.h"

#ifndef VARKON_VERSION
#define VARKON_VERSION "unknown"
#endif

namespace {

// Adjacent literals join into one string, so each help line needs its own \n or it runs into the
// next.
constexpr const char* kKeys =
    "  1-5            start that game: 1 tarno1, 2 tarno2, 3 tarno3, 4 tumpa, 5 kivo\n"
    "  Up, Down       choose a game;  Enter  start it\n"
    "  o              the chosen game's instructions (a key turns the page)\n"
    "  Esc, q         quit\n"
    "  F11, Alt+Enter full screen on and off\n"
    "GAME starts that game at once. Every game plays in the play directory\n"
    "${XDG_DATA_HOME:-$HOME/.local/share}/casino-varkon/, where its lists and the\n"
    "log stay. Each game's own keys: its --help (tarno1 --help) or man casino-varkon.\n";

}  // namespace

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"casino-varkon",
                                   VARKON_VERSION,
                                   "the collection of five gambling games",
                                   kKeys,
                                   "",
                                   platform::ProgramIcon::Collection,
                                   "[GAME]"};
  // Must live as long as the callbacks that refer to it.
  std::string game;
  return platform::runProgram(
      argc, argv, info,
      [&game](platform::Machine& machine) { launcher::runCollection(machine, game); },
      [&game](const std::vector<std::string>& operands, platform::ProgramInfo& named) {
        return launcher::prepareStart(operands, named, game);
      });
}
