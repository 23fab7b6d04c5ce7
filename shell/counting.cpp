/*
 * Turns an amount and a count speed into two music strings once, when a CountStep is built, and
 * replays them at every step, so later changes to the settings do not reach a running count.
 */
#include "shell/counting.h"

#include <algorithm>

#include "platform/numtext.h"

namespace shell {

int countingExtraRests(const CountingStyle& style, std::int64_t amount, int countSpeed) {
  // Also keeps zero out of the division below.
  if (amount <= 0) return kMaxExtraRests;
  // Numerator 90, amount 7 and speed 2: 12.86 rounds to 13, which leaves 11 rests.
  const std::int64_t rounded =
      platform::cint(static_cast<double>(style.numerator) / static_cast<double>(amount));
  // Clamped while still 64 bits wide, so the narrowing to int loses nothing.
  return static_cast<int>(std::clamp<std::int64_t>(rounded - countSpeed, 0, kMaxExtraRests));
}

CountingTune buildCountingTune(const CountingStyle& style, std::int64_t amount, int countSpeed) {
  const std::int64_t tempo =
      style.baseTempo + static_cast<std::int64_t>(style.tempoPerSpeed) * countSpeed;
  CountingTune tune;
  tune.tick = std::string(style.tick);
  tune.pause = "mfmst";
  // A tempo of 230 is appended as " 230" or as "230".
  tune.pause += style.tempoAsNumberText ? platform::strText(tempo) : std::to_string(tempo);
  tune.pause += style.firstRest;
  const int extraRests = countingExtraRests(style, amount, countSpeed);
  for (int i = 0; i < extraRests; ++i) tune.pause += "p64";
  return tune;
}

CountStep::CountStep(platform::Machine& machine, const CountingStyle& style, std::int64_t amount,
                     const Settings& settings)
    : machine_(machine),
      sounds_(settings.sounds),
      tune_(buildCountingTune(style, amount, settings.countSpeed)) {}

void CountStep::operator()() const {
  tick();
  pause();
}

void CountStep::tick() const {
  if (sounds_) machine_.play(tune_.tick);
}

void CountStep::pause() const { machine_.play(tune_.pause); }

}  // namespace shell
