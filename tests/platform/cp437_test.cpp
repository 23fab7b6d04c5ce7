/*
 * Converts text between UTF-8 and code page 437 bytes and compares the results: the _cp literals
 * and fromUtf8 go one way, toUtf8 and utf8Of the other, and a round trip over codes 1 to 255 ties
 * the two together.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::literals;

TEST(Cp437, LiteralsBecomeCodePageBytes) {
  struct Case {
    std::string_view converted;
    std::string expected;
  };
  // A hex escape takes in every hex digit after it: \x8ENET is 8E and then NET, as N is not one.
  const Case cases[] = {
      {"äöåÄÖÅ"_cp, "\x84\x94\x86\x8E\x99\x8F"},
      {"►◄←⌡"_cp, "\x10\x11\x1B\xF5"},
      {"☺"_cp, "\x01"},
      {"⌂"_cp, "\x7F"},
      {"ÄÄNET: [←]"_cp, "\x8E\x8ENET: [\x1B]"},
      {"╔═╗█"_cp, "\xC9\xCD\xBB\xDB"},
  };
  for (const Case& c : cases) EXPECT_EQ(std::string(c.converted), c.expected);
}

TEST(Cp437, ControlCodesShowTheirPictures) {
  std::string controls;
  for (int code = 1; code < 32; ++code) controls += static_cast<char>(code);
  controls += '\x7F';
  EXPECT_EQ(platform::toUtf8(controls), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼⌂");
  EXPECT_EQ(platform::toUtf8("\x9B\x9D\xAF\xE1\xFA\xFF"), "¢¥»ß·\u00A0");
}

TEST(Cp437, EveryCodeRoundTripsThroughUtf8) {
  for (int code = 1; code < 256; ++code) {
    const std::string one(1, static_cast<char>(code));
    // Two codes sharing one UTF-8 text would fail here, since only one could come back.
    EXPECT_EQ(platform::fromUtf8(platform::toUtf8(one)), one) << code;
  }
  EXPECT_EQ(platform::toUtf8("\x84\x10"), "ä►");
  EXPECT_EQ(platform::utf8Of(245), "⌡");
  EXPECT_EQ(platform::fromUtf8("a€b"), "a?b");  // no euro sign in the code page
  EXPECT_EQ(platform::fromUtf8("\xC3"), "?");   // a cut sequence
}

}  // namespace
