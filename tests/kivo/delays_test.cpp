#include "games/kivo/delays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/music.h"

namespace kivo {
namespace {

TEST(KivoDelays, MachineFactorOfEachModelByte) {
  struct Case {
    std::uint8_t modelByte;
    int factor;
  };
  const std::vector<Case> cases = {{0xFF, 1}, {0xFE, 2}, {0xFC, 4}, {0xFB, 4}, {0xFA, 5},
                                   {0xF8, 6}, {0xFD, 8}, {0xF9, 8}, {0x00, 8}, {0x9A, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(machineFactorFor(c.modelByte), c.factor) << static_cast<int>(c.modelByte);
}

TEST(KivoDelays, CountAndDrawDelaysOfAFactor) {
  EXPECT_EQ(delaysFor(8).countDelay, 144);
  EXPECT_EQ(delaysFor(8).drawDelay, 160);
  EXPECT_EQ(delaysFor(1).countDelay, 18);
  EXPECT_EQ(delaysFor(1).drawDelay, 20);
  EXPECT_EQ(delaysFor(5).countDelay, 90);
  EXPECT_EQ(delaysFor(5).drawDelay, 100);
}

TEST(KivoDelays, SpaceOnTheCountDelay) {
  struct Case {
    int from, to;
  };
  const std::vector<Case> cases = {{144, 154}, {300, 20}, {290, 300}, {294, 20},
                                   {20, 30},   {18, 28},  {154, 164}};
  for (const Case& c : cases) EXPECT_EQ(nextCountDelay(c.from), c.to) << c.from;
  // From the default the values climb by ten to 294, then start again at 20.
  int value = 144;
  int presses = 0;
  while (value != 20) {
    value = nextCountDelay(value);
    ++presses;
  }
  EXPECT_EQ(presses, 16);
}

TEST(KivoDelays, WaitAfterEachStepOfACount) {
  struct Case {
    int countDelay, perAmount;
    shell::Money amount;
    std::int64_t units;
  };
  const std::vector<Case> cases = {
      {144, 30, 4, 134 + 1080},                           // a round win of 4
      {144, 30, 1, 134 + 4320}, {144, 30, 7, 134 + 617},  // 4320 / 7 is 617.14: whole passes
      {144, 30, 200, 134 + 21},                           // 21.6
      {144, 20, 4, 134 + 720},                            // the count up to a double
      {300, 30, 3, 290 + 3000}, {20, 30, 100, 10 + 6},
      {144, 30, 0, 134 + 4320},  // never asked; waits as for 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(countStepUnits(c.countDelay, c.perAmount, c.amount), c.units)
        << c.countDelay << " " << c.perAmount << " " << c.amount;
}

TEST(KivoDelays, TheTenthNumberWaitsFourTimesAsLong) {
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(drawWaitUnits(160, k), 320) << k;
  EXPECT_EQ(drawWaitUnits(160, 10), 1280);
}

double tuneSeconds(const std::vector<std::string>& tunes) {
  platform::MusicState state;
  std::vector<platform::SoundEntry> entries;
  for (const std::string& tune : tunes) EXPECT_TRUE(platform::parseMusic(tune, state, entries));
  double seconds = 0.0;
  for (const platform::SoundEntry& entry : entries) seconds += entry.durationSeconds;
  return seconds;
}

// A mark of a 4 mk win at the default count delay (144) takes about as long
// as a mark of tumpa's count of 4 at its default count speed 2: its click
// and its count tune of round(90 / 4) - 2 = 20 further rests at tempo 220.
TEST(KivoDelays, CountOfFourPacesLikeTumpas) {
  std::string countTune = "mfmst 220p64";
  for (int i = 0; i < 20; ++i) countTune += "p64";
  const double tumpaStep = tuneSeconds({"mfmst250o5l64 c", countTune});
  // The 2100 Hz tone is queued in the background: only the wait paces.
  const double kivoStep = delaySeconds(countStepUnits(144, kCountPerAmount, 4));
  EXPECT_NEAR(tumpaStep, 0.373, 0.001);
  EXPECT_LT(std::abs(kivoStep - tumpaStep) / tumpaStep, 0.2)
      << "kivo " << kivoStep << " s, tumpa " << tumpaStep << " s";
}

}  // namespace
}  // namespace kivo
