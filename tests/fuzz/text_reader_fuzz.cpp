// Text-line reading: the lines read from any file are the file's lines, each
// without its line end and cut to the longest line kept, whether or not the end
// of the file is asked for between reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "support.h"

namespace {

std::vector<std::string> readLines(const std::string& name, bool askForEnd) {
  platform::TextReader reader;
  FUZZ_CHECK(reader.open(name));
  FUZZ_CHECK(reader.isOpen());
  std::vector<std::string> lines;
  std::string line;
  for (;;) {
    const bool atEnd = askForEnd && reader.atEnd();
    const bool read = reader.readLine(line);
    if (askForEnd) FUZZ_CHECK(atEnd == !read);
    if (!read) break;
    FUZZ_CHECK(line.size() <= platform::TextReader::kMaxLine);
    FUZZ_CHECK(line.find('\n') == std::string::npos);
    lines.push_back(line);
  }
  // Past the end it stays at the end.
  FUZZ_CHECK(!reader.readLine(line) && line.empty());
  FUZZ_CHECK(reader.atEnd());
  reader.close();
  FUZZ_CHECK(!reader.isOpen());
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterPrivateDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::writeFile("lines.txt", bytes);
  const std::vector<std::string> expected = fuzz::splitLines(bytes, platform::TextReader::kMaxLine);

  FUZZ_CHECK(readLines("lines.txt", false) == expected);
  // The name is found in another letter case as well.
  FUZZ_CHECK(readLines("LINES.TXT", true) == expected);
  std::vector<std::string> all{"left over"};
  FUZZ_CHECK(platform::readAllLines("lines.txt", all));
  FUZZ_CHECK(all == expected);
  return 0;
}
