// tarno1's double-up and payout through the shell's win routines.
#include "shell/double_up.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "games/tarno1/values.h"
#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/machine.h"
#include "platform/random.h"
#include "platform/replay/dumps.h"
#include "platform/virtual_sound.h"
#include "shell/marquee.h"
#include "shell/remark.h"
#include "tests/support/replay_run.h"

namespace tarno1 {
namespace {

using namespace shell;

using namespace platform::literals;

// The sum decides: below 7 Small wins, above 7 Big wins, and 7 itself beats both, as 3+4 and 6+1
// show.
TEST(DoubleUpDecision, SevenLosesBothGuesses) {
  struct Case {
    int first, second;
    bool bigWins, smallWins;
  } const cases[] = {
      {3, 4, false, false}, {6, 1, false, false}, {1, 1, false, true}, {3, 3, false, true},
      {1, 5, false, true},  {6, 2, true, false},  {4, 4, true, false}, {6, 6, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(guessWins(Guess::Big, c.first, c.second), c.bigWins) << c.first << "+" << c.second;
    EXPECT_EQ(guessWins(Guess::Small, c.first, c.second), c.smallWins)
        << c.first << "+" << c.second;
  }
}

// The limit is inclusive: without the unlimited flag 100 may still be doubled and 101 must be paid
// out. With the flag the forced payout starts above 50000. The offer and the forced payout are
// separate questions, so an unlimited 60000 is both offered and forced.
TEST(DoubleUpLimits, OfferAndForcedPayout) {
  const DoubleUpLook& values = doubleUpLook();
  struct Case {
    Money win;
    bool unlimited;
    bool offered;         // after the count of a turn win
    bool forcedAfterWin;  // after a won double-up that gave this win
  } const cases[] = {
      {100, false, true, false},  {101, false, false, true}, {120, false, false, true},
      {60, false, true, false},   {60000, true, true, true}, {40000, true, true, false},
      {50000, true, true, false}, {50001, true, true, true}, {101, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.win << (c.unlimited ? " unlimited" : ""));
    EXPECT_EQ(offerAllowed(c.win, c.unlimited, values), c.offered);
    EXPECT_EQ(payoutForced(c.win, c.unlimited, values), c.forcedAfterWin);
  }
}

// Positions count from 1. At position 1 the slice is 21 blanks and the first two letters, 23 in
// all; near the end it shortens instead of wrapping, so position 61 of 68 leaves 8 characters and
// position 69 none.
TEST(Marquee, TwentyThreeCharactersFromThePosition) {
  const std::string_view marquee = doubleUpLook().marquee;
  ASSERT_EQ(marquee.size(), 68u);
  EXPECT_EQ(marqueeSlice(marquee, 21), " PIENI 2, 3, 4, 5, 6 VA");
  EXPECT_EQ(marqueeSlice(marquee, 1), std::string(21, ' ') + "PI");
  EXPECT_EQ(marqueeSlice(marquee, 61), " 11, 12 ");
  EXPECT_EQ(marqueeSlice(marquee, 68), " ");
  EXPECT_EQ(marqueeSlice(marquee, 69), "");
}

// The column is worked out from the text in CP437, where Ä is one byte, so a text's size equals
// its width on screen: the 16 characters of the second remark start at column 32.
TEST(Remarks, ColumnsAndColourCycle) {
  const int columns[] = {34, 32, 32, 30, 32, 33, 32, 34, 36, 34};
  const RemarkLook& look = doubleUpLook().remark;
  const auto& texts = look.texts;
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_EQ(texts[1], "PELI EPÄKUNNOSSA"_cp);
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(remarkColumn(look, texts[i]), columns[i]) << i;

  const int colours[] = {0, 4, 6, 12, 14, 12, 6, 4, 0};
  // Step 0 exists only before the first remark; after that the steps run 1 to 9 and return to 1,
  // never to 0. Two rounds of nine therefore end at 9.
  int step = 0;  // at program start
  for (int round = 0; round < 2; ++round)
    for (int expected : colours) {
      step = nextRemarkStep(step);
      EXPECT_EQ(remarkColour(look, step), expected) << "step " << step;
    }
  EXPECT_EQ(step, 9);
}

// A machine without keys whose every wait lets the test look at the screen.
class WatchedBackend : public platform::Backend {
 public:
  // The sink gets this backend's clock and sleep, so a sleep it asks for moves the same time and
  // reaches onWait like any other wait.
  WatchedBackend() : sink_([this] { return now_; }, [this](double d) { sleepUntil(d); }) {}
  void attach(platform::Screen& screen, platform::KeyboardState&) override { screen_ = &screen; }
  double now() override { return now_; }
  platform::WallTime wallTime() override { return {}; }
  // Time jumps to the deadline without real waiting, and a deadline already past never turns it
  // back. The hook runs in both cases and needs the screen, so attach must come before the first
  // wait with a hook set.
  void sleepUntil(double deadline) override {
    if (deadline > now_) now_ = deadline;
    if (onWait) onWait(*screen_);
  }
  void waitForKey() override { FAIL() << "no key is typed here"; }
  void pollFrame() override {}
  void peek() override {}
  platform::SoundSink& sound() override { return sink_; }

  std::function<void(const platform::Screen&)> onWait;

 private:
  double now_ = 0.0;
  platform::Screen* screen_ = nullptr;
  platform::VirtualSoundSink sink_;
};

// The colour of the glyph in a cell, -1 when it shows nothing.
int cellColour(const platform::Screen& screen, int row, int col) {
  // Rows and columns count from 1 and a cell is 8 by 14 pixels, so row 17 covers y 224 to 237. A
  // glyph drawn in colour 0 cannot be told from an empty cell.
  for (int y = (row - 1) * 14; y < row * 14; ++y)
    for (int x = (col - 1) * 8; x < col * 8; ++x)
      if (screen.pixel(x, y) != 0) return screen.pixel(x, y);
  return -1;
}

// What one payout leaves behind. The winnings start at 7, not 0, so a payout that replaced them
// instead of adding to them would show.
struct PayoutRun {
  std::vector<int> remarkColours;  // at each wait, repeats left out
  std::string remarkRow;           // row 17 when the remark first showed
  Wallet wallet{0, 7, 1};
  int colourStep = 0;
  int frameColour = 0;
};

PayoutRun runPayout(Money turnWin, bool doubled, int colourStep, std::uint64_t seed,
                    int remarkCol) {
  // Declared before the machine that uses it, so it is destroyed after it.
  WatchedBackend backend;
  platform::Machine machine(backend);
  machine.screen().setMode(platform::ScreenMode::Graphics);
  // The seed fixes which remark is drawn, which lets a caller predict it with a generator of its
  // own.
  machine.seed(seed);
  drawFrame(machine.screen(), mainScreen().frame, FrameStyle::Normal);
  PayoutRun run;
  run.colourStep = colourStep;
  // Set after the first frame is drawn, so only waits from here on are recorded. A colour is
  // stored only when it changes, which makes the list independent of how many waits each step
  // takes.
  backend.onWait = [&](const platform::Screen& screen) {
    const int colour = cellColour(screen, 17, remarkCol);
    if (run.remarkColours.empty() || run.remarkColours.back() != colour)
      run.remarkColours.push_back(colour);
    if (colour >= 0 && run.remarkRow.empty())
      run.remarkRow = support::Screen(platform::replay::textDump(screen)).text(17, 1, 80);
  };
  Settings settings;
  WinState win;
  win.turnWin = turnWin;
  win.doubled = doubled;
  win.remarkStep = run.colourStep;
  // Passes frame changes on to the real drawing and ignores texts and settings. The qualified call
  // is needed because the member of the same name hides the shell's function.
  struct FrameOnly final : WinHost {
    explicit FrameOnly(platform::Screen& s) : screen(s) {}
    platform::Screen& screen;
    void drawFrame(FrameStyle style) override {
      shell::drawFrame(screen, mainScreen().frame, style);
    }
    void drawTexts(PanelMode) override {}
    void openSettings() override {}
  } host(machine.screen());
  WinContext context{machine, doubleUpLook(), host, settings, GameFlags{}, run.wallet, win};
  payout(context);
  run.colourStep = win.remarkStep;
  EXPECT_EQ(win.turnWin, 0);
  run.frameColour = machine.screen().pixel(0, 0);
  EXPECT_EQ(cellColour(machine.screen(), 17, remarkCol), -1);  // the remark is wiped at the end
  return run;
}

TEST(Payout, RemarkAfterADoubleUpCyclesColoursFromTheCarriedStep) {
  const std::uint64_t seed = 5;
  platform::Random random(seed);
  // Repeats the draw that the payout makes from the same seed, so it holds only while the remark
  // is the first number the payout takes.
  const auto n = static_cast<std::size_t>(10 * random.next());  // remark 1 + INT(10 x rnd)
  const int columns[] = {34, 32, 32, 30, 32, 33, 32, 34, 36, 34};
  const int col = columns[n];
  const PayoutRun run = runPayout(160, true, 4, seed, col);

  EXPECT_EQ(run.wallet.winnings, 167);
  EXPECT_EQ(run.frameColour, 5);  // the big-win frame
  // 160 steps from step 4 on a cycle of nine: 163 % 9 + 1 is step 2.
  EXPECT_EQ(run.colourStep, (4 + 160 - 1) % 9 + 1);
  const std::string_view remark = doubleUpLook().remark.texts[n];
  EXPECT_EQ(run.remarkRow.substr(static_cast<std::size_t>(col - 1), remark.size()),
            std::string(remark));
  // Steps 5, 6, ... from the carried step 4; colour 0 shows as nothing. Each
  // step's tick and pause show the remark as the step before wrote it.
  const int stepColour[10] = {0, 0, 4, 6, 12, 14, 12, 6, 4, 0};
  std::vector<int> expected = {-1};
  // One step fewer than the win, since the colour written by the last step is wiped before another
  // wait shows it. From step 4 the list begins -1, 14, 12, 6, 4, -1; steps 9 and 1 are both colour
  // 0 and merge into one -1.
  for (int i = 0, step = 4; i < 160 - 1; ++i) {
    step = step % 9 + 1;
    const int colour = stepColour[step] == 0 ? -1 : stepColour[step];
    if (expected.back() != colour) expected.push_back(colour);
  }
  EXPECT_EQ(run.remarkColours, expected);
}

// A remark needs both a double-up and a win above 100; the big frame needs only the win.
TEST(Payout, NoRemarkWithoutADoubleUpAndNoBigFrameUpToHundred) {
  struct Case {
    Money win;
    bool doubled;
    int frameColour;
  } const cases[] = {{160, false, 5}, {100, true, 8}, {3, false, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win);
    // These columns include the start of all ten remarks, so whichever one was drawn would be
    // noticed.
    for (int col = 30; col <= 36; ++col) {
      const PayoutRun run = runPayout(c.win, c.doubled, 1, 5, col);
      EXPECT_EQ(run.remarkColours, std::vector<int>{-1}) << "column " << col;
      EXPECT_EQ(run.wallet.winnings, 7 + c.win);
      EXPECT_EQ(run.frameColour, c.frameColour);
      // Above 100 the step advances even though no remark is seen: 160 from step 1 gives 160 % 9 +
      // 1 = 8. Smaller wins leave it at 1.
      EXPECT_EQ(run.colourStep, c.win > 100 ? (c.win) % 9 + 1 : 1);
    }
  }
}

}  // namespace
}  // namespace tarno1
