/*
 * Keeps a fixed number of best results sorted by score and moves them to and from a text file.
 * Saving encodes each place as a shifted line; loading restores each line, parses it and passes it
 * through insert, so the list comes out sorted whatever the order in the file. Empty places are
 * ordinary entries with a very low score, so no separate count of used places exists.
 */
#include "shell/records.h"

#include <cmath>

#include "platform/files.h"
#include "platform/numtext.h"

namespace shell {

// At least one place is made, which keeps the size() - 1 in insert valid. The parameter hides
// places(), hence this->.
RecordList::RecordList(int places, std::string defaultName)
    : entries_(static_cast<std::size_t>(places > 0 ? places : 1)),
      defaultName_(std::move(defaultName)) {
  clear();
  ownPlace_ = this->places() + 1;
}

void RecordList::clear() {
  for (auto& entry : entries_) entry = {defaultName_, kEmptyScore};
}

// Entries move down from the end so that none is overwritten before it is copied. With scores 50,
// 30, 10 a new 40 gives 50, 40, 30 and returns 2. A score of -1000 or less never displaces an
// empty place.
int RecordList::insert(std::string name, Money score) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].score < score) {
      for (std::size_t j = entries_.size() - 1; j > i; --j) entries_[j] = entries_[j - 1];
      entries_[i] = {std::move(name), score};
      ownPlace_ = static_cast<int>(i) + 1;
      return ownPlace_;
    }
  }
  ownPlace_ = places() + 1;
  return ownPlace_;
}

std::string encodeRecordLine(const RecordEntry& entry) {
  std::string line = entry.name + "@" + platform::strText(entry.score);
  // A character below the offset cannot be stored lowered: it stays as it is.
  for (char& c : line) {
    const int code = static_cast<unsigned char>(c);
    if (code >= kRecordShift) c = static_cast<char>(code - kRecordShift);
  }
  return line;
}

std::string restoreRecordLine(std::string_view storedLine) {
  std::string line(storedLine);
  for (char& c : line) {
    const int code = static_cast<unsigned char>(c);
    if (code + kRecordShift <= 255) c = static_cast<char>(code + kRecordShift);
  }
  return line;
}

bool parseRecordLine(std::string_view restoredLine, RecordEntry& entry) {
  const auto first = restoredLine.find('@');
  const auto last = restoredLine.rfind('@');
  std::string_view name =
      first == std::string_view::npos ? restoredLine : restoredLine.substr(0, first);
  std::string_view number =
      last == std::string_view::npos ? restoredLine : restoredLine.substr(last + 1);
  const double value = platform::leadingNumber(number);
  // Scores are whole marks in 32 bits; a larger number cannot be held.
  if (!std::isfinite(value) || std::fabs(value) > 2147483647.0) return false;
  // Written only after the range check, so a false return leaves the entry as it was.
  entry.name = std::string(name.substr(0, kRecordNameChars));
  entry.score = platform::cint(value);
  return true;
}

void loadRecordList(platform::Screen& screen, RecordList& list, const std::string& fileName) {
  list.clear();
  std::vector<std::string> lines;
  {
    platform::TextReader reader;
    if (reader.open(fileName)) {
      std::string line;
      while (static_cast<int>(lines.size()) < list.places() && reader.readLine(line))
        lines.push_back(restoreRecordLine(line));
    }
  }
  screen.print(12, 1, "Tarkistetaan lista [" + std::string(50, ' ') + "]", 15);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    screen.print(12, 21 + static_cast<int>(i), ".", 15);
    RecordEntry entry;
    // A line that fails to parse is skipped. Each insert also sets the own place, which after
    // loading belongs to the last line inserted.
    if (parseRecordLine(lines[i], entry)) list.insert(std::move(entry.name), entry.score);
  }
  screen.print(12, 21, std::string(50, '.'), 15);
}

bool saveRecordList(const RecordList& list, const std::string& fileName) {
  std::vector<std::string> lines;
  for (int place = 1; place <= list.places(); ++place)
    lines.push_back(encodeRecordLine(list.at(place)));
  return platform::replaceFile(fileName, lines);
}

}  // namespace shell
