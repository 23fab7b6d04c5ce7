/*
 * Holds the win table and the arithmetic on it, without screen or game state. The payout is looked
 * up through winLineOf, so the table is the single source for both the displayed lines and the
 * multipliers.
 */
#include "games/tarno1/rules.h"

#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;
using shell::DicePattern;

const std::array<WinLine, 5>& winTable() {
  static const std::array<WinLine, 5> table = {{
      {.pattern = DicePattern::SixSixSix, .row = 5, .label = "6 - 6 - 6"_cp, .multiplier = 40},
      {.pattern = DicePattern::ThreeEqual, .row = 6, .label = "KOLME SAMAA"_cp, .multiplier = 12},
      {.pattern = DicePattern::SixSixAny, .row = 7, .label = "6 - 6 - ?"_cp, .multiplier = 5},
      {.pattern = DicePattern::Straight, .row = 8, .label = "SUORA"_cp, .multiplier = 3},
      {.pattern = DicePattern::AnyAnySix, .row = 9, .label = "? - ? - 6"_cp, .multiplier = 1},
  }};
  return table;
}

std::optional<WinLine> winLineOf(shell::DicePattern pattern) {
  for (const WinLine& line : winTable())
    if (line.pattern == pattern) return line;
  return std::nullopt;
}

// Three equal dice at stake 5 pay 12 x 5 = 60.
shell::Money throwWin(shell::DicePattern pattern, shell::Money stake) {
  const auto line = winLineOf(pattern);
  return line ? line->multiplier * stake : 0;
}

// Goes from 4 to 5, then from 5 back to 1.
int nextThrowsPerTurn(int throwsPerTurn) {
  const int next = throwsPerTurn + 1;
  return next > 5 ? 1 : next;
}

}  // namespace tarno1
