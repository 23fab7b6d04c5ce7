/*
 * Makes the computer's decisions from money amounts and uniform draws, without touching the screen
 * or the game state. The type drawn for the series selects the formulas both for the stake and for
 * the doubling threshold, and the threshold is then what computerDoubles compares a turn win with.
 * Random numbers come in as arguments, so equal input gives equal decisions.
 */
#include "games/tarno3/opponent.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/numtext.h"

namespace tarno3 {

using namespace platform::literals;
using platform::basicInt;
using platform::cint;

namespace {

constexpr Money kMinStake = 1, kMaxStake = 5;
constexpr Money kDoublingLimit = 100;

constexpr std::array<std::string_view, 7> kPondering = {
    "TUPLAISINKO ??"_cp,  "KANNATTAAKO ??"_cp, "MITÄ ON TUPLAUS ?"_cp, "VIITTISKÖHÄN NY ?"_cp,
    "MITÄS TEHTÄIS ?"_cp, "PAINANKO MÄÄ ?"_cp, "VAARALLISTAKO ?"_cp,
};
constexpr std::array<std::string_view, 11> kDoubles = {
    "PAKKO TUPLATA"_cp,    "MULLA ON PELIHIMO"_cp, "NYT TUPLAAMAAN"_cp,     "KATO ESIMERKKIÄ"_cp,
    "NYT PAUKKUU"_cp,      "AAH, TUPLAUS, UUH"_cp, "OSAAKSÄ HYVIN"_cp,      "MITEN SE TEHDÄÄN"_cp,
    "KUSAHTAAKOHAN NY"_cp, "NYT TULEE VOITTO"_cp,  "HYI MITEN IRSTASTA"_cp,
};
constexpr std::array<std::string_view, 9> kDeclines = {
    "EI PYSTY TUPLATA"_cp,   "EI KATO EI TÄNÄÄN"_cp,   "EI TOHDI TUPLATA"_cp,
    "HYI MITÄ UHKAPELIÄ"_cp, "EI VAAN HUVITA"_cp,      "NYT VARMAN PÄÄLLE"_cp,
    "EN OTA RISKEJÄ"_cp,     "SE ON NIIN IRSTASTA"_cp, "TÄMÄ ON LAITONTA"_cp,
};
constexpr std::array<std::string_view, 15> kPlayerCollects = {
    "USKOMATONTA"_cp,          "PELI EPÄKUNNOSSA"_cp,
    "OLEN IHMEISSÄNI"_cp,      "OLET MESTARI-TUPLAAJA"_cp,
    "MEE KASINOON"_cp,         "ONNEKAS ARVAUS"_cp,
    "SAATANAN HUIJARI"_cp,     "SÄKÄPELLE"_cp,
    "HEMMETIN KIKOLO"_cp,      "EN MÄ HALUA HÄVITÄ"_cp,
    "SEN PITI OLLA SEISKA"_cp, "NYT ON JOKIN VIALLA"_cp,
    "SUKSI SUOLLE"_cp,         "HEI ÄLÄ LOPETA VIELÄ"_cp,
    "TÄMÄ ON SÄÄDYTÖNTÄ"_cp,
};

}  // namespace

// A draw below 1 keeps the result within the four types: 0.6 gives INT(2.4) = 2, and 1 + 2 is
// BigStakes.
OpponentType drawOpponentType(double rnd) {
  return static_cast<OpponentType>(1 + basicInt(4 * rnd));
}

const OpponentLabels& opponentLabels(OpponentType type) {
  static const std::array<OpponentLabels, 4> labels = {{
      {.name = "Uhkapeluri"_cp, .doubling = "Himo-Tuplaaja"_cp, .stakes = "Pieniä panoksia"_cp},
      {.name = "Pihtari"_cp, .doubling = "Ei osaa tuplata"_cp, .stakes = "Pieniä panoksia"_cp},
      {.name = "Rahapelle"_cp, .doubling = "Ei tuplaa paljoa"_cp, .stakes = "Isot paukut"_cp},
      {.name = "Kasinotalous"_cp,
       .doubling = "Kova tuplaamaan"_cp,
       .stakes = "Kuin Suomi v. 89"_cp},
  }};
  // The types count from 1 and the array from 0, so the labels must stay in the order of the enum.
  return labels[static_cast<std::size_t>(static_cast<int>(type) - 1)];
}

// The formulas are evaluated in double precision, left to right as written.
Money stakeBase(OpponentType type, Money playerCredit, Money playerWinnings) {
  const double p = static_cast<double>(playerCredit);
  const double w = static_cast<double>(playerWinnings);
  // With 50 in credit and no winnings, Gambler gives 40 / 38 = 1, Miser 37.5 / 38 = 0, BigStakes
  // 100 / 30 = 3 and Casino 80 / 26 = 3, fractions dropped. The 0 is raised to 1 later, by
  // chosenStake.
  switch (type) {
    case OpponentType::Gambler:
      return basicInt((0.8 * p + w) / 38);
    case OpponentType::Miser:
      return basicInt((0.75 * p + w) / 38);
    case OpponentType::BigStakes:
      return basicInt((2 * p + 1.3 * w) / 30);
    case OpponentType::Casino:
      return basicInt((1.6 * p + 2.2 * w) / 26);
  }
  return 0;
}

Money chosenStake(OpponentType type, const Wallet& player, Money computerMoney) {
  Money k = stakeBase(type, player.credit, player.winnings);
  if (computerMoney < k) k = computerMoney;
  // Clamping comes last, so the result is at least 1 even when the computer has no money.
  return std::clamp(k, kMinStake, kMaxStake);
}

std::vector<Money> stakeSteps(Money current, Money target) {
  std::vector<Money> steps;
  // From 4 to 2 the steps are 5, 1, 2. The target must lie within 1-5, as chosenStake guarantees,
  // because the wrap would otherwise pass it by for ever.
  while (current != target) {
    current += 1;
    if (current > kMaxStake) current = kMinStake;
    steps.push_back(current);
  }
  return steps;
}

Money doublingThreshold(OpponentType type, Money computerCredit, Money computerWinnings,
                        double rnd) {
  const double c = static_cast<double>(computerCredit);
  const double v = static_cast<double>(computerWinnings);
  // Example: BigStakes with credit 50, no winnings and a draw of 0.5 gets 40 + INT(10) - 3 = 47.
  // The random part is cut to a whole number before it is added, and the sum is rounded at the
  // end. With no money at all, Miser gets -5 and BigStakes -3, which rules out doubling.
  switch (type) {
    case OpponentType::Gambler:
      return cint(1.5 * c + 3 * v + static_cast<double>(basicInt(2 * rnd * (v + c))));
    case OpponentType::Miser:
      return cint(0.75 * c + 0.9 * v + static_cast<double>(basicInt(rnd * (v + c) / 3)) - 5);
    case OpponentType::BigStakes:
      return cint(0.8 * c + 1.1 * v + static_cast<double>(basicInt(rnd * (v + c) / 2.5)) - 3);
    case OpponentType::Casino:
      return cint(1.6 * c + 2.8 * v + static_cast<double>(basicInt(1.8 * rnd * (v + c))));
  }
  return 0;
}

bool computerDoubles(Money turnWin, Money threshold) {
  // The doubled amount is what must fit the threshold: at 47 a win of 23 is doubled (46), one of
  // 24 is not (48). Whatever the threshold, a win above 100 is left alone.
  return 2 * turnWin <= threshold && turnWin <= kDoublingLimit;
}

ComputerDoubleThrow drawComputerDoubleThrow(const Rnd& rnd) {
  for (;;) {
    ComputerDoubleThrow t;
    // The order of the draws is fixed: first die, second die, guess, rethrow. Each pass uses four,
    // so changing the order changes the result of a given random sequence.
    t.first = shell::dieOfDraw(rnd());
    t.second = shell::dieOfDraw(rnd());
    t.guess = 1 + basicInt(2 * rnd()) == 1 ? Guess::Small : Guess::Big;
    // The extra draw is made for every throw, a 7 or not.
    const bool again = basicInt(4 * rnd()) == 3;
    // A 7, which loses for either guess, stands in three cases out of four.
    if (!(again && t.first + t.second == 7)) return t;
  }
}

const shell::RemarkLook& remarkLook(RemarkList list) {
  // Indexed by the value of RemarkList, so the entries must follow the order of that enum.
  static const std::array<shell::RemarkLook, 4> looks = {{
      {.texts = kPondering, .row = 15, .centreCol = 32},
      {.texts = kDoubles, .row = 15, .centreCol = 32},
      {.texts = kDeclines, .row = 15, .centreCol = 32},
      {.texts = kPlayerCollects,
       .stepColours = {0, 8, 5, 13, 15, 13, 1, 8, 0},
       .row = 17,
       .centreCol = 30,
       .centring = shell::Centring::Floor},
  }};
  return looks[static_cast<std::size_t>(list)];
}

std::span<const std::string_view> remarks(RemarkList list) {
  switch (list) {
    case RemarkList::Pondering:
      return kPondering;
    case RemarkList::Doubles:
      return kDoubles;
    case RemarkList::Declines:
      return kDeclines;
    case RemarkList::PlayerCollects:
      return kPlayerCollects;
  }
  // Reached only with a value outside the enum; the empty span then offers no phrase.
  return {};
}

}  // namespace tarno3
