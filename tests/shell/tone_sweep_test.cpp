// Tone sweeps, the setting each obeys, the sound of a dice pattern and the
// remark of a big payout.
#include "shell/tone_sweep.h"

#include <gtest/gtest.h>

#include <vector>

#include "glyph_reader.h"
#include "platform/backend.h"
#include "platform/random.h"
#include "shell/dice.h"
#include "shell/remark.h"
#include "tests/support/listening_backend.h"

namespace {

// The tones the machine heard, its rests left out.
std::vector<platform::SoundEntry> tonesOf(const support::ListeningBackend& backend) {
  // Entries keep the order in which they were heard, so callers can compare the result with an
  // expected sequence. An entry at 0 Hz counts as a rest and is dropped.
  std::vector<platform::SoundEntry> tones;
  for (const platform::SoundEntry& entry : backend.heard)
    if (entry.frequencyHz > 0) tones.push_back(entry);
  return tones;
}

// Runs the sweep on a new machine and backend each time, so nothing heard in one call carries over
// to the next. An empty result means the settings silenced the sweep.
std::vector<int> sweepOf(const shell::ToneSweep& sweep, const shell::Settings& settings = {}) {
  support::ListeningBackend backend;
  platform::Machine machine(backend);
  shell::playSweep(machine, settings, sweep);
  std::vector<int> heardHz;
  // Adding 0.5 before the cast rounds to the nearest hertz instead of cutting down. That works
  // because tonesOf leaves only positive frequencies.
  for (const platform::SoundEntry& tone : tonesOf(backend))
    heardHz.push_back(static_cast<int>(tone.frequencyHz + 0.5));
  return heardHz;
}

TEST(ToneSweep, UpAndDownWhileNotBeyondTheLast) {
  // The last value is played when a step lands on it exactly: 700 + 200 = 900 is still within the
  // limit.
  EXPECT_EQ(sweepOf({100, 900, 200, 1000.0}), (std::vector<int>{100, 300, 500, 700, 900}));
  // Here the steps miss the end: 3200 + 400 = 3600 is beyond 3500, so 3200 is the last tone and
  // 3500 itself is not heard.
  EXPECT_EQ(sweepOf({400, 3500, 400, 5000.0}),
            (std::vector<int>{400, 800, 1200, 1600, 2000, 2400, 2800, 3200}));
  // With a negative step the comparison turns round, and the sweep ends after 40 because 39 would
  // be below it.
  EXPECT_EQ(sweepOf({42, 40, -1, 400.0}), (std::vector<int>{42, 41, 40}));
  // 40 + 86 x 3 = 298, and the next step, 301, is beyond 300.
  EXPECT_EQ(sweepOf({40, 300, 3, 2000.0}).back(), 298);
}

TEST(ToneSweep, EachToneLastsItsFrequencyOverTheDivisorOrTheFixedTicks) {
  // Both sweeps start and end on the same frequency, which leaves one tone to measure. The first
  // lasts 1000 / 1000 = 1 tick, about 55 ms. The second has divisor 0, so its fixed 0.1 tick
  // applies, about 5.5 ms.
  for (const auto& [sweep, seconds] :
       {std::pair{shell::ToneSweep{1000, 1000, 1, 1000.0}, 1.0 / 18.2},
        std::pair{shell::ToneSweep{400, 400, 50, 0.0, 0.1}, 0.1 / 18.2}}) {
    support::ListeningBackend backend;
    platform::Machine machine(backend);
    shell::playSweep(machine, shell::Settings{}, sweep);
    const std::vector<platform::SoundEntry> tones = tonesOf(backend);
    // An assertion that ends the test here, because the next line indexes the first tone.
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].durationSeconds, seconds, 1e-3);
  }
}

TEST(ToneSweep, ObeysItsSetting) {
  shell::Settings quiet;
  quiet.sounds = false;
  shell::Settings noMusic;
  noMusic.music = false;
  // The three sweeps differ only in the setting they obey. From 50 to 60 by 10 gives two tones,
  // hence the expected size of 2 wherever the sweep is allowed to play.
  const shell::ToneSweep sounds{50, 60, 10, 1.0, 0.0, shell::Obeys::Sounds};
  const shell::ToneSweep music{50, 60, 10, 1.0, 0.0, shell::Obeys::Music};
  const shell::ToneSweep always{50, 60, 10, 1.0, 0.0, shell::Obeys::Nothing};
  EXPECT_TRUE(sweepOf(sounds, quiet).empty());
  EXPECT_EQ(sweepOf(sounds, noMusic).size(), 2u);
  EXPECT_TRUE(sweepOf(music, noMusic).empty());
  EXPECT_EQ(sweepOf(always, quiet).size(), 2u);
}

TEST(ToneSweep, OneToneIsASweepFromItsFrequencyToItself) {
  support::ListeningBackend backend;
  platform::Machine machine(backend);
  shell::playSweep(machine, shell::ToneSweep::tone(250, 0.25, shell::Obeys::Nothing));
  const std::vector<platform::SoundEntry> tones = tonesOf(backend);
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_DOUBLE_EQ(tones[0].frequencyHz, 250.0);
  EXPECT_NEAR(tones[0].durationSeconds, 0.25 / 18.2, 1e-3);
}

