// The settings box driven by typed keys on a virtual clock: what the player
// sees in the box, the values it leaves behind, its click and the screen
// beneath it.
#include "shell/settings_overlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cp437.h"
#include "platform/font.h"
#include "platform/random.h"
#include "platform/virtual_sound.h"
#include "shell/dice.h"

namespace {

using namespace platform::literals;

// A back-end that types one scripted key each time the program waits for one
// and keeps a copy of the screen as it was just before each key.
class ScriptBackend : public platform::Backend {
 public:
  // The sink is handed a reference to a back-end still under construction. That works because
  // sink_ is declared last, after the clock it reads, and because its callbacks only look at the
  // owner when they are called.
  explicit ScriptBackend(std::string keys) : keys_(std::move(keys)), sink_(*this) {}

  // The pointers are borrowed and used unchecked by waitForKey, pollFrame and Sink::enqueue, so
  // attach has to come before any of them, and the screen and keyboard must live as long as the
  // back-end is driven.
  void attach(platform::Screen& screen, platform::KeyboardState& keyboard) override {
    screen_ = &screen;
    keyboard_ = &keyboard;
  }
  double now() override { return now_; }
  // The date is fixed and the time of day follows the virtual clock: 43200 + 2040 + 56 = 45296
  // seconds at the start. A box drawn within the first virtual second therefore reads 12:34:56,
  // which the clock tip relies on.
  platform::WallTime wallTime() override { return {2026, 12, 22, kStartOfDay + now_}; }
  void sleepUntil(double deadline) override {
    // A deadline already passed leaves the clock alone, so virtual time never runs backwards.
    if (deadline > now_) now_ = deadline;
  }
  void waitForKey() override {
    // A box that asks for more keys than the script holds is ended by this exception. Without it
    // the wait could never be answered and the test would hang.
    if (next_ >= keys_.size()) throw platform::QuitRequested{};
    // The copy is taken before the key is pushed, so entry i is the screen that key i was typed
    // at. The last entry thus shows the effect of every key but the last.
    screensBeforeKey.push_back(*screen_);
    // Going through an unsigned byte keeps character codes above 127 from becoming negative where
    // char is signed.
    keyboard_->buffer.push(platform::Key::character(static_cast<std::uint8_t>(keys_[next_++])));
    now_ += 0.25;
  }
  void pollFrame() override {
    // Each poll costs a sixtieth of a second even when nothing is typed, so a loop that watches
    // the clock still makes progress.
    now_ += 1.0 / 60.0;
    // While typeOnPoll is off a poll only moves time. The script is left for waitForKey, so the
    // two never both feed one box.
    if (!typeOnPoll) return;
    if (next_ >= keys_.size()) throw platform::QuitRequested{};
    screensBeforeKey.push_back(*screen_);
    const char key = keys_[next_++];
    // A "~" uses up its place in the script and gets its own screen copy, but pushes nothing.
    // "4~\r" thus gives three copies, the last taken after a full pass without a key.
    if (key != '~')
      keyboard_->buffer.push(platform::Key::character(static_cast<std::uint8_t>(key)));
  }
  // A polled box: one scripted key per pass, "~" for a pass without a key.
  bool typeOnPoll = false;
  void peek() override {}
  platform::SoundSink& sound() override { return sink_; }

  // A "~" counts as typed too. The result is false when the box closed with part of the script
  // left over.
  bool allKeysTyped() const { return next_ == keys_.size(); }

  static constexpr double kStartOfDay = 12 * 3600 + 34 * 60 + 56;  // 12:34:56

  struct Heard {
    double frequencyHz = 0.0;
    double durationSeconds = 0.0;
    int boxCornerColour = 0;  // the box's outer corner when the sound was queued
  };
  std::vector<Heard> heard;
  std::vector<platform::Screen> screensBeforeKey;

