// Whole turns of tarno2 through the replay machine, with fixed seeds and the
// force keys "1" (6-6-6) and "3" (3-3-4).
#include "scenario.h"

#include <gtest/gtest.h>

namespace tarno2::scenario {
namespace {

using namespace platform::literals;

constexpr int kLit = 13, kDim = 8;

// A throw that pays nothing with target 6: another sum, not three equal.
bool loses(Draws& d) {
  const int a = d.die(), b = d.die(), c = d.die();
  return a + b + c != 6 && !(a == b && b == c);
}

TEST(Tarno2Turn, TargetAndThreeEqualOnOneThrowPayBothTheSecondMessageOverTheFirst) {
  const std::uint64_t seed = firstThrowSeed(3, 3, 3);
  ASSERT_NE(seed, 0u);
  const std::string script = times("t", 3) + "Enter";  // target 9
  const Played run = runGame(script, seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // 3 x 1 for the target and 10 x 1 for three equal, counted up.
  EXPECT_EQ(run.text(19, 30, 4), " 13 ");
  EXPECT_EQ(run.text(19, 45, 12), "TRIPLAATKO ?");
  EXPECT_EQ(run.foreground(19, 45), 13);
  EXPECT_EQ(run.text(15, 20, 43), std::string(43, ' '));  // blanked after the pause
  EXPECT_EQ(run.text(19, 3, 12), " 1 . heitto ");
  EXPECT_EQ(support::countTone(run.sounds, 400, 0.5 / 18.2), 1);
  EXPECT_TRUE(support::findSweep(run.sounds, 400, 2000, 50).has_value());

  const double targetTone = firstSoundAt(run, 800);
  const double pause = run.sounds.back().start;  // the count's last rests come after
  ASSERT_GT(targetTone, 0);
  ASSERT_GT(pause, targetTone);
  const auto sweep = support::findSweep(run.sounds, 400, 2000, 50);
  const double afterSweep = run.sounds[*sweep + 32].start + 0.2;
  const Shots shots = runWithShots(script, seed, {targetTone + 0.005, afterSweep});
  EXPECT_EQ(shots.at[0].text(15, 20, 24), "Tavoite osui. Voitit  3 ");
  EXPECT_EQ(shots.at[0].foreground(15, 20), 9);
  EXPECT_EQ(shots.at[1].text(15, 20, 32), "Sait kolme samaa !!  Voitit  10 ");
  EXPECT_EQ(shots.at[1].foreground(15, 20), 12);
}

TEST(Tarno2Turn, TheCupIsSeenInEachFrameAfterItsTone) {
  const Played run = runGame("Enter", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const double toneSeconds = 0.1 / 18.2;
  std::vector<double> cupTones;
  for (const support::Sound& sound : run.sounds)
    if (std::abs(sound.duration - toneSeconds) < 1e-4 && sound.frequency >= 100 &&
        sound.frequency < 400)
      cupTones.push_back(sound.start);
  ASSERT_EQ(cupTones.size(), 6u);
  const double frame = 1.0 / 60.0;
  // Row 12, column 65 lies inside the first frame's cup (offset 10) and right
  // of the dice; row 12, column 56 inside the last one's (offset -30).
  const Shots shots = runWithShots(
      "Enter", 1,
      {cupTones[0] + toneSeconds + 1.5 * frame, cupTones[5] + toneSeconds + 0.5 * frame,
       cupTones[5] + toneSeconds + 1.5 * frame});
  EXPECT_EQ(shots.at[0].colour(12, 65), "06");
  EXPECT_EQ(shots.at[1].colour(12, 56), "06");
  EXPECT_EQ(shots.at[2].colour(12, 65), "..");
}

TEST(Tarno2Turn, PayoutsOfForcedThrowsByTarget) {
  struct Case {
    int targetPresses;  // from 6
    const char* force;
    long pending;  // 0: no win
  };
  const Case cases[] = {
      {12, "1", 50},  // 18: 40 + 10
      {4, "3", 2},    // 10 with 3-3-4
      {0, "1", 10},   // 6: three equal only
      {1, "3", 0},    // 7 with a sum of 10
      {11, "1", 10},  // 17
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetPresses);
    const Played run = runGame(times("t", c.targetPresses) + "Enter ahead \"" + c.force + "\"", 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(5, 42, num(6 + c.targetPresses).size()), num(6 + c.targetPresses));
    EXPECT_EQ(run.text(2, 15, 4), " 49 ");
    if (c.pending > 0) {
      EXPECT_EQ(run.text(19, 30, num(c.pending).size()), num(c.pending));
      EXPECT_EQ(run.foreground(21, 23), kLit);  // "Voitonmaksu   [v]"
      EXPECT_EQ(run.foreground(21, 3), kDim);
    } else {
      EXPECT_EQ(run.text(19, 45, 12), std::string(12, ' '));
      EXPECT_EQ(run.foreground(21, 3), kLit);  // NoWin
      EXPECT_EQ(run.foreground(21, 23), kDim);
    }
  }
}

TEST(Tarno2Turn, TwoTwoTwoOnTargetSixWithStakeTwoAndQuitAtTheOffer) {
  const std::uint64_t seed = firstThrowSeed(2, 2, 2);
  ASSERT_NE(seed, 0u);
  const Played run = runGame(R"("p" Enter "q")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // 20 + 20 pending, quit at "TRIPLAATKO ?": the 40 are lost; the last win is 20.
  EXPECT_EQ(run.text(2, 21, 23), " Peleihin jäi  48  mk. "_cp);
  EXPECT_EQ(run.text(3, 21, 23), " Voittoihin jäi  0  mk."_cp);
  EXPECT_EQ(run.text(4, 21, 28), " Sinä aloitit  50  markalla."_cp);
  EXPECT_EQ(run.text(5, 21, 30), " Viimeinen voitto oli  20  mk.");
  EXPECT_EQ(run.text(6, 21, 13), " SALDO on -2 ");
  EXPECT_EQ(run.foreground(6, 22), 6);
  EXPECT_EQ(run.text(8, 21, 18), " Pelataan taas... ");
}

TEST(Tarno2Stake, ACodesStakeIsCutToTheCreditAndTheMachineCloses) {
  // Start money 5; two losing throws leave 3; "wuf" makes the stake 6 and
  // one losing throw costs the 3 that are left.
  const std::uint64_t seed = findSeed([](Draws& d) {
    d.skip(kCupDraws);
    if (!loses(d) || !loses(d)) return false;
    d.skip(kCupDraws);
    return loses(d);
  });
  ASSERT_NE(seed, 0u);
  const support::Scratch dir("tarno2_stake_");
  const Played run =
      runIn(dir, times("4", 9) + R"(Enter "h" Enter Alt+245 "wuf" "h" "h" "h" "h" Enter)", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 38, 3), " 3 ");
  EXPECT_EQ(run.text(2, 15, 3), " 0 ");
  EXPECT_EQ(run.text(22, 50, 19), "AUTOMAATTI SULJETTU");
  EXPECT_EQ(run.foreground(22, 50), 12);
  EXPECT_EQ(run.text(23, 44, 30), "Rahat loppuivat.  Paina jotain");
  EXPECT_EQ(run.foreground(23, 44), 8);
  for (const auto& [row, col] : {std::pair{21, 3}, {22, 3}, {23, 3}, {22, 23}, {23, 23}})
    EXPECT_EQ(run.foreground(row, col), kDim) << row << "," << col;
  EXPECT_EQ(run.text(21, 44, 17), std::string(17, ' '));  // wiped by the closed machine
  // The closing tune: its first note is b of octave 2.
  EXPECT_GT(firstSoundAt(run, 1193182.0 / (9642 >> 2)), 0);
}

TEST(Tarno2Stake, WithTwoMarksLeftTheKeyCyclesOneTwo) {
  const std::uint64_t seed = findSeed([](Draws& d) {
    d.skip(kCupDraws);
    return loses(d) && loses(d) && loses(d);
  });
  ASSERT_NE(seed, 0u);
  const int presses[] = {1, 2, 3, 4};
  const char* const shown[] = {" 2 ", " 1 ", " 2 ", " 1 "};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(presses[i]);
    const support::Scratch dir("tarno2_stake_");
    const Played run =
        runIn(dir, times("4", 9) + "Enter \"h\" \"h\" Enter " + times("p", presses[i]), seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(2, 15, 3), " 2 ");
    EXPECT_EQ(run.text(2, 38, 3), shown[i]);
  }
}

TEST(Tarno2Stake, MoneyUsedUpMidTurnOffersThePendingWin) {
  // Start money 5, three throws, stake 6: the first throw costs the 5 and
  // pays 50; the second is not made and the win is offered.
  const support::Scratch dir("tarno2_stake_");
  const Played run =
      runIn(dir, times("4", 9) + R"(Enter "h" "h" Alt+245 "wuf" Enter ahead "1")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 15, 3), " 0 ");
  EXPECT_EQ(run.text(2, 38, 3), " 5 ");
  EXPECT_EQ(run.text(19, 3, 12), " 1 . heitto ");
  EXPECT_EQ(run.text(19, 30, 4), " 50 ");
  EXPECT_EQ(run.text(19, 45, 12), "TRIPLAATKO ?");
}

TEST(Tarno2Stake, BothShortOfTheStakeItFallsToTheWinnings) {
  // Every throw is forced to 3-3-4 (a sum of 10): on target 10 it pays 2 x
  // the stake, on target 11 nothing.
  const auto forced = [](int throws) {
    return "Enter ahead \"" + std::string(throws, '3') + "\" ";
  };
  // Start money 10, two wins of 2 collected: credit 8, winnings 4. Target 11,
  // stake 3: credit 5. Stake 5, two throws: credit 0 and winnings 4 with stake
  // 5, so the second throw's stake is 4, taken from the winnings.
  const std::string noCredit = times("4", 8) + "Enter " + times("t", 4) + forced(1) + "\"v\" " +
                               forced(1) + "\"v\" \"t\" \"p\" \"p\" " + forced(1) +
                               "\"p\" \"p\" \"h\" " + forced(2);
  // Start money 5, a win of 2 collected, target 11 and five throws: credit 0
  // and winnings 1. "zev" gives credit 100; a throw of stake 2 leaves 98,
  // fifteen of stake 5 leave 23 (the keyboard holds 15 keys typed ahead), and
  // four more end with credit 3 and winnings 1 before the last one, whose
  // stake becomes 1 (the winnings) and comes from the credit.
  const std::string winningsOne =
      times("4", 9) + "Enter " + times("t", 4) + forced(1) + "\"v\" \"t\" " + times("h", 4) +
      forced(5) + "Alt+245 \"zev\" \"p\" \"h\" " + forced(1) + times("p", 3) + times("h", 4) +
      R"(Alt+245 "jyx" Alt+245 "jyx" )" + forced(15) + times("h", 5) + forced(5);
  struct Case {
    const std::string& script;
    const char *credit, *winnings, *stake;
    bool closed;
  };
  const Case cases[] = {
      {noCredit, " 0 ", " 0 ", " 4 ", true},
      {winningsOne, " 2 ", " 1 ", " 1 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stake);
    const support::Scratch dir("tarno2_stake_");
    const Played run = runIn(dir, c.script, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(2, 15, 3), c.credit);
    EXPECT_EQ(run.text(2, 68, 3), c.winnings);
    EXPECT_EQ(run.text(2, 38, 3), c.stake);
    EXPECT_EQ(run.text(22, 50, 19) == "AUTOMAATTI SULJETTU", c.closed);
    if (!c.closed) {
      EXPECT_EQ(run.text(19, 45, 12), std::string(12, ' '));  // no win: the NoWin wait
      EXPECT_EQ(run.foreground(21, 3), kLit);
    }
  }
}

TEST(Tarno2Triple, WonThenCollected) {
  const std::uint64_t seed = guessSeed({big});
  ASSERT_NE(seed, 0u);
  const Played run = runGame(R"(Enter ahead "1" "t" "s" "v")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 68, 4), " 30 ");
  EXPECT_EQ(run.foreground(21, 3), kLit);  // Idle
  EXPECT_EQ(run.foreground(22, 44), kDim);
  EXPECT_TRUE(support::findSweep(run.sounds, 100, 900, 200, 1000.0).has_value());
  EXPECT_TRUE(support::findSweep(run.sounds, 400, 3200, 400, 5000.0).has_value());
  EXPECT_FALSE(support::findSweep(run.sounds, 80, 40, -1, 400.0).has_value());
}

TEST(Tarno2Triple, AtTheGuessWaitTheTargetIsGoneAndTheGuessesLit) {
  const Played run = runGame(R"(Enter ahead "1" "t")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(19, 22, 6), "PANOS ");
  EXPECT_EQ(run.text(19, 30, 4), " 30 ");
  EXPECT_EQ(run.text(6, 28, 30), "PIENI (3-10) vai SUURI (11-18)");
  EXPECT_EQ(run.text(14, 46, 10), "SUURI  [s]");
  EXPECT_EQ(run.text(14, 29, 10), "PIENI  [p]");
  EXPECT_EQ(run.text(5, 33, 7), std::string(7, ' '));
  EXPECT_EQ(run.foreground(22, 44), kLit);
  EXPECT_EQ(run.foreground(23, 44), kLit);
  EXPECT_EQ(run.foreground(21, 44), kDim);
  EXPECT_EQ(run.text(19, 45, 12), "TRIPLAATKO ?");  // stays through the triple-up
}

TEST(Tarno2Triple, SumTenWinsSmallAndLosesBig) {
  const std::uint64_t seed = guessSeed({[](int sum) { return sum == 10; }});
  ASSERT_NE(seed, 0u);
  const Played won = runGame(R"(Enter ahead "1" "t" "p" "v")", seed);
  EXPECT_EQ(won.text(2, 68, 4), " 30 ");
  const Played lost = runGame(R"(Enter ahead "1" "t" "s")", seed);
  ASSERT_EQ(lost.exitCode, 0) << lost.error;
  EXPECT_EQ(lost.text(2, 68, 3), " 0 ");
  EXPECT_TRUE(support::findSweep(lost.sounds, 80, 40, -1, 400.0).has_value());
  // The TripleLost wait: the commands of the main wait lit, the win gone.
  EXPECT_EQ(lost.foreground(21, 3), kLit);
  EXPECT_EQ(lost.foreground(21, 23), kDim);
  EXPECT_EQ(lost.foreground(22, 44), kDim);
  EXPECT_EQ(lost.text(19, 22, 20), std::string(20, ' '));
  EXPECT_EQ(lost.text(5, 33, 7), "TAVOITE");
}

TEST(Tarno2Triple, ALostTripleWithNoMoneyLeftClosesTheMachine) {
  const std::uint64_t seed = guessSeed({small});
  const support::Scratch dir("tarno2_triple_");
  // Start money 5 and stake 6: the throw takes all of it and pays 50.
  const Played run =
      runIn(dir, times("4", 9) + R"(Enter Alt+245 "wuf" Enter ahead "1" "t" "s")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_TRUE(support::findSweep(run.sounds, 80, 40, -1, 400.0).has_value());
  EXPECT_EQ(run.text(22, 50, 19), "AUTOMAATTI SULJETTU");
  EXPECT_EQ(run.foreground(21, 3), kDim);
}

TEST(Tarno2Triple, PlusAfterALostTripleGoesToTheTitle) {
  const std::uint64_t seed = guessSeed({small});
  const Played run = runGame(R"(Enter ahead "1" "t" "s" "+")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(11, 35, 11), "RAHAT   50 ");
}

TEST(Tarno2Triple, WonTwiceAboveHundredIsCollectedWithTheRemarkFlashing) {
  static constexpr std::string_view kRemarks[] = {
      "USKOMATONTA",     "PELI EPÄKUNNOSSA", "OLEN IHMEISSÄNI",  "OLET MESTARI-TRIPLAAJA",
      "MISTÄ TIESIT ??", "ONNEKAS ARVAUS",   "SAATANAN HUIJARI", "MIKÄ PELURI",
      "OLET TAIDOKAS"};
  const int kStepColours[9] = {0, 0, 5, 13, 11, 13, 5, 0, 0};
  struct Case {
    std::string before;  // keys at the first Idle wait
    int draws;           // the random numbers they use
    int steps;           // the colour steps they take
  };
  const Case cases[] = {
      {"", 0, 0},
      // A collect of 2 first (3-3-4 on target 10): the colour cycle carries on
      // from its step 2; the target is set back to 6 with 12 more presses.
      {times("t", 4) + R"(Enter ahead "3" "v" )" + times("t", 12), kCupDraws + 3 + 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    const std::uint64_t seed = findSeed([&](Draws& d) {
      d.skip(c.draws + kCupDraws + 3);
      return big(d.sumOfThree()) && big(d.sumOfThree());
    });
    ASSERT_NE(seed, 0u);
    Draws draws(seed);
    draws.skip(c.draws + kCupDraws + 9);
    const std::string remark = platform::fromUtf8(kRemarks[static_cast<int>(9 * draws.next())]);
    // Halves to the even neighbour: 40 - 11/2 = 34.5 gives 34.
    const int col = static_cast<int>(platform::cint(40 - remark.size() / 2.0));

    // Stake 2: 20, tripled to 60 (waits), tripled to 180: collected at once.
    const std::string script = c.before + R"("p" Enter ahead "1" "t" "s" "t" "s")";
    const Played run = runGame(script, seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(2, 68, 5), num(180 + c.steps));
    EXPECT_EQ(run.text(17, col, remark.size()), std::string(remark.size(), ' '));
    EXPECT_EQ(run.foreground(21, 3), kLit);

    // The collect's ticks are the last 180 of the run; step k is shown until
    // the tick of step k + 1.
    std::vector<double> ticks;
    const double tickHz = 1193182.0 / (13559 >> 4);
    for (const support::Sound& s : run.sounds)
      if (std::abs(s.frequency - tickHz) < 0.06) ticks.push_back(s.start);
    ASSERT_GE(ticks.size(), 180u);
    const std::size_t first = ticks.size() - 180;
    const Shots shots = runWithShots(
        script, seed,
        {ticks[first + 3] - 0.001, ticks[first + 4] - 0.001, ticks[first + 5] - 0.001});
    for (int i = 0; i < 3; ++i) {  // the collect's steps 3, 4 and 5
      SCOPED_TRACE(i);
      EXPECT_EQ(shots.at[i].text(17, col, remark.size()), remark);
      EXPECT_EQ(shots.at[i].foreground(17, col), kStepColours[(c.steps + 3 + i - 1) % 9]);
    }
    EXPECT_EQ(shots.at[2].text(2, 58, 6), "VOITOT");
    EXPECT_EQ(shots.at[2].foreground(2, 69), 15);
  }
}

TEST(Tarno2Triple, HundredIsOfferedAboveItCollectedAtOnceWithoutRemark) {
  // Stake 2 on target 18: 80 + 20; stake 3: 120 + 30.
  const Played hundred = runGame(R"("p" )" + times("t", 12) + R"(Enter ahead "1")", 1);
  ASSERT_EQ(hundred.exitCode, 0) << hundred.error;
  EXPECT_EQ(hundred.text(19, 30, 5), " 100 ");
  EXPECT_EQ(hundred.foreground(21, 44), kLit);  // waits at "TRIPLAATKO ?"
  EXPECT_EQ(hundred.text(2, 68, 3), " 0 ");

  const Played above = runGame(R"("p" "p" )" + times("t", 12) + R"(Enter ahead "1")", 1);
  ASSERT_EQ(above.exitCode, 0) << above.error;
  EXPECT_EQ(above.text(2, 68, 5), " 150 ");
  EXPECT_EQ(above.foreground(21, 3), kLit);  // back at the Idle wait
  EXPECT_EQ(above.text(17, 20, 40), std::string(40, ' '));
}

TEST(Tarno2Triple, UnlimitedFlagShowsTheCheaterAndWaits) {
  const std::uint64_t seed = guessSeed({big, big});
  const Played run = runGame(R"(Alt+245 "qox" "p" Enter ahead "1" "t" "s" "t" "s")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(18, 30, 23), "HUIJARI HUIJARI HUIJARI");
  EXPECT_EQ(run.text(19, 30, 5), " 180 ");
  EXPECT_EQ(run.text(2, 68, 3), " 0 ");
  EXPECT_EQ(run.foreground(22, 44), kLit);  // the panel stays Tripling
}

TEST(Tarno2Triple, PreviewShowsTheGuessDiceFirstThirdSecond) {
  Draws draws(1);
  draws.skip(kCupDraws + 3);
  const int a = draws.die(), b = draws.die(), c = draws.die();
  const Played run = runGame(R"(Alt+245 "xir" Enter ahead "1" "t")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const std::string shown = num(a) + num(c) + num(b);
  EXPECT_EQ(run.text(7, 2, shown.size()), shown);
  EXPECT_EQ(run.foreground(7, 3), 8);
}

TEST(Tarno2Triple, AnyOtherKeyThrowsTheGuessDiceAgain) {
  struct Case {
    const char* keys;  // after "t"
    int between;       // random numbers drawn between the two throws (the tip)
  };
  const Case cases[] = {{R"("x" "s")", 0}, {R"("q" "s")", 0}, {R"("a" Enter "s")", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // The first guess dice would lose for "s", the ones thrown after the key win.
    const std::uint64_t seed = findSeed([&](Draws& d) {
      d.skip(kCupDraws + 3);
      if (!small(d.sumOfThree())) return false;
      d.skip(c.between);
      return big(d.sumOfThree());
    });
    ASSERT_NE(seed, 0u);
    const Played first = runGame(R"(Enter ahead "1" "t" "s")", seed);
    ASSERT_EQ(first.exitCode, 0) << first.error;
    EXPECT_EQ(first.foreground(21, 3), kLit);  // lost: the TripleLost wait
    const Played again = runGame(std::string(R"(Enter ahead "1" "t" )") + c.keys, seed);
    ASSERT_EQ(again.exitCode, 0) << again.error;
    EXPECT_EQ(again.text(19, 22, 6), "VOITIT");
    EXPECT_EQ(again.text(19, 30, 4), " 30 ");
    EXPECT_EQ(again.foreground(22, 44), kLit);  // won: still Tripling
  }
}

TEST(Tarno2Triple, PreviewSwitchedOffErasesItsDigits) {
  const std::uint64_t seed = guessSeed({small});
  const std::string lost = R"(Alt+245 "xir" Enter ahead "1" "t" "s")";
  const Played kept = runGame(lost, seed);
  ASSERT_EQ(kept.exitCode, 0) << kept.error;
  EXPECT_NE(kept.text(7, 2, 11), std::string(11, ' '));  // still there at TripleLost
  const Played off = runGame(lost + R"( Alt+245 "xir")", seed);
  ASSERT_EQ(off.exitCode, 0) << off.error;
  EXPECT_EQ(off.text(7, 2, 11), std::string(11, ' '));
}

TEST(Tarno2Cheats, CodesAndTheirEffectsOnScreen) {
  const ShownAfter cases[] = {
      {R"(Alt+245 "wuf")", 2, 38, " 6 "},
      {R"(Alt+245 "wuf" "p")", 2, 38, " 1 "},
      {R"(Alt+245 "zev")", 2, 15, " 150 "},
      {R"(Alt+245 "jyx" Alt+245 "jyx")", 19, 74, " 11 "},
      {R"(Alt+245 "jyx" Alt+245 "jyx" "h")", 19, 74, " 1 "},
      {R"(Alt+245 "WUF")", 2, 38, " 1 "},  // upper case is no code
      // A wrong code: the keys typed ahead after it are thrown away.
      {R"(Alt+245 "ab" "c" ahead "p" ahead "h")", 2, 38, " 1 "},
      {R"(Alt+245 "ab" "c" ahead "p" ahead "h")", 19, 74, " 1 "},
  };
  expectShownAfter(cases);
}

TEST(Tarno2Cheats, ACodeAtTheNoWinWaitLeadsToTheIdleWait) {
  const Played run = runGame(R"("t" Enter ahead "3" Alt+245 "zev" "+")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(11, 35, 11), "RAHAT   50 ");  // "+" of the Idle wait: the title
}

TEST(Tarno2Waits, SettingKeysAtNoWinHandOverToTheIdleKeys) {
  // "+" at NoWin: a new game at once; after "h" it is the Idle wait's "+".
  const Played now = runGame(R"("t" Enter ahead "3" "+")", 1);
  ASSERT_EQ(now.exitCode, 0) << now.error;
  EXPECT_EQ(now.text(2, 15, 4), " 50 ");
  EXPECT_EQ(now.text(5, 42, 3), " 7 ");  // the target is kept
  const Played title = runGame(R"("t" Enter ahead "3" "h" "+")", 1);
  ASSERT_EQ(title.exitCode, 0) << title.error;
  EXPECT_EQ(title.text(11, 35, 11), "RAHAT   50 ");
}

TEST(Tarno2Waits, EveryWaitTakesUpperCaseKeysAsLowerCase) {
  const std::uint64_t bigSeed = guessSeed({big}), smallSeed = guessSeed({small});
  ASSERT_NE(bigSeed, 0u);
  ASSERT_NE(smallSeed, 0u);
  const std::string end = R"(Enter "q" Enter "matti" Enter )";
  struct Case {
    std::string script;  // from the title
    std::uint64_t seed;
    int row, col;
    std::string shown;
  };
  const Case cases[] = {
      {R"("O")", 1, 2, 35, "TARNO 2 OHJEET"},
      {R"("A")", 1, 9, 30, "TARNON ASETUKSET"},
      {R"(Enter "P")", 1, 2, 38, " 2 "},
      {R"(Enter "H")", 1, 19, 74, " 2 "},
      {R"(Enter "T")", 1, 5, 42, " 7 "},
      {R"(Enter "A")", 1, 9, 30, "TARNON ASETUKSET"},
      {R"(Enter "Q")", 1, 8, 21, " Pelataan taas... "},
      {R"(Enter "t" Enter ahead "3" "Q")", 1, 8, 21, " Pelataan taas... "},  // NoWin
      {R"(Enter Enter ahead "1" "V")", 1, 2, 68, " 10 "},                    // TRIPLAATKO ?
      {R"(Enter Enter ahead "1" "T")", 1, 19, 22, "PANOS "},
      {R"(Enter Enter ahead "1" "T" "S")", bigSeed, 19, 22, "VOITIT"},  // the guess
      {R"(Enter Enter ahead "1" "T" "P")", smallSeed, 19, 22, "VOITIT"},
      {R"(Enter Enter ahead "1" "t" "s" "V")", bigSeed, 2, 68, " 30 "},  // after a won one
      {R"(Enter Enter ahead "1" "t" "s" "Q")", smallSeed, 8, 21, " Pelataan taas... "},
      {end + R"("L")", 1, 2, 30, "TARNON LISTA"},  // the end menu
      {end + R"("K")", 1, 11, 35, "RAHAT   50 "},
      {end + R"("Q")", 1, 3, 23, "Tämä on suomalainen laatupeli."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const support::Scratch dir("tarno2_waits_");
    const Played run = runIn(dir, c.script, c.seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    const std::string shown = platform::fromUtf8(c.shown);
    EXPECT_EQ(run.text(c.row, c.col, shown.size()), shown);
  }
}

TEST(Tarno2Turn, TheThrowLooksAtItsKeyAsTyped) {
  // "a" during the throw opens the settings box; "A" is no key of the throw.
  const Played lower = runGame(R"(Enter ahead "a")", 1);
  ASSERT_EQ(lower.exitCode, 0) << lower.error;
  EXPECT_EQ(lower.text(9, 30, 16), "TARNON ASETUKSET");
  const Played upper = runGame(R"(Enter ahead "A")", 1);
  ASSERT_EQ(upper.exitCode, 0) << upper.error;
  EXPECT_NE(upper.text(9, 30, 16), "TARNON ASETUKSET");
  EXPECT_EQ(upper.text(19, 3, 12), " 1 . heitto ");
}

TEST(Tarno2Waits, SettingKeysShowTheirValuesAndSounds) {
  const Played run = runGame(R"("h" "t" "p")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(19, 63, 14), "Heittoja :  2 ");
  EXPECT_EQ(run.foreground(19, 63), 5);
  EXPECT_EQ(run.text(5, 33, 7), "TAVOITE");
  EXPECT_EQ(run.text(5, 42, 3), " 7 ");
  EXPECT_EQ(run.foreground(5, 43), 15);
  EXPECT_EQ(run.text(2, 30, 5), "PANOS");
  EXPECT_EQ(run.foreground(2, 30), 9);
  EXPECT_EQ(run.text(2, 38, 3), " 2 ");
  EXPECT_EQ(run.foreground(2, 39), 14);
  EXPECT_EQ(support::countTone(run.sounds, 40, 0.05 / 18.2), 1);
  EXPECT_EQ(support::countTone(run.sounds, 100, 0.25 / 18.2), 1);
  EXPECT_EQ(support::countTone(run.sounds, 50, 300.0 / 2200.0 / 18.2), 1);
  // The tune of stake 2: e of octave 4.
  EXPECT_EQ(support::countTone(run.sounds, 1193182.0 / (14463 >> 4)), 1);
}

TEST(Tarno2Sounds, EachObeysItsSetting) {
  // The settings box opened at the title (its tip draws two numbers) with
  // everything on, sounds off or music off.
  enum class Off { Nothing, Sounds, Music };
  struct Setting {
    Off off;
    const char* keys;
  };
  const Setting settings[] = {
      {Off::Nothing, R"("a" Enter )"},
      {Off::Sounds, R"("a" "2" "4" Enter )"},
      {Off::Music, R"("a" "2" "2" "4" Enter )"},
  };
  // Target 10, stake 2, two throws forced to 3-3-4 (the target) and 6-6-6:
  // 4 + 20, tripled to 72 and won with "s", tripled again and lost with "s".
  const std::uint64_t seed = findSeed([](Draws& d) {
    d.skip(2 + kCupDraws + 6);
    return big(d.sumOfThree()) && small(d.sumOfThree());
  });
  ASSERT_NE(seed, 0u);
  const std::string turn = R"(Enter "t" "t" "t" "t" "p" "h" Enter ahead "31" "t" "s" "t" "s")";
  // Start money 5 and stake 5: one losing throw closes the machine.
  const std::string closing = times("4", 9) + R"(Enter "p" "p" "p" "p" Enter ahead "3")";
  const double stakeTwoHz = 1193182.0 / (14463 >> 4);  // e of octave 4
  const double tickHz = 1193182.0 / (13559 >> 4);      // f of octave 4
  const double closedHz = 1193182.0 / (9642 >> 2);     // b of octave 2
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.keys);
    const support::Scratch dir("tarno2_sounds_");
    const Played run = runIn(dir, std::string(setting.keys) + turn, seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    ASSERT_EQ(run.text(19, 22, 6), std::string(6, ' '));  // lost: the TripleLost wait
    const std::span<const support::Sound> sounds = run.sounds;
    const bool sound = setting.off != Off::Sounds, music = setting.off != Off::Music;
    // The cup's tones (the triple-up's sweep starts with 100 Hz as long).
    int cupTones = 0;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      const double hz = sounds[i].frequency;
      const bool sweepStart = hz == 100 && i + 1 < sounds.size() && sounds[i + 1].frequency == 300;
      if (std::abs(sounds[i].duration - 0.1 / 18.2) < 1e-4 && hz >= 100 && hz < 400 && !sweepStart)
        ++cupTones;
    }
    // Whatever the settings: the game's start and the count's rests.
    EXPECT_EQ(support::countTone(sounds, 40, 40.0 / 15.0 / 18.2), 1);
    EXPECT_GT(support::countTone(sounds, 0, 240.0 / 200.0 / 64.0), 0);
    // The sounds: the keys, the cup, the throw's payouts and the count's tick.
    EXPECT_EQ(support::countTone(sounds, stakeTwoHz), sound ? 1 : 0);
    EXPECT_EQ(support::countTone(sounds, 40, 0.05 / 18.2), sound ? 1 : 0);
    EXPECT_EQ(support::countTone(sounds, 100, 0.25 / 18.2), sound ? 4 : 0);
    EXPECT_EQ(support::countTone(sounds, 50, 300.0 / 2200.0 / 18.2), sound ? 4 : 0);
    EXPECT_EQ(cupTones, sound ? 6 : 0);
    EXPECT_EQ(support::countTone(sounds, 800, 0.5 / 18.2), sound ? 1 : 0);
    EXPECT_EQ(support::findSweep(sounds, 400, 2000, 50).has_value(), sound);
    EXPECT_EQ(support::countTone(sounds, tickHz) > 0, sound);
    // The music: the triple-up's sweeps.
    EXPECT_EQ(support::findSweep(sounds, 100, 900, 200, 1000.0).has_value(), music);
    EXPECT_EQ(support::findSweep(sounds, 400, 3200, 400, 5000.0).has_value(), music);
    EXPECT_EQ(support::findSweep(sounds, 80, 40, -1, 400.0).has_value(), music);

    const Played closed = runIn(dir, std::string(setting.keys) + closing, 1);
    ASSERT_EQ(closed.exitCode, 0) << closed.error;
    ASSERT_EQ(closed.text(22, 50, 19), "AUTOMAATTI SULJETTU");
    EXPECT_EQ(firstSoundAt(closed, closedHz) > 0, music);
  }
}

}  // namespace
}  // namespace tarno2::scenario
