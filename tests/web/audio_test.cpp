// The page's speaker: the note queue on the page's clock, its tones placed on
// the audio context's sample clock (platform/web/web_audio.h).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/speaker.h"
#include "platform/web/web_audio.h"

namespace platform::web {
namespace {

struct Tone {
  double frequencyHz;
  std::int64_t first, end;
};

// An audio context whose sample clock runs with the page's clock (from
// `offsetSamples`), or stands still while it is suspended.
class FakeOutput final : public AudioOutput {
 public:
  explicit FakeOutput(const double& clock) : clock_(clock) {}
  bool running() override { return running_; }
  double sampleRate() override { return 48000.0; }
  double renderedSamples() override {
    return suspended_ ? frozenAt_ : offsetSamples_ + clock_ * 48000.0;
  }
  void play(double frequencyHz, std::int64_t first, std::int64_t end) override {
    tones.push_back({frequencyHz, first, end});
  }
  void suspend() {
    frozenAt_ = renderedSamples();
    suspended_ = true;
  }

  std::vector<Tone> tones;
  bool running_ = true;
  double offsetSamples_ = 1000.0;

 private:
  const double& clock_;
  bool suspended_ = false;
  double frozenAt_ = 0.0;
};

class WebSpeaker : public testing::Test {
 protected:
  double clock_ = 10.0;  // the page's clock, moved by the waits
  FakeOutput output_{clock_};
  std::unique_ptr<SoundSink> sink_ = makeWebAudioSink(
      output_, [this] { return clock_; },
      [this](double deadline) { clock_ = std::max(clock_, deadline); });
  Speaker speaker_{*sink_};
};

TEST_F(WebSpeaker, ATuneKeepsEveryNoteToTheSample) {
  // Background: three notes queued at once, the second after a rest.
  ASSERT_TRUE(speaker_.play("MB T120 L8 C P8 E G"));
  ASSERT_EQ(output_.tones.size(), 3u);
  const double eighth = 0.25 * 48000.0;  // at tempo 120
  // Normal articulation: 7/8 of the length sounds; the rest and the gaps keep their samples.
  const std::int64_t start = output_.tones[0].first;
  EXPECT_NEAR(static_cast<double>(output_.tones[0].end - start), eighth * 7 / 8, 1.0);
  EXPECT_NEAR(static_cast<double>(output_.tones[1].first - start), 2 * eighth, 1.0);
  EXPECT_NEAR(static_cast<double>(output_.tones[2].first - start), 3 * eighth, 1.0);
  // The first note lands a little ahead of what the context has produced.
  const double lead = static_cast<double>(start) - output_.renderedSamples();
  EXPECT_NEAR(lead, SampleSchedule::kTargetLeadSeconds * 48000.0, 1.0);
}

TEST_F(WebSpeaker, ForegroundTonesFollowEachOtherWithoutGaps) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(speaker_.tone(1000.0 + i, 0.5));  // each waited for
  ASSERT_EQ(output_.tones.size(), 4u);
  for (std::size_t i = 1; i < output_.tones.size(); ++i) {
    EXPECT_EQ(output_.tones[i].first, output_.tones[i - 1].end);
    EXPECT_NEAR(static_cast<double>(output_.tones[i].end - output_.tones[i].first),
                0.5 / 18.2 * 48000.0, 1.0);
  }
  EXPECT_NEAR(clock_, 10.0 + 4 * 0.5 / 18.2, 1e-9);  // the waits took exactly the tones' time
}

TEST_F(WebSpeaker, BeforeTheFirstGestureSilentButTimed) {
  output_.running_ = false;
  ASSERT_TRUE(speaker_.play("T120 L4 C D"));
  EXPECT_TRUE(output_.tones.empty());
  EXPECT_NEAR(clock_, 10.0 + 2 * 0.5, 1e-9);  // two quarter notes at tempo 120
  output_.running_ = true;  // the player's key: the next note sounds, in time
  const double rendered = output_.renderedSamples();
  ASSERT_TRUE(speaker_.tone(440.0, 1.0));
  ASSERT_EQ(output_.tones.size(), 1u);
  EXPECT_NEAR(static_cast<double>(output_.tones[0].first) - rendered,
              SampleSchedule::kTargetLeadSeconds * 48000.0, 1.0);
}

TEST_F(WebSpeaker, AfterASuspendedContextTheNextToneIsPlacedAheadOfItsClockAgain) {
  ASSERT_TRUE(speaker_.tone(440.0, 1.0));
  output_.suspend();
  clock_ += 30.0;  // the context stood still for half a minute
  ASSERT_TRUE(speaker_.play("MB T120 L8 C D"));
  ASSERT_EQ(output_.tones.size(), 3u);
  EXPECT_NEAR(static_cast<double>(output_.tones[1].first) - output_.renderedSamples(),
              SampleSchedule::kTargetLeadSeconds * 48000.0, 1.0);
  EXPECT_NEAR(static_cast<double>(output_.tones[2].first - output_.tones[1].first),
              0.25 * 48000.0, 1.0);
}

TEST_F(WebSpeaker, ANoteAfterRestsStillToComeKeepsTheirLength) {
  // An idle context; a rest and a note queued together in the background.
  ASSERT_TRUE(speaker_.play("MB T120 P4 L4 C"));
  ASSERT_EQ(output_.tones.size(), 1u);
  EXPECT_NEAR(static_cast<double>(output_.tones[0].first) - output_.renderedSamples(),
              (SampleSchedule::kTargetLeadSeconds + 0.5) * 48000.0, 1.0);
}

}  // namespace
}  // namespace platform::web