 private:
  // A sound sink on the owner's clock: it reads now_ afresh at each call and moves the same clock
  // when it has to wait, so sounds and keys share one time line.
  class Sink : public platform::VirtualSoundSink {
   public:
    explicit Sink(ScriptBackend& owner)
        : platform::VirtualSoundSink([&owner] { return owner.now_; },
                                     [&owner](double t) { owner.sleepUntil(t); }),
          owner_(owner) {}
    // The sound is noted together with the pixel at (150,100) before it is passed on, so the
    // colour is the one on the screen at the moment of queuing.
    void enqueue(const platform::SoundEntry& entry) override {
      owner_.heard.push_back(
          {entry.frequencyHz, entry.durationSeconds, owner_.screen_->pixel(150, 100)});
      platform::VirtualSoundSink::enqueue(entry);
    }

   private:
    ScriptBackend& owner_;
  };

  std::string keys_;
  std::size_t next_ = 0;
  double now_ = 0.0;
  platform::Screen* screen_ = nullptr;
  platform::KeyboardState* keyboard_ = nullptr;
  Sink sink_;
};

// The text in `length` cells of a graphics screen, read back from the glyphs.
std::string textAt(const platform::Screen& screen, int row, int col, int length) {
  // Rows and columns count from 1 and a cell is 8 by 14 pixels, so row 11, column 35 starts at
  // pixel (272,140).
  std::string text;
  for (int c = col; c < col + length; ++c) {
    // One byte per pixel row, leftmost pixel in the top bit: lit pixels at x = 0 and x = 7 give
    // 0x81. Any colour but 0 counts as lit, so the text is read whatever its colour.
    platform::GlyphRows rows{};
    for (int y = 0; y < 14; ++y)
      for (int x = 0; x < 8; ++x)
        if (screen.pixel((c - 1) * 8 + x, (row - 1) * 14 + y) != 0)
          rows[static_cast<std::size_t>(y)] |= static_cast<std::uint8_t>(0x80 >> x);
    const auto code = platform::matchGlyph(rows);
    // A cell that matches no glyph becomes "?", which no expected text here contains, so stray
    // pixels in a cell make the comparison fail.
    text += code ? static_cast<char>(*code) : '?';
  }
  return text;
}

// The colour of the first lit pixel of a cell (0 for a blank cell).
int colourAt(const platform::Screen& screen, int row, int col) {
  // One pixel is enough because the texts checked here have a single colour. Callers must pick a
  // cell with a visible character, since a blank one gives 0.
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x)
      if (const int p = screen.pixel((col - 1) * 8 + x, (row - 1) * 14 + y)) return p;
  return 0;
}

// The dice shell's box, as a game gives it: waited keys, tips drawn 1-8.
constexpr shell::Tip kNoTip[] = {{shell::TipKind::Nothing, "", 22, ""}};
// The number brings a blank on either side of its own. After the label's trailing blank, 125
// therefore reads "Viimeinen voittosi  125 " with two blanks before it.
constexpr shell::Tip kLastWinTip[] = {{shell::TipKind::LastWin, "Viimeinen voittosi ", 22, ""}};
// The closing text has no leading blank because the number already ends in one: 7 gives "Olet
// tuplannut  7 kertaa."
constexpr shell::Tip kDoubledTip[] = {{shell::TipKind::Count, "Olet tuplannut ", 22, "kertaa."}};
constexpr shell::Tip kKivoTip[] = {{shell::TipKind::Text, "Pelaa Kivoa ja Zodudo", 22, ""}};
constexpr shell::Tip kDuelTip[] = {
    {shell::TipKind::Text, "Tarno 3:ssa pelaat konetta vastaan", 22, ""}};
constexpr shell::Tip kTripleTip[] = {{shell::TipKind::Text, "Tarno 2:ssa voit triplata", 22, ""}};
constexpr shell::Tip kClockTip[] = {{shell::TipKind::Clock, "Koneen kello on ", 22, ""}};
constexpr shell::Tip kCardsTip[] = {
    {shell::TipKind::Text, "Kivo ja Tumpa on myös Rivoriza"_cp, 22, ""}};
