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

TEST(SdlAudioPark, AQuietSpeakerParksAndTheNextNoteStartsAtOnce) {
  const std::string path = testing::TempDir() + "varkon-park-" + std::to_string(getpid()) + ".raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "11", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  std::unique_ptr<platform::SdlAudioSink> sink = platform::openSdlAudio(nullptr);
  ASSERT_NE(sink, nullptr) << SDL_GetError();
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
  sink.reset();
  SDL_Quit();
  std::remove(path.c_str());
}

}  // namespace
