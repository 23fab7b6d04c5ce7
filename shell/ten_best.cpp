/*
 * Converts ranked entries to lines of text and back, and draws them as a screen. savePlainRecords
 * writes through plainRecordLine what readPlainRecords takes back through plainRecordFits and
 * parsePlainRecordLine, so both directions have to agree on the column where the result starts.
 * Entries read from the file go through the list's own insert and are not placed by line number.
 */
#include "shell/ten_best.h"

#include <cmath>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/numtext.h"

namespace shell {

namespace {
constexpr std::size_t kPrintZone = 14;

// The number the line holds from column 15 on (0 for a shorter line).
double plainResultValue(std::string_view line) {
  const std::size_t from = kPlainResultCol - 1;
  return line.size() > from ? platform::leadingNumber(line.substr(from)) : 0.0;
}
}  // namespace

std::string plainRecordLine(const RecordEntry& entry) {
  std::string line = entry.name;
  // The result starts at the next print zone: column 15 for names up to 13.
  const std::size_t zone = (line.size() / kPrintZone + 1) * kPrintZone;
  // A name of 13 characters is padded to 14 and one of 14 to 28, so at least one blank parts name
  // and result.
  line.resize(zone, ' ');
  return line + platform::numText(entry.score);
}

RecordEntry parsePlainRecordLine(std::string_view line, std::size_t nameChars) {
  RecordEntry entry;
  entry.name = std::string(line.substr(0, nameChars));
  const double value = plainResultValue(line);
  // Whole marks: a number too large to be held counts as nothing.
  entry.score = std::isfinite(value) && std::fabs(value) < 9.0e15 ? platform::cint(value) : 0;
  return entry;
}

bool plainRecordFits(std::string_view line) {
  // Same bound as in parsePlainRecordLine; if the two drift apart, an oversized number could enter
  // the list as 0.
  const double value = plainResultValue(line);
  return std::isfinite(value) && std::fabs(value) < 9.0e15;
}

void readPlainRecords(RecordList& list, const std::string& fileName, std::size_t nameChars) {
  platform::TextReader reader;
  if (!reader.open(fileName)) return;
  std::string line;
  // The count is tested before readLine, so no line beyond the last place is read.
  for (int read = 0; read < list.places() && reader.readLine(line); ++read) {
    if (!plainRecordFits(line)) continue;  // a number no result can be
    RecordEntry entry = parsePlainRecordLine(line, nameChars);
    list.insert(std::move(entry.name), entry.score);
  }
}

bool savePlainRecords(const RecordList& list, const std::string& fileName) {
  std::vector<std::string> lines;
  for (int place = 1; place <= list.places(); ++place)
    lines.push_back(plainRecordLine(list.at(place)));
  return platform::replaceFile(fileName, lines);
}

void showListScreen(platform::Screen& screen, const ListScreenLook& look, const RecordList& list,
                    std::string_view playerName, Money playerResult) {
  using namespace platform::literals;
  screen.setBackground(8);
  screen.clear();
  for (int row = look.barFirstRow; row <= look.barLastRow; ++row)
    for (int col : look.barCols) screen.print(row, col, "│"_cp, look.barColour);
  drawPieces(screen, look.frame);
  screen.print(look.titlePlace.row, look.titlePlace.col, look.title, look.titlePlace.colour);
  for (int place = 1; place <= list.places(); ++place) {
    const RecordEntry& entry = list.at(place);
    const int row = look.firstRow + place - 1;
    auto writeEntry = [&](int colour) {
      screen.print(row, look.nameCol, entry.name, colour);
      screen.print(row, look.resultCol, platform::numText(entry.score), colour);
    };
    writeEntry(look.entryColour);
    screen.print(row, look.placeCol, platform::numText(std::int64_t{place}), look.placeColour);
    // The comparison is exact, trailing blanks included, and each place that matches is marked, so
    // two equal entries both get ownColour. The second write covers the first in the same cells.
    if (entry.name == playerName && entry.score == playerResult) writeEntry(look.ownColour);
  }
}

}  // namespace shell
