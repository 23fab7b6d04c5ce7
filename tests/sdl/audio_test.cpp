// The speaker on a real SDL audio device, captured by SDL's disk driver: the
// pitch and the sounding and silent lengths of what was played.
#include "platform/sdl/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/speaker.h"

namespace {

struct Segment {
  std::size_t first = 0;  // first and last loud sample
  std::size_t last = 0;
};

// Runs of loud samples; the short dips at the edges of the square wave do
// not end a run.
std::vector<Segment> soundingSegments(const std::vector<float>& samples, int sampleRate) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  const float threshold = 0.4f * peak;
  const std::size_t longestDip = static_cast<std::size_t>(sampleRate / 2000);  // 0.5 ms
  std::vector<Segment> segments;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) < threshold) continue;
    if (!segments.empty() && i - segments.back().last <= longestDip) {
      segments.back().last = i;
    } else {
      segments.push_back(Segment{i, i});
    }
  }
  return segments;
}

// From the first to the last rising zero crossing inside the segment.
double measuredFrequencyHz(const std::vector<float>& samples, const Segment& segment,
                           int sampleRate) {
  double firstCrossing = -1.0, lastCrossing = -1.0;
  int crossings = 0;
  for (std::size_t i = segment.first + 1; i <= segment.last; ++i) {
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) {
      const double at = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
      if (crossings == 0) firstCrossing = at;
      lastCrossing = at;
      ++crossings;
    }
  }
  if (crossings < 2) return 0.0;
  return (crossings - 1) * sampleRate / (lastCrossing - firstCrossing);
}

double seconds(std::size_t samples, int sampleRate) {
  return static_cast<double>(samples) / sampleRate;
}

TEST(SdlAudio, DiskCaptureHasTheTimerPitchesAndExactLengths) {
  const std::string path =
      testing::TempDir() + "varkon-speaker-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  // The driver sleeps this long per 512-sample buffer: a little slower than
  // real time, as a sound card never runs ahead of the clock by much.
  setenv("SDL_DISKAUDIODELAY", "11", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();

  int idleWaits = 0;
  std::unique_ptr<platform::SdlAudioSink> sink =
      platform::openSdlAudio([&idleWaits](double maxSeconds) {
        ++idleWaits;
        ASSERT_GT(maxSeconds, 0.0);
        SDL_Delay(static_cast<Uint32>(std::ceil(maxSeconds * 1000.0)));
      });
  ASSERT_NE(sink, nullptr) << SDL_GetError();
  const int rate = sink->sampleRate();
  const int channels = sink->channels();
  {
    platform::Speaker speaker(*sink);
    // Queued back to back in the background, then waited for in the foreground.
    EXPECT_TRUE(speaker.play("mbt120o2l8a mlo3c p8"));
    EXPECT_GT(sink->pending(), 0u);
    EXPECT_TRUE(speaker.tone(1000.0, 4.55));  // a quarter of a second
    EXPECT_TRUE(speaker.play("mfp8"));
    EXPECT_EQ(sink->pending(), 0u);
    // A counting step: tick, pause, tick, each waited for in the foreground;
    // the next one follows the last without a gap of its own.
    EXPECT_TRUE(speaker.play("mfmst250o4l64 f"));
    EXPECT_TRUE(speaker.play("mfmst220 p64p64"));
    EXPECT_TRUE(speaker.play("mfmst250o4l64 f"));
    EXPECT_EQ(sink->pending(), 0u);
  }
  EXPECT_GT(idleWaits, 0);
  // What is heard lags the queue's clock a little: let the callback catch up.
  const std::int64_t heardBy = sink->renderedSamples() + rate / 4;
  for (int i = 0; i < 300 && sink->renderedSamples() < heardBy; ++i) SDL_Delay(10);
  sink.reset();
  SDL_Quit();

  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path;
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  std::vector<float> samples(bytes.size() / sizeof(float) / channels);
  for (std::size_t i = 0; i < samples.size(); ++i)
    std::memcpy(&samples[i], bytes.data() + i * channels * sizeof(float), sizeof(float));

  struct Expected {
    double frequencyHz;
    double soundingSeconds;
    double silenceAfterSeconds;
  };
  const std::vector<Expected> expected = {
      {1193182.0 / (10847 >> 2), 0.25 * 7 / 8, 0.25 / 8},  // normal: 7/8 sounds
      {1193182.0 / (18078 >> 3), 0.25, 0.25},              // legato, then the rest
      {1193182.0 / 1193, 0.25, 0.25},                      // the timer's nearest to 1000 Hz
      {1193182.0 / (13559 >> 4), 240.0 / 250 / 64 / 2, 240.0 / 250 / 64 / 2 + 2 * 240.0 / 220 / 64},
      {1193182.0 / (13559 >> 4), 240.0 / 250 / 64 / 2, -1.0},
  };
  const std::vector<Segment> segments = soundingSegments(samples, rate);
  ASSERT_EQ(segments.size(), expected.size());
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const Segment& s = segments[i];
    EXPECT_NEAR(measuredFrequencyHz(samples, s, rate), expected[i].frequencyHz,
                expected[i].frequencyHz * 0.01)
        << "segment " << i;
    EXPECT_NEAR(seconds(s.last - s.first + 1, rate), expected[i].soundingSeconds, 0.002)
        << "segment " << i;
    if (expected[i].silenceAfterSeconds >= 0.0) {
      EXPECT_NEAR(seconds(segments[i + 1].first - s.last - 1, rate),
                  expected[i].silenceAfterSeconds, 0.002)
          << "after segment " << i;
    }
  }
}

