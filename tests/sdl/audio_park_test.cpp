// A silent speaker parks the audio callback, and the next note wakes it and
// starts in the very buffer it was holding.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/sdl/audio.h"
#include "platform/speaker.h"

namespace {

using Clock = std::chrono::steady_clock;

// The sound card is SDL's disk driver, a little slower than real time as a
// card never runs ahead of the clock by much; its file is removed at the end.
class SdlAudioPark : public testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "11", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    sink = platform::openSdlAudio(nullptr);
    ASSERT_NE(sink, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    sink.reset();
    SDL_Quit();
    std::remove(path_.c_str());
  }
  std::unique_ptr<platform::SdlAudioSink> sink;

 private:
  std::string path_ = testing::TempDir() + "varkon-park-" + std::to_string(getpid()) + ".raw";
};

TEST_F(SdlAudioPark, AQuietSpeakerParksAndTheNextNoteStartsAtOnce) {
  {
    platform::Speaker speaker(*sink);
    EXPECT_TRUE(speaker.tone(440, 1.82));  // 0.1 s, waited for
    // Half a second of settled silence, then the callback parks: the device
    // produces (nearly) nothing more while nothing is queued.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_GE(sink->parks(), 1u);
    const std::int64_t parkedAt = sink->renderedSamples();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // At most the one buffer of a park that timed out.
    EXPECT_LE(sink->renderedSamples() - parkedAt, 2 * 512);

    // The next note starts at the first sample of the buffer held, and that
    // buffer is handed over as soon as the note is queued.
    const std::int64_t held = sink->renderedSamples();
    const auto queued = Clock::now();
    EXPECT_TRUE(speaker.play("mb"));      // from now on the background: no wait
    EXPECT_TRUE(speaker.tone(523, 1.0));  // one entry
    EXPECT_LE(sink->lastFirstSample() - held, 512);
    while (sink->renderedSamples() <= sink->lastFirstSample() &&
           Clock::now() - queued < std::chrono::seconds(2))
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    const double handedMs =
        std::chrono::duration<double, std::milli>(Clock::now() - queued).count();
    EXPECT_GT(sink->renderedSamples(), sink->lastFirstSample());
    // Not the park's own time-out: woken by the note.
    EXPECT_LT(handedMs, 200.0);
    EXPECT_TRUE(speaker.play("mfp64"));
  }
}

// A loop paced by rests (a title screen's "mft60p64." each pass): the rests
// keep their time, and once they are away from any sound the callback parks
// as it does in silence; a note after them still starts at once.
TEST_F(SdlAudioPark, RestsAwayFromSoundKeepTheirTimeAndLetItPark) {
  {
    platform::Speaker speaker(*sink);
    EXPECT_TRUE(speaker.tone(440, 1.82));  // 0.1 s, waited for
    const auto loopStart = Clock::now();
    // The rests of the first half second after the tone are the tune's, then
    // comes the half second of settled silence before the callback parks.
    std::int64_t renderedWhenParked = -1;
    Clock::time_point parkedMark{};
    for (int pass = 0; pass < 24; ++pass) {
      EXPECT_TRUE(speaker.play("mft60p64."));  // 3/32 s
      if (pass == 15) {
        EXPECT_GE(sink->parks(), 1u);
        renderedWhenParked = sink->renderedSamples();
        parkedMark = Clock::now();
      }
    }
    const double loopSeconds = std::chrono::duration<double>(Clock::now() - loopStart).count();
    EXPECT_NEAR(loopSeconds, 24 * 3.0 / 32.0, 0.05);
    ASSERT_GT(std::chrono::duration<double>(Clock::now() - parkedMark).count(), 0.7);
    // Eight passes, three quarters of a second: at most the buffer of one
    // timed-out park.
    EXPECT_LE(sink->renderedSamples() - renderedWhenParked, 2 * 512);

    // A rest and a note queued at once in the background: the rest, away
    // from sound, is not played by the callback, and the note still comes
    // after it, half a second into the buffer held.
    const std::int64_t held = sink->renderedSamples();
    EXPECT_TRUE(speaker.play("mbt120p4"));
    EXPECT_TRUE(speaker.tone(523, 1.0));
    // (The rest began when it was queued, a moment before the note.)
    const std::int64_t halfASecond = sink->sampleRate() / 2;
    EXPECT_GE(sink->lastFirstSample() - held, halfASecond - sink->sampleRate() / 200);
    EXPECT_LE(sink->lastFirstSample() - held, halfASecond + 512);
    EXPECT_TRUE(speaker.play("mfp64"));
  }
}

}  // namespace
