/*
 * Decides whether a sound may play and steps through a range of frequencies, one tone per step.
 */
#include "shell/tone_sweep.h"

namespace shell {

bool soundAllowed(const Settings& settings, Obeys obeys) {
  switch (obeys) {
    case Obeys::Sounds:
      return settings.sounds;
    case Obeys::Music:
      return settings.music;
    case Obeys::Nothing:
      return true;
  }
  return true;
}

void playSweep(platform::Machine& machine, const Settings& settings, const ToneSweep& sweep) {
  if (soundAllowed(settings, sweep.obeys)) playSweep(machine, sweep);
}

void playSweep(platform::Machine& machine, const ToneSweep& sweep) {
  // A step of 0 would never reach the end of the loop.
  if (sweep.step == 0) return;
  auto tone = [&](int f) {
    // With divisor 100, a tone of 250 Hz lasts 2.5 ticks.
    machine.sound(f, sweep.divisor != 0.0 ? f / sweep.divisor : sweep.ticks);
  };
  if (sweep.step > 0)
    for (int f = sweep.from; f <= sweep.to; f += sweep.step) tone(f);
  else
    for (int f = sweep.from; f >= sweep.to; f += sweep.step) tone(f);
}

}  // namespace shell
