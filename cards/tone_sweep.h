// Runs of speaker tones and the sounds made of a music string or a run.
#pragma once

#include <string_view>

#include "platform/machine.h"

namespace cards {

// Tones from `from` by `step` (up or down) while not beyond `to`, each lasting
// its frequency / `divisor` clock ticks.
struct ToneSweep {
  int from = 0;
  int to = 0;
  int step = 1;
  double divisor = 1.0;
};

void playSweep(platform::Machine& machine, const ToneSweep& sweep);

// A sound: a music string, or the sweep when the string is empty.
struct Tune {
  std::string_view music;
  ToneSweep sweep;
};

void playTune(platform::Machine& machine, const Tune& tune);

}  // namespace cards
