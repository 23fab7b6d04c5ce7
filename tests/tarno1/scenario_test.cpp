// Whole turns of tarno1 played through the replay machine with force keys.
#include "scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tarno1::scenario {
namespace {

using namespace platform::literals;

// The pitch of a note: 1193182 Hz over the octave-0 divisor, halved per octave.
double noteHz(int divisor, int octave) { return 1193182.0 / (divisor >> octave); }
constexpr int kDivisorD = 16070, kDivisorE = 14463, kDivisorF = 13559, kDivisorFSharp = 12761,
              kDivisorG = 12052, kDivisorB = 9642;

bool sameHz(double a, double b) { return std::fabs(a - b) < 0.06; }

int countHz(const Played& run, double hz) { return support::countTone(run.sounds, hz); }

// The tones of a sweep, in order, somewhere in the log: each frequency and its
// length in clock ticks (frequency / divisor).
bool hasSweep(const Played& run, int from, int to, int step, double divisor) {
  return support::findSweep(run.sounds, from, to, step, divisor).has_value();
}

std::string num(long value) { return platform::numText(std::int64_t{value}); }

TEST(Tarno1Turn, WinCountedDoubledWonAndCollected) {
  const std::uint64_t seed = hiddenSumSeed([](int sum) { return sum >= 8; });
  ASSERT_NE(seed, 0u);
  // "1" forces 6-6-6: 40 x stake 1. Doubled to 80, big wins, collected.
  const Played run = runGame(R"(Enter ahead "1" "t" "s" "v")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 15, 4), " 49 ");
  EXPECT_EQ(run.text(2, 68, 4), " 80 ");
  EXPECT_EQ(run.foreground(2, 69), 12);  // the Idle wait writes the status line again
  EXPECT_EQ(run.text(19, 3, 12), " 1 . heitto ");
  // Back at the Idle wait: the start command lit, the double-up command unlit.
  EXPECT_EQ(run.foreground(21, 3), 13);
  EXPECT_EQ(run.foreground(23, 23), 8);
  // One tick per counted mark: 40 up, 40 more while doubling, 80 into the winnings.
  EXPECT_EQ(countHz(run, noteHz(kDivisorF, 4)), 160);
  EXPECT_TRUE(hasSweep(run, 50, 2700, 120, 5000.0));   // 6-6-6
  EXPECT_TRUE(hasSweep(run, 100, 1000, 200, 1000.0));  // the double-up starts
  EXPECT_TRUE(hasSweep(run, 400, 3500, 400, 5000.0));  // the double-up won
  EXPECT_FALSE(hasSweep(run, 80, 40, -1, 400.0));
}

TEST(Tarno1Turn, SevenLosesEitherGuessAndReachesDoubleLost) {
  const std::uint64_t seed = hiddenSumSeed([](int sum) { return sum == 7; });
  ASSERT_NE(seed, 0u);
  for (const char* guess : {"\"s\"", "\"p\"", "\"S\""}) {
    SCOPED_TRACE(guess);
    const Played run = runGame(std::string(R"(Enter ahead "1" "t" )") + guess, seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_TRUE(hasSweep(run, 80, 40, -1, 400.0));
    EXPECT_FALSE(hasSweep(run, 400, 3500, 400, 5000.0));
    EXPECT_EQ(run.text(2, 15, 4), " 49 ");
    EXPECT_EQ(run.text(2, 68, 3), " 0 ");
    // The DoubleLost wait: the win box cleared, the start command lit again.
    EXPECT_EQ(run.text(19, 22, 20), std::string(20, ' '));
    EXPECT_EQ(run.foreground(21, 3), 13);
    EXPECT_EQ(run.foreground(21, 23), 8);
    EXPECT_EQ(run.text(6, 28, 28), std::string(28, ' '));
  }
}

TEST(Tarno1Turn, QuitAtTheOfferDropsThePendingWin) {
  const Played run = runGame(R"(Enter ahead "1" "q")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(countHz(run, noteHz(kDivisorF, 4)), 40);  // counted up, never paid
  // The end screen: credit + winnings left, without the 40 of the pending win.
  EXPECT_EQ(run.text(2, 25, 20), "Teille jäi rahaa yht"_cp);
  EXPECT_EQ(run.text(2, 48, 4), " 49 ");
}

TEST(Tarno1Turn, WinAboveHundredIsPaidAtOnceInTheBigWinFrame) {
  // Stake 3: 6-6-6 pays 120, above the double-up limit.
  const Played run = runGame(R"("p" "p" Enter ahead "1")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 15, 4), " 47 ");
  EXPECT_EQ(run.text(2, 68, 5), " 120 ");
  EXPECT_EQ(countHz(run, noteHz(kDivisorF, 4)), 240);
  EXPECT_FALSE(hasSweep(run, 100, 1000, 200, 1000.0));  // no double-up
}

TEST(Tarno1Machine, ClosesWhenTheMoneyRunsOut) {
  // Stake 5 and 5 throws: two turns without a win spend the 50 marks.
  const std::uint64_t seed = losingThrowsSeed(10);
  ASSERT_NE(seed, 0u);
  const Played run = runGame(R"("p" "p" "p" "p" "h" "h" "h" "h" Enter Enter)", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(22, 50, 19), "AUTOMAATTI SULJETTU");
  EXPECT_EQ(run.foreground(22, 50), 12);
  EXPECT_EQ(run.text(23, 44, 30), "Rahat loppuivat.  Paina jotain");
  EXPECT_EQ(run.foreground(23, 44), 8);
  EXPECT_EQ(run.text(2, 15, 3), " 0 ");
  EXPECT_EQ(run.foreground(21, 3), 8);   // start unlit
  EXPECT_EQ(run.foreground(23, 3), 13);  // quit lit
  // The closing tune, its notes in order (rests between them).
  const double tune[] = {noteHz(kDivisorB, 2), noteHz(kDivisorE, 3), noteHz(kDivisorB, 2),
                         noteHz(kDivisorE, 3), noteHz(kDivisorB, 2), noteHz(kDivisorE, 3),
                         noteHz(kDivisorB, 2), noteHz(kDivisorG, 2), noteHz(kDivisorFSharp, 2),
                         noteHz(kDivisorE, 2), noteHz(kDivisorD, 2), noteHz(kDivisorE, 2)};
  std::vector<double> played;
  for (const auto& s : run.sounds)
    if (s.frequency > 0) played.push_back(s.frequency);
  ASSERT_GE(played.size(), std::size(tune));
  for (std::size_t i = 0; i < std::size(tune); ++i)
    EXPECT_TRUE(sameHz(played[played.size() - std::size(tune) + i], tune[i])) << i;
  // The last, whole note E: 240/200 seconds, 7/8 of it sounding.
  const auto last = std::find_if(run.sounds.rbegin(), run.sounds.rend(),
                                 [](const auto& s) { return s.frequency > 0; });
  EXPECT_NEAR(last->duration, 1.2 * 7 / 8, 0.001);
}

TEST(Tarno1Machine, ManyThrowsWarnAboveTwentyAndBelowThirty) {
  // Five throws by the throws key, then "fyv" "wyk" adds five per code.
  struct Case {
    int codes;
    int throws;
    int warningTones;   // one at each Idle wait with 21-29 throws
    bool warningShown;  // the text stays until the next turn clears it
  } const cases[] = {{3, 20, 0, false}, {4, 25, 1, true}, {5, 30, 1, true}, {6, 35, 1, true}};
  for (const Case& c : cases) {
    std::string script = R"("h" "h" "h" "h")";
    for (int i = 0; i < c.codes; ++i) script += R"( Alt+245 "fyv" "wyk")";
    const Played run = runGame(script, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    SCOPED_TRACE(run.text(19, 63, 16));
    EXPECT_EQ(run.text(19, 74, 4), num(c.throws));
    EXPECT_EQ(run.text(11, 25, 25) == "VAROITUS: LIIKAA HEITTOJA", c.warningShown);
    EXPECT_EQ(run.foreground(11, 25), c.warningShown ? 12 : -1);
    EXPECT_EQ(countHz(run, 80), c.warningTones);
  }
}

TEST(Tarno1Cheats, TypedCodes) {
  struct Case {
    const char* script;
    const char* credit;  // row 2 column 15
    const char* stake;   // row 2 column 38
    bool oldMessage;
  } const cases[] = {
      {R"(Alt+245 "zev")", " 50 ", " 1 ", true},   // an old code: only the message
      {R"(Alt+245 "ZEV")", " 50 ", " 1 ", false},  // upper case does nothing
      {R"(Alt+245 "gez" "qaf")", " 150 ", " 1 ", false},
      {R"(Alt+245 "hox" "zuj")", " 50 ", " 6 ", false},
      {R"(Alt+245 "hox" "ZUJ")", " 50 ", " 1 ", false},
      {R"(Alt+245 "abc" "zuj")", " 50 ", " 1 ", false},  // the second word is typed at the wait
      // An arrow is two characters: "fy" and its zero make the code, its "H" goes to the wait.
      {R"(Alt+245 "fy" Up "zuj")", " 50 ", " 1 ", false},
      {R"(Alt+245 "fy" "v" "zuj")", " 50 ", " 6 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const Played run = runGame(c.script, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(2, 15, std::string(c.credit).size()), c.credit);
    EXPECT_EQ(run.text(2, 38, std::string(c.stake).size()), c.stake);
    EXPECT_EQ(run.text(19, 30, 24) == "NE ON VANHOJA HUIJAUKSIA", c.oldMessage);
    EXPECT_EQ(countHz(run, 80), c.oldMessage ? 1 : 0);
  }
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1DoubleUp, SettingsDuringTheLoopAndTheMarqueeGoesOn) {
  // A double-up watched for about two seconds with the settings opened and
  // closed after one: the screen must equal that of a double-up watched as
  // long without them (the box's own pause shifts the moment by a pass or so),
  // so the marquee and the blinking went on where they were and the pixels
  // beneath the box came back. Had the marquee started again, no such screen
  // would match.
  const Played withSettings = runGame(R"(Enter ahead "1" "t" wait 1 "a" Enter wait 1)", 3);
  ASSERT_EQ(withSettings.exitCode, 0) << withSettings.error;
  EXPECT_NE(withSettings.text(6, 30, 23), std::string(23, ' '));
  int matches = 0;
  for (int hundredths = 190; hundredths <= 230; hundredths += 4) {
    const Played plain =
        runGame(R"(Enter ahead "1" "t" wait )" + std::to_string(hundredths / 100.0), 3);
    ASSERT_EQ(plain.exitCode, 0) << plain.error;
    if (plain.textOutput() == withSettings.textOutput() &&
        plain.colorsOutput() == withSettings.colorsOutput())
      ++matches;
  }
  EXPECT_GE(matches, 1);
  // Without the settings, a second later the marquee has moved on.
  const Played later = runGame(R"(Enter ahead "1" "t" wait 3)", 3);
  EXPECT_NE(later.text(6, 30, 23), withSettings.text(6, 30, 23));
}

TEST(Tarno1DoubleUp, ShownDiceAndUnlimitedFlag) {
  const std::uint64_t seed = hiddenSumSeed([](int sum) { return sum >= 8; });
  DiceOfSeed dice(seed);
  for (int i = 0; i < 3; ++i) dice.next();
  const int first = dice.next(), second = dice.next();
  // "vix" shows the hidden dice, "xet" lifts the forced payout.
  const Played run =
      runGame(R"(Alt+245 "jiq" "vix" Alt+245 "jiq" "xet" Enter ahead "1" "t" "s")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(10, 2, 6), num(first) + num(second));
  EXPECT_EQ(run.foreground(10, 3), 8);
  EXPECT_EQ(run.text(17, 30, 23), "HUIJARI HUIJARI HUIJARI");
  EXPECT_EQ(run.foreground(17, 30), 15);
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Turn, SettingsDuringAThrowTakeEffectAtOnce) {
  // A first throw of "? - ? - 6" only.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    const int a = dice.next(), b = dice.next(), c = dice.next();
    return c == 6 && !(a == 6 && b == 6) && !(a == 4 && b == 5);  // not 6-6-6, 6-6-?, 4-5-6
  });
  ASSERT_NE(seed, 0u);
  const Played plain = runGame("Enter", seed);
  // "a" read during the throw: cursor down to the sounds, "4" switches them off.
  const Played quiet = runGame(R"(Enter ahead "a" "2" "4" Enter)", seed);
  ASSERT_EQ(plain.exitCode, 0) << plain.error;
  ASSERT_EQ(quiet.exitCode, 0) << quiet.error;
  EXPECT_EQ(countHz(plain, 70), 1);  // the sound of "? - ? - 6"
  EXPECT_EQ(countHz(quiet, 70), 0);
  EXPECT_EQ(countHz(plain, noteHz(kDivisorF, 4)), 1);  // one counted mark, with its tick
  EXPECT_EQ(countHz(quiet, noteHz(kDivisorF, 4)), 0);
  // The box is gone and the screen beneath it is back: the same offer as without it.
  EXPECT_EQ(plain.text(19, 46, 11), "TUPLAATKO ?");
  EXPECT_EQ(quiet.textOutput(), plain.textOutput());
  EXPECT_EQ(quiet.colorsOutput(), plain.colorsOutput());
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Machine, UnlimitedDoublingPaidAbove50000AndTheGameEndsAbove80000) {
  // Credit 28250 and stake 81 by codes, then 6-6-6 pays 3240. With the
  // unlimited flag the win is offered above 100 and again after each won
  // double-up: 6480, 12960, 25920; 51840 is above 50000 and paid at once. The
  // next throw finds credit + winnings of 80009, above 80000, and the game
  // ends. (Every counted mark costs time, so the win is kept near 50000.)
  constexpr int kRounds = 4;
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 3; ++i) dice.next();
    for (int round = 0; round < kRounds; ++round)
      if (dice.next() + dice.next() == 7) return false;
    return true;
  });
  ASSERT_NE(seed, 0u);
  DiceOfSeed dice(seed);
  for (int i = 0; i < 3; ++i) dice.next();
  std::string script;
  for (int i = 0; i < 282; ++i) script += R"( Alt+245 "gez" "qaf")";
  for (int i = 0; i < 16; ++i) script += R"( Alt+245 "hox" "zuj")";
  script += R"( Alt+245 "jiq" "xet" Enter ahead "1")";
  for (int round = 0; round < kRounds; ++round)
    script += dice.next() + dice.next() >= 8 ? R"( "t" "s")" : R"( "t" "p")";
  script += " Enter";
  const Played run = runGame(script, seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 25, 20), "Teille jäi rahaa yht"_cp);
  EXPECT_EQ(run.text(2, 48, 7), " 80009 ");
  // Counted: the 3240 up, doubled to 51840, and the 51840 paid.
  EXPECT_EQ(countHz(run, noteHz(kDivisorF, 4)), 3240 + (51840 - 3240) + 51840);
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Waits, PlusAfterStakeThrowsOrCodeAtNoWinGoesToTheTitle) {
  // At the NoWin wait "+" asks the name again; after the stake key, the throws
  // key or a code the keys are those of the Idle wait, where "+" leads to the
  // title screen.
  const std::uint64_t seed = losingThrowsSeed(1);
  ASSERT_NE(seed, 0u);
  struct Case {
    const char* keys;
    bool title;
  } const cases[] = {
      {R"(Enter "+")", false},           {R"(Enter "p" "+")", true},
      {R"(Enter "h" "+")", true},        {R"(Enter Alt+245 "abc" "+")", true},
      {R"(Enter "a" Enter "+")", false},  // the settings keep the NoWin wait
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Played run = runGame(c.keys, seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(13, 20, 11) == "Versio 1.25", c.title);
    EXPECT_EQ(run.text(22, 24, 37) == "Annapa tähän alle  ihan ikioma nimesi"_cp, !c.title);
  }
}

TEST(Tarno1Waits, CodeAtDoubleLostDrawsTheIdleWait) {
  const std::uint64_t seed = hiddenSumSeed([](int sum) { return sum == 7; });
  ASSERT_NE(seed, 0u);
  const Played lost = runGame(R"(Enter ahead "1" "t" "s")", seed);
  const Played coded = runGame(R"(Enter ahead "1" "t" "s" Alt+245 "gez" "qaf")", seed);
  ASSERT_EQ(lost.exitCode, 0) << lost.error;
  ASSERT_EQ(coded.exitCode, 0) << coded.error;
  // DoubleLost shows no win table; the Idle wait drawn after the code does.
  EXPECT_EQ(lost.text(5, 5, 9), std::string(9, ' '));
  EXPECT_EQ(coded.text(5, 5, 9), "6 - 6 - 6");
  EXPECT_EQ(coded.foreground(5, 5), 14);
  EXPECT_EQ(coded.text(2, 15, 5), " 149 ");
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

// How many tones of a frequency lasting a number of clock ticks the log holds.
int countTone(const Played& run, double hz, double ticks) {
  return support::countTone(run.sounds, hz, ticks / 18.2);
}

// The settings box opened at the Idle wait: the cursor moved down `rows`,
// that switch turned off ("4"), the box closed.
std::string switchOff(int rows) {
  std::string keys = R"("a")";
  for (int i = 0; i < rows; ++i) keys += R"( "2")";
  return keys + R"( "4" Enter )";
}

TEST(Tarno1Sounds, PatternSoundsObeyTheSoundsSetting) {
  // "3" makes the first two dice 6, "9" the third: a seed where the others do
  // not turn them into another pattern, with and without the one random
  // number the settings box draws for its tip.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    int r[4];
    for (int& die : r) die = dice.next();
    const auto fits = [](int a, int b, int c) {
      return c != 6 && !(a == 6 && b == 6) && !(a == 4 && b == 5);
    };
    return fits(r[0], r[1], r[2]) && fits(r[1], r[2], r[3]);
  });
  ASSERT_NE(seed, 0u);
  struct Case {
    const char* force;
    int from, to, step;  // one tone when from == to
    double divisor;      // each tone lasts frequency / divisor ticks
  } const cases[] = {
      {"2", 200, 500, 70, 1000.0},  // KOLME SAMAA: 200, 270, 340, 410, 480
      {"3", 500, 500, 1, 1000.0},   // 6 - 6 - ?: 500 Hz, 0.5 ticks
      {"7", 250, 250, 1, 1000.0},   // SUORA: 250 Hz, 0.25 ticks
      {"9", 70, 70, 1, 1000.0},     // ? - ? - 6: 70 Hz, 0.07 ticks
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    const std::string turn = std::string(R"(Enter ahead ")") + c.force + "\"";
    const Played loud = runGame(turn, seed);
    const Played quiet = runGame(switchOff(1) + turn, seed);
    ASSERT_EQ(loud.exitCode, 0) << loud.error;
    ASSERT_EQ(quiet.exitCode, 0) << quiet.error;
    EXPECT_TRUE(hasSweep(loud, c.from, c.to, c.step, c.divisor));
    EXPECT_FALSE(hasSweep(quiet, c.from, c.to, c.step, c.divisor));
    // The win is counted either way; only the ticks go with the sounds.
    EXPECT_EQ(quiet.text(19, 46, 11), "TUPLAATKO ?");
    EXPECT_GT(countHz(loud, noteHz(kDivisorF, 4)), 0);
    EXPECT_EQ(countHz(quiet, noteHz(kDivisorF, 4)), 0);
  }
}

TEST(Tarno1Sounds, StakeNotesAndThrowsToneObeyTheSoundsSetting) {
  // Stake 2, 3, 4, 5, 1: E, G, A# of octave 4, C of octave 5, C of octave 4.
  const double notes[] = {noteHz(kDivisorE, 4), noteHz(kDivisorG, 4), noteHz(10220, 4),
                          noteHz(18078, 5), noteHz(18078, 4)};
  const std::string keys = R"("p" "p" "p" "p" "p" "h")";
  const Played loud = runGame(keys, 1);
  const Played quiet = runGame(switchOff(1) + keys, 1);
  ASSERT_EQ(loud.exitCode, 0) << loud.error;
  ASSERT_EQ(quiet.exitCode, 0) << quiet.error;
  for (double hz : notes) {
    EXPECT_EQ(countHz(loud, hz), 1) << hz;
    EXPECT_EQ(countHz(quiet, hz), 0) << hz;
  }
  // The stake notes come in that order.
  std::vector<double> played;
  for (const auto& s : loud.sounds)
    if (s.frequency > 1000) played.push_back(s.frequency);
  ASSERT_EQ(played.size(), std::size(notes));
  for (std::size_t i = 0; i < played.size(); ++i) EXPECT_TRUE(sameHz(played[i], notes[i])) << i;
  EXPECT_EQ(countTone(loud, 40, 0.05), 1);  // the throws key
  EXPECT_EQ(countTone(quiet, 40, 0.05), 0);
  EXPECT_EQ(quiet.text(19, 63, 13), "Heittoja :  2");
  EXPECT_EQ(quiet.text(2, 38, 3), " 1 ");
}

TEST(Tarno1Sounds, DoubleUpSweepsObeyTheMusicSetting) {
  // The settings box draws one random number for its tip before the throw.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 4; ++i) dice.next();
    return dice.next() + dice.next() >= 8;
  });
  ASSERT_NE(seed, 0u);
  const Played run = runGame(switchOff(2) + R"(Enter ahead "1" "t" "s" "v")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 68, 4), " 80 ");              // won and collected
  EXPECT_TRUE(hasSweep(run, 50, 2700, 120, 5000.0));  // 6-6-6 obeys the sounds
  EXPECT_FALSE(hasSweep(run, 100, 900, 200, 1000.0));
  EXPECT_FALSE(hasSweep(run, 400, 3200, 400, 5000.0));
  EXPECT_EQ(countHz(run, noteHz(kDivisorF, 4)), 160);
}