// The number before each tip is the draw that selects it. It has to cover the range of tipDraw in
// the look below, 1 to 8, and seedForTip searches by the same numbers.
constexpr shell::TipGroup kTips[] = {
    {1, kNoTip},   {2, kLastWinTip}, {3, kDoubledTip}, {4, kKivoTip},
    {5, kDuelTip}, {6, kTripleTip},  {7, kClockTip},   {8, kCardsTip},
};
// The outline colours run from the outside in, one pixel each: 1 at (150,100), 9 at (151,101) and
// so on to 15 at (154,104). Count speed steps from 5 up to countSpeedAfterMax, and from
// minCountSpeed down to 5.
const shell::SettingsLook kLook{
    .title = "TARNON ASETUKSET",
    .outlineColours = {1, 9, 3, 11, 15},
    .lowerLineY = 215,
    .labels = {"ÄÄNET:"_cp, "ÄÄNET:"_cp, "MUSIIKIT:", "TAUSTA:", "NOPEUS:"},
    .loop = shell::OverlayLoop::Waited,
    .minCountSpeed = 1,
    .maxCountSpeed = 5,
    .countSpeedAfterMax = 1,
    .escCloses = false,
    .pauseWrapBlanks = 10,
    .tipDraw = 8,
    .tips = kTips,
};

// Everything is held by value, because the back-end and the machine it is copied from are gone
// once runOverlay returns.
struct OverlayRun {
  shell::Settings settings;
  std::vector<platform::Screen> screensBeforeKey;
  std::vector<ScriptBackend::Heard> heard;
  platform::Screen after;
};

// Opens the box on a graphics screen, types `keys` (the last one should be
// Enter) and returns what happened.
OverlayRun runOverlay(const shell::Settings& start, const std::string& keys, std::uint64_t seed = 1,
                      const shell::TipData& values = {}, const shell::SettingsLook& look = kLook) {
  // The back-end is declared before the machine built on it, so it is destroyed after it.
  ScriptBackend backend(keys);
  // The script has to be fed where the box looks for keys: in pollFrame for a polled loop, in
  // waitForKey for a waited one.
  backend.typeOnPoll = look.loop == shell::OverlayLoop::Polled;
  platform::Machine machine(backend);
  machine.screen().setMode(platform::ScreenMode::Graphics);
  // The screen starts with the background the settings name, so the first copy shows the old value
  // and a later change can be told apart from it.
  machine.screen().setBackground(start.background);
  // Seeding comes right before opening: the box's first random number picks the tip, so a draw in
  // between would change which tip appears.
  machine.seed(seed);
  OverlayRun run;
  run.settings = start;
  // The box edits run.settings in place and returns when it is closed. If the script runs dry
  // first, QuitRequested passes through here and the test fails.
  shell::openSettings(machine, run.settings, look, values);
  EXPECT_TRUE(backend.allKeysTyped()) << "the box closed before all keys were typed";
  run.screensBeforeKey = backend.screensBeforeKey;
  run.heard = backend.heard;
  run.after = machine.screen();
  return run;
}

// Other fields keep their defaults, and the cases below count from them: count speed 2, sounds and
// music on, background 0, pause 10 tenths.
shell::Settings onRow(int row, shell::Settings s = {}) {
  s.cursorRow = row;
  return s;
}

