// The counting tune: tick and pause texts, and how long the pause holds.
#include "shell/counting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/machine.h"
#include "platform/music.h"
#include "tests/support/listening_backend.h"

namespace {

// A click on a higher note and a tempo written straight before its rest.
constexpr shell::CountingStyle kClickCounting{"mfmst250o5l64 c", 200, 10, true, "p64", 90};
// The dice games' counts: the dice shell's, a fixed tempo with rests from 100 /
// amount, and a duel's two sides.
constexpr shell::CountingStyle kDiceShell{"mfmst250o4l64 f", 200, 10, true, " p64", 90};
constexpr shell::CountingStyle kTargetSum{"mfmst250o4l64 f", 200, 0, false, " p64", 100};
constexpr shell::CountingStyle kDuelPlayer{"mfmst250o4l64 f", 200, 0, false, " p64", 90};
constexpr shell::CountingStyle kDuelComputer{"mfmst250o4l64 c", 210, 0, false, " p64", 90};

std::string rests(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "p64";
  return text;
}

struct TuneCase {
  const shell::CountingStyle* style;
  std::int64_t amount;
  int countSpeed;
  std::string tick;
  std::string pause;
  int tempo;
  int sixtyFourths;  // how many sixty-fourth rests the pause holds
};

class CountingTune : public testing::TestWithParam<TuneCase> {};

TEST_P(CountingTune, TextsAndPauseLength) {
  const TuneCase& c = GetParam();
  const shell::CountingTune tune = shell::buildCountingTune(*c.style, c.amount, c.countSpeed);
  EXPECT_EQ(tune.tick, c.tick);
  EXPECT_EQ(tune.pause, c.pause);

  platform::MusicState state;
  std::vector<platform::SoundEntry> entries;
  ASSERT_TRUE(platform::parseMusic(tune.pause, state, entries));
  EXPECT_TRUE(state.articulation == platform::Articulation::Staccato && !state.background);
  EXPECT_EQ(state.tempo, c.tempo);
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(c.sixtyFourths));
  double seconds = 0.0;
  for (const platform::SoundEntry& entry : entries) {
    EXPECT_EQ(entry.frequencyHz, 0.0);
    seconds += entry.durationSeconds;
  }
  EXPECT_NEAR(seconds, c.sixtyFourths * 240.0 / c.tempo / 64.0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountingTune,
    testing::Values(
        // 90 / 12 = 7.5 rounds to 8, less the speed 2: six extra rests.
        TuneCase{&kDiceShell, 12, 2, "mfmst250o4l64 f", "mfmst 220 p64" + rests(6), 220, 7},
        // 88 extra rests are limited to 75.
        TuneCase{&kDiceShell, 1, 2, "mfmst250o4l64 f", "mfmst 220 p64" + rests(75), 220, 76},
        TuneCase{&kDiceShell, 90, 2, "mfmst250o4l64 f", "mfmst 220 p64", 220, 1},
        TuneCase{&kDiceShell, 500, 5, "mfmst250o4l64 f", "mfmst 250 p64", 250, 1},
        // Halves go to the even neighbour: 2.5 -> 2, 1.5 -> 2, 4.5 -> 4.
        TuneCase{&kDiceShell, 36, 1, "mfmst250o4l64 f", "mfmst 210 p64" + rests(1), 210, 2},
        TuneCase{&kDiceShell, 60, 1, "mfmst250o4l64 f", "mfmst 210 p64" + rests(1), 210, 2},
        TuneCase{&kDiceShell, 20, 1, "mfmst250o4l64 f", "mfmst 210 p64" + rests(3), 210, 4},
        TuneCase{&kClickCounting, 12, 2, "mfmst250o5l64 c", "mfmst 220p64" + rests(6), 220, 7},
        TuneCase{&kClickCounting, 3, 4, "mfmst250o5l64 c", "mfmst 240p64" + rests(26), 240, 27},
        TuneCase{&kTargetSum, 1, 3, "mfmst250o4l64 f", "mfmst200 p64" + rests(75), 200, 76},
        TuneCase{&kTargetSum, 30, 3, "mfmst250o4l64 f", "mfmst200 p64", 200, 1},
        TuneCase{&kTargetSum, 200, 3, "mfmst250o4l64 f", "mfmst200 p64", 200, 1},
        TuneCase{&kDuelPlayer, 18, 0, "mfmst250o4l64 f", "mfmst200 p64" + rests(5), 200, 6},
        TuneCase{&kDuelComputer, 18, 5, "mfmst250o4l64 c", "mfmst210 p64", 210, 1},
        // An amount of nothing is never counted; it would get the slowest pause.
        TuneCase{&kDiceShell, 0, 2, "mfmst250o4l64 f", "mfmst 220 p64" + rests(75), 220, 76}));

TEST(CountingTune, TickIsOneShortStaccatoNoteInTheForeground) {
  for (const shell::CountingStyle* style : {&kDiceShell, &kClickCounting}) {
    platform::MusicState state;
    state.background = true;
    std::vector<platform::SoundEntry> entries;
    ASSERT_TRUE(platform::parseMusic(shell::buildCountingTune(*style, 5, 2).tick, state, entries));
    EXPECT_FALSE(state.background);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_GT(entries[0].frequencyHz, 0.0);
    EXPECT_DOUBLE_EQ(entries[0].durationSeconds, 240.0 / 250 / 64 / 2);
  }
}

TEST(CountStep, TickWithSoundsOnThenAlwaysThePause) {
  for (const bool sounds : {true, false}) {
    support::ListeningBackend backend;
    platform::Machine machine(backend);
    shell::Settings settings;
    settings.sounds = sounds;
    const shell::CountStep step(machine, kDiceShell, 12, settings);
    // Switching sounds off after the count has started changes nothing.
    settings.sounds = !sounds;
    step();
    step();
    EXPECT_EQ(backend.notes(), sounds ? 2 : 0);
    // The tick's staccato rest and the pause's seven sixty-fourths, each step.
    EXPECT_EQ(backend.rests(), 2 * ((sounds ? 1 : 0) + 7));
  }
}

TEST(CountStep, TickAndPauseAlsoApart) {
  for (const bool sounds : {true, false}) {
    support::ListeningBackend backend;
    platform::Machine machine(backend);
    shell::Settings settings;
    settings.sounds = sounds;
    const shell::CountStep step(machine, kDiceShell, 12, settings);
    step.tick();
    EXPECT_EQ(backend.notes(), sounds ? 1 : 0);
    EXPECT_EQ(backend.rests(), sounds ? 1 : 0);
    step.pause();
    EXPECT_EQ(backend.notes(), sounds ? 1 : 0);
    EXPECT_EQ(backend.rests(), (sounds ? 1 : 0) + 7);
  }
}

}  // namespace
