// The note queue played on a clock: each entry starts when the one before it
// ends, or now when the queue has run dry.
#include "platform/virtual_sound.h"

#include <algorithm>
#include <utility>

namespace platform {

VirtualSoundSink::VirtualSoundSink(std::function<double()> now,
                                   std::function<void(double)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void VirtualSoundSink::dropFinished(double now) {
  while (!endTimes_.empty() && endTimes_.front() <= now) endTimes_.pop_front();
}

void VirtualSoundSink::enqueue(const SoundEntry& entry) {
  const double now = now_();
  dropFinished(now);
  double start = now;
  if (!endTimes_.empty()) {
    start = std::max(now, queueEnd_);
  } else if (queueEnd_ <= now && now - queueEnd_ <= followOnSeconds_) {
    start = queueEnd_;  // the program was only returning from its wait
  }
  const double duration = std::max(entry.durationSeconds, 0.0);
  queueEnd_ = start + duration;
  endTimes_.push_back(queueEnd_);
  const LoggedSound logged{start, duration, entry.frequencyHz};
  if (log_ != nullptr) log_->push_back(logged);
  if (listener_) listener_(logged);
}

std::size_t VirtualSoundSink::pending() {
  dropFinished(now_());
  return endTimes_.size();
}

void VirtualSoundSink::waitUntilPendingBelow(std::size_t count) {
  if (count == 0) count = 1;  // waiting for fewer than none would never end
  for (;;) {
    const double now = now_();
    dropFinished(now);
    if (endTimes_.size() < count) return;
    // Room is made when the entry that leaves count - 1 behind it has ended.
    const double deadline = endTimes_[endTimes_.size() - count];
    sleepUntil_(deadline);
    // A clock that does not move would wait forever: take the deadline as passed.
    if (now_() <= now) dropFinished(deadline);
  }
}

}  // namespace platform
