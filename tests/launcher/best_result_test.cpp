#include "launcher/best_result.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "shell/records.h"
#include "tests/support/own_directory.h"

namespace {

using launcher::BestResult;
using shell::ListFormat;
using launcher::readBestResult;

// A tarno1 list line as the game stores it.
std::string shifted(const std::string& name, shell::Money score) {
  return shell::encodeRecordLine({name, score}) + "\r\n";
}

// A tarno2 or tarno3 list line: the name, blanks to column 14, the result in
// the number format from column 15.
std::string plain(std::string name, const std::string& scoreText) {
  name.resize(14, ' ');
  return name + scoreText + "\r\n";
}

struct ListCase {
  const char* name;
  ListFormat format;
  std::optional<std::string> file;  // nothing: no file
  std::optional<BestResult> expected;
};

// The list is read from the current directory, as the launcher reads it from
// the play directory.
class BestResultOfAList : public support::InOwnDirectory,
                          public testing::WithParamInterface<ListCase> {
 protected:
  BestResultOfAList() : InOwnDirectory("launcher_best_") {}
};

TEST_P(BestResultOfAList, IsReadInTheGamesOwnFormat) {
  const ListCase& c = GetParam();
  if (c.file) std::ofstream("list.lst", std::ios::binary) << *c.file;
  EXPECT_EQ(readBestResult({.name = "list.lst", .format = c.format}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Launcher, BestResultOfAList,
    testing::Values(
        ListCase{"NoFile", ListFormat::Plain, std::nullopt, std::nullopt},
        ListCase{"EmptyFile", ListFormat::Shifted, "", std::nullopt},
        ListCase{"NoListKept", ListFormat::None, plain("MATTI", " 25 "), std::nullopt},
        ListCase{"ShiftedHighestFirstOfEquals", ListFormat::Shifted,
                 shifted("Varkonus Softus", -1000) + shifted("LIISA", 125) + shifted("MATTI", 125),
                 BestResult{"LIISA", 125}},
        // The name is the first ten characters, trailing blanks dropped for the menu.
        ListCase{"PlainNameAndScore", ListFormat::Plain,
                 plain("MATTI", " 25 ") + plain("Varkon Soft", "-1000 "), BestResult{"MATTI", 25}},
        ListCase{"PlainNegativeOnly", ListFormat::Plain,
                 plain("Varkulus", "-1000 ") + plain("PEKKA", "-5 "), BestResult{"PEKKA", -5}},
        // A name of the full ten characters, and a result of five digits.
        ListCase{"PlainFullNameAndFiveDigits", ListFormat::Plain, plain("ABCDEFGHIJ", " 12345 "),
                 BestResult{"ABCDEFGHIJ", 12345}},
        // As the games read them: the number from column 15 on, whole; a
        // line whose number cannot be a result is skipped.
        ListCase{"PlainSixDigitsWhole", ListFormat::Plain, plain("MATTI", " 123456 "),
                 BestResult{"MATTI", 123456}},
        ListCase{"PlainUnfitLineSkipped", ListFormat::Plain,
                 plain("HUGE", " 99999999999999999999999 ") + plain("MATTI", " 25 "),
                 BestResult{"MATTI", 25}},
        // Only the first ten lines count, as the games read them.
        ListCase{"PlainEleventhLineNotRead", ListFormat::Plain,
                 [] {
                   std::string file;
                   for (int i = 0; i < 10; ++i) file += plain("A", " 1 ");
                   return file + plain("LATE", " 99 ");
                 }(),
                 BestResult{"A", 1}}),
    [](const testing::TestParamInfo<ListCase>& param) { return std::string(param.param.name); });

}  // namespace
