#include "games/tarno1/flow.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tarno1", "1.25", "Casino Varkon: the dice slot machine"};
  return platform::runProgram(argc, argv, info, tarno1::runTarno1);
}
