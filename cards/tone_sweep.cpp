/*
 * Plays rising or falling tones, or a music string.
 */
#include "cards/tone_sweep.h"

namespace cards {

void playSweep(platform::Machine& machine, const ToneSweep& sweep) {
  // A step of 0 would never get past `to`.
  if (sweep.step == 0) return;
  for (int f = sweep.from; sweep.step > 0 ? f <= sweep.to : f >= sweep.to; f += sweep.step)
    machine.sound(f, f / sweep.divisor);
}

void playTune(platform::Machine& machine, const Tune& tune) {
  if (!tune.music.empty())
    machine.play(tune.music);
  else
    playSweep(machine, tune.sweep);
}

}  // namespace cards
