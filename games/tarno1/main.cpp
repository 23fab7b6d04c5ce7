#include "games/tarno1/quickstart.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tarno1", "1.25", "Casino Varkon: the dice slot machine"};
  return platform::runProgram(argc, argv, info, [](platform::Machine& machine) {
    tarno1::runQuickStart(machine);
  });
}
