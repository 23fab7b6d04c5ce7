#include "tools/odds/check/bets.h"

#include <algorithm>
#include <stdexcept>

#include "games/tarno3/values.h"
#include "shell/cheats.h"

namespace odds::check {

namespace {

// The largest start money of every game, from the 50 it starts with.
constexpr int kStartMoney = 200;
constexpr int kMoneySteps = (kStartMoney - 50) / 5;

std::string repeat(std::string_view keys, std::int64_t times) {
  std::string text;
  for (std::int64_t i = 0; i < times; ++i) {
    text += keys;
    text += '\n';
  }
  return text;
}

// Where a game shows the credit and the winnings.
struct MoneyPlaces {
  int creditRow, creditCol, winningsRow, winningsCol;
};
constexpr MoneyPlaces kDiceMoney{2, 15, 2, 68};
constexpr MoneyPlaces kTarno3Money{4, 68, 2, 68};
constexpr MoneyPlaces kCardMoney{2, 10, 2, 72};

std::int64_t read(const ScreenText& screen, int row, int col, std::string_view what) {
  const auto value = screen.number(row, col);
  if (!value)
    throw std::runtime_error("no " + std::string(what) + " at row " + std::to_string(row) +
                             ", column " + std::to_string(col) + ": \"" + screen.row(row) + "\"");
  return *value;
}

struct Money {
  std::int64_t credit = 0, winnings = 0;
};
Money moneyOf(const ScreenText& screen, const MoneyPlaces& at) {
  return {read(screen, at.creditRow, at.creditCol, "credit"),
          read(screen, at.winningsRow, at.winningsCol, "winnings")};
}

// What the turns between two screens staked and won.
void add(Session& session, const Money& before, const Money& after, std::int64_t turns,
         std::int64_t stake) {
  const std::int64_t staked = before.credit - after.credit;
  if (staked != turns * stake)
    throw std::runtime_error(std::to_string(turns) + " turns at stake " + std::to_string(stake) +
                             " took " + std::to_string(staked) + " marks of credit");
  session.staked += staked;
  session.won += after.winnings - before.winnings;
  session.turns += turns;
}

// The stake key pressed up to the stake.
std::string stakeKeys(std::int64_t stake) { return repeat("\"p\"", stake - 1); }

std::int64_t turnsOf(std::int64_t stake) { return kStartMoney / stake - 1; }

// A session of one fixed keystroke sequence a turn.
Bet fixedBet(std::string game, std::string name, Fraction exact, std::string setup,
             std::string turn, std::int64_t stake, MoneyPlaces places) {
  Bet bet{.game = std::move(game),
          .name = std::move(name),
          .exact = exact,
          .turnsPerSession = turnsOf(stake),
          .controlled = false,
          .play = {}};
  bet.play = [setup = std::move(setup), turn = std::move(turn), stake, places](GameRun& run) {
    run.send(setup);
    const Money before = moneyOf(run.screen(), places);
    run.send(repeat(turn, turnsOf(stake)));
    const Money after = moneyOf(run.screen(), places);
    Session session;
    add(session, before, after, turnsOf(stake), stake);
    return session;
  };
  return bet;
}

const std::string kDiceTitle = repeat("\"6\"", kMoneySteps) + "Enter\n";

std::string tarno1Setup(std::int64_t stake) {
  return kDiceTitle + "\"A\" Enter\n" + stakeKeys(stake);
}

std::string tarno2Setup(int target, std::int64_t stake) {
  return kDiceTitle + repeat("\"t\"", (target - 6 + 16) % 16) + stakeKeys(stake);
}

// The analysis screen is left with Enter.
std::string tarno3Setup(std::int64_t stake) { return kDiceTitle + "Enter\n" + stakeKeys(stake); }

std::string tumpaSetup(std::int64_t stake) {
  return repeat("\"6\"", kMoneySteps) + "Enter\n" + stakeKeys(stake);
}

// The first `marks` numbers of the board marked.
std::string kivoSetup(int marks, std::int64_t stake) {
  std::string keys = repeat("Right", kMoneySteps) + "Enter\n";
  for (int m = 0; m < marks; ++m) keys += m + 1 < marks ? "\"v\" Right\n" : "\"v\"\n";
  return keys + stakeKeys(stake);
}

// tarno2, a win tripled until it is lost or collected at once: the checker
// reads the screen after each turn and each triple-up.
Bet tarno2UntilForced(int target, Fraction exact) {
  constexpr std::int64_t kStake = 1;
  Bet bet{.game = "tarno2",
          .name = "target " + std::to_string(target) + ", tripled until paid at once, stake 1",
          .exact = exact,
          .turnsPerSession = turnsOf(kStake),
          .controlled = true,
          .play = {}};
  bet.play = [target](GameRun& run) {
    run.send(tarno2Setup(target, kStake));
    Money before = moneyOf(run.screen(), kDiceMoney);
    Session session;
    for (std::int64_t turn = 0; turn < turnsOf(kStake); ++turn) {
      run.send("Enter\n");
      ScreenText screen = run.screen();
      if (!screen.shows(19, 45, "TRIPLAATKO ?")) continue;
      // Tripled again while the won triple-up waits ("VOITIT" stays on the win line).
      do {
        run.send("\"t\" \"s\"\n");
        screen = run.screen();
      } while (screen.shows(19, 22, "VOITIT"));
    }
    add(session, before, moneyOf(run.screen(), kDiceMoney), turnsOf(kStake), kStake);
    return session;
  };
  return bet;
}

// tarno3: the computer goes broke in a few hundred turns, and the player's
// credit is spent in two hundred; every ten turns the checker reads the
// money and tops up both with the game's money code when either runs low.
constexpr std::int64_t kTarno3Batch = 10, kTarno3Turns = 2000;
constexpr std::int64_t kTarno3Low = 60;  // neither side can lose this much in a batch

Bet tarno3Bet(std::string name, Fraction exact, std::string turn) {
  constexpr std::int64_t kStake = 1, kBatch = kTarno3Batch, kTurns = kTarno3Turns,
                         kLow = kTarno3Low;
  Bet bet{.game = "tarno3",
          .name = std::move(name),
          .exact = exact,
          .turnsPerSession = kTurns,
          .controlled = true,
          .play = {}};
  bet.play = [turn = std::move(turn)](GameRun& run) {
    const std::string code =
        "Alt+" + std::to_string(shell::kCheatEntryKey) + " \"" +
        std::string(tarno3::codes()[static_cast<std::size_t>(tarno3::Code::TopUp)]) + "\"\n";
    run.send(tarno3Setup(kStake));
    ScreenText screen = run.screen();
    Money before = moneyOf(screen, kTarno3Money);
    Session session;
    for (std::int64_t done = 0; done < kTurns; done += kBatch) {
      run.send(repeat(turn, kBatch));
      screen = run.screen();
      const Money after = moneyOf(screen, kTarno3Money);
      add(session, before, after, kBatch, kStake);
      before = after;
      const std::int64_t computer = read(screen, 17, 67, "the computer's credit") +
                                    read(screen, 19, 67, "the computer's winnings");
      if (computer < kLow || after.credit < kLow) {
        // Each code gives the player 100 and the computer 50.
        run.send(repeat(code, (kTarno3Low - std::min(computer, kTarno3Low)) / 50 + 1));
        before = moneyOf(run.screen(), kTarno3Money);
      }
    }
    return session;
  };
  return bet;
}

// tumpa, a card taken while the total is below N: the checker reads the
// total, and the keys bar says whether the player's turn goes on (" LISÄÄ "
// white).
Bet tumpaBelow(int below, std::int64_t stake, Fraction exact, std::string name,
               std::string afterRound) {
  Bet bet{.game = "tumpa",
          .name = std::move(name),
          .exact = exact,
          .turnsPerSession = turnsOf(stake),
          .controlled = true,
          .play = {}};
  bet.play = [below, stake, afterRound = std::move(afterRound)](GameRun& run) {
    constexpr int kTotalRow = 10, kTotalCol = 40, kBarRow = 23, kTakeCol = 34;
    constexpr int kWhite = 15;
    run.send(tumpaSetup(stake));
    const Money before = moneyOf(run.screen(), kCardMoney);
    for (std::int64_t round = 0; round < turnsOf(stake); ++round) {
      run.send("Enter\n");
      ScreenText screen = run.screen(true);
      bool playerTurn = screen.colour(kBarRow, kTakeCol) == kWhite;
      while (playerTurn && read(screen, kTotalRow, kTotalCol, "the player's total") < below) {
        run.send("\"l\"\n");
        screen = run.screen(true);
        playerTurn = screen.colour(kBarRow, kTakeCol) == kWhite;
      }
      if (playerTurn) run.send("\"r\"\n");
      run.send(afterRound);
    }
    Session session;
    add(session, before, moneyOf(run.screen(), kCardMoney), turnsOf(stake), stake);
    return session;
  };
  return bet;
}

}  // namespace

std::vector<Bet> allBets(const AllFigures& figures) {
  std::vector<Bet> bets;
  const Tarno1Figures& t1 = figures.tarno1;
  bets.push_back(fixedBet("tarno1", "throw, every win collected, stake 1", t1.throwReturn,
                          tarno1Setup(1), "Enter \"v\"", 1, kDiceMoney));
  bets.push_back(fixedBet("tarno1", "every win doubled once, stake 1", t1.once[0], tarno1Setup(1),
                          "Enter \"t\" \"s\" \"v\"", 1, kDiceMoney));
  // Keys the waits of no double-up ignore: each won double-up is doubled again.
  bets.push_back(fixedBet("tarno1", "doubled until paid at once, stake 1", t1.untilForced[0],
                          tarno1Setup(1), "Enter" + repeat(" \"t\" \"s\"", 8), 1, kDiceMoney));

  for (const Tarno2Target& t : figures.tarno2.targets)
    bets.push_back(fixedBet("tarno2",
                            "target " + std::to_string(t.target) + ", every win collected",
                            t.throwReturn, tarno2Setup(t.target, 1), "Enter \"v\"", 1, kDiceMoney));
  // Tripled once by fixed keys: after a turn without a win sixteen "t" take
  // the target round to itself again, and in the triple-up every "t" but the
  // first throws the hidden dice again.
  {
    const Tarno2Target& six = figures.tarno2.targets[3];
    bets.push_back(fixedBet("tarno2", "target 6, every win tripled once, stake 1", six.once[0],
                            tarno2Setup(6, 1), "Enter" + repeat(" \"t\"", 16) + " \"s\" \"v\"", 1,
                            kDiceMoney));
  }
  for (const Tarno2Target& t : figures.tarno2.targets)
    bets.push_back(tarno2UntilForced(t.target, t.untilForced[0]));

  const Tarno3Figures& t3 = figures.tarno3;
  bets.push_back(tarno3Bet("throw, every win collected, stake 1", t3.throwReturn, "Enter \"v\""));
  bets.push_back(
      tarno3Bet("every win doubled once, stake 1", t3.once[0], "Enter \"t\" \"s\" \"v\""));

  const TumpaFigures& tu = figures.tumpa;
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    const int below = tu.bestBelow[s];
    bets.push_back(tumpaBelow(
        below, stake,
        tu.belowReturn[static_cast<std::size_t>(below - TumpaFigures::kLeastBelow)][s],
        "take a card below " + std::to_string(below) + ", stake " + std::to_string(stake),
        "\"v\"\n"));
  }
  bets.push_back(
      tumpaBelow(tu.bestBelow[0], 1, tu.bestBelowOnce[0],
                 "take a card below " + std::to_string(tu.bestBelow[0]) + ", doubled once, stake 1",
                 "\"t\" \"s\" \"v\"\n"));

  const KivoFigures& k = figures.kivo;
  for (int marks = 1; marks <= static_cast<int>(k.markReturn.size()); ++marks)
    bets.push_back(fixedBet(
        "kivo", std::to_string(marks) + (marks == 1 ? " mark" : " marks") + ", every win collected",
        k.markReturn[static_cast<std::size_t>(marks - 1)], kivoSetup(marks, 1), "Enter \"v\"", 1,
        kCardMoney));
  bets.push_back(fixedBet("kivo", "5 marks, every win doubled once, stake 1", k.once.back()[0],
                          kivoSetup(5, 1), "Enter \"t\" \"s\" \"v\"", 1, kCardMoney));
  return bets;
}

}  // namespace odds::check
