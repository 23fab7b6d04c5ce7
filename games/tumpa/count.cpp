/*
 * Turns an amount and the count speed into two tunes and wraps them in callbacks that play them.
 */
#include "games/tumpa/count.h"

#include <utility>

#include "games/tumpa/values.h"
#include "shell/counting.h"

namespace tumpa {

CountTunes countTunes(shell::Money amount, int countSpeed) {
  shell::CountingTune tune = shell::buildCountingTune(kCounting, amount, countSpeed);
  return {std::move(tune.tick), std::move(tune.pause)};
}

// The callbacks copy their strings, because tunes ends here, but machine must outlive them.
cards::CountStep countStep(platform::Machine& machine, shell::Money amount, int countSpeed) {
  const CountTunes tunes = countTunes(amount, countSpeed);
  return {[&machine, click = tunes.click] { machine.play(click); },
          [&machine, pause = tunes.pause] { machine.play(pause); }};
}

}  // namespace tumpa
