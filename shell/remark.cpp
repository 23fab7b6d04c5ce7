/*
 * Picks a text by a random number, centres it and prints it in the colour of a cycle step. The
 * caller keeps the step and the Remark, and must pass the same Remark to wipeRemark, which blanks
 * exactly its length.
 */
#include "shell/remark.h"

#include <string>

#include "platform/numtext.h"

namespace shell {

// With centre 40 and 7 characters, HalfEven rounds 36.5 to 36 while Floor gives 40 - 3 = 37.
int remarkColumn(const RemarkLook& look, std::string_view text) {
  const auto length = static_cast<std::int64_t>(text.size());
  if (look.centring == Centring::Floor) return look.centreCol - static_cast<int>(length / 2);
  return static_cast<int>(
      platform::cint(static_cast<double>(look.centreCol) - static_cast<double>(length) / 2.0));
}

Remark pickRemark(platform::Machine& machine, const RemarkLook& look) {
  if (look.texts.empty()) return {};
  return remarkOfDraw(look, machine.rnd());
}

Remark remarkOfDraw(const RemarkLook& look, double draw) {
  if (look.texts.empty()) return {};
  auto n =
      static_cast<std::size_t>(platform::basicInt(static_cast<double>(look.texts.size()) * draw));
  // Keeps the index inside the list should the draw reach 1.
  if (n >= look.texts.size()) n = look.texts.size() - 1;
  return {look.texts[n], remarkColumn(look, look.texts[n])};
}

int nextRemarkStep(int step) { return step >= 9 ? 1 : step + 1; }

int remarkColour(const RemarkLook& look, int step) {
  // Step 0, the state before the first nextRemarkStep, has no table entry.
  if (step < 1 || step > 9) return 0;
  return look.stepColours[static_cast<std::size_t>(step - 1)];
}

void showRemark(platform::Screen& screen, const RemarkLook& look, const Remark& remark, int step) {
  if (remark.text.empty()) return;
  screen.print(look.row, remark.col, remark.text, remarkColour(look, step));
}

void wipeRemark(platform::Screen& screen, const RemarkLook& look, const Remark& remark) {
  if (remark.text.empty()) return;
  screen.print(look.row, remark.col, std::string(remark.text.size(), ' '), 0);
}

}  // namespace shell
