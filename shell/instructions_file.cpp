/*
 * Scans a text file for a tagged section and collects the lines after the tag into pages until the
 * end line or the end of the file. The flags in the result tell how far the reading came.
 */
#include "shell/instructions_file.h"

#include "platform/files.h"

namespace shell {

namespace {
bool startsWith(const std::string& line, std::string_view prefix) {
  return line.size() >= prefix.size() && std::string_view(line).substr(0, prefix.size()) == prefix;
}
}  // namespace

Section readSection(const std::string& fileName, const SectionFormat& format) {
  Section section;
  platform::TextReader reader;
  if (!reader.open(fileName)) return section;
  section.fileFound = true;
  // Made before any line is read, so pages.back() is valid below.
  section.pages.emplace_back();
  std::string line;
  while (reader.readLine(line)) {
    if (startsWith(line, format.tag)) {
      section.tagFound = true;
      break;
    }
  }
  if (!section.tagFound) return section;
  while (reader.readLine(line)) {
    if (startsWith(line, format.endLine)) {
      section.endFound = true;
      break;
    }
    // An empty prefix matches every line, so it has to be ruled out first.
    if (!format.pageBreak.empty() && startsWith(line, format.pageBreak)) {
      section.pages.emplace_back();
      continue;
    }
    section.pages.back().push_back(line);
  }
  return section;
}

}  // namespace shell
