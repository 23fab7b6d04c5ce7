#include "games/tarno3/rules.h"

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace tarno3 {

using namespace platform::literals;

int drawDie(const Rnd& rnd) { return 1 + static_cast<int>(platform::basicInt(6 * rnd())); }

const std::array<CombinationLine, 5>& combinationTable() {
  static const std::array<CombinationLine, 5> table = {{
      {Combination::SixSixSix, "6 - 6 - 6 "_cp, 40, 12},
      {Combination::ThreeEqual, "KOLME SAMAA "_cp, 12, 12},
      {Combination::SixSixAny, "6 - 6 - ? "_cp, 5, 9},
      {Combination::Straight, "SUORA "_cp, 3, 9},
      {Combination::AnyAnySix, "? - ? - 6 "_cp, 1, 9},
  }};
  return table;
}

bool isDescendingStraight(const Dice& dice) {
  return dice[1] == dice[0] - 1 && dice[2] == dice[1] - 1;
}

namespace {
bool isAscendingStraight(const Dice& dice) {
  return dice[1] == dice[0] + 1 && dice[2] == dice[1] + 1;
}
}  // namespace

Combination findCombination(const Dice& dice) {
  const auto [first, second, third] = dice;
  if (first == 6 && second == 6 && third == 6) return Combination::SixSixSix;
  if (first == second && second == third) return Combination::ThreeEqual;
  if (first == 6 && second == 6) return Combination::SixSixAny;
  if (isAscendingStraight(dice) || isDescendingStraight(dice)) return Combination::Straight;
  if (third == 6) return Combination::AnyAnySix;
  return Combination::None;
}

std::optional<CombinationLine> combinationLineOf(Combination combination) {
  for (const CombinationLine& line : combinationTable())
    if (line.combination == combination) return line;
  return std::nullopt;
}

std::string combinationText(Side side, const Dice& dice, Money stake) {
  const auto line = combinationLineOf(findCombination(dice));
  if (!line) return {};
  std::string text(line->text);
  if (side == Side::Computer && line->combination == Combination::Straight &&
      isDescendingStraight(dice))
    text += platform::numText(line->multiplier * stake);
  return text;
}

int combinationColour(Side side, Combination combination) {
  if (side == Side::Computer) return 10;
  const auto line = combinationLineOf(combination);
  return line ? line->playerColour : 9;
}

SumWinner compareSums(const Dice& player, const Dice& computer) {
  const int playerSum = player[0] + player[1] + player[2];
  const int computerSum = computer[0] + computer[1] + computer[2];
  if (playerSum > computerSum) return SumWinner::Player;
  if (computerSum > playerSum) return SumWinner::Computer;
  return SumWinner::Tie;
}

ThrowScore scoreThrow(const Dice& player, const Dice& computer, Money playerStake,
                      Money computerStake) {
  ThrowScore score;
  score.sumWinner = compareSums(player, computer);
  if (score.sumWinner == SumWinner::Player) score.playerWin = playerStake;
  if (score.sumWinner == SumWinner::Computer) score.computerWin = computerStake;
  score.playerCombination = findCombination(player);
  score.computerCombination = findCombination(computer);
  if (const auto line = combinationLineOf(score.playerCombination))
    score.playerWin = line->multiplier * playerStake;
  if (const auto line = combinationLineOf(score.computerCombination))
    score.computerWin = line->multiplier * computerStake;
  return score;
}

void takeStake(Wallet& wallet) {
  Money& credit = wallet.credit;
  Money& winnings = wallet.winnings;
  Money& stake = wallet.stake;
  // Deliberate: with both credit and winnings short of the stake, the stake
  // falls to the winnings even when the two together would cover it.
  if (stake > credit && winnings <= 0) stake = credit;
  if (stake > credit && stake > winnings) stake = winnings;
  if (credit <= 0) winnings -= stake;
  // Deliberate: a side with nothing left plays on with stake 1, taken from nowhere.
  if (stake <= 0) stake = 1;
  if (credit > 0) credit -= stake;
  if (credit < 0) {
    winnings += credit;
    credit = 0;
  }
}

void takeStakes(Wallet& player, Wallet& computer) {
  takeStake(player);
  takeStake(computer);
}

ThrowCheck checkBeforeThrow(Money playerMoney, Money playerTurnWin, Money computerMoney,
                            Money computerTurnWin) {
  if (playerMoney == 0 && playerTurnWin == 0) return ThrowCheck::GameLost;
  if (playerMoney <= 0 && playerTurnWin > 0) return ThrowCheck::ShowWin;
  if (computerMoney <= 0 && computerTurnWin > 0 && playerTurnWin > 0) return ThrowCheck::ShowWin;
  if (playerMoney <= 0 && computerTurnWin <= 0) return ThrowCheck::NoWin;
  if (computerMoney <= 0 && computerTurnWin <= 0) return ThrowCheck::NoWin;
  return ThrowCheck::Throw;
}

TurnEnd checkAfterTurn(Money playerMoney, Money computerMoney) {
  if (playerMoney <= 0) return TurnEnd::GameLost;
  if (computerMoney <= 0) return TurnEnd::GameWon;
  return TurnEnd::Play;
}

bool lowerStakeToMoney(Wallet& player) {
  if (player.total() >= player.stake) return false;
  player.stake = player.total();
  return true;
}

bool guessWins(Guess guess, int firstDie, int secondDie) {
  const int sum = firstDie + secondDie;
  return guess == Guess::Big ? sum >= 8 : sum <= 6;
}

HiddenDice drawHiddenDice(const Rnd& rnd) {
  for (;;) {
    HiddenDice dice{drawDie(rnd), drawDie(rnd)};
    if (dice.first + dice.second != 7) return dice;
    const int keep = 1 + static_cast<int>(platform::basicInt(3 * rnd()));
    if (keep == 1) return dice;
  }
}

Money balance(const Wallet& player, Money winBonus, const Wallet& computer) {
  return player.total() + winBonus - computer.total();
}

}  // namespace tarno3
