// A speaker that plays its queue on a clock instead of a sound card: the
// replay machine's virtual speaker, and the silent speaker of a machine
// without an audio device. Every entry starts when the one before it ends (or
// now, when the queue is idle), so waits take exactly their length.
#pragma once

#include <deque>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "platform/sound_sink.h"

namespace platform {

struct LoggedSound {
  double startSeconds = 0.0;  // on the clock given to the sink
  double durationSeconds = 0.0;
  double frequencyHz = 0.0;  // 0 for a rest
};

class VirtualSoundSink : public SoundSink {
 public:
  // `now` reads the clock; `sleepUntil` waits on it (keeping the window alive).
  VirtualSoundSink(std::function<double()> now, std::function<void(double)> sleepUntil);

  void enqueue(const SoundEntry& entry) override;
  std::size_t pending() override;
  void waitUntilPendingBelow(std::size_t count) override;

  // Every entry played, in order, when a log is wanted (the replay's --sound).
  void setLog(std::vector<LoggedSound>* log) { log_ = log; }
  // Or each entry handed to a listener as it is queued (the log is then not needed).
  void setListener(std::function<void(const LoggedSound&)> listener) {
    listener_ = std::move(listener);
  }

  // An entry queued no later than this after the queue ran dry starts where
  // the last one ended. The replay machine keeps 0: its waits end exactly on
  // their deadline. A machine that sleeps on a real clock without a sound card
  // wants a few milliseconds, so that a wait waking late does not lengthen
  // every step of a count by its lateness.
  void setFollowOnSeconds(double seconds) { followOnSeconds_ = seconds; }

 private:
  void dropFinished(double now);

  std::function<double()> now_;
  std::function<void(double)> sleepUntil_;
  std::deque<double> endTimes_;                                 // end time of each unfinished entry
  double queueEnd_ = -std::numeric_limits<double>::infinity();  // nothing played yet
  double followOnSeconds_ = 0.0;
  std::vector<LoggedSound>* log_ = nullptr;
  std::function<void(const LoggedSound&)> listener_;
};

}  // namespace platform
