#include "games/tarno1/rules.h"

#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;

const std::array<WinLine, 5>& winTable() {
  static const std::array<WinLine, 5> table = {{
      {shell::DicePattern::SixSixSix, 5, "6 - 6 - 6"_cp, 40},
      {shell::DicePattern::ThreeEqual, 6, "KOLME SAMAA"_cp, 12},
      {shell::DicePattern::SixSixAny, 7, "6 - 6 - ?"_cp, 5},
      {shell::DicePattern::Straight, 8, "SUORA"_cp, 3},
      {shell::DicePattern::AnyAnySix, 9, "? - ? - 6"_cp, 1},
  }};
  return table;
}

std::optional<WinLine> winLineOf(shell::DicePattern pattern) {
  for (const WinLine& line : winTable())
    if (line.pattern == pattern) return line;
  return std::nullopt;
}

shell::Money throwWin(shell::DicePattern pattern, shell::Money stake) {
  const auto line = winLineOf(pattern);
  return line ? line->multiplier * stake : 0;
}

int nextThrowsPerTurn(int throwsPerTurn) {
  const int next = throwsPerTurn + 1;
  return next > 5 ? 1 : next;
}

}  // namespace tarno1
