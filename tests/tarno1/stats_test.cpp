#include "games/tarno1/stats.h"

#include <gtest/gtest.h>

#include "tests/support/replay_run.h"

namespace {

tarno1::RunStats runStats(std::int64_t won, std::int64_t staked, std::int64_t throws,
                          std::int64_t winning, std::int64_t games, std::int64_t doubles,
                          std::int64_t doublesWon, std::int64_t lastSeconds,
                          std::int64_t totalSeconds) {
  tarno1::RunStats s;
  s.marksWon = won;
  s.marksStaked = staked;
  s.throws = throws;
  s.winningThrows = winning;
  s.gamesStarted = games;
  s.doubleUpsStarted = doubles;
  s.doubleUpsWon = doublesWon;
  s.lastPlaySeconds = lastSeconds;
  s.totalPlaySeconds = totalSeconds;
  return s;
}

}  // namespace

TEST(Stats, AveragesAreCutNotRounded) {
  struct Case {
    tarno1::RunStats stats;
    std::optional<double> perThrow, perGame, perMinute;
  } cases[] = {
      {runStats(150, 0, 60, 0, 3, 0, 0, 0, 0), 2.5, 50.0, std::nullopt},
      {runStats(100, 0, 3, 0, 3, 0, 0, 0, 120), 33.33, 33.33, 50.0},
      {runStats(2, 0, 3, 0, 3, 0, 0, 0, 125), 0.66, 0.66, 0.9},  // 0.666.., 0.96
      {runStats(1, 0, 1, 0, 1, 0, 0, 0, 7), 1.0, 1.0, 8.5},      // 8.57..
      {runStats(0, 0, 0, 0, 0, 0, 0, 0, 0), std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto f = tarno1::statsFigures(c.stats);
    // Cut in whole numbers, so the values are the nearest doubles of the decimals.
    EXPECT_EQ(f.wonPerThrow, c.perThrow);
    EXPECT_EQ(f.wonPerGame, c.perGame);
    EXPECT_EQ(f.wonPerMinute, c.perMinute);
  }
}

TEST(Stats, BarsFromCutPercentages) {
  struct Case {
    tarno1::RunStats stats;
    int a, b, c, d;
    std::optional<int> winLossX;
  } cases[] = {
      // 1 of 3 double-ups won: 33 % and 66 %, 1.48 x each rounded.
      {runStats(10, 30, 3, 2, 1, 3, 1, 30, 40), 49, 98, 98, 111, 121},
      {runStats(5, 0, 4, 4, 1, 2, 2, 10, 10), 148, 0, 148, 148, 298},
      {runStats(0, 7, 1, 0, 1, 0, 0, 0, 0), 0, 0, 0, 0, 62},
      {runStats(0, 0, 0, 0, 1, 0, 0, 0, 0), 0, 0, 0, 0, std::nullopt},  // nothing staked or won
  };
  for (const auto& c : cases) {
    const auto f = tarno1::statsFigures(c.stats);
    EXPECT_EQ(f.barA, c.a);
    EXPECT_EQ(f.barB, c.b);
    EXPECT_EQ(f.barC, c.c);
    EXPECT_EQ(f.barD, c.d);
    EXPECT_EQ(f.winLossX, c.winLossX);
  }
}

TEST(Stats, PlayTimeText) {
  EXPECT_EQ(tarno1::playTimeText(125), " 2 min 5 sek");
  EXPECT_EQ(tarno1::playTimeText(0), " 0 min 0 sek");
  EXPECT_EQ(tarno1::playTimeText(3600), " 60 min 0 sek");
}

TEST(Stats, ScreenDrawsBarsAndWinLossBar) {
  struct Case {
    tarno1::RunStats stats;
    int barAHeight;  // pixels above y 189 in colour 9 at x 370
    int wonUpTo;     // the win/loss bar: green up to this x, red after it
  } cases[] = {
      {runStats(10, 30, 3, 2, 1, 3, 1, 30, 40), 49, 121},
      {runStats(0, 0, 0, 0, 1, 0, 0, 0, 0), 0, -1},  // no bars; no win/loss bar at all
  };
  for (const auto& c : cases) {
    int barTop = -1;
    int green = -1, red = -1, inside = -1;
    const support::Replay run = support::replay(
        [&](platform::Machine& machine) {
          machine.screen().setMode(platform::ScreenMode::Graphics);
          tarno1::showStatistics(machine, c.stats);
          auto& screen = machine.screen();
          for (int y = 189; y >= 40 && screen.pixel(370, y) == 9; --y) barTop = y;
          if (c.wonUpTo > 0) {
            green = screen.pixel(c.wonUpTo - 1, 195);
            red = screen.pixel(c.wonUpTo, 195);
          }
          inside = screen.pixel(100, 195);
        },
        {});
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // A bar of height h fills rows 189 - h to 189.
    EXPECT_EQ(barTop, 189 - c.barAHeight);
    if (c.wonUpTo > 0) {
      EXPECT_EQ(green, 10);
      EXPECT_EQ(red, 12);  // the red part is drawn from the green part's last column on
      EXPECT_EQ(inside, 10);
    } else {
      EXPECT_EQ(inside, 0);
    }
  }
}
