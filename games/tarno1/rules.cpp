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

namespace {
bool isStraight(int left, int middle, int right) {
  // Only runs read left to right, up or down: 1-3-2 is no straight.
  const bool up = middle == left + 1 && right == middle + 1;
  const bool down = middle == left - 1 && right == middle - 1;
  return up || down;
}
}  // namespace

WinClass findPattern(int left, int middle, int right) {
  if (left == 6 && middle == 6 && right == 6) return WinClass::SixSixSix;
  if (left == middle && middle == right) return WinClass::ThreeEqual;
  if (left == 6 && middle == 6) return WinClass::SixSixAny;
  if (isStraight(left, middle, right)) return WinClass::Straight;
  if (right == 6) return WinClass::AnyAnySix;
  return WinClass::None;
}

std::optional<WinLine> winLineOf(WinClass winClass) {
  for (const WinLine& line : winTable())
    if (line.winClass == winClass) return line;
  return std::nullopt;
}

shell::Money throwWin(WinClass winClass, shell::Money stake) {
  const auto line = winLineOf(winClass);
  return line ? line->multiplier * stake : 0;
}

int nextThrowsPerTurn(int throwsPerTurn) {
  const int next = throwsPerTurn + 1;
  return next > 5 ? 1 : next;
}

}  // namespace tarno1