// The disk driver's pause per 512-sample buffer: near real time, and a device
// that runs well behind the clock. The waits sleep as the program's would;
// how late each sleep woke is measured, so a loaded machine gives a count
// the time it really lost, and no more.
class SdlCounting : public testing::TestWithParam<const char*> {};

double secondsNow() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency();
}

TEST_P(SdlCounting, ForegroundWaitsTakeTheirExactTimeWithoutAddingUp) {
  const std::string path =
      testing::TempDir() + "varkon-counting-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", GetParam(), 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  double latestWake = 0.0;  // the longest a sleep overslept, s
  std::unique_ptr<platform::SdlAudioSink> sink =
      platform::openSdlAudio([&latestWake](double seconds) {
        const double asleep = secondsNow();
        SDL_Delay(static_cast<Uint32>(std::ceil(seconds * 1000.0)));
        latestWake = std::max(latestWake, secondsNow() - asleep - seconds);
      });
  ASSERT_NE(sink, nullptr) << SDL_GetError();
  platform::Speaker speaker(*sink);
  // Twenty counting steps: a tick of 1/64 at T250 and a pause of 1/64 at T220.
  const double stepSeconds = 240.0 / 250 / 64 + 240.0 / 220 / 64;
  const double start = secondsNow();
  for (int step = 0; step < 20; ++step) {
    speaker.play("mfmst250o4l64 f");
    speaker.play("mfmst 220 p64");
  }
  const double elapsed = secondsNow() - start;
  EXPECT_GE(elapsed, 20 * stepSeconds);
  // Not rounded to buffers, not added up: at most one late wake beyond the
  // count's own length.
  EXPECT_LE(elapsed, 20 * stepSeconds + 0.008 + latestWake) << "latest wake " << latestWake;
  sink.reset();
  SDL_Quit();
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(DiskDelays, SdlCounting, testing::Values("11", "15"));

// Plays what `play` gives the speaker on the disk driver and returns the
// samples of the first channel.
std::vector<float> capture(const std::string& name,
                           const std::function<void(platform::Speaker&)>& play, int& rate) {
  const std::string path =
      testing::TempDir() + "varkon-" + name + "-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "11", 1);
  std::vector<float> samples;
  if (SDL_Init(SDL_INIT_AUDIO) != 0) {
    ADD_FAILURE() << SDL_GetError();
    return samples;
  }
  std::unique_ptr<platform::SdlAudioSink> sink = platform::openSdlAudio(nullptr);
  if (sink == nullptr) {
    ADD_FAILURE() << SDL_GetError();
    SDL_Quit();
    return samples;
  }
  rate = sink->sampleRate();
  const int channels = sink->channels();
  {
    platform::Speaker speaker(*sink);
    play(speaker);
  }
  const std::int64_t heardBy = sink->renderedSamples() + rate / 4;
  for (int i = 0; i < 300 && sink->renderedSamples() < heardBy; ++i) SDL_Delay(10);
  sink.reset();
  SDL_Quit();
  std::ifstream file(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  std::remove(path.c_str());
  samples.resize(bytes.size() / sizeof(float) / channels);
  for (std::size_t i = 0; i < samples.size(); ++i)
    std::memcpy(&samples[i], bytes.data() + i * channels * sizeof(float), sizeof(float));
  return samples;
}

TEST(SdlAudio, APitchChangesAtTheEndOfAPeriodAtAComfortableLevel) {
  int rate = 0;
  const std::vector<float> samples = capture(
      "pitch-change", [](platform::Speaker& speaker) { speaker.play("mlt120o3l8cg"); }, rate);
  const std::vector<Segment> segments = soundingSegments(samples, rate);
  ASSERT_EQ(segments.size(), 1u);  // legato: one sound
  // Every period from one rising crossing to the next is a whole period of C
  // or of G: the change of divisor neither cuts a period short nor stretches it.
  const double periodC = rate * (18078 >> 3) / 1193182.0;
  const double periodG = rate * (12052 >> 3) / 1193182.0;
  std::vector<double> crossings;
  for (std::size_t i = segments[0].first + 1; i <= segments[0].last; ++i)
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f)
      crossings.push_back(static_cast<double>(i - 1) +
                          samples[i - 1] / (samples[i - 1] - samples[i]));
  int cPeriods = 0, gPeriods = 0;
  for (std::size_t i = 1; i < crossings.size(); ++i) {
    const double period = crossings[i] - crossings[i - 1];
    const bool isC = std::fabs(period - periodC) < 0.02 * periodC;
    const bool isG = std::fabs(period - periodG) < 0.02 * periodG;
    EXPECT_TRUE(isC || isG) << "period " << i << " lasts " << period << " samples";
    if (isC) ++cPeriods;
    if (isG) ++gPeriods;
    EXPECT_FALSE(gPeriods > 0 && isC) << "C again after G at period " << i;
  }
  // A quarter of a second of each, less the parts of a period at either end;
  // C may run into G's time by up to one of its periods.
  EXPECT_NEAR(cPeriods, 0.25 * rate / periodC, 2.0);
  EXPECT_NEAR(gPeriods, 0.25 * rate / periodG, 3.0);
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  EXPECT_GT(peak, 0.1f);  // plainly heard
  EXPECT_LT(peak, 0.5f);  // with room to spare below full scale
}

float peakOf(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float sample : samples) peak = std::max(peak, std::fabs(sample));
  return peak;
}

