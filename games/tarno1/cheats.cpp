/*
 * Reads three-key codes in two levels and turns them into changes of the running game. enterCheat
 * classifies the first code, and only a first-level word leads on to a second code, which
 * applySecondCode carries out through the references in CheatTarget. The caller's wallet, throws
 * and flags change at once, and the caller must redraw them, since only the old-code message and
 * the hidden dice are printed here.
 */
#include "games/tarno1/cheats.h"

#include <string>

#include "platform/cp437.h"
#include "platform/numtext.h"
#include "shell/cheats.h"

namespace tarno1 {

using namespace platform::literals;

namespace {
// The codes of the other dice games: here they only say so.
constexpr std::array<std::string_view, 5> kOldCodes = {"xir", "wuf", "jyx", "zev", "qox"};
constexpr std::array<std::string_view, 5> kFirstWords = {"b-q", "fyv", "gez", "hox", "jiq"};
constexpr std::array<std::string_view, 5> kSecondCodes = {"wyk", "zuj", "qaf", "xet", "vix"};
// Runs parallel to kSecondCodes, so both must keep the same order: "qaf" has index 2 and therefore
// means SecondCode::Credit.
constexpr std::array<SecondCode, 5> kSecondEffects = {SecondCode::Throws, SecondCode::Stake,
                                                      SecondCode::Credit, SecondCode::Unlimited,
                                                      SecondCode::ShowDice};

std::string hiddenDiceText(const std::array<int, 2>& hiddenDice) {
  return platform::numText(std::int64_t{hiddenDice[0]}) +
         platform::numText(std::int64_t{hiddenDice[1]});
}
}  // namespace

FirstCode classifyFirstCode(std::string_view code) {
  if (shell::findCode(code, kOldCodes) >= 0) return FirstCode::OldCode;
  if (shell::findCode(code, kFirstWords) >= 0) return FirstCode::Word;
  return FirstCode::Other;
}

SecondCode classifySecondCode(std::string_view code) {
  const int n = shell::findCode(code, kSecondCodes);
  // A negative index means no match and must be caught before the cast to size_t.
  return n < 0 ? SecondCode::None : kSecondEffects[static_cast<std::size_t>(n)];
}

void applySecondCode(SecondCode code, CheatTarget& target) {
  switch (code) {
    case SecondCode::None:
      break;
    case SecondCode::Throws:
      // No flag here: the Idle wait warns about and flags large numbers itself.
      target.throwsPerTurn += 5;
      break;
    case SecondCode::Stake:
      target.wallet.stake += 5;
      target.flags.cheatFlag = true;
      break;
    case SecondCode::Credit:
      target.wallet.credit += 100;
      target.flags.cheatFlag = true;
      break;
    case SecondCode::Unlimited:
      target.flags.unlimitedFlag = !target.flags.unlimitedFlag;
      // Only switching on marks the game as cheated; switching off again leaves cheatFlag set, so
      // the result still stays out of the list.
      if (target.flags.unlimitedFlag) target.flags.cheatFlag = true;
      break;
    case SecondCode::ShowDice:
      target.flags.showDiceFlag = !target.flags.showDiceFlag;
      if (target.flags.showDiceFlag) target.flags.cheatFlag = true;
      break;
  }
}

void enterCheat(platform::Machine& machine, CheatTarget& target) {
  switch (classifyFirstCode(shell::readCode(machine))) {
    case FirstCode::Other:
      return;
    case FirstCode::OldCode:
      machine.screen().print(19, 30, "NE ON VANHOJA HUIJAUKSIA"_cp, 12);
      machine.sound(80, 3);
      return;
    case FirstCode::Word:
      break;
  }
  const SecondCode second = classifySecondCode(shell::readCode(machine));
  applySecondCode(second, target);
  // Deliberate: "vix" writes the dice on row 9, the double-up itself on row 10.
  if (second == SecondCode::ShowDice) {
    // applySecondCode has already toggled the flag, so it tells the new state: from off, the first
    // "vix" prints the dice and the second blanks them.
    if (target.flags.showDiceFlag)
      machine.screen().print(9, 2, hiddenDiceText(target.hiddenDice), 8);
    else
      machine.screen().print(9, 2, std::string(6, ' '), 8);
  }
}

}  // namespace tarno1
