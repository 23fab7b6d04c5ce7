// The double-up driven through a style and a game's hooks: a style with a
// sliding back, a waited guess and swept tunes, paced by the game's own count
// steps, as a game other than the one with the scrolling prompt uses it.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "cards/double_up.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/replay/replay_backend.h"
#include "platform/replay/script.h"

namespace cards {
namespace {

constexpr std::array<CardPlace, 3> kSlide = {{{3, 2}, {6, 18}, {10, 34}}};

const DoubleUpStyle kSlidingStyle{
    .card = {10, 34},
    .backSlide = kSlide,
    .afterBack = {"ARVAA", 21, 40, 7, 5},
    .scroll = std::nullopt,
    .clearOnTurn = {},
    .wonSmall = {},
    .wonBig = {},
    .wonTune = {"", {400, 3500, 400, 5000.0}},
    .lostTune = {"", {80, 40, -1, 400.0}},
    .remarks = {},
};

// The first card a machine seeded so deals, and a seed whose card is not a
// seven.
Card firstCard(std::uint64_t seed) { return cardFromRandom(platform::Random(seed).next()); }

std::uint64_t seedWithout7() {
  std::uint64_t seed = 1;
  while (rankOf(firstCard(seed)) == 7) ++seed;
  return seed;
}

struct Played {
  DoubleUpResult result{};
  shell::Money pendingWin = 0;
  shell::Money winnings = 0;
  bool limitReached = false;
  int remarkColourStep = 4;
  std::vector<std::pair<Count, shell::Money>> counts;
  int sounds = 0;
  int pauses = 0;
  std::vector<DoubleUpKeys> keyBars;
  int settingsOpened = 0;
  bool afterBackShownAtGuess = false;
  std::vector<bool> slideCorrect;  // at each slide pause: back there, the one before gone
  std::vector<double> tones;       // frequencies of the speaker's tones (no rests)
};

Played play(std::uint64_t seed, std::string_view keys, shell::Money amount, bool sounds,
            bool music) {
  platform::replay::ReplayBackend backend(platform::replay::parseScript(keys).items, {}, seed);
  platform::Machine machine(backend);
  machine.seed(seed);
  CardMoney money{.wallet = {}, .pendingWin = amount, .limitReached = false};
  const SoundSwitches switches{.sounds = sounds, .music = music};
  Played seen;
  std::size_t slideStep = 0;
  CardGame game{
      .machine = machine,
      .money = money,
      .switches = switches,
      .remarkColourStep = &seen.remarkColourStep,
      .countStep =
          [&](Count kind, shell::Money counted) {
            seen.counts.emplace_back(kind, counted);
            return CountStep{[&] { ++seen.sounds; }, [&] { ++seen.pauses; }};
          },
      .drawKeysBar = [&](DoubleUpKeys keysBar) { seen.keyBars.push_back(keysBar); },
      .openSettings =
          [&] {
            ++seen.settingsOpened;
            const platform::TextCell& cell = machine.screen().cell(21, 40);
            seen.afterBackShownAtGuess = cell.code == 'A' && cell.fg == 7 && cell.bg == 5;
          },
      .slidePause =
          [&] {
            const platform::Screen& screen = machine.screen();
            const CardPlace& here = kSlide[slideStep];
            bool correct = screen.cell(here.rowAbove + 1, here.col).code == 0xdc;  // ▄
            if (slideStep > 0) {
              const CardPlace& before = kSlide[slideStep - 1];
              const platform::TextCell& gone = screen.cell(before.rowAbove + 1, before.col);
              correct = correct && gone.code == ' ' && gone.bg == 0;
            }
            seen.slideCorrect.push_back(correct);
            ++slideStep;
          },
  };
  seen.result = doubleUp(kSlidingStyle, game);
  seen.pendingWin = money.pendingWin;
  seen.limitReached = money.limitReached;
  seen.winnings = money.wallet.winnings;
  for (const platform::LoggedSound& sound : backend.soundLog())
    if (sound.frequencyHz > 0) seen.tones.push_back(sound.frequencyHz);
  return seen;
}

std::vector<double> sweep(int from, int to, int step) {
  std::vector<double> out;
  for (int f = from; step > 0 ? f <= to : f >= to; f += step) out.push_back(f);
  return out;
}

std::vector<double> concat(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DoubleUpStyle, SlidingBackWaitedGuessWonAboveTheLimitIsCollected) {
  const std::uint64_t seed = seedWithout7();
  const bool small = rankOf(firstCard(seed)) <= 6;
  const std::string keys = std::string("\"xa") + (small ? "p" : "s") + "\"";
  const Played seen = play(seed, keys, 60, true, true);

  EXPECT_EQ(seen.result, DoubleUpResult::Collected);
  EXPECT_TRUE(seen.limitReached);
  EXPECT_EQ(seen.pendingWin, 0);
  EXPECT_EQ(seen.winnings, 120);
  // The game paces each count itself: up to the double, then the collection.
  const std::vector<std::pair<Count, shell::Money>> counts = {{Count::DoubleUp, 60},
                                                              {Count::Collection, 120}};
  EXPECT_EQ(seen.counts, counts);
  EXPECT_EQ(seen.sounds, 180);
  EXPECT_EQ(seen.pauses, 180);
  EXPECT_EQ(seen.slideCorrect, std::vector<bool>(kSlide.size(), true));
  EXPECT_EQ(seen.settingsOpened, 1);  // "x" ignored, "a" opens the settings, the guess ends it
  EXPECT_TRUE(seen.afterBackShownAtGuess);
  const std::vector<DoubleUpKeys> bars = {DoubleUpKeys::Guessing, DoubleUpKeys::CardTurned};
  EXPECT_EQ(seen.keyBars, bars);
  // The deal's rising tones, then the style's won sweep.
  EXPECT_EQ(seen.tones, concat(sweep(100, 1000, 200), sweep(400, 3500, 400)));
  // A style without remarks leaves the colour step alone.
  EXPECT_EQ(seen.remarkColourStep, 4);
}

TEST(DoubleUpStyle, WrongGuessLosesWithTheLostSweepAndNoStepSoundsWhenSoundsAreOff) {
  const std::uint64_t seed = seedWithout7();
  const bool small = rankOf(firstCard(seed)) <= 6;
  const Played seen = play(seed, small ? "\"s\"" : "\"p\"", 5, false, true);

  EXPECT_EQ(seen.result, DoubleUpResult::Lost);
  EXPECT_EQ(seen.pendingWin, 0);
  EXPECT_EQ(seen.winnings, 0);
  EXPECT_EQ(seen.sounds, 0);
  EXPECT_EQ(seen.pauses, 5);
  const std::vector<DoubleUpKeys> bars = {DoubleUpKeys::Guessing, DoubleUpKeys::CardTurned,
                                          DoubleUpKeys::Lost};
  EXPECT_EQ(seen.keyBars, bars);
  EXPECT_EQ(seen.tones, concat(sweep(100, 1000, 200), sweep(80, 40, -1)));
}

}  // namespace
}  // namespace cards