// Each pattern plays its own entry of the game's table, when its setting
// allows it; a throw without a pattern plays nothing.
TEST(PatternSound, EachPatternPlaysItsEntry) {
  // Each entry gives a different list of frequencies, so a pattern that played another's entry
  // would fail the comparison.
  const shell::PatternSounds sounds{
      .sixSixSix = {.from = 100, .to = 300, .step = 100, .divisor = 1000.0},
      .threeEqual = {.from = 90, .to = 70, .step = -10, .divisor = 1000.0},
      .sixSixAny = shell::ToneSweep::tone(500, 0.5, shell::Obeys::Sounds),
      .straight = shell::ToneSweep::tone(250, 0.25, shell::Obeys::Music),
      .anyAnySix = shell::ToneSweep::tone(70, 0.07, shell::Obeys::Sounds),
  };
  shell::Settings quiet;
  quiet.sounds = false;
  const struct {
    shell::DicePattern pattern;
    shell::Settings settings;
    std::vector<int> heardHz;
  } cases[] = {
      {shell::DicePattern::SixSixSix, {}, {100, 200, 300}},
      {shell::DicePattern::ThreeEqual, {}, {90, 80, 70}},
      {shell::DicePattern::SixSixAny, {}, {500}},
      {shell::DicePattern::Straight, {}, {250}},
      {shell::DicePattern::AnyAnySix, {}, {70}},
      {shell::DicePattern::None, {}, {}},
      {shell::DicePattern::SixSixAny, quiet, {}},
      {shell::DicePattern::Straight, quiet, {250}},  // it obeys the music setting
  };
  for (const auto& c : cases) {
    // The backend keeps adding to what it heard, so each case needs its own.
    support::ListeningBackend backend;
    platform::Machine machine(backend);
    shell::playPatternSound(machine, c.settings, sounds, c.pattern);
    std::vector<int> heardHz;
    for (const platform::SoundEntry& tone : tonesOf(backend))
      heardHz.push_back(static_cast<int>(tone.frequencyHz + 0.5));
    // The pattern's number and the sounds setting are printed because both are needed to tell the
    // table's rows apart.
    EXPECT_EQ(heardHz, c.heardHz) << static_cast<int>(c.pattern) << " sounds " << c.settings.sounds;
  }
}

TEST(Remark, CentringRulesAndTheCarriedColourStep) {
  constexpr std::string_view kTexts[] = {"OLET MESTARI-TRIPLAAJA", "MIKÄ PELURI"};
  shell::RemarkLook halfEven{
      kTexts, {0, 0, 5, 13, 11, 13, 5, 0, 0}, 17, 40, shell::Centring::HalfEven};
  shell::RemarkLook floor{kTexts, {0, 8, 5, 13, 15, 13, 1, 8, 0}, 17, 30, shell::Centring::Floor};
  EXPECT_EQ(shell::remarkColumn(halfEven, "ABC"), 38);    // 38.5 to the even 38
  EXPECT_EQ(shell::remarkColumn(halfEven, "ABCDE"), 38);  // 37.5 to the even 38
  // An even length has no half to round: 40 - 4 / 2 = 38.
  EXPECT_EQ(shell::remarkColumn(halfEven, "ABCD"), 38);
  EXPECT_EQ(shell::remarkColumn(floor, "ABCDE"), 28);  // 30 - INT(2.5)
  EXPECT_EQ(shell::remarkColumn(floor, "ABCD"), 28);
  int step = 0;
  std::vector<int> colours;
  // The step is advanced before the colour is read, so starting from 0 gives the first colour of
  // the list and not the second. Ten rounds go one past the nine colours.
  for (int i = 0; i < 10; ++i)
    colours.push_back(shell::remarkColour(floor, step = shell::nextRemarkStep(step)));
  EXPECT_EQ(colours, (std::vector<int>{0, 8, 5, 13, 15, 13, 1, 8, 0, 0}));

  // A remark is one of the texts, drawn with one random number.
  support::ListeningBackend backend;
  platform::Machine machine(backend);
  machine.seed(3);
  // A second generator with the machine's seed foretells the number pickRemark will draw. This
  // holds only while nothing else draws from the machine between the seeding and the pick.
  platform::Random random(3);
  const auto n = static_cast<std::size_t>(2 * random.next());
  const shell::Remark remark = shell::pickRemark(machine, floor);
  EXPECT_EQ(remark.text, kTexts[n]);
  EXPECT_EQ(remark.col, shell::remarkColumn(floor, kTexts[n]));
  // The same choice from a given random number: INT(count x the number).
  EXPECT_EQ(shell::remarkOfDraw(floor, 0.0).text, kTexts[0]);
  EXPECT_EQ(shell::remarkOfDraw(floor, 0.49).text, kTexts[0]);
  // 2 x 0.5 is exactly 1, the lowest draw that reaches the second text; 2 x 0.49 = 0.98 still cuts
  // down to 0.
  EXPECT_EQ(shell::remarkOfDraw(floor, 0.5).text, kTexts[1]);
  // 2 x 0.9999 = 1.9998 cuts down to 1, so a draw just below 1 stays inside the list.
  EXPECT_EQ(shell::remarkOfDraw(floor, 0.9999).text, kTexts[1]);
}

}  // namespace
