// The rules of tarno1 that need no screen: the win table and the throws key.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "shell/dice.h"
#include "shell/money.h"

namespace tarno1 {

// The pattern of one throw, in the order the win table tests them.
using WinClass = shell::DicePattern;

struct WinLine {
  WinClass winClass = WinClass::None;
  int row = 0;             // screen row of the line
  std::string_view label;  // CP437
  int multiplier = 0;
};

// The five lines of the win table, top to bottom.
const std::array<WinLine, 5>& winTable();

// The first pattern of the table that the dice (left, middle, right) fit.
inline WinClass findPattern(int left, int middle, int right) {
  return shell::findDicePattern(left, middle, right);
}
// The line of a pattern; nothing for WinClass::None.
std::optional<WinLine> winLineOf(WinClass winClass);
// What a throw pays: multiplier x stake, 0 without a pattern.
shell::Money throwWin(WinClass winClass, shell::Money stake);

// The throws key: 1-5 round.
int nextThrowsPerTurn(int throwsPerTurn);

// The game ends at once above this much credit + winnings.
inline constexpr shell::Money kMachineLimit = 80000;

}  // namespace tarno1
