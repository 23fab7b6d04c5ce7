// The rules of tarno1 that need no screen: the win table and the throws key.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/dice.h"
#include "shell/money.h"

namespace tarno1 {

// One line of the win table: a pattern of the dice and what it pays.
struct WinLine {
  shell::DicePattern pattern = shell::DicePattern::None;
  int row = 0;             // screen row of the line
  std::string_view label;  // CP437
  int multiplier = 0;
};

// The five lines of the win table, top to bottom.
const std::array<WinLine, 5>& winTable();

// The line of a pattern (`shell::findDicePattern` of the dice left, middle,
// right); nothing for DicePattern::None.
std::optional<WinLine> winLineOf(shell::DicePattern pattern);
// What a throw pays: multiplier x stake, 0 without a pattern.
shell::Money throwWin(shell::DicePattern pattern, shell::Money stake);

// The throws key: 1-5 round.
int nextThrowsPerTurn(int throwsPerTurn);

// The game ends at once above this much credit + winnings.
inline constexpr shell::Money kMachineLimit = 80000;

}  // namespace tarno1
