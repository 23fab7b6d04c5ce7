/*
 * Checks how numbers become text in the BASIC manner and how they are rounded to whole ones. Each
 * test runs a table of values through numText and strText, usingText, or basicInt and cint, and
 * compares exact results, blanks included.
 */
#include "platform/numtext.h"

#include <gtest/gtest.h>

namespace {

TEST(NumText, WholeNumbers) {
  struct Case {
    std::int64_t value;
    const char* print;
    const char* str;
  };
  // The leading blank stands where a minus would. numText adds a blank behind, which strText
  // leaves out.
  for (const Case c : {Case{50, " 50 ", " 50"}, Case{-5, "-5 ", "-5"}, Case{0, " 0 ", " 0"},
                       Case{220, " 220 ", " 220"}, Case{80123, " 80123 ", " 80123"}}) {
    EXPECT_EQ(platform::numText(c.value), c.print);
    EXPECT_EQ(platform::strText(c.value), c.str);
  }
}

TEST(NumText, SinglePrecisionFractions) {
  struct Case {
    double value;
    const char* print;
  };
  // At most seven digits are written and no zero before the point. From 1E+07 on the exponent form
  // is used, so 12345678 becomes 1.234568E+07.
  const Case cases[] = {
      {2.5, " 2.5 "},
      {0.5, " .5 "},
      {-0.25, "-.25 "},
      {33.33, " 33.33 "},
      {1.0 / 3, " .3333333 "},
      {2.0 / 3, " .6666667 "},
      {100.0, " 100 "},
      {-7.0, "-7 "},
      {1e7, " 1E+07 "},
      {12345678.0, " 1.234568E+07 "},
      {0.1, " .1 "},
      {-3.5e38, "-3.5E+38 "},  // beyond the single-precision range: not written as 0
      {-2.5, "-2.5 "},
      {-33.33, "-33.33 "},
      {-0.0, " 0 "},
      {-1e-50, " 0 "},  // below the single-precision range: zero, without a sign
  };
  for (const Case& c : cases) EXPECT_EQ(platform::numText(c.value), c.print) << c.value;
  EXPECT_EQ(platform::strText(2.5), " 2.5");
  EXPECT_EQ(platform::strText(-2.5), "-2.5");
}

TEST(NumText, UsingFormats) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // Halves round away from zero: 0.125 gives 0.13. 3.05 is stored slightly below its value and
  // must still give 3.1. A minus takes the place of the leading zero, as in -.13, and a number too
  // wide for the format is written in full behind a %.
  const Case cases[] = {
      {2, "#.##", "2.00"},          {1.2, "#.#", "1.2"},    {0.125, "#.##", "0.13"},
      {-0.125, "#.##", "-.13"},     {3.05, "##.#", " 3.1"}, {4.96, "#.#", "5.0"},
      {12.5, "#.#", "%12.5"},       {0, "#.##", "0.00"},    {7, "###", "  7"},
      {-1e307, "#.##", "%-1E+307"},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::usingText(c.value, c.format), c.text) << c.value;
}

TEST(NumText, IntFloorsAndCintRoundsHalvesToEven) {
  struct Case {
    double value;
    std::int64_t floor, nearest;
  };
  // Floor goes towards minus infinity, so -0.4 gives -1 where rounding gives 0. A tie goes to the
  // even neighbour: 2.5 to 2 and 3.5 to 4, but 2.5000001 is no tie and gives 3.
  const Case cases[] = {
      {2.5, 2, 2},    {3.5, 3, 4},       {-2.5, -3, -2}, {-3.5, -4, -4}, {0.5, 0, 0},
      {1.5, 1, 2},    {2.4, 2, 2},       {-2.6, -3, -3}, {5.0, 5, 5},    {-0.5, -1, 0},
      {-1.5, -2, -2}, {2.5000001, 2, 3}, {-0.4, -1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::basicInt(c.value), c.floor) << c.value;
    EXPECT_EQ(platform::cint(c.value), c.nearest) << c.value;
  }
}

}  // namespace
