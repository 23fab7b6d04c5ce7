#include "shell/cheats.h"

#include <string>

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace shell {

using namespace platform::literals;

namespace {
constexpr std::array<std::string_view, 5> kOldCodes = {"xir", "wuf", "jyx", "zev", "qox"};
constexpr std::array<std::string_view, 5> kFirstWords = {"b-q", "fyv", "gez", "hox", "jiq"};

bool oneOf(std::string_view code, const std::array<std::string_view, 5>& list) {
  for (std::string_view entry : list)
    if (code == entry) return true;
  return false;
}

// Three keystrokes as the keyboard delivers them, case unchanged.
std::string readThree(platform::Machine& machine) {
  std::string code;
  for (int i = 0; i < 3; ++i) code.push_back(static_cast<char>(machine.waitKey()));
  return code;
}

std::string hiddenDiceText(const int (&hiddenDice)[2]) {
  return platform::numText(std::int64_t{hiddenDice[0]}) +
         platform::numText(std::int64_t{hiddenDice[1]});
}
}  // namespace

FirstCode classifyTarno1First(std::string_view code) {
  if (oneOf(code, kOldCodes)) return FirstCode::OldCode;
  if (oneOf(code, kFirstWords)) return FirstCode::Word;
  return FirstCode::Other;
}

SecondCode classifyTarno1Second(std::string_view code) {
  if (code == "wyk") return SecondCode::Throws;
  if (code == "zuj") return SecondCode::Stake;
  if (code == "qaf") return SecondCode::Credit;
  if (code == "xet") return SecondCode::Unlimited;
  if (code == "vix") return SecondCode::ShowDice;
  return SecondCode::None;
}

void applyTarno1Second(SecondCode code, CheatTarget& target) {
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
      if (target.flags.unlimitedFlag) target.flags.cheatFlag = true;
      break;
    case SecondCode::ShowDice:
      target.flags.showDiceFlag = !target.flags.showDiceFlag;
      if (target.flags.showDiceFlag) target.flags.cheatFlag = true;
      break;
  }
}

void enterTarno1Cheat(platform::Machine& machine, CheatTarget& target) {
  const std::string first = readThree(machine);
  switch (classifyTarno1First(first)) {
    case FirstCode::Other:
      return;
    case FirstCode::OldCode:
      machine.screen().print(19, 30, "NE ON VANHOJA HUIJAUKSIA"_cp, 12);
      machine.sound(80, 3);
      return;
    case FirstCode::Word:
      break;
  }
  const SecondCode second = classifyTarno1Second(readThree(machine));
  applyTarno1Second(second, target);
  // Deliberate: "vix" writes the dice on row 9, the double-up itself on row 10.
  if (second == SecondCode::ShowDice) {
    if (target.flags.showDiceFlag)
      machine.screen().print(9, 2, hiddenDiceText(target.hiddenDice), 8);
    else
      machine.screen().print(9, 2, std::string(6, ' '), 8);
  }
}

const std::array<ForceKey, 5>& tarno1ForceKeys() {
  // None of these digits is looked at during a throw for anything else.
  static const std::array<ForceKey, 5> keys = {{
      {'1', {6, 6, 6}},
      {'2', {2, 2, 2}},
      {'3', {6, 6, 0}},
      {'7', {3, 2, 1}},
      {'9', {0, 0, 6}},
  }};
  return keys;
}

bool applyForceKey(std::string_view typed, int (&dice)[3], GameFlags& flags) {
  if (typed.size() != 1) return false;
  for (const ForceKey& force : tarno1ForceKeys()) {
    if (typed[0] != force.key) continue;
    for (int i = 0; i < 3; ++i)
      if (force.dice[static_cast<std::size_t>(i)] != 0)
        dice[i] = force.dice[static_cast<std::size_t>(i)];
    flags.cheatFlag = true;
    return true;
  }
  return false;
}

}  // namespace shell