TEST(Tarno1Sounds, LostDoubleUpSweepObeysTheMusicSetting) {
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 4; ++i) dice.next();
    return dice.next() + dice.next() == 7;
  });
  ASSERT_NE(seed, 0u);
  const std::string turn = R"(Enter ahead "1" "t" "p")";
  const Played quiet = runGame(switchOff(2) + turn, seed);
  const Played loud = runGame(R"("a" Enter )" + turn, seed);  // the same draws, music on
  ASSERT_EQ(quiet.exitCode, 0) << quiet.error;
  ASSERT_EQ(loud.exitCode, 0) << loud.error;
  EXPECT_TRUE(hasSweep(loud, 80, 40, -1, 400.0));
  EXPECT_TRUE(hasSweep(loud, 100, 900, 200, 1000.0));
  EXPECT_FALSE(hasSweep(quiet, 80, 40, -1, 400.0));
  EXPECT_EQ(quiet.text(2, 68, 3), " 0 ");
  EXPECT_EQ(quiet.foreground(21, 3), 13);  // the DoubleLost wait
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Stats, CountedAtTheThrowsTheWinAndTheDoubleUps) {
  // Two throws at stake 1: the first forced to 6-6-6 (40), the second without
  // a pattern. The 40 is doubled once with a right guess and once with a
  // wrong one. Only the counted win is "marks won", not what doubling adds.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 3; ++i) dice.next();
    const int a = dice.next(), b = dice.next(), c = dice.next();
    return noPattern(a, b, c) && dice.next() + dice.next() != 7;
  });
  ASSERT_NE(seed, 0u);
  DiceOfSeed dice(seed);
  for (int i = 0; i < 6; ++i) dice.next();
  const int firstSum = dice.next() + dice.next();
  const int secondSum = dice.next() + dice.next();
  const std::string right = firstSum >= 8 ? R"("s")" : R"("p")";
  const std::string wrong = secondSum >= 8 ? R"("p")" : R"("s")";
  const Played run =
      runGame(R"("h" Enter ahead "1" "t" )" + right + R"( "t" )" + wrong + R"( "q" "t")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  struct Row {
    int row;
    const char* value;
  } const rows[] = {
      {3, " 2 "},   // double-ups started
      {4, " 1 "},   // won
      {5, " 1 "},   // lost
      {6, " 40 "},  // marks won
      {7, " 2 "},   // marks staked
      {8, " 2 "},   // throws
      {9, " 1 "},   // winning throws
      {10, " 1 "},  // games started
  };
  for (const Row& r : rows)
    EXPECT_EQ(run.text(r.row, 26, std::string(r.value).size()), r.value) << "row " << r.row;
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Machine, MoneyRunningOutInATurnEndsTheTurn) {
  // Stake 4, five throws: two turns leave 10 marks; in the third, two throws
  // leave 2, the third is cut to stake 2 and leaves nothing, and the fourth
  // finds no money. Without a win the machine closes there; with the first
  // throw forced to "? - ? - 6" (4 marks) that win is offered instead.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 13; ++i) {
      const int a = dice.next(), b = dice.next(), c = dice.next();
      if (!noPattern(a, b, c)) return false;
      if (i == 10 && ((a == 6 && b == 6) || (a == 4 && b == 5))) return false;
    }
    return true;
  });
  ASSERT_NE(seed, 0u);
  const std::string keys = R"("p" "p" "p" "h" "h" "h" "h" Enter Enter Enter)";
  const Played closed = runGame(keys, seed);
  const Played won = runGame(keys + R"( ahead "9")", seed);
  ASSERT_EQ(closed.exitCode, 0) << closed.error;
  ASSERT_EQ(won.exitCode, 0) << won.error;
  EXPECT_EQ(closed.text(22, 50, 19), "AUTOMAATTI SULJETTU");
  EXPECT_EQ(closed.text(19, 3, 12), " 3 . heitto ");
  EXPECT_EQ(closed.text(2, 38, 3), " 2 ");
  EXPECT_EQ(won.text(19, 46, 11), "TUPLAATKO ?");
  EXPECT_EQ(won.text(19, 30, 3), " 4 ");
  EXPECT_EQ(won.text(19, 3, 12), " 3 . heitto ");
  EXPECT_EQ(won.text(2, 15, 3), " 0 ");
  EXPECT_EQ(won.text(2, 68, 3), " 0 ");
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Machine, MoreThanThirtyThrowsMarkTheGameAsCheated) {
  // "wyk" itself sets no flag; the Idle wait does above 30 throws, and a
  // cheated game stays off the list shown on the end screen.
  struct Case {
    int codes;
    bool listed;
  } const cases[] = {{5, true}, {6, false}};  // 30 and 35 throws
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    std::string script = R"("h" "h" "h" "h")";
    for (int i = 0; i < c.codes; ++i) script += R"( Alt+245 "fyv" "wyk")";
    const Played run = runGame(script + R"( "q" "l")", 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(2, 25, 33), "TARNON LISTA 50 KÄRKI ja TILASTOT"_cp);
    EXPECT_EQ(run.text(4, 26, 5) == "TESTI", c.listed);
  }
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Waits, IdleKeysAsTypedOfferKeysLowerCased) {
  struct Case {
    const char* keys;
    int row, col;
    const char* shown;
  } const cases[] = {
      {R"("P")", 2, 38, " 1 "},  // the stake key is "p" only
      {R"("p")", 2, 38, " 2 "},
      {R"("H" Up)", 19, 63, "Heittoja :  1 "},  // nor "H", nor the scan code of Up
      {R"("h")", 19, 63, "Heittoja :  2 "},
      {R"("Q")", 2, 5, "PELIT"},                  // no end of game
      {R"(Enter ahead "1" "V")", 2, 68, " 40 "},  // the offer lower-cases
      {R"(Enter ahead "1" "T")", 14, 29, "SUURI  [s]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Played run = runGame(c.keys, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(c.row, c.col, std::string(c.shown).size()), c.shown);
  }
}

}  // namespace
}  // namespace tarno1::scenario

