// The counts of tarno3's games kept in a file, so that the sheet can be
// printed again without playing ten million games a type: the file names
// how the games were played, and before its counts are used the first block
// of games of each type is played again and must come out the same.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/odds/games.h"

namespace odds {

// The counts of figures.opponents, with how they were played.
std::string duelCountsText(const Tarno3Figures& figures);

// Puts the counts of the text into the figures. Nothing, and a message in
// `problem`, when the text is no such file, names another way of playing or
// its first blocks do not come out the same now.
bool takeDuelCounts(std::string_view text, Tarno3Figures& figures, std::string& problem);

}  // namespace odds
