/*
 * Checks the key buffer: 15 keys in order of typing, and extended keys that read as a 0 followed
 * by a scan code. readChar hands these two halves out in separate calls and readText in one, and
 * both share the half left pending between calls.
 */
#include "platform/keyboard.h"

#include <gtest/gtest.h>

namespace {

using platform::Key;
using platform::KeyBuffer;

TEST(KeyBuffer, HoldsFifteenKeysAndDropsTheSixteenth) {
  KeyBuffer buffer;
  for (int i = 0; i < 15; ++i)
    EXPECT_TRUE(buffer.push(Key::character(static_cast<std::uint8_t>('a' + i))));
  // The refused key leaves the 15 before it untouched, as the reads below show.
  EXPECT_FALSE(buffer.push(Key::character('z')));
  EXPECT_EQ(buffer.size(), 15u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(buffer.readChar(), 'a' + i);
  EXPECT_FALSE(buffer.readChar().has_value());
  EXPECT_TRUE(buffer.empty());
}

TEST(KeyBuffer, ExtendedKeyOneCharacterAtATime) {
  KeyBuffer buffer;
  buffer.push(Key::extended(platform::scan::kLeft));
  buffer.push(Key::character('x'));
  EXPECT_EQ(buffer.readChar(), 0);
  // The key has left the queue by half: the pending scan code still counts as content.
  EXPECT_FALSE(buffer.empty());
  EXPECT_EQ(buffer.readChar(), 'K');  // the scan code of the left arrow
  EXPECT_EQ(buffer.readChar(), 'x');
}

TEST(KeyBuffer, ReadTextGivesBothHalvesTogether) {
  KeyBuffer buffer;
  EXPECT_EQ(buffer.readText(), "");
  buffer.push(Key::extended(platform::scan::kUp));
  buffer.push(Key::character(13));
  buffer.push(Key::extended(platform::scan::kF1));
  // The length is given because the text starts with a NUL; H is 72, the scan code of the up
  // arrow.
  EXPECT_EQ(buffer.readText(), std::string("\0H", 2));
  EXPECT_EQ(buffer.readText(), "\r");
  // A scan code left pending by readChar is what the next read of any kind gives.
  EXPECT_EQ(buffer.readChar(), 0);
  EXPECT_EQ(buffer.readText(), std::string(1, static_cast<char>(59)));
  EXPECT_TRUE(buffer.empty());
  buffer.push(Key::extended(platform::scan::kDown));
  buffer.readChar();
  // Must drop the pending scan code of the down arrow along with the queued keys.
  buffer.clear();
  EXPECT_TRUE(buffer.empty());
  EXPECT_FALSE(buffer.readChar().has_value());
}

}  // namespace
