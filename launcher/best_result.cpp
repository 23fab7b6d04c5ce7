#include "launcher/best_result.h"

#include <string_view>

#include "platform/files.h"
#include "shell/records.h"
#include "shell/ten_best.h"

namespace launcher {

namespace {

// The lines a game reads back from its file.
constexpr int kShiftedPlaces = 50;
constexpr int kPlainPlaces = 10;
// A plain line's name: its first 10 characters.
constexpr std::size_t kPlainNameChars = 10;

std::string withoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

// Read as the games read their lists: a line whose number cannot be a result
// is skipped.
std::optional<BestResult> plainEntry(std::string_view line) {
  if (!shell::plainRecordFits(line)) return std::nullopt;
  const shell::RecordEntry entry = shell::parsePlainRecordLine(line, kPlainNameChars);
  return BestResult{withoutTrailingBlanks(entry.name), entry.score};
}

std::optional<BestResult> shiftedEntry(std::string_view line) {
  shell::RecordEntry entry;
  if (!shell::parseRecordLine(shell::restoreRecordLine(line), entry)) return std::nullopt;
  return BestResult{withoutTrailingBlanks(entry.name), entry.score};
}

}  // namespace

std::optional<BestResult> readBestResult(const shell::ListFile& list) {
  if (list.format == shell::ListFormat::None || list.name.empty()) return std::nullopt;
  platform::TextReader reader;
  if (!reader.open(std::string(list.name))) return std::nullopt;
  const bool shifted = list.format == shell::ListFormat::Shifted;
  const int places = shifted ? kShiftedPlaces : kPlainPlaces;
  std::optional<BestResult> best;
  std::string line;
  for (int read = 0; read < places && reader.readLine(line); ++read) {
    const std::optional<BestResult> entry =
        shifted ? shiftedEntry(line) : plainEntry(line);
    if (entry && (!best || entry->score > best->score)) best = entry;
  }
  return best;
}

}  // namespace launcher
