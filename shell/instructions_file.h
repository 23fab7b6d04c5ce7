// Reading one game's section of the shared instructions file "ohjeet.txt".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shell {

inline constexpr const char* kInstructionsFile = "ohjeet.txt";

struct SectionFormat {
  std::string_view tag;        // the game's tag: a line starting with it opens the section
  std::string_view endLine;    // "LOPPU" or the game's own: a line starting with it ends it
  std::string_view pageBreak = {};  // a line starting with it ends a page; empty for none
};

struct Section {
  bool fileFound = false;
  bool tagFound = false;
  bool endFound = false;
  // The lines of each page, in order (one page unless page breaks were found).
  std::vector<std::vector<std::string>> pages;
};

// Reads the section from the file; never reads past its end. Lines are CP437.
Section readSection(const std::string& fileName, const SectionFormat& format);

}  // namespace shell
