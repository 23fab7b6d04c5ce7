// A machine that only listens: no clock, no keys (a wait for one ends the
// run as a closed window would), and every entry the speaker is given kept
// in order, notes and rests alike.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/backend.h"
#include "platform/sound_sink.h"

namespace support {

class ListeningBackend : public platform::Backend, public platform::SoundSink {
 public:
  void attach(platform::Screen&, platform::KeyboardState&) override {}
  double now() override { return 0; }
  platform::WallTime wallTime() override { return {}; }
  void sleepUntil(double) override {}
  void waitForKey() override { throw platform::QuitRequested{}; }
  void pollFrame() override {}
  void peek() override {}
  platform::SoundSink& sound() override { return *this; }
  void enqueue(const platform::SoundEntry& entry) override { heard.push_back(entry); }
  std::size_t pending() override { return 0; }
  void waitUntilPendingBelow(std::size_t) override {}

  // The notes (entries with a frequency) or the rests heard so far.
  int notes() const { return count(true); }
  int rests() const { return count(false); }

  std::vector<platform::SoundEntry> heard;

 private:
  int count(bool sounding) const {
    int n = 0;
    for (const platform::SoundEntry& entry : heard) n += (entry.frequencyHz > 0) == sounding;
    return n;
  }
};

}  // namespace support
