// The music strings of the speaker: the player state and the parser that
// turns a string of the music macro language into note-queue entries.
#pragma once

#include <string_view>
#include <vector>

#include "platform/sound_sink.h"

namespace platform {

enum class Articulation { Normal, Legato, Staccato };

// The player state; it persists from one string to the next and across tones.
struct MusicState {
  int tempo = 120;  // quarter notes per minute, 32-255
  int octave = 4;   // 0-6
  int length = 4;   // default note length, 1-64
  Articulation articulation = Articulation::Normal;
  bool background = false;
};

// The frequency of note number 1-84 (12 per octave from C of octave 0).
double noteFrequencyHz(int noteNumber);

// Parses a music string from `state`, appending the queue entries it makes.
// Returns false at the first error: the entries before it are kept, the rest
// of the string is not read. `state` is updated as far as the string was read.
bool parseMusic(std::string_view music, MusicState& state, std::vector<SoundEntry>& entries);

}  // namespace platform