TEST(SettingsOverlayTest, ValuesChangeAndWrap) {
  struct Case {
    const char* name;
    shell::Settings start;
    std::string keys;  // before the closing Enter
    int row = 0, col = 0;
    std::string shown;  // CP437, in colour 9, just before Enter
  };
  // These starts sit at the end of a range or on the other switch position, so that a single key
  // shows the wrap or the change.
  shell::Settings speedOne = onRow(11);
  speedOne.countSpeed = 1;
  shell::Settings speedFive = onRow(11);
  speedFive.countSpeed = 5;
  shell::Settings pauseZero = onRow(15);
  pauseZero.pauseTenths = 0;
  shell::Settings soundsOff = onRow(12);
  soundsOff.sounds = false;
  // A key moves the pause by two tenths: twenty from 1.0 give 10 + 20 * 2 = 50, shown as 5.0, and
  // one more wraps to 0.0. The trailing blanks in texts such as "POIS  " check that nothing of a
  // longer old value is left behind.
  const std::vector<Case> cases = {
      {"pause up twenty times", onRow(15), std::string(20, '6'), 15, 34, " 5.0"},
      {"pause up once more wraps", onRow(15), std::string(21, '6'), 15, 34, " 0.0   "},
      {"pause down from 0.0 wraps", pauseZero, "4", 15, 34, " 5.0"},
      {"pause down", onRow(15), "4", 15, 35, "0.8"},
      {"count speed down from 1", speedOne, "4", 11, 35, "5.00"},
      {"count speed up from 5", speedFive, "6", 11, 35, "1.00"},
      {"count speed up", onRow(11), "6", 11, 35, "3.00"},
      {"sounds off", onRow(12), "4", 12, 35, "POIS  "},
      {"sounds on", soundsOff, "6", 12, 35, std::string("PÄÄLLÄ"_cp)},
      {"music off", onRow(13), "4", 13, 35, "POIS  "},
      {"background up", onRow(14), "66", 14, 34, " 2 "},
  };
  for (const Case& c : cases) {
    // The added Enter closes the box and also yields one more screen copy, which is the one
    // showing the result of the case's keys.
    const OverlayRun run = runOverlay(c.start, c.keys + "\r");
    const platform::Screen& shown = run.screensBeforeKey.back();
    EXPECT_EQ(textAt(shown, c.row, c.col, static_cast<int>(c.shown.size())), c.shown) << c.name;
    // The second cell is read because some of the texts start with a blank, while the second
    // character is visible in all of them.
    EXPECT_EQ(colourAt(shown, c.row, c.col + 1), 9) << c.name;
  }
}

TEST(SettingsOverlayTest, SettingsKeptAfterClosing) {
  struct Case {
    const char* name;
    shell::Settings start;
    std::string keys;
    shell::Settings want;
  };
  // Takes the settings by value, so the base stays unchanged and each case gets its own altered
  // copy.
  auto with = [](shell::Settings s, auto change) {
    change(s);
    return s;
  };
  const shell::Settings pause = onRow(15);
  // Three "4" keys take the count speed 2, 1, 5, 4. In "44446" the repeated "4" must leave the
  // music off and "6" turn it on; five plain toggles would end with it off.
  const std::vector<Case> cases = {
      {"pause 5.0", pause, std::string(20, '6') + "\r",
       with(pause, [](auto& s) { s.pauseTenths = 50; })},
      {"pause wraps to 0", pause, std::string(21, '6') + "\r",
       with(pause, [](auto& s) { s.pauseTenths = 0; })},
      {"pause 0 down", with(pause, [](auto& s) { s.pauseTenths = 0; }), "4\r",
       with(pause, [](auto& s) { s.pauseTenths = 50; })},
      {"music off and back on", onRow(13), "44446\r", onRow(13)},
      {"sounds off", onRow(12), "4\r", with(onRow(12), [](auto& s) { s.sounds = false; })},
      {"speed down twice wraps", onRow(11), "444\r",
       with(onRow(11), [](auto& s) { s.countSpeed = 4; })},
      // up to 11, up again to 15, the pause down twice, up to 14
      {"cursor and pause", onRow(12), "88448\r",
       with(onRow(14), [](auto& s) { s.pauseTenths = 6; })},
      {"upper-case and other keys do nothing", onRow(11), "XxQ5\r", onRow(11)},
  };
  for (const Case& c : cases) {
    const OverlayRun run = runOverlay(c.start, c.keys);
    EXPECT_EQ(run.settings.countSpeed, c.want.countSpeed) << c.name;
    EXPECT_EQ(run.settings.sounds, c.want.sounds) << c.name;
    EXPECT_EQ(run.settings.music, c.want.music) << c.name;
    EXPECT_EQ(run.settings.background, c.want.background) << c.name;
    EXPECT_EQ(run.settings.pauseTenths, c.want.pauseTenths) << c.name;
    EXPECT_EQ(run.settings.cursorRow, c.want.cursorRow) << c.name;
  }
}

