// The window's picture on SDL's dummy video driver, whose window pixels are
// plain memory: what is presented when, and how the frame is scaled to a
// window of a size that is no whole multiple of it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using platform::Screen;

struct Window {
  std::unique_ptr<platform::Backend> backend;
  std::unique_ptr<platform::Machine> machine;

  // `cacheHome`: the player's cache directory (by default one of the test's,
  // not the home's).
  explicit Window(int width, int height, const std::string& cacheHome = testing::TempDir()) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
    platform::SdlOptions options;
    options.windowTitle = "window_test";
    options.windowWidth = width;
    options.windowHeight = height;
    std::string error;
    backend = platform::makeSdlBackend(options, error);
    EXPECT_NE(backend, nullptr) << error;
    if (backend) machine = std::make_unique<platform::Machine>(*backend);
  }
  ~Window() {
    machine.reset();
    backend.reset();
  }
  platform::SdlPresentStats stats() const { return *platform::sdlPresentStats(*backend); }
  // A short wait, in which the window shows what the screen holds.
  void show() { machine->pause(0.02); }
};

SDL_Window* theWindow() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  return nullptr;
}

TEST(SdlWindow, AFrameEqualToThePictureShownIsNotPresentedAgain) {
  Window window(960, 720);
  ASSERT_TRUE(window.machine);
  Screen& screen = window.machine->screen();
  screen.print(1, 1, "TITLE", 15, 1);
  // The window's own first events (shown, exposed) each ask for the whole
  // picture once: let them pass.
  window.show();
  for (int i = 0; i < 20; ++i) {
    const std::uint64_t before = window.stats().presents;
    window.show();
    window.show();
    if (window.stats().presents == before) break;
  }
  const platform::SdlPresentStats first = window.stats();
  EXPECT_GE(first.presents, 1u);
  // Once something is shown the window keeps a least size.
  int leastWidth = 0, leastHeight = 0;
  SDL_GetWindowMinimumSize(theWindow(), &leastWidth, &leastHeight);
  EXPECT_EQ(leastWidth, 320);
  EXPECT_EQ(leastHeight, 240);
  // The same text written again over and over: nothing new to show.
  for (int i = 0; i < 20; ++i) {
    screen.print(1, 1, "TITLE", 15, 1);
    window.machine->pollKey();
  }
  EXPECT_EQ(window.stats().presents, first.presents);
  // A change that leaves the screen as it was shown (a cell written and
  // written back before any wait) is not presented either.
  screen.print(5, 5, "X", 14, 0);
  screen.print(5, 5, " ", 7, 0);
  window.show();
  EXPECT_EQ(window.stats().presents, first.presents);
  EXPECT_GT(window.stats().skipped + (window.stats().presents - first.presents), 0u);
  // One changed cell: one present, of a small part of the window only.
  const std::uint64_t drawnBefore = window.stats().pixelsDrawn;
  screen.print(10, 40, "A", 14, 0);
  window.show();
  window.show();
  EXPECT_EQ(window.stats().presents, first.presents + 1);
  const std::uint64_t drawn = window.stats().pixelsDrawn - drawnBefore;
  EXPECT_GT(drawn, 0u);
  EXPECT_LT(drawn, 960u * 720u / 100u);  // a cell of 2000, with its blended edges
  EXPECT_TRUE(window.stats().software);  // no graphics processor is used here
}

// A card moved by erasing it, looking at the keyboard and drawing it again
// further on, then waiting: each move is presented once, whole, and never
// the erased picture in between. An animation that only looks at the
// keyboard, never waiting, is still shown about once a frame.
TEST(SdlWindow, EachChangeIsPresentedOnceAndABusyAnimationIsStillSeen) {
  Window window(960, 720);
  ASSERT_TRUE(window.machine);
  platform::Machine& machine = *window.machine;
  Screen& screen = machine.screen();
  screen.print(1, 1, "TITLE", 15, 1);
  for (int i = 0; i < 20; ++i) {  // the window's own first events pass
    const std::uint64_t before = window.stats().presents;
    window.show();
    window.show();
    if (window.stats().presents == before) break;
  }
  const std::uint64_t start = window.stats().presents;
  for (int move = 0; move < 8; ++move) {
    screen.print(10, 10 + 4 * move, "    ", 7, 7);
    machine.inkey();
    screen.print(10, 14 + 4 * move, "\xdb\xdb\xdb\xdb", 4, 7);
    machine.pause(0.05);
  }
  EXPECT_EQ(window.stats().presents, start + 8);

  const std::uint64_t busyStart = window.stats().presents;
  const double from = window.backend->now();
  int changes = 0;
  while (window.backend->now() - from < 0.25) {
    screen.print(12, 1 + changes % 70, "*", 1 + changes / 70 % 15, 0);
    ++changes;
    machine.inkey();
  }
  const std::uint64_t busyPresents = window.stats().presents - busyStart;
  EXPECT_GT(changes, 100);
  EXPECT_GE(busyPresents, 8u);  // a quarter of a second at sixty frames a second: 15
  EXPECT_LE(busyPresents, 16u);
}

