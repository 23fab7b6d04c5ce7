// What the figures are published as: the odds sheet (docs/odds.md) in
// Markdown, and the launcher's odds pages in Finnish as a C++ source.
#pragma once

#include <string>

#include "tools/odds/games.h"

namespace odds {

std::string oddsSheet(const AllFigures& figures);

// A header for the launcher: per game its main return for the menu line
// ("palautus 84,7 %") and the lines of its odds page, in code page 437.
std::string launcherPages(const AllFigures& figures);

// "84.72 %" or, with the Finnish comma, "84,72 %".
std::string percentText(const Fraction& value, int decimals = 2, char point = '.');

}  // namespace odds
