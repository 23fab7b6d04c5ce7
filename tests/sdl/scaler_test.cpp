// The sharp scaler: whole pixels stay whole and equally wide, only the one
// screen pixel at a boundary is blended, and a part drawn again is the same
// as the whole drawn again.
#include "platform/sdl/scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr int kSourceWidth = 640, kSourceHeight = 350;

// A distinct colour in every byte for each index, so that a pixel taken from
// the wrong place shows.
std::array<std::uint32_t, 16> testPalette() {
  std::array<std::uint32_t, 16> palette{};
  for (std::uint32_t i = 0; i < 16; ++i)
    palette[i] = (i * 0x11u) << 24 | (255 - i * 0x11u) << 16 | (i * 0x07u) << 8 | (i * 0x0Du);
  return palette;
}

std::vector<std::uint8_t> randomFrame(unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kSourceWidth * kSourceHeight));
  for (auto& pixel : frame) pixel = static_cast<std::uint8_t>(random() % 16);
  return frame;
}

std::vector<std::uint32_t> drawWhole(SharpScaler& scaler, const std::vector<std::uint8_t>& frame,
                                     int width, int height) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width * height), 0xDEADBEEFu);
  scaler.setSizes(kSourceWidth, kSourceHeight, width, height);
  scaler.draw(frame.data(), testPalette(), PixelRect{0, 0, width, height}, out.data(), width);
  return out;
}

TEST(SharpScaler, AWholeEnlargementRepeatsEveryPixelExactly) {
  const auto frame = randomFrame(1);
  SharpScaler scaler;
  const auto out = drawWhole(scaler, frame, 2 * kSourceWidth, 3 * kSourceHeight);
  const auto palette = testPalette();
  for (int y = 0; y < 3 * kSourceHeight; ++y)
    for (int x = 0; x < 2 * kSourceWidth; ++x)
      ASSERT_EQ(out[static_cast<std::size_t>(y * 2 * kSourceWidth + x)],
                palette[frame[static_cast<std::size_t>(y / 3 * kSourceWidth + x / 2)]])
          << x << "," << y;
}

// Columns of two colours in turn, each source column two wide (so a 960-wide
// picture gives each three screen columns): a row of the picture is runs of
// the pure colours, all of one width within one pixel, with at most one
// blended pixel between two runs, whose every byte lies between the two.
TEST(SharpScaler, BetweenWholePixelsOnlyOneScreenPixelIsBlended) {
  std::vector<std::uint8_t> frame(static_cast<std::size_t>(kSourceWidth * kSourceHeight));
  for (int y = 0; y < kSourceHeight; ++y)
    for (int x = 0; x < kSourceWidth; ++x)
      frame[static_cast<std::size_t>(y * kSourceWidth + x)] = (x / 2) % 2 == 0 ? 1 : 14;
  const auto palette = testPalette();
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{960, 720}, {1000, 757}}) {
    SharpScaler scaler;
    const auto out = drawWhole(scaler, frame, width, height);
    for (int y = 0; y < height; y += 7) {
      std::vector<int> runs;
      int run = 0, blendedInARow = 0;
      for (int x = 0; x < width; ++x) {
        const std::uint32_t pixel = out[static_cast<std::size_t>(y * width + x)];
        const bool pure = pixel == palette[1] || pixel == palette[14];
        if (!pure) {
          for (int shift = 0; shift < 32; shift += 8) {
            const auto byte = [&](std::uint32_t c) { return (c >> shift) & 0xFFu; };
            EXPECT_GE(byte(pixel), std::min(byte(palette[1]), byte(palette[14])));
            EXPECT_LE(byte(pixel), std::max(byte(palette[1]), byte(palette[14])));
          }
        }
        const bool sameAsLeft = x > 0 && pixel == out[static_cast<std::size_t>(y * width + x - 1)];
        if (pure && sameAsLeft) {
          ++run;
        } else {
          if (run > 0 && x > run) runs.push_back(run);  // the first run may be cut at the edge
          run = pure ? 1 : 0;
        }
        blendedInARow = pure ? 0 : blendedInARow + 1;
        ASSERT_LE(blendedInARow, 1) << width << "x" << height << " at " << x << "," << y;
      }
      ASSERT_GT(runs.size(), 100u);
      const auto [shortest, longest] = std::minmax_element(runs.begin(), runs.end());
      EXPECT_LE(*longest - *shortest, 1) << width << "x" << height << " row " << y;
    }
  }
}

// A changed part is drawn again by itself: the window's pixels in it are
// then those of drawing everything, and outside it nothing is touched.
TEST(SharpScaler, APartDrawnAgainEqualsTheWholeDrawnAgain) {
  const auto before = randomFrame(2);
  auto after = before;
  const PixelRect changed{37, 101, 83, 45};
  for (int y = changed.y; y < changed.y + changed.h; ++y)
    for (int x = changed.x; x < changed.x + changed.w; ++x)
      after[static_cast<std::size_t>(y * kSourceWidth + x)] ^= 5;
  for (const auto& [width, height] :
       std::vector<std::pair<int, int>>{{960, 720}, {640, 480}, {1440, 1080}, {333, 250}}) {
    SharpScaler scaler;
    auto window = drawWhole(scaler, before, width, height);
    const auto untouched = window;
    const PixelRect area = scaler.reach(changed);
    ASSERT_FALSE(area.empty());
    scaler.draw(after.data(), testPalette(), area, window.data(), width);
    SharpScaler fresh;
    const auto whole = drawWhole(fresh, after, width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto i = static_cast<std::size_t>(y * width + x);
        const bool inside =
            x >= area.x && x < area.x + area.w && y >= area.y && y < area.y + area.h;
        ASSERT_EQ(window[i], whole[i]) << width << "x" << height << " at " << x << "," << y;
        if (!inside) {
          ASSERT_EQ(window[i], untouched[i]) << "drawn outside the part at " << x << "," << y;
        }
      }
    }
  }
}

// An area reaching past the picture's edges is drawn where it overlaps the
// picture and nowhere else; an empty area draws nothing.
TEST(SharpScaler, AnAreaPastThePicturesEdgesIsClippedToIt) {
  const auto before = randomFrame(3);
  const auto after = randomFrame(4);
  constexpr int width = 960, height = 720;
  SharpScaler fresh;
  const auto whole = drawWhole(fresh, after, width, height);
  struct Case {
    PixelRect area;
    PixelRect inside;  // what of it is in the picture
  };
  for (const Case& c : std::vector<Case>{{{-40, -30, 100, 80}, {0, 0, 60, 50}},
                                         {{900, 700, 200, 100}, {900, 700, 60, 20}},
                                         {{500, 300, 0, 50}, {}},
                                         {{-10, 100, 2000, 1}, {0, 100, width, 1}}}) {
    SharpScaler scaler;
    auto window = drawWhole(scaler, before, width, height);
    const auto untouched = window;
    scaler.draw(after.data(), testPalette(), c.area, window.data(), width);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const auto i = static_cast<std::size_t>(y * width + x);
        const bool inside = x >= c.inside.x && x < c.inside.x + c.inside.w && y >= c.inside.y &&
                            y < c.inside.y + c.inside.h;
        ASSERT_EQ(window[i], inside ? whole[i] : untouched[i])
            << "area " << c.area.x << "," << c.area.y << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
}  // namespace platform