// Xlib is given a compose cache in the player's cache directory, unless the
// player has chosen one.
TEST(SdlWindow, XlibKeepsItsComposeTableInThePlayersCache) {
  const std::string cache = testing::TempDir() + "varkon-cache-" + std::to_string(getpid());
  unsetenv("XCOMPOSECACHE");
  { Window window(640, 480, cache); }
  const char* given = std::getenv("XCOMPOSECACHE");
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(std::string(given), cache + "/casino-varkon/compose");
  EXPECT_TRUE(std::filesystem::is_directory(given));
  std::filesystem::remove_all(cache);

  setenv("XCOMPOSECACHE", "/the/players/own", 1);
  { Window window(640, 480, cache); }
  EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/the/players/own");
  EXPECT_FALSE(std::filesystem::exists(cache));  // nothing made for it either
  unsetenv("XCOMPOSECACHE");
  unsetenv("XDG_CACHE_HOME");
}

// Frame columns in white and black by turns, shown in 4:3 windows whose
// width is no whole multiple of 640 (1000 wide: each column 1.5625 screen
// pixels). Every screen pixel is a blend of at most two neighbouring
// frame columns, one white and one black, so its brightness belongs to one
// white column and its darkness to one black column; added up, each column's
// share is its width on the screen.
TEST(SdlWindow, EveryFrameColumnIsWithinOneScreenPixelOfTheSameWidth) {
  for (const auto& size : {std::pair{1000, 750}, std::pair{1100, 825}, std::pair{700, 525}}) {
    const int width = size.first, height = size.second;
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    Window window(width, height);
    ASSERT_TRUE(window.machine);
    Screen& screen = window.machine->screen();
    screen.setMode(platform::ScreenMode::Graphics);
    for (int x = 1; x < Screen::kWidth; x += 2) screen.line(x, 0, x, Screen::kHeight - 1, 15);
    window.show();
    SDL_Window* sdlWindow = theWindow();
    ASSERT_NE(sdlWindow, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, width);
    ASSERT_EQ(surface->format->BytesPerPixel, 4);
    // A row through the middle of the picture, which fills the window (4:3).
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                      surface->pitch * (height / 2));
    std::vector<double> share(Screen::kWidth, 0.0);
    const double scale = static_cast<double>(width) / Screen::kWidth;
    for (int d = 0; d < width; ++d) {
      Uint8 r = 0, g = 0, b = 0;
      SDL_GetRGB(row[d], surface->format, &r, &g, &b);
      const double bright = (r + g + b) / (3.0 * 255.0);
      const double u = (d + 0.5) / scale;  // where the pixel's centre falls in the frame
      const int at = std::min(static_cast<int>(u), Screen::kWidth - 1);
      const bool nearerRight = u - at >= 0.5;
      const int other = std::clamp(nearerRight ? at + 1 : at - 1, 0, Screen::kWidth - 1);
      const int white = at % 2 == 1 ? at : other;
      const int black = at % 2 == 0 ? at : other;
      share[static_cast<std::size_t>(white)] += bright;
      share[static_cast<std::size_t>(black)] += 1.0 - bright;
    }
    // The first and last columns meet the picture's edge.
    for (int c = 1; c < Screen::kWidth - 1; ++c)
      EXPECT_NEAR(share[static_cast<std::size_t>(c)], scale, 1.0) << "column " << c;
    double smallest = 1e9, largest = 0.0;
    for (int c = 1; c < Screen::kWidth - 1; ++c) {
      smallest = std::min(smallest, share[static_cast<std::size_t>(c)]);
      largest = std::max(largest, share[static_cast<std::size_t>(c)]);
    }
    EXPECT_LE(largest - smallest, 1.0);
  }
}

}  // namespace
