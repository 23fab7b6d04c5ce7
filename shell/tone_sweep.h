// Runs of speaker tones ("sweeps") and which setting a sound obeys.
#pragma once

#include "platform/machine.h"
#include "shell/settings.h"

namespace shell {

// The setting a sound obeys: "ÄÄNET" (sounds), "MUSIIKIT" (music) or neither.
enum class Obeys { Sounds, Music, Nothing };
bool soundAllowed(const Settings& settings, Obeys obeys);

// Tones from `from` by `step` (up when positive, down when negative) while
// not beyond `to`, each lasting its frequency / `divisor` clock ticks, or
// `ticks` each when the divisor is 0.
struct ToneSweep {
  int from = 0;
  int to = 0;
  int step = 1;
  double divisor = 1.0;
  double ticks = 0.0;
  Obeys obeys = Obeys::Nothing;

  // One tone of `hz` for `ticks` clock ticks: a sweep from the frequency to itself.
  static constexpr ToneSweep tone(int hz, double ticks, Obeys obeys) {
    return {.from = hz, .to = hz, .step = 1, .divisor = 0.0, .ticks = ticks, .obeys = obeys};
  }
};

// Plays the sweep when its setting allows it.
void playSweep(platform::Machine& machine, const Settings& settings, const ToneSweep& sweep);
// Plays the sweep whatever it obeys, for a caller that keeps its own settings.
void playSweep(platform::Machine& machine, const ToneSweep& sweep);

}  // namespace shell
