// Whole turns and games of tarno3 through the replay machine, with seeds
// chosen by following the program's draws and with force keys.
#include "scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/tarno3/values.h"
#include "shell/remark.h"

namespace tarno3::scenario {
namespace {

using namespace platform::literals;

// The pitch of the player's count tick: F of octave 4, 1193182 Hz over its divisor.
const double kPlayerTickHz = 1193182.0 / (13559 >> 4);

// The computer's stake at the first turn of a game from 50 marks.
Money firstComputerStake(OpponentType type) { return chosenStake(type, Wallet{50, 0, 1}, 50); }

TEST(Tarno3Start, WithoutTheInstructionsFileTheProgramEnds) {
  const support::Scratch dir("tarno3_start_");
  const Played run = support::replay(tarno3::run, {.script = "", .seed = 1}, dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(1, 1, 61), "Ladataan Varkon Softin Tarno 3 - taistelu kyberaivoja vastaan");
  EXPECT_EQ(run.text(3, 2, 23), "Etsitään OHJEET.TXT...."_cp);
  EXPECT_EQ(run.text(5, 2, 10), "OHJEET.TXT");
  EXPECT_EQ(support::countTone(run.sounds, 80.0, 3 / 18.2), 1);
  EXPECT_FALSE(dir.has("tarenk3.lst"));
}

TEST(Tarno3Start, TheInstructionsAndBackToTheSameTitle) {
  const Played run = runGame(R"("6" "o")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 30, 19), "TARNO 3 PIKA-OHJEET");
  EXPECT_EQ(run.text(4, 4, 9), "rivi yksi");
  EXPECT_EQ(run.foreground(4, 4), 11);
  EXPECT_EQ(run.text(23, 36, 12), "PAINA JOTAIN");
  const Played back = runGame(R"("6" "o" Space wait 0.5)", 1);
  ASSERT_EQ(back.exitCode, 0) << back.error;
  EXPECT_EQ(back.text(11, 45, 4), " 55 ");  // the start money kept
  EXPECT_EQ(back.text(11, 34, 9), "ALKURAHAT");
}

TEST(Tarno3Analysis, EachTypeShowsItsLabelsAndOnlyEnterEscOrSpaceLeave) {
  for (int t = 1; t <= 4; ++t) {
    const auto type = static_cast<OpponentType>(t);
    SCOPED_TRACE(t);
    const std::uint64_t seed = findSeed([type](Draws& d) { return d.type() == type; });
    ASSERT_NE(seed, 0u);
    const OpponentLabels& labels = opponentLabels(type);
    // Other keys are read and ignored: the dial goes on.
    const Played shown = runGame(R"(Enter wait 1 "x" "4" Backspace wait 1)", seed);
    ASSERT_EQ(shown.exitCode, 0) << shown.error;
    EXPECT_EQ(shown.text(16, 15, 27), "TARNO 3 VASTUSTAJA-ANALYYSI");
    EXPECT_EQ(shown.foreground(16, 15), 10);
    EXPECT_EQ(shown.text(18, 15, 5), "NIMI:");
    EXPECT_EQ(shown.text(18, 25, labels.name.size()), labels.name);
    EXPECT_EQ(shown.text(19, 25, labels.doubling.size()), labels.doubling);
    EXPECT_EQ(shown.text(20, 25, labels.stakes.size()), labels.stakes);
    EXPECT_EQ(shown.foreground(20, 25), 14);
    EXPECT_EQ(shown.foreground(8, 58), 8);  // the panel of the game start: nothing lit
    for (const char* leave : {"Enter", "Esc", "Space"}) {
      SCOPED_TRACE(leave);
      const Played left = runGame(std::string("Enter wait 0.5 ") + leave, seed);
      ASSERT_EQ(left.exitCode, 0) << left.error;
      EXPECT_EQ(left.text(16, 13, 34), std::string(34, ' '));
      EXPECT_EQ(left.text(2, 5, 12), "Heittoja: 1 ");
      EXPECT_EQ(left.foreground(8, 58), 13);  // Idle: start lit
      EXPECT_EQ(left.foreground(11, 58), 8);  // pay unlit
    }
  }
}

TEST(Tarno3Turn, ForcedSixesCountedAndPaid) {
  const std::uint64_t seed = findSeed([](Draws& d) {
    d.type();
    Dice p, c;
    d.dice(p, c);
    return noCombination(c);
  });
  ASSERT_NE(seed, 0u);
  const Played run = runGame(toIdle() + R"( Enter ahead "1" "v")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 68, 4), " 40 ");  // VOITOT
  EXPECT_EQ(run.text(4, 68, 4), " 49 ");  // PELIT less the stake
  EXPECT_EQ(run.text(2, 40, 12), " 1 . heitto ");
  EXPECT_EQ(run.text(19, 67, 3), " 0 ");
  // 6-6-6 rings its sweep; the win counted up and then paid, a tick a mark.
  EXPECT_TRUE(support::findSweep(run.sounds, 50, 2690, 120, 5000.0).has_value());
  EXPECT_EQ(support::countTone(run.sounds, kPlayerTickHz), 80);
  EXPECT_EQ(run.foreground(8, 58), 13);  // back at Idle
}

struct SplitCase {
  const char* name;
  bool playerBySum;  // else the player by a combination with the lower sum
};

TEST(Tarno3Turn, ACombinationPaysAgainstTheHigherSum) {
  for (const bool playerBySum : {true, false}) {
    SCOPED_TRACE(playerBySum);
    Money playerWin = 0, computerWin = 0;
    std::string_view declined;
    bool doubled = false;
    const std::uint64_t seed = findSeed([&](Draws& d) {
      const OpponentType type = d.type();
      Dice p, c;
      d.dice(p, c);
      const Money stake = firstComputerStake(type);
      if (playerBySum) {
        if (!noCombination(p) || sum(p) <= sum(c) || noCombination(c)) return false;
      } else {
        if (noCombination(p) || sum(p) >= sum(c) || !noCombination(c)) return false;
      }
      const ThrowScore score = scoreThrow(p, c, 1, stake);
      playerWin = score.playerWin;
      computerWin = score.computerWin;
      const Money t = doublingThreshold(type, 50 - stake, 0, d.next());
      d.next();  // the pondering remark
      doubled = computerDoubles(computerWin, t);
      if (!doubled) {
        declined = shell::remarkOfDraw(remarkLook(RemarkList::Declines), d.next()).text;
        return true;
      }
      // A small win is always doubled: here the first double-up throw loses it.
      d.next();
      const ComputerDoubleThrow first = drawComputerDoubleThrow(d.rnd());
      return !guessWins(first.guess, first.first, first.second);
    });
    ASSERT_NE(seed, 0u);
    ASSERT_GT(computerWin, 0);
    ASSERT_GT(playerWin, 0);
    const Played run = runGame(toIdle() + " Enter", seed);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    // Both sides' wins counted, the computer's turn declined, the offer made.
    EXPECT_EQ(run.text(12, 13, 6), "VOITIT");
    EXPECT_EQ(run.text(12, 21, num(playerWin).size()), num(playerWin));
    if (doubled) {
      EXPECT_TRUE(support::findSweep(run.sounds, 80, 40, -1, 300.0).has_value());
      EXPECT_EQ(run.text(15, 13, 30), std::string(30, ' '));
    } else {
      EXPECT_EQ(run.text(15, 13, 6), "VOITIN");
      EXPECT_EQ(run.text(15, 21, num(computerWin).size()), num(computerWin));
      EXPECT_EQ(run.text(15, 32, declined.size()), declined);
      EXPECT_EQ(run.foreground(15, 32), 5);
    }
    EXPECT_EQ(run.text(12, 35, 11), "TUPLAATKO ?");
    EXPECT_EQ(run.foreground(11, 58), 13);  // pay lit
    EXPECT_EQ(run.foreground(8, 58), 8);
  }
}

TEST(Tarno3Computer, DoublesAndLosesItsWin) {
  Money stake = 0;
  const std::uint64_t seed = findSeed([&](Draws& d) {
    const OpponentType type = d.type();
    Dice p, c;
    d.dice(p, c);
    stake = firstComputerStake(type);
    const ThrowScore score = scoreThrow(p, c, 1, stake);
    if (score.playerWin > 0 || score.computerWin <= 0) return false;
    const Money t = doublingThreshold(type, 50 - stake, 0, d.next());
    d.next();  // pondering
    if (!computerDoubles(score.computerWin, t)) return false;
    d.next();  // the doubles remark
    const ComputerDoubleThrow throwOne = drawComputerDoubleThrow(d.rnd());
    return !guessWins(throwOne.guess, throwOne.first, throwOne.second);
  });
  ASSERT_NE(seed, 0u);
  const Played run = runGame(toIdle() + " Enter", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // The no-win wait: the computer's doubled win lost, nothing collected.
  EXPECT_TRUE(support::findSweep(run.sounds, 100, 900, 200, 1000.0).has_value());
  EXPECT_TRUE(support::findSweep(run.sounds, 80, 40, -1, 300.0).has_value());
  EXPECT_EQ(run.text(19, 67, 3), " 0 ");
  EXPECT_EQ(run.text(17, 67, num(50 - stake).size()), num(50 - stake));
  EXPECT_EQ(run.text(15, 13, 30), std::string(30, ' '));  // its win line wiped
  EXPECT_EQ(run.foreground(8, 58), 13);                   // NoWin: start lit
  EXPECT_EQ(run.foreground(10, 58), 13);                  // and quit
}

TEST(Tarno3DoubleUp, WonThenWonPastHundredPaidAtOnceWithTheRemark) {
  const std::uint64_t seed = doubleUpSeed({big, big});
  ASSERT_NE(seed, 0u);
  const Played once = runGame(toIdle() + R"( Enter ahead "1" "t" "s")", seed);
  ASSERT_EQ(once.exitCode, 0) << once.error;
  EXPECT_EQ(once.text(12, 13, 6), "VOITIT");
  EXPECT_EQ(once.text(12, 21, 4), " 80 ");
  EXPECT_TRUE(support::findSweep(once.sounds, 400, 3200, 400, 5000.0).has_value());
  EXPECT_EQ(once.foreground(11, 58), 13);  // DoubleDecided: pay and double lit
  EXPECT_EQ(once.foreground(8, 58), 8);

  // Doubled again to 160: paid at once in the big-payout frame with a remark.
  const std::string script = toIdle() + R"( Enter ahead "1" "t" "s" "t" "s")";
  const Played twice = runGame(script, seed);
  ASSERT_EQ(twice.exitCode, 0) << twice.error;
  EXPECT_EQ(twice.text(2, 68, 5), " 160 ");
  EXPECT_EQ(twice.text(17, 20, 30), std::string(30, ' '));  // the remark wiped
  EXPECT_EQ(twice.foreground(8, 58), 13);                   // Idle
  // Seen two seconds before the end of the count: the remark on row 17.
  const support::Scratch dir("tarno3_remark_");
  const std::string at = " at " + std::to_string(twice.virtualSeconds - 2.0);
  const Played seen = runGameIn(dir, script + at + " text mid.txt" + at + " colors midc.txt", seed);
  ASSERT_EQ(seen.exitCode, 0) << seen.error;
  const support::Screen mid(dir.read("mid.txt"), dir.read("midc.txt"));
  bool found = false;
  for (const std::string_view remark : remarks(RemarkList::PlayerCollects)) {
    const int col = 30 - static_cast<int>(remark.size() / 2);
    if (mid.text(17, col, remark.size()) == remark) found = true;
  }
  EXPECT_TRUE(found) << mid.text(17, 1, 80);
}

TEST(Tarno3DoubleUp, LostGoesToTheDoubleLostWait) {
  const std::uint64_t seed = doubleUpSeed({small});
  ASSERT_NE(seed, 0u);
  const Played run = runGame(toIdle() + R"( Enter ahead "1" "t" "s")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_TRUE(support::findSweep(run.sounds, 80, 40, -1, 400.0).has_value());
  EXPECT_FALSE(support::findSweep(run.sounds, 400, 3200, 400, 5000.0).has_value());
  EXPECT_EQ(run.text(2, 68, 3), " 0 ");
  EXPECT_EQ(run.text(12, 13, 20), std::string(20, ' '));
  EXPECT_EQ(run.foreground(8, 58), 13);  // DoubleLost: start lit
  EXPECT_EQ(run.foreground(11, 58), 8);  // pay unlit
  EXPECT_EQ(run.text(2, 5, 12), "Heittoja: 1 ");
  // A guess typed while the stake doubles on screen is thrown away: the
  // marquee still runs.
  const Played early = runGame(toIdle() + R"( Enter ahead "1" "t" ahead "s" wait 1)", seed);
  ASSERT_EQ(early.exitCode, 0) << early.error;
  EXPECT_EQ(early.text(12, 13, 6), "PANOS ");
  EXPECT_EQ(early.text(12, 21, 4), " 80 ");
  EXPECT_NE(early.text(3, 16, 23), std::string(23, ' '));
}

TEST(Tarno3DoubleUp, TDrawsTheHiddenDiceAgainShownWithTheCode) {
  std::vector<HiddenDice> drawn;
  HiddenDice before{};
  const auto any = [&before](const HiddenDice& h) {
    before = h;
    return true;
  };
  // Drawn again, the dice show other values.
  const auto differs = [&before](const HiddenDice& h) {
    return h.first != before.first || h.second != before.second;
  };
  const std::uint64_t seed = doubleUpSeed({any, differs}, &drawn);
  ASSERT_NE(seed, 0u);
  ASSERT_EQ(drawn.size(), 2u);
  const std::string code = R"( Alt+245 "xir")";
  const Played first = runGame(toIdle() + code + R"( Enter ahead "1" "t" wait 1)", seed);
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const auto shown = [](const HiddenDice& h) { return num(h.first) + num(h.second); };
  EXPECT_EQ(first.text(7, 2, 6), shown(drawn[0]));
  EXPECT_EQ(first.foreground(7, 3), 8);
  const Played again = runGame(toIdle() + code + R"( Enter ahead "1" "t" wait 1 "t" wait 1)", seed);
  ASSERT_EQ(again.exitCode, 0) << again.error;
  EXPECT_EQ(again.text(7, 2, 6), shown(drawn[1]));
  // Before the first double-up of the program run the code shows no dice drawn.
  const Played noneYet = runGame(toIdle() + code, seed);
  ASSERT_EQ(noneYet.exitCode, 0) << noneYet.error;
  EXPECT_EQ(noneYet.text(7, 2, 6), " 0  0 ");
  // Without the code nothing shows.
  const Played hidden = runGame(toIdle() + R"( Enter ahead "1" "t" wait 1 "t" wait 1)", seed);
  EXPECT_EQ(hidden.text(7, 2, 6), std::string(6, ' '));
}

TEST(Tarno3Idle, AHeldStakeKeyRepeatsThroughTheWaitingKeys) {
  const struct {
    const char* keys;
    const char* stake;
  } cases[] = {
      {R"("p")", " 2 "},
      {R"("p" ahead "p" ahead "p" ahead "p")", " 3 "},  // every second waiting "p" repeats
      {R"("p" ahead "k" ahead "p")", " 3 "},            // "k" is the first letter
      {R"("p" ahead "p" ahead "p" ahead "p" ahead "p" ahead "p")", " 4 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const Played run = runGame(toIdle() + " " + c.keys, 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(6, 70, 3), c.stake);
  }
}

// Five forced 6-6-6 throws from 5 marks break the computer.
TEST(Tarno3Game, WonWithTheStartMoneyAsBonus) {
  const std::uint64_t seed = wonGameSeed();
  ASSERT_NE(seed, 0u);
  const std::string script = wonGameScript();
  const Played won = runGame(script, seed);
  ASSERT_EQ(won.exitCode, 0) << won.error;
  EXPECT_EQ(won.text(2, 68, 5), " 200 ");
  EXPECT_EQ(won.text(17, 67, 3), " 0 ");
  EXPECT_EQ(won.foreground(10, 58), 13);  // Closed: only quit lit
  EXPECT_EQ(won.foreground(8, 58), 8);
  const Played end = runGame(script + " Space", seed);
  ASSERT_EQ(end.exitCode, 0) << end.error;
  EXPECT_EQ(end.text(4, 22, 12), "Voittoboonus");
  EXPECT_EQ(end.text(4, 43, 3), " 5 ");
  EXPECT_EQ(end.text(6, 43, 9), " 205  mk.");
  EXPECT_EQ(end.foreground(6, 22), 10);
}

TEST(Tarno3Game, LostWhenThePlayerIsBroke) {
  const std::uint64_t seed = lostGameSeed();
  ASSERT_NE(seed, 0u);
  const std::string script = lostGameScript();
  const Played lost = runGame(script, seed);
  ASSERT_EQ(lost.exitCode, 0) << lost.error;
  EXPECT_EQ(lost.text(4, 68, 3), " 0 ");
  EXPECT_EQ(lost.text(19, 67, 4), " 40 ");  // the computer collected its 6-6-6
  EXPECT_EQ(lost.foreground(10, 58), 13);
  const Played end = runGame(script + " Space", seed);
  ASSERT_EQ(end.exitCode, 0) << end.error;
  EXPECT_EQ(end.text(2, 22, 11), "Sinulle jäi"_cp);
  EXPECT_EQ(end.text(2, 43, 7), " 0  mk.");
  EXPECT_EQ(end.text(6, 43, 8), "-44  mk.");
  EXPECT_EQ(end.foreground(6, 22), 12);
}

// Splits a log line back into its fields.
std::vector<std::string> logFields(std::string stored) {
  while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r')) stored.pop_back();
  std::vector<std::string> fields(1);
  for (const char c : stored) {
    const char code = static_cast<char>(static_cast<unsigned char>(c) - 9);
    if (code == 16)
      fields.emplace_back();
    else
      fields.back() += code;
  }
  return fields;
}

// "+" in the no-win wait: a new game of the same series, its type and cheat
// flag kept; "+" after a lost double-up: the title and a new series, a new
// type drawn and the flag cleared.
TEST(Tarno3Game, PlusKeepsTheSeriesOnlyFromTheNoWinWait) {
  OpponentType kept{}, next{};
  // A tied first throw without combinations: no win for either side.
  const std::uint64_t tieSeed = findSeed([&](Draws& d) {
    kept = d.type();
    Dice p, c;
    d.dice(p, c);
    next = d.type();
    return noCombination(p) && noCombination(c) && sum(p) == sum(c) && next != kept;
  });
  ASSERT_NE(tieSeed, 0u);
  const support::Scratch tieDir("tarno3_plus_nowin_");
  const std::string code = R"( Alt+245 "wuf")";
  const Played tie = runGameIn(tieDir, toIdle() + code + R"( Enter "+" wait 1)", tieSeed);
  ASSERT_EQ(tie.exitCode, 0) << tie.error;
  EXPECT_EQ(tie.text(18, 25, opponentLabels(kept).name.size()), opponentLabels(kept).name);
  const Played tieEnd =
      runGameIn(tieDir, toIdle() + code + R"( Enter "+" Enter "q" Space "matti" Enter)", tieSeed);
  ASSERT_EQ(tieEnd.exitCode, 0) << tieEnd.error;
  EXPECT_EQ(tieEnd.text(2, 43, 4), " 50 ");  // both wallets start again
  std::string defaults;
  for (int i = 0; i < 10; ++i) defaults += "Varkulus      -1000 \r\n";
  EXPECT_EQ(tieDir.read("tarenk3.lst"), defaults);  // still a cheated game
  EXPECT_EQ(logFields(tieDir.read("rek.lst"))[6], " 21");

  // A forced 6-6-6 (it sets the cheat flag) doubled and lost.
  const std::uint64_t lossSeed = findSeed([&](Draws& d) {
    kept = d.type();
    Dice p, c;
    d.dice(p, c);
    if (!noCombination(c) || big(drawHiddenDice(d.rnd()))) return false;
    next = d.type();
    return next != kept;
  });
  ASSERT_NE(lossSeed, 0u);
  const support::Scratch lossDir("tarno3_plus_lost_");
  const std::string lost = toIdle() + R"( Enter ahead "1" "t" "s" "+" Enter wait 1)";
  const Played title = runGameIn(lossDir, lost, lossSeed);
  ASSERT_EQ(title.exitCode, 0) << title.error;
  EXPECT_EQ(title.text(18, 25, opponentLabels(next).name.size()), opponentLabels(next).name);
  const Played lossEnd = runGameIn(lossDir, lost + R"( Enter "q" Space "matti" Enter)", lossSeed);
  ASSERT_EQ(lossEnd.exitCode, 0) << lossEnd.error;
  EXPECT_EQ(lossDir.read("tarenk3.lst").substr(0, 5), "MATTI");
  EXPECT_EQ(logFields(lossDir.read("rek.lst")).back(), "TAR3");
  EXPECT_EQ(logFields(lossDir.read("rek.lst"))[6], " 20");
}

TEST(Tarno3End, QuitForfeitsTheTurnWinsAndTheListAndLogAreWritten) {
  // A turn won by the sum alone, without force keys (they set the cheat flag).
  OpponentType type{};
  const std::uint64_t seed = sumWinSeed(&type);
  ASSERT_NE(seed, 0u);
  const Money computerLeft = 50 - firstComputerStake(type);
  const Money result = 49 - computerLeft;
  const support::Scratch dir("tarno3_end_");
  // A result of more than five digits reads back whole.
  dir.put("tarenk3.lst", "MATTI         25 \r\nISO           1234567 \r\n");
  // A control character and an over-long name are refused.
  const Played run =
      runGameIn(dir, toIdle() + R"( Enter "q" Space "mat" Tab "tiabcdefgh" Enter)", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(support::countTone(run.sounds, 50.0, 1 / 18.2), 3);  // "fgh" beyond ten
  EXPECT_EQ(run.text(12, 36, 10), "MATTIABCDE");
  EXPECT_EQ(run.foreground(12, 36), 14);
  const std::string mk = " mk.";
  const Played end = runGame(toIdle() + R"( Enter "q")", seed);
  EXPECT_EQ(end.text(2, 43, 8), " 49  mk.");  // the win was never collected
  EXPECT_EQ(end.text(3, 43, num(computerLeft).size() + 4), num(computerLeft) + mk);

  std::string expected = "ISO           " + num(1234567) + "\r\n" + "MATTI         " + num(25) +
                         "\r\n" + "MATTIABCDE    " + num(result) + "\r\n";
  for (int i = 0; i < 7; ++i) expected += "Varkulus      -1000 \r\n";
  EXPECT_EQ(dir.read("tarenk3.lst"), expected);

  const std::vector<std::string> fields = logFields(dir.read("rek.lst"));
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0], "MATTIABCDE");
  EXPECT_EQ(fields[4], "01.01.2000");
  EXPECT_EQ(fields[5], platform::strText(result));
  EXPECT_EQ(fields[6], " 20");
  EXPECT_EQ(fields[7], "TAR3");

  // The end menu: the best place, the three choices.
  EXPECT_EQ(run.text(17, 21, 16), "PARAS TULOS ON: ");
  EXPECT_EQ(run.text(17, 38, 3), "ISO");
  EXPECT_EQ(run.text(17, 49, 9), " 1234567 ");
  EXPECT_EQ(run.text(22, 20, 22), "          [q] LOPETTAA");
}

TEST(Tarno3End, ACheatedGameIsLoggedButNotListed) {
  const support::Scratch dir("tarno3_cheat_");
  const Played run = runGameIn(dir, toIdle() + R"( Alt+245 "wuf" "q" Space "liisa" Enter)", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += "Varkulus      -1000 \r\n";
  EXPECT_EQ(dir.read("tarenk3.lst"), expected);
  const std::vector<std::string> fields = logFields(dir.read("rek.lst"));
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[0], "LIISA");
  EXPECT_EQ(fields[6], " 21");
}

TEST(Tarno3End, PlayTimeAcrossMidnightAddsADay) {
  const support::Scratch dir("tarno3_midnight_");
  dir.put("ohjeet.txt", kInstructions);
  const Played run = support::replay(
      tarno3::run,
      {.script = toIdle() + R"( wait 70 "q" Space "matti" Enter)", .time = "2000-01-01 23:59:30"},
      dir.path());
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const std::vector<std::string> fields = logFields(dir.read("rek.lst"));
  ASSERT_EQ(fields.size(), 8u);
  EXPECT_EQ(fields[1], " 1");  // a minute and some seconds, not a negative time
  EXPECT_EQ(fields[4], "02.01.2000");
}

TEST(Tarno3End, ClosingTheWindowEndsCleanlyAndKeepsTheSavedList) {
  const support::Scratch dir("tarno3_quit_");
  const Played atMenu = runGameIn(dir, toIdle() + R"( "q" Space "matti" Enter quit)", 1);
  EXPECT_EQ(atMenu.exitCode, 0) << atMenu.error;
  EXPECT_EQ(dir.read("tarenk3.lst").substr(0, 5), "MATTI");
  const support::Scratch mid("tarno3_quit_mid_");
  const Played inGame = runGameIn(mid, toIdle() + " Enter quit", 1);
  EXPECT_EQ(inGame.exitCode, 0) << inGame.error;
  EXPECT_FALSE(mid.has("tarenk3.lst"));
}

TEST(Tarno3End, AOneCharacterNameIsNamelessAndTheNextOfferIsPelaakivoa) {
  EXPECT_EQ(shell::finishShortName(nameLook(), "x"), "**NIMETÖN"_cp);
  EXPECT_EQ(shell::presetName(namePreset(), "**NIMETÖN"_cp, 0), "PELAAKIVOA");
  EXPECT_EQ(shell::presetName(namePreset(), "MATTI", 0), "MATTI");
  // Through the program: the next series offers it at its name entry.
  const std::string first = toIdle() + R"( "q" Space "x" Enter)";
  const Played nameless = runGame(first, 1);
  ASSERT_EQ(nameless.exitCode, 0) << nameless.error;
  EXPECT_EQ(nameless.text(12, 36, 9), "**NIMETÖN"_cp);
  const Played offered = runGame(first + R"( "k" Enter Enter "q" Space)", 1);
  ASSERT_EQ(offered.exitCode, 0) << offered.error;
  EXPECT_EQ(offered.text(12, 36, 11), "PELAAKIVOA_");
  EXPECT_EQ(offered.foreground(12, 36), 12);
}

TEST(Tarno3Settings, CountSpeedZeroOnlyDownwardsAndEscCloses) {
  const std::string toPause = R"("2" "2" "2" "2" )";
  std::string sixes;
  for (int i = 0; i < 20; ++i) sixes += R"("6" )";
  const struct {
    std::string keys;
    int row;
    const char* shown;
  } cases[] = {
      {R"("4" "4" "4")", 11, "0.00"},
      {R"("4" "4" "4" "4")", 11, "5.00"},
      {R"("4" "4" "4" "4" "6")", 11, "1.00"},
      {R"("6" "6" "6")", 11, "1.00"},
      {toPause + sixes, 15, "5.0"},  // from 1.0 in steps of 0.2
      {toPause + sixes + R"("6")", 15, "0.0"},
      {toPause + R"("4" "4" "4" "4" "4" "4")", 15, "5.0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // Keys typed a moment apart: the values wrap on the passes between them.
    std::string keys;
    for (const char k : c.keys) keys += k == ' ' ? std::string(" wait 0.1 ") : std::string(1, k);
    const Played run = runGame(toIdle() + R"( "a" )" + keys + " wait 0.2", 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(9, 30, 16), "TARNON ASETUKSET");
    EXPECT_EQ(run.text(c.row, 35, std::string_view(c.shown).size()), c.shown);
    EXPECT_EQ(run.text(c.row, 50, 3), "\x11\x11\x11");  // the cursor
    EXPECT_EQ(run.text(11, 22, 10), "ÄÄNET :   "_cp);
  }
  const Played closed = runGame(toIdle() + R"( "a" wait 0.2 Esc)", 1);
  ASSERT_EQ(closed.exitCode, 0) << closed.error;
  EXPECT_EQ(closed.text(9, 30, 16), std::string(16, ' '));
  EXPECT_EQ(closed.foreground(8, 58), 13);
}

}  // namespace
}  // namespace tarno3::scenario
