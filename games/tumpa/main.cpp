#include "games/tumpa/flow.h"
#include "platform/program.h"

int main(int argc, char** argv) {
  const platform::ProgramInfo info{"tumpa", "0.8", "twenty-one against the dealer"};
  return platform::runProgram(argc, argv, info,
                              [](platform::Machine& machine) { tumpa::run(machine); });
}
