// The speaker front end: music strings and tones go into the note queue of the
// sound sink, which holds 32 entries; foreground play waits for silence.
#include "platform/speaker.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kTicksPerSecond = 18.2;
constexpr double kLowestToneHz = 37.0;
}  // namespace

Speaker::Speaker(SoundSink& sink) : sink_(sink) {}

bool Speaker::play(std::string_view music) {
  std::vector<SoundEntry> entries;
  const bool ok = parseMusic(music, state_, entries);
  // What came before an error still plays, in the mode it left.
  submit(entries);
  return ok;
}

bool Speaker::tone(double frequencyHz, double durationTicks) {
  if (!std::isfinite(frequencyHz) || !std::isfinite(durationTicks)) return false;
  if (frequencyHz < kLowestToneHz || durationTicks < 0.0) return false;
  // A tone is one entry: the articulation does not split it.
  submit({SoundEntry{frequencyHz, durationTicks / kTicksPerSecond}});
  return true;
}

void Speaker::submit(const std::vector<SoundEntry>& entries) {
  for (const SoundEntry& entry : entries) {
    if (!(entry.durationSeconds > 0.0)) continue;  // nothing to hear or wait for
    sink_.waitUntilPendingBelow(kQueueSize);
    sink_.enqueue(entry);
  }
  if (!state_.background) sink_.waitUntilPendingBelow(1);
}

}  // namespace platform