namespace tarno1::scenario {
namespace {

TEST(Tarno1Turn, TurnWinOfHundredIsOfferedAboveIsPaidAtOnce) {
  // Five forced throws at stake 1: 40 + 40 + 12 + 5 + 3 = 100, or with
  // "KOLME SAMAA" twice 40 + 40 + 12 + 12 + 3 = 107. The fourth throw of the
  // first keeps its thrown third die: a seed where it is no 6.
  const std::uint64_t seed = findSeed([](DiceOfSeed& dice) {
    for (int i = 0; i < 11; ++i) dice.next();
    return dice.next() != 6;
  });
  ASSERT_NE(seed, 0u);
  const Played hundred = runGame(R"("h" "h" "h" "h" Enter ahead "11237")", seed);
  const Played above = runGame(R"("h" "h" "h" "h" Enter ahead "11227")", seed);
  ASSERT_EQ(hundred.exitCode, 0) << hundred.error;
  ASSERT_EQ(above.exitCode, 0) << above.error;
  EXPECT_EQ(hundred.text(19, 30, 5), " 100 ");
  EXPECT_EQ(hundred.text(19, 46, 11), "TUPLAATKO ?");
  EXPECT_EQ(hundred.text(2, 68, 3), " 0 ");
  EXPECT_EQ(above.text(2, 68, 5), " 107 ");  // paid, back at the Idle wait
  EXPECT_EQ(above.text(19, 46, 11), std::string(11, ' '));
  EXPECT_EQ(above.foreground(21, 3), 13);
}

}  // namespace
}  // namespace tarno1::scenario
