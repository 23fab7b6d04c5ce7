/*
 * Finds the win-table line of a throw's pattern, works out its pay from that line and the stake,
 * and steps the throws key round.
 */
#include "games/tarno1/rules.h"

#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;

const std::array<WinLine, 5>& winTable() {
  static const std::array<WinLine, 5> table = {{
      {WinClass::SixSixSix, 5, "6 - 6 - 6"_cp, 40},
      {WinClass::ThreeEqual, 6, "KOLME SAMAA"_cp, 12},
      {WinClass::SixSixAny, 7, "6 - 6 - ?"_cp, 5},
      {WinClass::Straight, 8, "SUORA"_cp, 3},
      {WinClass::AnyAnySix, 9, "? - ? - 6"_cp, 1},
  }};
  return table;
}

std::optional<WinLine> winLineOf(WinClass winClass) {
  for (const WinLine& line : winTable())
    if (line.winClass == winClass) return line;
  return std::nullopt;
}

// The table alone sets the pay: SixSixAny has multiplier 5, so a stake of 10 pays 50.
shell::Money throwWin(WinClass winClass, shell::Money stake) {
  const auto line = winLineOf(winClass);
  return line ? line->multiplier * stake : 0;
}

// 4 gives 5; from 5 the next would be 6, so it goes back to 1.
int nextThrowsPerTurn(int throwsPerTurn) {
  const int next = throwsPerTurn + 1;
  return next > 5 ? 1 : next;
}

}  // namespace tarno1
