/*
 * Describes the launcher to platform::runProgram and hands it two callbacks, one that prepares the
 * start and one that runs the collection. They share `game`, which the first fills from the
 * operand and the second reads.
 */
#include <string>

#include "games/registry.h"
#include "launcher/collection.h"
#include "platform/program.h"
#include "platform/sdl/window_module.h"

#ifndef VARKON_VERSION
#define VARKON_VERSION "unknown"
#endif

int main(int argc, char** argv) {
  const launcher::Games games = games::builtGames();
  const std::string keys = launcher::launcherKeys(games);
  const platform::ProgramInfo info{.name = "casino-varkon",
                                   .version = VARKON_VERSION,
                                   .summary = "the collection of gambling games",
                                   .keys = keys,
                                   .icon = platform::ProgramIcon::Collection,
                                   .operands = "[GAME]"};
  // Both lambdas hold this by reference, so it has to outlive runProgram; empty means the menu.
  std::string game;
  return platform::runProgram(
      argc, argv, info,
      [&](platform::Machine& machine) { launcher::runCollection(machine, games, game); },
      platform::runSdlWindowModule,
      [&](const std::vector<std::string>& operands, platform::ProgramInfo& named) {
        return launcher::prepareStart(games, operands, named, game);
      });
}
