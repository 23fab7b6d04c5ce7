// Where the speaker's queued notes, rests and tones go to be played.
#pragma once

#include <cstddef>

namespace platform {

// One entry of the note queue; a frequency of 0 is a rest.
struct SoundEntry {
  double frequencyHz = 0.0;
  double durationSeconds = 0.0;
};

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // Queues one entry; the speaker has made sure there is room.
  virtual void enqueue(const SoundEntry& entry) = 0;
  // Entries queued and not yet finished, the sounding one included.
  virtual std::size_t pending() = 0;
  // Waits, keeping the window alive and costing no CPU, until fewer than
  // `count` entries are pending (0 would never end: use 1 to wait for silence).
  virtual void waitUntilPendingBelow(std::size_t count) = 0;
};

}  // namespace platform
