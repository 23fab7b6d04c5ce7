#include "launcher/best_result.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "platform/files.h"
#include "platform/numtext.h"
#include "shell/records.h"

namespace launcher {

namespace {

// The lines a game reads back from its file.
constexpr int kShiftedPlaces = 50;
constexpr int kPlainPlaces = 10;
// A plain line: the name is its first 10 characters, the result the value of
// its last 6.
constexpr std::size_t kPlainNameChars = 10;
constexpr std::size_t kPlainScoreChars = 6;

std::string withoutTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

std::optional<BestResult> plainEntry(std::string_view line) {
  const std::string_view tail =
      line.size() > kPlainScoreChars ? line.substr(line.size() - kPlainScoreChars) : line;
  const double value = platform::leadingNumber(tail);
  if (!std::isfinite(value) || std::fabs(value) > 1e15) return std::nullopt;
  return BestResult{withoutTrailingBlanks(line.substr(0, kPlainNameChars)),
                    static_cast<shell::Money>(value)};
}

std::optional<BestResult> shiftedEntry(std::string_view line) {
  shell::RecordEntry entry;
  if (!shell::parseRecordLine(shell::restoreRecordLine(line), entry)) return std::nullopt;
  return BestResult{withoutTrailingBlanks(entry.name), entry.score};
}

}  // namespace

std::optional<BestResult> readBestResult(const std::string& fileName, ListKind kind) {
  if (kind == ListKind::None || fileName.empty()) return std::nullopt;
  platform::TextReader reader;
  if (!reader.open(fileName)) return std::nullopt;
  const int places = kind == ListKind::Shifted ? kShiftedPlaces : kPlainPlaces;
  std::optional<BestResult> best;
  std::string line;
  for (int read = 0; read < places && reader.readLine(line); ++read) {
    const std::optional<BestResult> entry =
        kind == ListKind::Shifted ? shiftedEntry(line) : plainEntry(line);
    if (entry && (!best || entry->score > best->score)) best = entry;
  }
  return best;
}

}  // namespace launcher
