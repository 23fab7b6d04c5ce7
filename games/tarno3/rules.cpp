/*
 * Decides throws, turn checks and hidden dice from plain values, so the turn code only has to act
 * on the answers. One combination table serves the multiplier, the text and the player's colour,
 * which keeps what is printed and what is paid in step. scoreThrow only computes wins; of the
 * functions here, only takeStakes and lowerStakeToMoney change a wallet.
 */
#include "games/tarno3/rules.h"

#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/wallet.h"

namespace tarno3 {

using namespace platform::literals;
using shell::DicePattern;

const std::array<CombinationLine, 5>& combinationTable() {
  static const std::array<CombinationLine, 5> table = {{
      {.combination = DicePattern::SixSixSix,
       .text = "6 - 6 - 6 "_cp,
       .multiplier = 40,
       .playerColour = 12},
      {.combination = DicePattern::ThreeEqual,
       .text = "KOLME SAMAA "_cp,
       .multiplier = 12,
       .playerColour = 12},
      {.combination = DicePattern::SixSixAny,
       .text = "6 - 6 - ? "_cp,
       .multiplier = 5,
       .playerColour = 9},
      {.combination = DicePattern::Straight,
       .text = "SUORA "_cp,
       .multiplier = 3,
       .playerColour = 9},
      {.combination = DicePattern::AnyAnySix,
       .text = "? - ? - 6 "_cp,
       .multiplier = 1,
       .playerColour = 9},
  }};
  return table;
}

bool isDescendingStraight(const Dice& dice) {
  return shell::isDescendingStraight(dice[0], dice[1], dice[2]);
}

shell::DicePattern findCombination(const Dice& dice) {
  return shell::findDicePattern(dice[0], dice[1], dice[2]);
}

std::optional<CombinationLine> combinationLineOf(shell::DicePattern combination) {
  // DicePattern::None has no line in the table, so a throw without a combination comes back as
  // nullopt, which callers use as "nothing to pay or print".
  for (const CombinationLine& line : combinationTable())
    if (line.combination == combination) return line;
  return std::nullopt;
}

std::string combinationText(Side side, const Dice& dice, Money stake) {
  const auto line = combinationLineOf(findCombination(dice));
  if (!line) return {};
  std::string text(line->text);
  // Example: 5-4-3 at stake 2 adds 3 x 2 = 6 to the text. A rising 3-4-5 pays the same but prints
  // no amount.
  if (side == Side::Computer && line->combination == DicePattern::Straight &&
      isDescendingStraight(dice))
    text += platform::numText(line->multiplier * stake);
  return text;
}

int combinationColour(Side side, shell::DicePattern combination) {
  if (side == Side::Computer) return 10;
  const auto line = combinationLineOf(combination);
  // The 9 is the fallback for a throw without a table line.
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
  // Combinations come after the sums because they overwrite the win instead of adding to it.
  // Example: player 1-2-3 at stake 2 against computer 5-5-4 at stake 3: the computer wins 3 by its
  // sum of 14 to 6, and the player still wins 3 x 2 = 6 for the straight.
  if (const auto line = combinationLineOf(score.playerCombination))
    score.playerWin = line->multiplier * playerStake;
  if (const auto line = combinationLineOf(score.computerCombination))
    score.computerWin = line->multiplier * computerStake;
  return score;
}

void takeStakes(Wallet& player, Wallet& computer) {
  shell::takeStakeAtLeastOne(player, shell::BrokeWallet::Taken);
  shell::takeStakeAtLeastOne(computer, shell::BrokeWallet::Taken);
}

ThrowCheck checkBeforeThrow(Money playerMoney, Money playerTurnWin, Money computerMoney,
                            Money computerTurnWin) {
  // The first match decides, so the order matters: a player with no money and no turn win has
  // lost, even if the computer has won something this turn.
  if (playerMoney == 0 && playerTurnWin == 0) return ThrowCheck::GameLost;
  if (playerMoney <= 0 && playerTurnWin > 0) return ThrowCheck::ShowWin;
  if (computerMoney <= 0 && computerTurnWin > 0 && playerTurnWin > 0) return ThrowCheck::ShowWin;
  if (playerMoney <= 0 && computerTurnWin <= 0) return ThrowCheck::NoWin;
  if (computerMoney <= 0 && computerTurnWin <= 0) return ThrowCheck::NoWin;
  return ThrowCheck::Throw;
}

TurnEnd checkAfterTurn(Money playerMoney, Money computerMoney) {
  // The player is tested first, so when both sides are broke the game counts as lost.
  if (playerMoney <= 0) return TurnEnd::GameLost;
  if (computerMoney <= 0) return TurnEnd::GameWon;
  return TurnEnd::Play;
}

bool lowerStakeToMoney(Wallet& player) {
  // A stake equal to the money is left alone. With 3 left, a stake of 5 becomes 3 and the caller
  // learns that it has to announce the change.
  if (player.total() >= player.stake) return false;
  player.stake = player.total();
  return true;
}

HiddenDice drawHiddenDice(const Rnd& rnd) {
  for (;;) {
    HiddenDice dice{.first = shell::dieOfDraw(rnd()), .second = shell::dieOfDraw(rnd())};
    if (dice.first + dice.second != 7) return dice;
    // The third draw is made only for a 7, unlike in the computer's throw, and keeps it in one
    // case out of three. A throw therefore takes two or three draws.
    const int keep = 1 + static_cast<int>(platform::basicInt(3 * rnd()));
    if (keep == 1) return dice;
  }
}

Money balance(const Wallet& player, Money winBonus, const Wallet& computer) {
  // With 100 held by the player, a bonus of 50 and a broke computer the balance is 150; it goes
  // negative when the computer holds more.
  return player.total() + winBonus - computer.total();
}

}  // namespace tarno3