TEST(SettingsOverlayTest, BackgroundWrapsAndIsAppliedAtOnce) {
  struct Case {
    int start = 0;
    char key = 0;
    int want = 0;
    std::string shown;  // at row 14 column 34
  };
  // The background runs from 0 to 60 and wraps both ways. The case from 10 to 9 needs the blank in
  // the fourth cell, where the wider number's trailing part would otherwise stay.
  const std::vector<Case> cases = {
      {60, '6', 0, " 0  "}, {0, '4', 60, " 60 "}, {7, '6', 8, " 8  "}, {10, '4', 9, " 9  "}};
  for (const Case& c : cases) {
    shell::Settings start = onRow(14);
    start.background = c.start;
    // One value key and Enter make exactly two copies: front is before the change, back is after
    // it.
    const OverlayRun run = runOverlay(start, std::string(1, c.key) + "\r");
    // Before the key the screen shows the old value, right after it the new one.
    EXPECT_EQ(run.screensBeforeKey.front().background(), c.start);
    EXPECT_EQ(run.screensBeforeKey.back().background(), c.want) << c.start << c.key;
    EXPECT_EQ(textAt(run.screensBeforeKey.back(), 14, 34, 4), c.shown) << c.start << c.key;
    EXPECT_EQ(run.settings.background, c.want) << c.start << c.key;
    // Closing puts back the pixels beneath the box, but the newly chosen background must stay in
    // force.
    EXPECT_EQ(run.after.background(), c.want) << c.start << c.key;
  }
}

TEST(SettingsOverlayTest, CursorMovesAndWraps) {
  struct Case {
    int start = 0;
    std::string keys;
    int want = 0;
  };
  // "8" goes up and "2" down through rows 11 to 15, so five equal keys come full circle. "4" and
  // "6" leave the cursor where it is, and a cursor row of 0 opens on row 11.
  const std::vector<Case> cases = {
      {11, "8", 15},     {15, "2", 11},     {13, "22", 15}, {12, "8", 11}, {14, "2", 15},
      {11, "22222", 11}, {11, "88888", 11}, {13, "46", 13}, {0, "", 11},
  };
  for (const Case& c : cases) {
    const OverlayRun run = runOverlay(onRow(c.start), c.keys + "\r");
    const platform::Screen& shown = run.screensBeforeKey.back();
    // All five rows are read, not just the wanted one, so a marker left behind on the old row is
    // caught.
    for (int row = 11; row <= 15; ++row) {
      const bool here = row == c.want;
      EXPECT_EQ(textAt(shown, row, 50, 3), here ? "\x11\x11\x11" : "   ")
          << "from " << c.start << " keys " << c.keys << " row " << row;
      if (here) {
        EXPECT_EQ(colourAt(shown, row, 50), 15);
      }
    }
    EXPECT_EQ(run.settings.cursorRow, c.want) << "from " << c.start << " keys " << c.keys;
  }
}

