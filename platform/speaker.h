// The PC speaker: music strings and tones into a 32-entry note queue.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound_sink.h"

namespace platform {

enum class Articulation { Normal, Legato, Staccato };

// The player state; it persists from one string to the next and across tones.
struct MusicState {
  int tempo = 120;       // quarter notes per minute, 32-255
  int octave = 4;        // 0-6
  int length = 4;        // default note length, 1-64
  Articulation articulation = Articulation::Normal;
  bool background = false;
};

// The frequency of note number 1-84 (12 per octave from C of octave 0).
double noteFrequencyHz(int noteNumber);

// Parses a music string from `state`, appending the queue entries it makes.
// Returns false at the first error: the entries before it are kept, the rest
// of the string is not read. `state` is updated as far as the string was read.
bool parseMusic(std::string_view music, MusicState& state, std::vector<SoundEntry>& entries);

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
