// The music-string player: turns a string of the music macro language into
// note-queue entries, keeping the player state from one string to the next.
#include "platform/music.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr double kPitClockHz = 1193182.0;
// The timer divisors of octave 0, C to B; each octave up halves them.
constexpr int kOctaveZeroDivisors[12] = {18078, 17016, 16070, 15225, 14463, 13559,
                                         12761, 12052, 11418, 10847, 10220, 9642};
constexpr int kMaxOctave = 6;
constexpr int kNoteCount = 84;

// Semitone within the octave of the note letters A to G.
constexpr int kLetterSemitones[7] = {9, 11, 0, 2, 4, 5, 7};

char lowered(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  char next() { return lowered(text_[pos_++]); }
  bool take(char wanted) {
    if (!atEnd() && lowered(text_[pos_]) == wanted) {
      ++pos_;
      return true;
    }
    return false;
  }

  // The number after a command; blanks may stand between them. None when no
  // digit follows (the blanks are then skipped all the same, which is harmless).
  std::optional<long> number() {
    while (!atEnd() && text_[pos_] == ' ') ++pos_;
    if (atEnd() || !isDigit(text_[pos_])) return std::nullopt;
    long value = 0;
    while (!atEnd() && isDigit(text_[pos_])) {
      // Saturate: any value this large is out of range for every command.
      value = std::min(value * 10 + (text_[pos_] - '0'), 1000000L);
      ++pos_;
    }
    return value;
  }

  int dots() {
    int count = 0;
    while (take('.')) ++count;
    return count;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// A note of length 1/length of a whole note, with its dots: each dot adds
// half of what the part before it added.
double lengthSeconds(const MusicState& state, long length, int dotCount) {
  double part = 240.0 / state.tempo / static_cast<double>(length);
  double total = part;
  for (int i = 0; i < dotCount; ++i) {
    part /= 2.0;
    total += part;
  }
  return total;
}

void addRest(double seconds, std::vector<SoundEntry>& entries) {
  entries.push_back(SoundEntry{0.0, seconds});
}

// The articulation splits a note into its sounding part and a silent rest of
// its own in the queue.
void addNote(double frequencyHz, double seconds, const MusicState& state,
             std::vector<SoundEntry>& entries) {
  switch (state.articulation) {
    case Articulation::Legato:
      entries.push_back(SoundEntry{frequencyHz, seconds});
      break;
    case Articulation::Normal:
      entries.push_back(SoundEntry{frequencyHz, seconds * 7.0 / 8.0});
      addRest(seconds / 8.0, entries);
      break;
    case Articulation::Staccato:
      entries.push_back(SoundEntry{frequencyHz, seconds / 2.0});
      addRest(seconds / 2.0, entries);
      break;
  }
}

bool inRange(const std::optional<long>& value, long low, long high) {
  return value && *value >= low && *value <= high;
}

}  // namespace

double noteFrequencyHz(int noteNumber) {
  if (noteNumber < 1 || noteNumber > kNoteCount) return 0.0;
  const int octave = (noteNumber - 1) / 12;
  const int semitone = (noteNumber - 1) % 12;
  // The divisor is shifted as a whole number, as the timer is programmed.
  return kPitClockHz / static_cast<double>(kOctaveZeroDivisors[semitone] >> octave);
}

bool parseMusic(std::string_view music, MusicState& state, std::vector<SoundEntry>& entries) {
  Reader reader(music);
  while (!reader.atEnd()) {
    const char command = reader.next();
    switch (command) {
      case ' ':
      case ',':
      case ';':
        break;
      case 'a':
      case 'b':
      case 'c':
      case 'd':
      case 'e':
      case 'f':
      case 'g': {
        int semitone = kLetterSemitones[command - 'a'];
        if (reader.take('#') || reader.take('+')) {
          // No sharp of E or B, no flat of C or F. "+" is a sharp just as "#"
          // is, so E+ and B+ are the same error as E# and B#; no tune of the
          // games writes either.
          if (command == 'e' || command == 'b') return false;
          ++semitone;
        } else if (reader.take('-')) {
          if (command == 'c' || command == 'f') return false;
          --semitone;
        }
        long length = state.length;
        if (const std::optional<long> given = reader.number()) {
          if (!inRange(given, 1, 64)) return false;
          length = *given;
        }
        const int dotCount = reader.dots();
        addNote(noteFrequencyHz(state.octave * 12 + semitone + 1),
                lengthSeconds(state, length, dotCount), state, entries);
        break;
      }
      case 'n': {
        const std::optional<long> note = reader.number();
        if (!inRange(note, 0, kNoteCount)) return false;
        const int dotCount = reader.dots();
        const double seconds = lengthSeconds(state, state.length, dotCount);
        if (*note == 0) {
          addRest(seconds, entries);
        } else {
          addNote(noteFrequencyHz(static_cast<int>(*note)), seconds, state, entries);
        }
        break;
      }
      case 'p': {
        long length = state.length;
        if (const std::optional<long> given = reader.number()) {
          if (!inRange(given, 1, 64)) return false;
          length = *given;
        }
        const int dotCount = reader.dots();
        addRest(lengthSeconds(state, length, dotCount), entries);
        break;
      }
      case 'o': {
        const std::optional<long> octave = reader.number();
        if (!inRange(octave, 0, kMaxOctave)) return false;
        state.octave = static_cast<int>(*octave);
        break;
      }
      case '>':
        state.octave = std::min(state.octave + 1, kMaxOctave);
        break;
      case '<':
        state.octave = std::max(state.octave - 1, 0);
        break;
      case 'l': {
        const std::optional<long> length = reader.number();
        if (!inRange(length, 1, 64)) return false;
        state.length = static_cast<int>(*length);
        break;
      }
      case 't': {
        const std::optional<long> tempo = reader.number();
        if (!inRange(tempo, 32, 255)) return false;
        state.tempo = static_cast<int>(*tempo);
        break;
      }
      case 'm': {
        if (reader.atEnd()) return false;
        switch (reader.next()) {
          case 'n':
            state.articulation = Articulation::Normal;
            break;
          case 'l':
            state.articulation = Articulation::Legato;
            break;
          case 's':
            state.articulation = Articulation::Staccato;
            break;
          case 'f':
            state.background = false;
            break;
          case 'b':
            state.background = true;
            break;
          default:
            return false;
        }
        break;
      }
      default:
        return false;
    }
  }
  return true;
}

}  // namespace platform