TEST(SettingsOverlayTest, ClickOnEveryKeyButMoreAndLessWhileSoundsAreOn) {
  struct Case {
    const char* name;
    bool sounds = true;
    std::string keys;
    std::size_t clicks = 0;
  };
  const std::vector<Case> cases = {
      {"Enter", true, "\r", 1},
      {"Enter, sounds off", false, "\r", 0},
      {"cursor keys and a letter", true, "82x\r", 4},
      {"more and less", true, "6464\r", 1},
  };
  for (const Case& c : cases) {
    // Row 13 is the music row, so "6" and "4" change the music and leave the sound switch, which
    // decides about clicks, as the case set it.
    shell::Settings start = onRow(13);
    start.sounds = c.sounds;
    const OverlayRun run = runOverlay(start, c.keys);
    ASSERT_EQ(run.heard.size(), c.clicks) << c.name;
    for (const auto& h : run.heard) {
      EXPECT_DOUBLE_EQ(h.frequencyHz, 40.0) << c.name;
      // The length is 0.04 timer ticks at 18.2 ticks a second, about 0.0022 seconds.
      EXPECT_NEAR(h.durationSeconds, 0.04 / 18.2, 1e-6) << c.name;
      // The box is still on the screen when the click sounds.
      EXPECT_EQ(h.boxCornerColour, 1) << c.name;
    }
  }
}

TEST(SettingsOverlayTest, SoundsSwitchedOffInTheBoxSilenceTheClosingClick) {
  // The "4" itself makes no click, and the closing Enter must go by the setting as it is now, not
  // as it was when the box opened.
  const OverlayRun run = runOverlay(onRow(12), "4\r");
  EXPECT_TRUE(run.heard.empty());
}

// Everything under the box, in many colours, comes back pixel for pixel.
TEST(SettingsOverlayTest, ScreenUnderTheBoxRestored) {
  // The run is set up by hand because the picture has to be drawn before the box opens. The keys
  // raise the background from 0 to 1, move down to the pause, take it from 10 to 8 and back, and
  // close.
  ScriptBackend backend("6246\r");
  platform::Machine machine(backend);
  platform::Screen& screen = machine.screen();
  screen.setMode(platform::ScreenMode::Graphics);
  // Sixteen stripes, 22 pixels wide, reach from x = 120 to 471 and y = 80 to 270, past the box on
  // every side, so each colour from 0 to 15 lies partly under it.
  for (int i = 0; i < 16; ++i) screen.fillBox(120 + i * 22, 80, 141 + i * 22, 270, i);
  shell::drawDie(screen, 200, 150, 5, {2, 10});
  shell::drawDie(screen, 330, 190, 6, {4, 12});
  screen.circle(300, 175, 140, 14);
  screen.print(12, 30, "PANOS"_cp, 9);
  const platform::Screen before = screen;
  shell::Settings settings = onRow(14);
  shell::openSettings(machine, settings, kLook, {});
  // ASSERT stops at the first wrong pixel instead of reporting each one of a damaged area.
  for (int y = 0; y < platform::Screen::kHeight; ++y)
    for (int x = 0; x < platform::Screen::kWidth; ++x)
      ASSERT_EQ(screen.pixel(x, y), before.pixel(x, y)) << x << "," << y;
  EXPECT_EQ(screen.background(), 1);
  // And the box really was drawn over it.
  ASSERT_FALSE(backend.screensBeforeKey.empty());
  EXPECT_EQ(backend.screensBeforeKey.front().pixel(150, 100), 1);
}

