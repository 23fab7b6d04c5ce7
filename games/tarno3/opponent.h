// The computer opponent: its four types, the stake it chooses, how far it
// dares to double its own turn win, its double-up throws and its remarks.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "games/tarno3/rules.h"
#include "shell/remark.h"

namespace tarno3 {

// 1-4, drawn anew for every series.
enum class OpponentType { Gambler = 1, Miser = 2, BigStakes = 3, Casino = 4 };
// 1 + INT(4 x RND).
OpponentType drawOpponentType(double rnd);

// The three labels of the analysis screen (CP437).
struct OpponentLabels {
  std::string_view name;      // "NIMI:"
  std::string_view doubling;  // "TUPLAUS:"
  std::string_view stakes;    // "PANOKSET:"
};
const OpponentLabels& opponentLabels(OpponentType type);

// The stake base K from the player's PELIT and VOITOT at the start of the turn,
// before clamping.
Money stakeBase(OpponentType type, Money playerCredit, Money playerWinnings);
// The stake the computer wants: K, no more than its own money, within 1-5.
Money chosenStake(OpponentType type, const Wallet& player, Money computerMoney);
// The stakes the computer's stake passes on its way to `target`: +1 each, after
// 5 comes 1. Empty when it is already there.
std::vector<Money> stakeSteps(Money current, Money target);

// The doubling threshold T from the computer's PELIT and VOITOT when its turn
// begins and one uniform draw.
Money doublingThreshold(OpponentType type, Money computerCredit, Money computerWinnings,
                        double rnd);
// Whether the computer doubles (again) a turn win of `turnWin`.
bool computerDoubles(Money turnWin, Money threshold);

// One double-up throw of the computer: two dice and its guess. A 7 is thrown
// again whenever the extra draw INT(4 x RND) gives 3.
struct ComputerDoubleThrow {
  int first = 1;
  int second = 1;
  Guess guess = Guess::Small;
};
ComputerDoubleThrow drawComputerDoubleThrow(const Rnd& rnd);

// The four lists of the computer's remarks.
enum class RemarkList { Pondering, Doubles, Declines, PlayerCollects };
std::span<const std::string_view> remarks(RemarkList list);
// How a list's remark is drawn (a uniformly chosen phrase) and where it is
// written: the player-collects remark flashes centred on row 17 during a big
// payout; the others are written at (15, 32) by the computer's turn.
const shell::RemarkLook& remarkLook(RemarkList list);

}  // namespace tarno3
