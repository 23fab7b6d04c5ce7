/*
 * Hands a descriptor's program facts, run function and window runner to the platform's program
 * entry.
 */
#include "shell/game_descriptor.h"

namespace shell {

int runGameProgram(int argc, char** argv, const GameDescriptor& game,
                   platform::WindowRunner window) {
  return platform::runProgram(argc, argv, programInfo(game), game.run, window);
}

}  // namespace shell