TEST(SettingsOverlayTest, BoxTitleLabelsAndValues) {
  // The cursor row is left at its default, which puts the marker on row 11.
  shell::Settings start;
  start.countSpeed = 3;
  start.music = false;
  start.background = 12;
  start.pauseTenths = 24;
  const OverlayRun run = runOverlay(start, "\r");
  const platform::Screen& shown = run.screensBeforeKey.front();
  struct Text {
    int row = 0, col = 0;
    std::string text;
    int colour = 0;
  };
  // The background number starts at column 34 with a blank in front, while the other values start
  // at column 35, so the visible characters line up.
  const std::vector<Text> texts = {
      {9, 30, "TARNON ASETUKSET", 12},
      {11, 22, std::string("ÄÄNET:"_cp), 2},
      {12, 22, std::string("ÄÄNET:"_cp), 2},
      {13, 22, "MUSIIKIT:", 2},
      {14, 22, "TAUSTA:", 2},
      {15, 22, "NOPEUS:", 2},
      {11, 35, "3.00", 9},
      {12, 35, std::string("PÄÄLLÄ"_cp), 9},
      {13, 35, "POIS  ", 9},
      {14, 34, " 12 ", 9},
      {15, 35, "2.4", 9},
      {11, 50, "\x11\x11\x11", 15},
  };
  for (const Text& t : texts) {
    EXPECT_EQ(textAt(shown, t.row, t.col, static_cast<int>(t.text.size())), t.text)
        << t.row << "," << t.col;
    // A blank cell has no colour to read, so for " 12 " at column 34 the colour is taken at column
    // 35.
    const int firstLit = t.text[0] == ' ' ? t.col + 1 : t.col;
    EXPECT_EQ(colourAt(shown, t.row, firstLit), t.colour) << t.row << "," << t.col;
  }
  struct Pixel {
    int x = 0, y = 0, colour = 0;
  };
  // The first five points walk inwards from the upper left corner and the next five from the lower
  // right one. Then come the two inner lines, the lower at lowerLineY, and three points between
  // the lines.
  const std::vector<Pixel> frame = {
      {150, 100, 1},  {151, 101, 9},  {152, 102, 3}, {153, 103, 11}, {154, 104, 15},
      {450, 250, 1},  {449, 249, 9},  {448, 248, 3}, {447, 247, 11}, {446, 246, 15},
      {300, 130, 15}, {300, 215, 15}, {155, 105, 0}, {300, 240, 0},  {445, 170, 0},
  };
  for (const Pixel& p : frame) EXPECT_EQ(shown.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// The first random number of the box picks its tip.
std::uint64_t seedForTip(int tip) {
  // The formula has to match the box's own draw with tipDraw 8: a random number of 0.30 gives 1 +
  // 2 = 3. Seeds are tried in order, so the same tip gets the same seed on every run.
  for (std::uint64_t seed = 1; seed < 10000; ++seed) {
    platform::Random random(seed);
    if (1 + static_cast<int>(8.0 * random.next()) == tip) return seed;
  }
  ADD_FAILURE() << "no seed for tip " << tip;
  return 0;
}

TEST(SettingsOverlayTest, TipLines) {
  struct Case {
    int tip = 0;
    std::string text;  // at row 17 column 22 in colour 3
  };
  // Tip 1 must leave all 34 cells blank, the width of tip 5, the longest text here.
  const std::vector<Case> cases = {
      {1, std::string(34, ' ')},  // up to the box's inner frame
      {2, "Viimeinen voittosi  125 "},
      {3, "Olet tuplannut  7 kertaa."},
      {4, "Pelaa Kivoa ja Zodudo"},
      {5, "Tarno 3:ssa pelaat konetta vastaan"},
      {6, "Tarno 2:ssa voit triplata"},
      {7, "Koneen kello on 12:34:56"},
      {8, std::string("Kivo ja Tumpa on myös Rivoriza"_cp)},
  };
  shell::TipData values;
  values.lastWin = 125;
  values.count = 7;
  for (const Case& c : cases) {
    const OverlayRun run = runOverlay(onRow(11), "\r", seedForTip(c.tip), values);
    const platform::Screen& shown = run.screensBeforeKey.front();
    EXPECT_EQ(textAt(shown, 17, 22, static_cast<int>(c.text.size())), c.text) << "tip " << c.tip;
    // Tip 1 lights no pixel, so it has no colour to compare.
    if (c.tip != 1) {
      EXPECT_EQ(colourAt(shown, 17, 22), 3) << "tip " << c.tip;
    }
  }
}

// A duel game's box: polled keys, count speed 0-5 (up from 5 to 1), Esc closes.
shell::SettingsLook polledLook(bool escCloses, int minCountSpeed, int pauseWrapBlanks) {
  // Fields not set here come from kLook, including countSpeedAfterMax. That is why going up from 5
  // leads to 1 even when minCountSpeed is 0.
  shell::SettingsLook look = kLook;
  look.loop = shell::OverlayLoop::Polled;
  look.minCountSpeed = minCountSpeed;
  look.escCloses = escCloses;
  look.pauseWrapBlanks = pauseWrapBlanks;
  look.tipDraw = 0;
  return look;
}

TEST(SettingsOverlayPolled, ValuesWrapOnTheNextPass) {
  // A polled box corrects an out-of-range value one pass after the key, so the "~" gives it time
  // to show the result before Enter. The last two cases close without such a pass, and the value
  // left behind must be wrapped all the same: 50 + 2 becomes 0, and 0 - 2 becomes 50.
  const shell::SettingsLook duel = polledLook(true, 0, 0);
  // The braced starts begin with the count speed and have the pause in tenths in fifth place;
  // onRow sets the cursor row afterwards.
  struct Case {
    shell::Settings start;
    std::string keys;
    int countSpeed, pauseTenths;
    std::string shownSpeed;  // at row 11 column 35 before the last key
  } const cases[] = {
      {onRow(11, {1}), "4~\r", 0, 10, "0.00"},                     // 0 is reached downwards
      {onRow(11, {0}), "4~\r", 5, 10, "5.00"},                     // below 0 comes 5
      {onRow(11, {5}), "6~\r", 1, 10, "1.00"},                     // above 5 comes 1, not 0
      {onRow(15, {3, true, true, 0, 50}), "6\x1b", 3, 0, "3.00"},  // Esc closes and wraps
      {onRow(15, {3, true, true, 0, 0}), "4\r", 3, 50, "3.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const OverlayRun run = runOverlay(c.start, c.keys, 1, {}, duel);
    EXPECT_EQ(run.settings.countSpeed, c.countSpeed);
    EXPECT_EQ(run.settings.pauseTenths, c.pauseTenths);
    EXPECT_EQ(textAt(run.screensBeforeKey.back(), 11, 35, 4), c.shownSpeed);
  }
}

TEST(SettingsOverlayPolled, OnlyEnterClosesWhereEscDoesNot) {
  // The script is written as two literals because a hex escape takes in every hex digit that
  // follows, so "\x1b4" would no longer be Esc and then "4".
  const OverlayRun run = runOverlay(onRow(12),
                                    "\x1b"
                                    "4~\r",
                                    1, {}, polledLook(false, 1, 7));
  EXPECT_FALSE(run.settings.sounds);  // the "4" after Esc still reached the box
}

TEST(SettingsOverlayPolled, CursorKeysClickAndMoveValueKeysDoNot) {
  // "2" wraps from row 15 to 11, "6" raises the count speed there, and "8" wraps back to 15. Each
  // "~" gives the box a pass to settle before the next key.
  const OverlayRun run = runOverlay(onRow(15), "2~6~8~\r", 1, {}, polledLook(true, 0, 0));
  EXPECT_EQ(run.settings.cursorRow, 15);
  EXPECT_EQ(run.settings.countSpeed, 3);  // "6" on row 11 from the default 2
  ASSERT_EQ(run.heard.size(), 2u);        // "2" and "8", not "6" nor Enter
  for (const auto& heard : run.heard) EXPECT_DOUBLE_EQ(heard.frequencyHz, 40.0);
  // The cursor moved at once.
  EXPECT_EQ(textAt(run.screensBeforeKey[1], 11, 50, 3), std::string(3, '\x11'));
}

}  // namespace
