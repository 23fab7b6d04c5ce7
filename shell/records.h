// The best-results list of a dice game and its file, in which every character
// of a line is stored lowered by a fixed offset.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "shell/money.h"

namespace shell {

// Every character code of a list line is stored lowered by this much.
inline constexpr int kRecordShift = 7;
// Names read back from the file keep at most this many characters.
inline constexpr std::size_t kRecordNameChars = 20;

struct RecordEntry {
  std::string name;  // CP437
  Money score = 0;
  bool operator==(const RecordEntry&) const = default;
};

// The list in memory, kept in descending order of score.
class RecordList {
 public:
  static constexpr Money kEmptyScore = -1000;

  // A list of `places` places, each empty: the default name with -1000.
  RecordList(int places, std::string defaultName);

  // Every place becomes empty again.
  void clear();
  // Puts the entry at the first place whose score is lower (an equal score
  // goes below the entries that have it; the last place drops out). Returns
  // the own place: that place, or places() + 1 when there was none.
  int insert(std::string name, Money score);

  int places() const { return static_cast<int>(entries_.size()); }
  const RecordEntry& at(int place) const {
    return entries_.at(static_cast<std::size_t>(place - 1));
  }
  int ownPlace() const { return ownPlace_; }

 private:
  std::vector<RecordEntry> entries_;
  std::string defaultName_;
  int ownPlace_ = 0;
};

// The stored form of one place (name, "@", the score's number text), shifted.
std::string encodeRecordLine(const RecordEntry& entry);
// A line as read from the file, shifted back.
std::string restoreRecordLine(std::string_view storedLine);
// The entry of a restored line: the name before the first "@" (cut to 20),
// the score the text after the last "@" starts with. Without "@" the whole
// line is both. False when the number cannot be held.
bool parseRecordLine(std::string_view restoredLine, RecordEntry& entry);

// Start-up: fills the list, reads at most list.places() lines of the file and
// inserts them, showing the progress line at row 12 of the text screen.
void loadRecordList(platform::Screen& screen, RecordList& list, const std::string& fileName);
// Rewrites the whole file at once; false when that failed (the old file stays).
bool saveRecordList(const RecordList& list, const std::string& fileName);

}  // namespace shell
