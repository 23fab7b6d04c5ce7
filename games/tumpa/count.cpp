#include "games/tumpa/count.h"

#include "shell/counting.h"

namespace tumpa {

CountTunes countTunes(shell::Money amount, int countSpeed) {
  shell::CountingTune tune = shell::buildCountingTune(shell::kTumpaCounting, amount, countSpeed);
  return {std::move(tune.tick), std::move(tune.pause)};
}

}  // namespace tumpa
