// The instructions file: for every game's tag, end line and page break, the
// section read from any file holds exactly the file's lines between the first
// marker and the first end line, split at the page breaks, and never more
// lines than the file has.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "shell/instructions_file.h"
#include "support.h"

namespace {

constexpr shell::SectionFormat kFormats[] = {
    {"TARNO1", "LOPPU", ""},          {"TARNO2", "LOPPU", ""}, {"TARNO3", "LOPPU", ""},
    {"TUMPA", "@LOPPU", "@VOITJAKO"}, {"KIVO", "LOPPU", ""},
};

bool startsWith(std::string_view line, std::string_view prefix) {
  return line.substr(0, prefix.size()) == prefix;
}

// The section as a reader that goes through the lines once sees it.
shell::Section expectedSection(const std::vector<std::string>& lines,
                               const shell::SectionFormat& format) {
  shell::Section section;
  section.fileFound = true;
  section.pages.emplace_back();
  std::size_t i = 0;
  while (i < lines.size() && !startsWith(lines[i], format.tag)) ++i;
  if (i == lines.size()) return section;
  section.tagFound = true;
  for (++i; i < lines.size(); ++i) {
    if (startsWith(lines[i], format.endLine)) {
      section.endFound = true;
      break;
    }
    if (!format.pageBreak.empty() && startsWith(lines[i], format.pageBreak))
      section.pages.emplace_back();
    else
      section.pages.back().push_back(lines[i]);
  }
  return section;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::enterPrivateDirectory();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The file is found under its name in either letter case.
  const bool upperName = size % 2 == 1;
  fuzz::removeFile(upperName ? shell::kInstructionsFile : "OHJEET.TXT");
  fuzz::writeFile(upperName ? "OHJEET.TXT" : shell::kInstructionsFile, bytes);
  const std::vector<std::string> lines = fuzz::splitLines(bytes, platform::TextReader::kMaxLine);

  for (const shell::SectionFormat& format : kFormats) {
    const shell::Section section = shell::readSection(shell::kInstructionsFile, format);
    FUZZ_CHECK(section.fileFound);
    FUZZ_CHECK(!section.pages.empty());
    std::size_t shown = 0;
    for (const auto& page : section.pages) shown += page.size();
    const std::size_t marks =
        (section.tagFound ? 1 : 0) + (section.endFound ? 1 : 0) + (section.pages.size() - 1);
    FUZZ_CHECK(shown + marks <= lines.size());
    FUZZ_CHECK(section.tagFound || shown == 0);
    FUZZ_CHECK(!format.pageBreak.empty() || section.pages.size() == 1);

    const shell::Section expected = expectedSection(lines, format);
    FUZZ_CHECK(section.tagFound == expected.tagFound);
    FUZZ_CHECK(section.endFound == expected.endFound);
    FUZZ_CHECK(section.pages == expected.pages);
  }
  return 0;
}
