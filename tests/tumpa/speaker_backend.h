// A machine for the tumpa tests: a virtual clock, no keys (a wait for one
// throws NoKeys), and a speaker that calls back at every queued entry, so a
// test sees the screen at each step of a count or a tune.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include "platform/backend.h"
#include "platform/sound_sink.h"

namespace tumpa::fakes {

class CallbackSink : public platform::SoundSink {
 public:
  std::function<void(const platform::SoundEntry&)> onEntry = [](const platform::SoundEntry&) {};
  void enqueue(const platform::SoundEntry& entry) override { onEntry(entry); }
  std::size_t pending() override { return 0; }
  void waitUntilPendingBelow(std::size_t) override {}
};

struct NoKeys {};

class SpeakerBackend : public platform::Backend {
 public:
  CallbackSink sink;
  void attach(platform::Screen&, platform::KeyboardState&) override {}
  double now() override { return seconds_; }
  platform::WallTime wallTime() override { return {}; }
  void sleepUntil(double deadline) override { seconds_ = std::max(seconds_, deadline); }
  void waitForKey() override { throw NoKeys{}; }
  void pollFrame() override {}
  void peek() override {}
  platform::SoundSink& sound() override { return sink; }

 private:
  double seconds_ = 0.0;
};

}  // namespace tumpa::fakes
