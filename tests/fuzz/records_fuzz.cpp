// The records list file: whatever the file holds, loading gives the 50 places
// in descending order, each an empty place or a name and score read from one of
// the file's first 50 lines; the progress line is complete; and saving that
// list and loading it again gives the same list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/screen.h"
#include "shell/records.h"
#include "support.h"

namespace {

constexpr const char* kListFile = "tarenk1.lst";

std::string rowText(const platform::Screen& screen, int row, int fromCol, int toCol) {
  std::string text;
  for (int col = fromCol; col <= toCol; ++col)
    text += static_cast<char>(screen.cell(row, col).code);
  return text;
}

// The names the lines can give: the restored text before the first "@", cut.
std::vector<std::string> possibleNames(std::string_view bytes) {
  std::vector<std::string> names;
  for (const std::string& stored : fuzz::splitLines(bytes, platform::TextReader::kMaxLine)) {
    if (names.size() == 50) break;
    std::string restored;
    for (char c : stored) {
      const int code = static_cast<unsigned char>(c);
      restored +=
          static_cast<char>(code + shell::kRecordShift <= 255 ? code + shell::kRecordShift : code);
    }
    names.push_back(restored.substr(0, std::min(restored.find('@'), shell::kRecordNameChars)));
  }
  return names;
}

void checkList(const shell::RecordList& list, const std::vector<std::string>& names) {
  const std::string emptyName = "Varkonus Softus";  // the same bytes in CP437
  FUZZ_CHECK(list.places() == 50);
  std::vector<bool> used(names.size(), false);
  for (int place = 1; place <= 50; ++place) {
    const shell::RecordEntry& entry = list.at(place);
    FUZZ_CHECK(entry.score >= shell::RecordList::kEmptyScore);
    FUZZ_CHECK(entry.score <= std::numeric_limits<std::int32_t>::max());
    if (place > 1) FUZZ_CHECK(list.at(place - 1).score >= entry.score);
    if (entry.score == shell::RecordList::kEmptyScore) {
      FUZZ_CHECK(entry.name == emptyName);
      continue;
    }
    // Each line gives at most one entry.
    bool found = false;
    for (std::size_t i = 0; i < names.size() && !found; ++i) {
      if (!used[i] && names[i] == entry.name) {
        used[i] = true;
        found = true;
      }
    }
    FUZZ_CHECK(found);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterPrivateDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::writeFile(kListFile, bytes);

  platform::Screen screen;
  shell::RecordList list;
  list.insert("EDELLINEN", 123456);  // an earlier list is replaced by the file's
  shell::loadRecordList(screen, list, kListFile);
  checkList(list, possibleNames(bytes));
  FUZZ_CHECK(rowText(screen, 12, 1, 71) == "Tarkistetaan lista [" + std::string(50, '.') + "]");

  FUZZ_CHECK(shell::saveRecordList(list, kListFile));
  std::vector<std::string> saved;
  FUZZ_CHECK(platform::readAllLines(kListFile, saved));
  FUZZ_CHECK(saved.size() == 50);
  shell::RecordList reloaded;
  shell::loadRecordList(screen, reloaded, kListFile);
  for (int place = 1; place <= 50; ++place) FUZZ_CHECK(reloaded.at(place) == list.at(place));
  return 0;
}
