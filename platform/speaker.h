// The PC speaker: music strings and tones into a 32-entry note queue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/music.h"
#include "platform/sound_sink.h"

namespace platform {

class Speaker {
 public:
  static constexpr std::size_t kQueueSize = 32;

  explicit Speaker(SoundSink& sink);

  // Plays a music string. Foreground: returns when the queue is empty and
  // nothing sounds. Background: returns once its notes are queued, waiting
  // for room when the queue is full. Returns false on an error in the string
  // (what came before it still plays).
  bool play(std::string_view music);
  // A tone of frequencyHz (37 or more) for durationTicks clock ticks (18.2 a
  // second), in the current mode. A lower frequency is an error: false.
  bool tone(double frequencyHz, double durationTicks);

  const MusicState& state() const { return state_; }

 private:
  void submit(const std::vector<SoundEntry>& entries);

  SoundSink& sink_;
  MusicState state_;
};

}  // namespace platform