// The player's volume scales the level; at 0 nothing is heard, and every
// foreground wait still takes its exact time.
TEST(SdlAudio, VolumeScalesTheLevelAndZeroKeepsEveryWait) {
  int rate = 0;
  const auto note = [](platform::Speaker& speaker) { speaker.play("mft120o3l8c"); };
  const std::vector<float> full = capture("volume-full", note, rate);
  platform::setSdlAudioVolume(50);
  const std::vector<float> half = capture("volume-half", note, rate);
  platform::setSdlAudioVolume(0);
  const double stepSeconds = 240.0 / 250 / 64 + 240.0 / 220 / 64;
  double elapsed = 0.0;
  const std::vector<float> silent = capture(
      "volume-zero",
      [&elapsed](platform::Speaker& speaker) {
        const Uint64 start = SDL_GetPerformanceCounter();
        for (int step = 0; step < 20; ++step) {
          speaker.play("mfmst250o4l64 f");
          speaker.play("mfmst 220 p64");
        }
        elapsed = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                  SDL_GetPerformanceFrequency();
      },
      rate);
  platform::setSdlAudioVolume(100);
  EXPECT_GT(peakOf(full), 0.1f);
  EXPECT_NEAR(peakOf(half), peakOf(full) / 2, peakOf(full) * 0.01);
  EXPECT_GT(silent.size(), static_cast<std::size_t>(rate / 2));  // the device ran
  EXPECT_EQ(peakOf(silent), 0.0f);
  EXPECT_GE(elapsed, 20 * stepSeconds);
  EXPECT_LE(elapsed, 20 * stepSeconds + 0.008);
}

TEST(SdlAudio, NoDeviceGivesNoSink) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  EXPECT_EQ(platform::openSdlAudio(nullptr), nullptr);
  EXPECT_EQ(platform::makeSdlAudioSink([] { return 0.0; }, [](double) {}), nullptr);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
