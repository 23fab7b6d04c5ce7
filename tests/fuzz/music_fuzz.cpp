// Music strings: whatever the string, the player state stays in its ranges
// and every queue entry is a rest or one of the 84 notes, of a finite length.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/music.h"
#include "support.h"

namespace {

void checkState(const platform::MusicState& state) {
  FUZZ_CHECK(state.tempo >= 32 && state.tempo <= 255);
  FUZZ_CHECK(state.octave >= 0 && state.octave <= 6);
  FUZZ_CHECK(state.length >= 1 && state.length <= 64);
  FUZZ_CHECK(state.articulation == platform::Articulation::Normal ||
             state.articulation == platform::Articulation::Legato ||
             state.articulation == platform::Articulation::Staccato);
}

bool isNoteFrequency(double frequencyHz) {
  for (int note = 1; note <= 84; ++note)
    if (frequencyHz == platform::noteFrequencyHz(note)) return true;
  return false;
}

// The longest entry: a whole note at the slowest tempo, its dots adding less
// than as much again.
constexpr double kLongestSeconds = 2.0 * 240.0 / 32.0;

void checkEntries(const std::vector<platform::SoundEntry>& entries, std::size_t from,
                  std::size_t musicBytes) {
  FUZZ_CHECK(entries.size() >= from);
  // A character makes at most one note and its silent part.
  FUZZ_CHECK(entries.size() - from <= 2 * musicBytes);
  for (std::size_t i = from; i < entries.size(); ++i) {
    const platform::SoundEntry& entry = entries[i];
    FUZZ_CHECK(std::isfinite(entry.durationSeconds));
    FUZZ_CHECK(entry.durationSeconds >= 0.0 && entry.durationSeconds <= kLongestSeconds);
    FUZZ_CHECK(entry.frequencyHz == 0.0 ||
               (entry.frequencyHz >= 37.0 && entry.frequencyHz <= 20000.0));
    FUZZ_CHECK(entry.frequencyHz == 0.0 || isNoteFrequency(entry.frequencyHz));
  }
}

bool sameEntries(const std::vector<platform::SoundEntry>& a,
                 const std::vector<platform::SoundEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].frequencyHz != b[i].frequencyHz || a[i].durationSeconds != b[i].durationSeconds)
      return false;
  return true;
}

bool sameState(const platform::MusicState& a, const platform::MusicState& b) {
  return a.tempo == b.tempo && a.octave == b.octave && a.length == b.length &&
         a.articulation == b.articulation && a.background == b.background;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string music(reinterpret_cast<const char*>(data), size);

  // From the state at program start, after an entry that must stay untouched.
  const platform::SoundEntry earlier{440.0, 0.25};
  platform::MusicState state;
  std::vector<platform::SoundEntry> entries{earlier};
  const bool accepted = platform::parseMusic(music, state, entries);
  FUZZ_CHECK(entries[0].frequencyHz == earlier.frequencyHz &&
             entries[0].durationSeconds == earlier.durationSeconds);
  checkState(state);
  checkEntries(entries, 1, size);

  // The state goes on to the next string: the same string again from there.
  platform::MusicState continued = state;
  std::vector<platform::SoundEntry> more;
  platform::parseMusic(music, continued, more);
  checkState(continued);
  checkEntries(more, 0, size);

  // Letters count in either case.
  std::string upper = music;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  platform::MusicState upperState;
  std::vector<platform::SoundEntry> upperEntries{earlier};
  FUZZ_CHECK(platform::parseMusic(upper, upperState, upperEntries) == accepted);
  FUZZ_CHECK(sameState(upperState, state));
  FUZZ_CHECK(sameEntries(upperEntries, entries));
  return 0;
}
