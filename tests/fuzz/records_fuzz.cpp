// The records list file: whatever the file holds, loading gives the 50 places
// in descending order, each an empty place or a name and score read from one of
// the file's first 50 lines (for files of plain numbers, exactly the list they
// make); the progress line is complete; and saving that list and loading it
// again gives the same list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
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

// The first 50 lines of the file, restored.
std::vector<std::string> restoredLines(std::string_view bytes) {
  std::vector<std::string> lines;
  for (const std::string& stored : fuzz::splitLines(bytes, platform::TextReader::kMaxLine)) {
    if (lines.size() == 50) break;
    std::string restored;
    for (char c : stored) {
      const int code = static_cast<unsigned char>(c);
      restored +=
          static_cast<char>(code + shell::kRecordShift <= 255 ? code + shell::kRecordShift : code);
    }
    lines.push_back(restored);
  }
  return lines;
}

// The names the lines can give: the text before the first "@", cut.
std::vector<std::string> possibleNames(const std::vector<std::string>& lines) {
  std::vector<std::string> names;
  for (const std::string& line : lines)
    names.push_back(line.substr(0, std::min(line.find('@'), shell::kRecordNameChars)));
  return names;
}

// The score of a line whose number is plain (blanks, a sign, at most nine
// digits and nothing after them); nothing for any other line.
std::optional<shell::Money> plainScore(const std::string& line) {
  const std::size_t at = line.rfind('@');
  const std::string_view text =
      at == std::string::npos ? std::string_view(line) : std::string_view(line).substr(at + 1);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::size_t digitsFrom = i;
  shell::Money value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - digitsFrom < 10)
    value = value * 10 + (text[i++] - '0');
  if (i == digitsFrom || i - digitsFrom > 9 || i != text.size()) return std::nullopt;
  return negative ? -value : value;
}

// When every line is plain, the list that loading must give: the entries
// above the empty score, highest first, equal scores in file order.
std::optional<std::vector<shell::RecordEntry>> expectedList(const std::vector<std::string>& lines) {
  std::vector<shell::RecordEntry> entries;
  const std::vector<std::string> names = possibleNames(lines);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::optional<shell::Money> score = plainScore(lines[i]);
    if (!score) return std::nullopt;
    if (*score > shell::RecordList::kEmptyScore) entries.push_back({names[i], *score});
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.score > b.score; });
  entries.resize(50, shell::RecordEntry{"Varkonus Softus", shell::RecordList::kEmptyScore});
  return entries;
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
  shell::RecordList list(50, "Varkonus Softus");
  list.insert("EDELLINEN", 123456);  // an earlier list is replaced by the file's
  shell::loadRecordList(screen, list, kListFile);
  const std::vector<std::string> lines = restoredLines(bytes);
  checkList(list, possibleNames(lines));
  if (const auto expected = expectedList(lines)) {
    for (int place = 1; place <= 50; ++place)
      FUZZ_CHECK(list.at(place) == (*expected)[static_cast<std::size_t>(place - 1)]);
  }
  FUZZ_CHECK(rowText(screen, 12, 1, 71) == "Tarkistetaan lista [" + std::string(50, '.') + "]");

  FUZZ_CHECK(shell::saveRecordList(list, kListFile));
  std::vector<std::string> saved;
  FUZZ_CHECK(platform::readAllLines(kListFile, saved));
  FUZZ_CHECK(saved.size() == 50);
  shell::RecordList reloaded(50, "Varkonus Softus");
  shell::loadRecordList(screen, reloaded, kListFile);
  for (int place = 1; place <= 50; ++place) FUZZ_CHECK(reloaded.at(place) == list.at(place));
  return 0;
}
