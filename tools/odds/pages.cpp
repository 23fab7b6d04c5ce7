// The launcher's odds pages: what each game returns, in Finnish, made from
// the same figures as the sheet.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "games/tarno3/opponent.h"
#include "platform/cp437.h"
#include "tools/odds/sheet.h"

namespace odds {

namespace {

using namespace platform::literals;

std::string fi(const Fraction& value, int decimals = 2) {
  return percentText(value, decimals, ',');
}

// A label (CP437) and its figure, the figures lined up at one column.
std::string figureLine(std::string_view label, const std::string& figure) {
  std::string line(label);
  constexpr std::size_t kFigureColumn = 64;
  if (line.size() + figure.size() < kFigureColumn)
    line.resize(kFigureColumn - figure.size(), ' ');
  else
    line += ' ';
  return line + figure;
}

struct Page {
  std::string game;
  std::string mainReturn;
  std::vector<std::string> lines;  // CP437
};

Page tarno1Page(const Tarno1Figures& f) {
  Page page{"tarno1", ("palautus " + fi(f.throwReturn, 1)), {}};
  auto& l = page.lines;
  l.push_back(std::string("TARNO 1 - PALAUTUS"));
  l.push_back("");
  l.push_back(std::string("Palautus on se osuus panoksista, jonka peli maksaa"));
  l.push_back(std::string("keskimäärin takaisin (yksi heitto kierroksella)."_cp));
  l.push_back("");
  l.push_back(figureLine("Heitto, voitonmaksu aina", fi(f.throwReturn)));
  l.push_back(figureLine("Tuplaus kerran, panos 1", fi(f.once[0])));
  l.push_back(figureLine("Tuplaus kunnes peli maksaa itse, panos 1", fi(f.untilForced[0])));
  l.push_back(
      figureLine("Tuplaus kunnes peli maksaa itse, panos 5", fi(f.untilForced[kStakes - 1])));
  l.push_back("");
  l.push_back(("Tuplauksen arvaus osuu " + f.doubleUp.winChance.text() +
               " kerroista: yksi tuplaus palauttaa " + fi(f.doubleUp.perGamble()) + "."));
  l.push_back(std::string("Paras tapa: voitonmaksu aina, älä tuplaa."_cp));
  return page;
}

Page tarno2Page(const Tarno2Figures& f) {
  const Tarno2Target& start = f.targets[3];  // 6, the target a game starts with
  Page page{"tarno2", ("palautus " + fi(start.throwReturn, 1)), {}};
  auto& l = page.lines;
  l.push_back(std::string("TARNO 2 - PALAUTUS"));
  l.push_back("");
  l.push_back(std::string("Palautus on se osuus panoksista, jonka peli maksaa"));
  l.push_back(std::string("keskimäärin takaisin (yksi heitto kierroksella)."_cp));
  l.push_back("");
  l.push_back(std::string("Heitto, voitonmaksu aina, tavoitteen mukaan:"));
  const std::size_t half = f.targets.size() / 2;
  for (std::size_t row = 0; row < 2; ++row) {
    std::string line = " ";
    for (std::size_t i = row * half / 2; i < (row + 1) * half / 2; ++i) {
      const Tarno2Target& low = f.targets[i];
      const Tarno2Target& high = f.targets[f.targets.size() - 1 - i];
      char cell[48];
      std::snprintf(cell, sizeof cell, " %2d/%2d %s ", low.target, high.target,
                    fi(low.throwReturn).c_str());
      line += cell;
    }
    while (line.back() == ' ') line.pop_back();
    l.push_back((line));
  }
  l.push_back(figureLine("Triplaus kerran, tavoite 6, panos 1", fi(start.once[0])));
  l.push_back(
      figureLine("Triplaus kunnes peli maksaa itse, tavoite 6, panos 1", fi(start.untilForced[0])));
  l.push_back("");
  l.push_back(("Triplauksen arvaus osuu " + f.triple.winChance.text() +
               " kerroista: yksi triplaus palauttaa " + fi(f.triple.perGamble()) + "."));
  l.push_back(std::string("Triplaus suosii pelaajaa. Paras tapa: tavoite 6 tai 15, ja"));
  l.push_back(std::string("jokainen voitto triplataan, kunnes peli maksaa sen itse."));
  return page;
}

Page tarno3Page(const Tarno3Figures& f) {
  Page page{"tarno3", ("palautus " + fi(f.throwReturn, 1)), {}};
  auto& l = page.lines;
  l.push_back(std::string("TARNO 3 - PALAUTUS"));
  l.push_back("");
  l.push_back(std::string("Palautus on se osuus panoksista, jonka peli maksaa"));
  l.push_back(std::string("keskimäärin takaisin (yksi heitto kierroksella)."_cp));
  l.push_back("");
  l.push_back(figureLine("Pelaajan heitto, voitonmaksu aina", fi(f.throwReturn)));
  l.push_back(figureLine("Tuplaus kerran, panos 1", fi(f.once[0])));
  l.push_back(figureLine("Tuplaus kunnes peli maksaa itse, panos 1", fi(f.untilForced[0])));
  l.push_back("");
  l.push_back(("Pelaajan tuplaus osuu " + f.playerDouble.winChance.text() +
               " kerroista: palautus " + fi(f.playerDouble.perGamble()) + "."));
  l.push_back(("Tietokoneen tuplaus osuu " + f.computerDoubleChance.text() +
               " kerroista: palautus " + fi(f.computerDoubleChance * Fraction(2)) + "."));
  if (!f.opponents.empty()) {
    l.push_back("");
    l.push_back(("Pelaaja voittaa pelin (alkurahat " + std::to_string(f.play.startMoney) +
                 ", panos " + std::to_string(f.play.stake) + ", voitonmaksu aina):"));
    for (const Tarno3Opponent& o : f.opponents) {
      char chance[32];
      std::snprintf(chance, sizeof chance, "%.1f %%", 100.0 * o.winChance().value());
      std::string text = chance;
      for (char& c : text)
        if (c == '.') c = ',';
      const auto type = static_cast<tarno3::OpponentType>(o.type);
      l.push_back(figureLine("  " + std::string(tarno3::opponentLabels(type).name), text));
    }
  }
  l.push_back("");
  l.push_back(std::string("Heitto suosii pelaajaa. Paras tapa: voitonmaksu aina."));
  return page;
}

Page tumpaPage(const TumpaFigures& f) {
  const auto at = [&](int stake) {
    return static_cast<std::size_t>(f.bestBelow[static_cast<std::size_t>(stake - 1)] -
                                    TumpaFigures::kLeastBelow);
  };
  Page page{"tumpa", ("palautus " + fi(f.belowReturn[at(1)][0], 1)), {}};
  auto& l = page.lines;
  l.push_back(std::string("TUMPA - PALAUTUS"));
  l.push_back("");
  l.push_back(std::string("Palautus on se osuus panoksista, jonka peli maksaa"));
  l.push_back(std::string("keskimäärin takaisin."_cp));
  l.push_back("");
  l.push_back(std::string("Ota kortti, kun summa on alle N (paras N):"));
  for (int stake = 1; stake <= kStakes; ++stake) {
    const auto s = static_cast<std::size_t>(stake - 1);
    l.push_back(
        figureLine("  panos " + std::to_string(stake) + ": N = " + std::to_string(f.bestBelow[s]),
                   fi(f.belowReturn[at(stake)][s])));
  }
  l.push_back(std::string("Paras pelitapa omien korttien ja jakajan ensimmäisen"_cp));
  l.push_back(figureLine("kortin mukaan: panos 1", fi(f.bestReturn[0])));
  l.push_back("");
  l.push_back(("Tuplauksen arvaus osuu " + f.doubleUp.winChance.text() +
               " kerroista: yksi tuplaus palauttaa " + fi(f.doubleUp.perGamble()) + "."));
  l.push_back(("Paras tapa: panos 1, kortti aina kun summa on alle " +
               std::to_string(f.bestBelow[0]) + std::string(", älä tuplaa."_cp)));
  return page;
}

Page kivoPage(const KivoFigures& f) {
  Page page{"kivo", ("palautus " + fi(f.markReturn.back(), 1)), {}};
  auto& l = page.lines;
  l.push_back(std::string("KIVO - PALAUTUS"));
  l.push_back("");
  l.push_back(std::string("Palautus on se osuus panoksista, jonka peli maksaa"));
  l.push_back(std::string("keskimäärin takaisin."_cp));
  l.push_back("");
  l.push_back(std::string("Voitonmaksu aina, merkittyjen numeroiden mukaan:"));
  for (std::size_t m = 0; m < f.markReturn.size(); ++m)
    l.push_back(figureLine("  " + std::to_string(m + 1) + (m == 0 ? " numero" : " numeroa"),
                           fi(f.markReturn[m])));
  l.push_back(figureLine("Tuplaus kerran, 5 numeroa, panos 1", fi(f.once.back()[0])));
  l.push_back("");
  l.push_back(("Tuplauksen arvaus osuu " + f.doubleUp.winChance.text() +
               " kerroista: yksi tuplaus palauttaa " + fi(f.doubleUp.perGamble()) + "."));
  l.push_back(std::string("Paras tapa: viisi numeroa, voitonmaksu aina, älä tuplaa."_cp));
  return page;
}

// A C++ literal of CP437 bytes: printable ASCII as it is, the rest as octal
// escapes (never run on by a following digit, unlike hex ones).
std::string literal(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b == '"' || b == '\\') {
      out += '\\';
      out += c;
    } else if (b >= 0x20 && b < 0x7F) {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", b);
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace

std::string launcherPages(const AllFigures& figures) {
  const std::vector<Page> pages = {tarno1Page(figures.tarno1), tarno2Page(figures.tarno2),
                                   tarno3Page(figures.tarno3), tumpaPage(figures.tumpa),
                                   kivoPage(figures.kivo)};
  std::string text =
      "// The launcher's odds pages, made by tools/odds (odds --launcher FILE) from the\n"
      "// games' own rules: do not edit. Texts in code page 437.\n"
      "#pragma once\n\n"
      "#include <string_view>\n\n"
      "#include \"launcher/odds.h\"\n\n"
      "namespace launcher {\n\n";
  // kOddsPageTarno1 and so on.
  const auto arrayName = [](const std::string& game) {
    std::string name = "kOddsPage" + game;
    name[9] = static_cast<char>(name[9] - 'a' + 'A');
    return name;
  };
  for (const Page& page : pages) {
    text += "inline constexpr std::string_view " + arrayName(page.game) + "[] = {\n";
    for (const std::string& line : page.lines) text += "    " + literal(line) + ",\n";
    text += "};\n";
  }
  text += "\ninline constexpr GameOdds kGameOdds[] = {\n";
  for (const Page& page : pages)
    text += "    {" + literal(page.game) + ", " + literal(page.mainReturn) + ", " +
            arrayName(page.game) + "},\n";
  text += "};\n\n}  // namespace launcher\n";
  return text;
}

}  // namespace odds
