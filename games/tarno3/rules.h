// The rules of the duel that need no screen: the combinations of a throw, who
// wins it, taking the stakes, the checks before a throw and after a turn, the
// player's hidden double-up dice and the final balance.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "shell/dice.h"
#include "shell/double_up.h"
#include "shell/money.h"
#include "shell/wallet.h"

namespace tarno3 {

using shell::Money;
using shell::Wallet;

// One uniform draw in [0, 1) per call (the machine's random numbers, or a
// fixed sequence in tests).
using Rnd = std::function<double()>;

// Three dice in throw order: first, second, third.
using Dice = std::array<int, 3>;

enum class Side { Player, Computer };

// The combinations of three dice are the dice games' patterns
// (`shell::DicePattern`), tested in their order.
struct CombinationLine {
  shell::DicePattern combination = shell::DicePattern::None;
  std::string_view text;  // CP437, with its trailing blank
  int multiplier = 0;     // the throw win is this times the side's stake
  int playerColour = 9;   // the computer's texts are all in colour 10
};

// The five combinations, in the order they are tested.
const std::array<CombinationLine, 5>& combinationTable();
// The first combination the dice fit (straights read first to third, up or down).
shell::DicePattern findCombination(const Dice& dice);
std::optional<CombinationLine> combinationLineOf(shell::DicePattern combination);
// Down from the first die to the third: 6-5-4, 5-4-3, 4-3-2, 3-2-1.
bool isDescendingStraight(const Dice& dice);

// What one throw's combination prints for a side. Deliberate: the computer's
// descending straight prints its amount right after "SUORA ".
std::string combinationText(Side side, const Dice& dice, Money stake);
int combinationColour(Side side, shell::DicePattern combination);

// Who had the higher sum.
enum class SumWinner { Player, Computer, Tie };
SumWinner compareSums(const Dice& player, const Dice& computer);

struct ThrowScore {
  SumWinner sumWinner = SumWinner::Tie;
  shell::DicePattern playerCombination = shell::DicePattern::None;
  shell::DicePattern computerCombination = shell::DicePattern::None;
  Money playerWin = 0;  // the throw win of each side
  Money computerWin = 0;
};
// The higher sum wins that side's stake; a combination replaces a side's throw
// win by its multiple of that side's stake, whatever the sums were. A tie
// without combinations pays nobody.
ThrowScore scoreThrow(const Dice& player, const Dice& computer, Money playerStake,
                      Money computerStake);

// Both sides' stakes, the player's first, each from PELIT first with the
// shortfall from VOITOT. A stake that the money cannot cover is lowered, and
// stays lowered; a side with nothing left plays on with stake 1, taken from
// nowhere.
void takeStakes(Wallet& player, Wallet& computer);

// The checks before each throw of a turn, in their order.
enum class ThrowCheck {
  Throw,     // go on with the throw
  GameLost,  // the player is broke with nothing won this turn
  ShowWin,   // stop throwing: the player's turn win is shown
  NoWin,     // stop throwing: the no-win state
};
ThrowCheck checkBeforeThrow(Money playerMoney, Money playerTurnWin, Money computerMoney,
                            Money computerTurnWin);

// The checks of the NoWin and DoubleLost states, after the computer collected.
enum class TurnEnd { Play, GameLost, GameWon };
TurnEnd checkAfterTurn(Money playerMoney, Money computerMoney);

// NoWin: a stake above the player's money becomes the money. True when it changed.
bool lowerStakeToMoney(Wallet& player);

// A turn win of the player above this is paid out at once, when it is shown
// and after a won double-up, unless the no-cap flag is on; a larger payout
// is counted in the big-payout style.
inline constexpr Money kPayoutLimit = 100;

// The double-up guesses of both sides: PIENI 2-6, SUURI 8-12; 7 loses both.
using shell::Guess;
using shell::guessWins;

// The player's two hidden dice. A 7 is kept only when the extra draw
// 1 + INT(3 x RND) gives 1; otherwise both dice are drawn again.
struct HiddenDice {
  int first = 1;
  int second = 1;
};
HiddenDice drawHiddenDice(const Rnd& rnd);

// The final balance: the player's money and the win bonus less the computer's
// money. Turn wins not collected do not count.
Money balance(const Wallet& player, Money winBonus, const Wallet& computer);

}  // namespace tarno3
