#include "platform/web/web_audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::web {

namespace {

// A wait wakes on a browser timer, which may be a few milliseconds late
// (timers nested in timers are held to at least 4 ms): an entry queued this
// soon after the queue ran dry follows the last one directly, so a count
// keeps its pace as on the original machine.
constexpr double kFollowOnSeconds = 0.012;

class WebAudioSink final : public SoundSink {
 public:
  WebAudioSink(AudioOutput& output, std::function<double()> now,
               std::function<void(double)> sleepUntil)
      : schedule_(output, now), clock_(std::move(now), std::move(sleepUntil)) {
    clock_.setFollowOnSeconds(kFollowOnSeconds);
    clock_.setListener([this](const LoggedSound& entry) { schedule_.place(entry); });
  }
  void enqueue(const SoundEntry& entry) override { clock_.enqueue(entry); }
  std::size_t pending() override { return clock_.pending(); }
  void waitUntilPendingBelow(std::size_t count) override { clock_.waitUntilPendingBelow(count); }

 private:
  SampleSchedule schedule_;
  VirtualSoundSink clock_;
};

}  // namespace

SampleSchedule::SampleSchedule(AudioOutput& output, std::function<double()> now)
    : output_(output), now_(std::move(now)) {}

std::int64_t SampleSchedule::samplePosition(double seconds, double rate) const {
  const double position = anchorSample_ + (seconds - anchorSeconds_) * rate;
  return std::llround(std::clamp(position, -1e18, 1e18));  // absurd lengths stay in range
}

void SampleSchedule::place(const LoggedSound& entry) {
  if (!(entry.frequencyHz > 0.0) || !(entry.durationSeconds > 0.0)) return;
  if (!output_.running()) {
    anchored_ = false;  // silent until the player's first gesture; the time is kept
    return;
  }
  const double rate = output_.sampleRate();
  const double now = now_();
  // Entries queued ahead of the clock follow the last one; once the queue
  // has caught up with the clock (even when the next entry follows on at
  // once), the context's clock is looked at again.
  if (!anchored_ || lastEndSeconds_ <= now) {
    const double rendered = output_.renderedSamples();
    // An entry that starts after rests still to come is tied at now, so the
    // rests keep their length before it.
    const double at = std::min(entry.startSeconds, now);
    const double lead = anchorSample_ + (at - anchorSeconds_) * rate - rendered;
    if (!anchored_ || lead < kLowestLeadSeconds * rate || lead > kHighestLeadSeconds * rate) {
      anchored_ = true;
      anchorSeconds_ = at;
      anchorSample_ = std::max(rendered + kTargetLeadSeconds * rate,
                               static_cast<double>(lastEndSample_));
    }
  }
  const std::int64_t first = std::max(samplePosition(entry.startSeconds, rate), lastEndSample_);
  lastEndSample_ =
      std::max(samplePosition(entry.startSeconds + entry.durationSeconds, rate), first);
  lastEndSeconds_ = entry.startSeconds + entry.durationSeconds;
  output_.play(entry.frequencyHz, first, lastEndSample_);
}

std::unique_ptr<SoundSink> makeWebAudioSink(AudioOutput& output, std::function<double()> now,
                                            std::function<void(double)> sleepUntil) {
  return std::make_unique<WebAudioSink>(output, std::move(now), std::move(sleepUntil));
}

}  // namespace platform::web
