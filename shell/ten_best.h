// The ten-best list of the dice games that keep it as plain text: its file
// (one line per place, best first) and its screen.
//
// A line is the name, blanks up to column 14 and from column 15 the result
// as number text (a blank or "-", the digits, one trailing blank). Reading
// takes the name as the line's first characters (trailing blanks included)
// and the result as the number that the text from column 15 to the end of
// the line starts with, so results of any length come back whole.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "shell/pieces.h"
#include "shell/records.h"

namespace shell {

inline constexpr int kPlainResultCol = 15;

// The stored line of an entry.
std::string plainRecordLine(const RecordEntry& entry);
// The entry of a line: the name is its first `nameChars` characters, the
// result the number from column 15 on (0 for a short or blank line).
RecordEntry parsePlainRecordLine(std::string_view line, std::size_t nameChars);
// Whether the line's number can be held as a result; reading skips a line
// whose number cannot (it still counts as one of the lines read).
bool plainRecordFits(std::string_view line);

// Reads at most list.places() lines of the file (none when it is missing) and
// inserts each that fits into the list as it stands; an equal result goes below.
void readPlainRecords(RecordList& list, const std::string& fileName, std::size_t nameChars);
// Rewrites the file with every place at once; false when that failed (the
// old file then stays whole).
bool savePlainRecords(const RecordList& list, const std::string& fileName);

// What a game's list screen looks like.
struct ListScreenLook {
  std::string_view title;  // CP437
  TextPlace titlePlace;
  int barColour = 1;  // "│" at barCols of rows barFirstRow-barLastRow
  int barCols[2] = {0, 0};
  int barFirstRow = 0, barLastRow = 0;
  std::span<const Piece> frame;
  int firstRow = 4;  // the row of place 1
  int placeCol = 0, placeColour = 0;
  int nameCol = 0, resultCol = 0, entryColour = 0;
  int ownColour = 0;  // a place holding the player's name and result is written again in it
};

// Clears the screen with background 8 and shows every place.
void showListScreen(platform::Screen& screen, const ListScreenLook& look, const RecordList& list,
                    std::string_view playerName, Money playerResult);

}  // namespace shell
