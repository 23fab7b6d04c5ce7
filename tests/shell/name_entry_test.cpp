#include "shell/name_entry.h"

#include <gtest/gtest.h>

#include <deque>

#include "glyph_reader.h"
#include "platform/cp437.h"
#include "shell/short_name_entry.h"

using namespace platform::literals;

namespace {

// A machine whose player types one scripted key at each poll.
class TypingBackend : public platform::Backend, public platform::SoundSink {
 public:
  explicit TypingBackend(std::vector<platform::Key> keys) : keys_(keys.begin(), keys.end()) {}
  void attach(platform::Screen&, platform::KeyboardState& keyboard) override {
    keyboard_ = &keyboard;
  }
  double now() override { return now_; }
  platform::WallTime wallTime() override { return {2000, 1, 1, 43200 + now_}; }
  void sleepUntil(double deadline) override { now_ = std::max(now_, deadline); }
  void waitForKey() override { typeNext(); }
  void pollFrame() override {
    now_ += 1.0 / 60;
    typeNext();
  }
  void peek() override {}
  platform::SoundSink& sound() override { return *this; }
  void enqueue(const platform::SoundEntry& entry) override { tones.push_back(entry); }
  std::size_t pending() override { return 0; }
  void waitUntilPendingBelow(std::size_t) override {}

  std::vector<platform::SoundEntry> tones;

 private:
  void typeNext() {
    if (keys_.empty()) throw platform::QuitRequested{};
    keyboard_->buffer.push(keys_.front());
    keys_.pop_front();
  }
  std::deque<platform::Key> keys_;
  platform::KeyboardState* keyboard_ = nullptr;
  double now_ = 0;
};

std::vector<platform::Key> typed(std::string_view cp437, bool enter = true) {
  std::vector<platform::Key> keys;
  for (char c : cp437) keys.push_back(platform::Key::character(static_cast<std::uint8_t>(c)));
  if (enter) keys.push_back(platform::Key::character(13));
  return keys;
}

// Reads the glyphs of a row of the graphics screen back (any colour on 0).
std::string rowText(platform::Machine& machine, int row, int col, int count) {
  return shell::fakes::readCells(machine.screen(), row, col, count).text;
}

}  // namespace

TEST(NameEntry, FinishedNames) {
  struct Case {
    std::string typed, stored;
  } cases[] = {
      {"matti", "MATTI"},
      {"ab", std::string("JÄLLEEN NIMETÖN"_cp)},
      {"", std::string("JÄLLEEN NIMETÖN"_cp)},
      {"abc", "ABC"},
      {std::string("äåö ÄÅÖ é1-z"_cp), std::string("ÄÅÖ ÄÅÖ é1-Z"_cp)},
      {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVW"},
  };
  for (const auto& c : cases) EXPECT_EQ(shell::finishName(c.typed), c.stored) << c.typed;
}

TEST(NameEntry, RefusesControlCodesAndTheListSeparator) {
  for (int code : {0, 1, 8, 9, 10, 13, 16, 26, 27, 31, int{'@'}})
    EXPECT_FALSE(shell::acceptsNameChar(code)) << code;
  for (int code : {32, int{'A'}, int{'z'}, 132, 245, 255})
    EXPECT_TRUE(shell::acceptsNameChar(code)) << code;
}

TEST(NameEntry, FrameColoursRiseAndFall) {
  EXPECT_EQ(shell::nameFrameColoursOf(1), (std::array<int, 6>{11, 9, 1, 8, 0, 0}));
  EXPECT_EQ(shell::nameFrameColoursOf(12), (std::array<int, 6>{11, 9, 1, 8, 0, 0}));
  EXPECT_EQ(shell::nameFrameColoursOf(4), (std::array<int, 6>{8, 1, 9, 11, 9, 1}));
  EXPECT_EQ(shell::nameFrameColoursOf(9), (std::array<int, 6>{8, 1, 9, 11, 9, 1}));
  EXPECT_EQ(shell::nameFrameColoursOf(7), (std::array<int, 6>{0, 0, 8, 1, 9, 11}));
}

TEST(NameEntry, TypedKeys) {
  struct Case {
    std::vector<platform::Key> keys;
    std::string stored;
    std::size_t clicks;
  } cases[] = {
      {typed("matti"), "MATTI", 0},
      {typed("ab"), std::string("JÄLLEEN NIMETÖN"_cp), 0},
      {typed("abcdefghijklmnopqrstuvwxyz1234"), "ABCDEFGHIJKLMNOPQRSTUVW", 6},  // 24 kept, 6 clicks
      {[] {
         auto k = typed("\b\bpekx", false);  // backspace on an empty name does nothing
         k.push_back(platform::Key::character(8));
         k.push_back(platform::Key::character(27));  // Esc is refused
         k.push_back(platform::Key::extended(75));   // the left arrow gives 0 and "K"
         k.push_back(platform::Key::character(13));
         return k;
       }(),
       "PEKK", 0},
  };
  for (const auto& c : cases) {
    TypingBackend backend(c.keys);
    platform::Machine machine(backend);
    machine.screen().setMode(platform::ScreenMode::Graphics);
    std::int64_t gamesStarted = 4;
    shell::NameFrameColours frame;
    EXPECT_EQ(shell::enterName(machine, gamesStarted, frame), c.stored);
    EXPECT_EQ(gamesStarted, 5);
    EXPECT_EQ(backend.tones.size(), c.clicks);
    for (const auto& tone : backend.tones) EXPECT_DOUBLE_EQ(tone.frequencyHz, 40.0);
  }
}

TEST(NameEntry, ScreenShowsPromptNameAndCursor) {
  TypingBackend backend(typed(std::string("abcdefghijklmnopqrstuvwxyz1234"), false));
  platform::Machine machine(backend);
  machine.screen().setMode(platform::ScreenMode::Graphics);
  std::int64_t gamesStarted = 0;
  shell::NameFrameColours frame;
  EXPECT_THROW(shell::enterName(machine, gamesStarted, frame), platform::QuitRequested);
  EXPECT_EQ(rowText(machine, 22, 24, 37), "Annapa tähän alle  ihan ikioma nimesi"_cp);
  EXPECT_EQ(rowText(machine, 23, 25, 27), "►►abcdefghijklmnopqrstuvwx▄"_cp);
  // The frames took colours: the phase ran past 10 and 15.
  EXPECT_NE(frame.colours, (std::array<int, 6>{}));
}

namespace {

// A machine whose player presses Enter at one given pass of the entry loop
// and nothing before it.
class EnterAtPassBackend : public platform::Backend, public platform::SoundSink {
 public:
  explicit EnterAtPassBackend(int pass) : enterPass_(pass) {}
  void attach(platform::Screen&, platform::KeyboardState& keyboard) override {
    keyboard_ = &keyboard;
  }
  double now() override { return now_; }
  platform::WallTime wallTime() override { return {2000, 1, 1, 43200 + now_}; }
  void sleepUntil(double deadline) override { now_ = std::max(now_, deadline); }
  void waitForKey() override { throw platform::QuitRequested{}; }
  void pollFrame() override {
    now_ += 1.0 / 60;
    if (++passes_ == enterPass_) keyboard_->buffer.push(platform::Key::character(13));
    if (passes_ > enterPass_) throw platform::QuitRequested{};
  }
  void peek() override {}
  platform::SoundSink& sound() override { return *this; }
  void enqueue(const platform::SoundEntry&) override {}
  std::size_t pending() override { return 0; }
  void waitUntilPendingBelow(std::size_t) override {}

 private:
  int enterPass_;
  int passes_ = 0;
  platform::KeyboardState* keyboard_ = nullptr;
  double now_ = 0;
};

}  // namespace

// The phase starts at 6 and goes up by one per pass; at each multiple of 5 the
// colours change, and after 60 the phase starts again at 1.
TEST(NameEntry, FrameColoursFollowThePhaseOfEachPass) {
  using Colours = std::array<int, 6>;
  const Colours untouched{};
  struct Case {
    int passes;  // the pass on which Enter is read
    Colours colours;
  } cases[] = {
      {3, untouched},             // phases 7-9
      {4, {9, 11, 9, 1, 8, 0}},   // phase 10: k 2
      {9, {1, 9, 11, 9, 1, 8}},   // phase 15: k 3
      {49, {9, 11, 9, 1, 8, 0}},  // phase 55: k 11
      {54, {11, 9, 1, 8, 0, 0}},  // phase 60: k 12
      {58, {11, 9, 1, 8, 0, 0}},  // phases 1-4 change nothing
      {64, {9, 11, 9, 1, 8, 0}},  // phase 10 again
  };
  for (const auto& c : cases) {
    EnterAtPassBackend backend(c.passes);
    platform::Machine machine(backend);
    machine.screen().setMode(platform::ScreenMode::Graphics);
    std::int64_t gamesStarted = 0;
    shell::NameFrameColours frame;
    shell::enterName(machine, gamesStarted, frame);
    EXPECT_EQ(frame.colours, c.colours) << c.passes;
    // The six outlines on screen, outermost first, on their left edges.
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(machine.screen().pixel(168 + i, 310), c.colours[static_cast<std::size_t>(i)])
          << c.passes << " frame " << i;
  }
}

// The colours are kept from one entry to the next, and each entry starts at
// phase 6 again.
TEST(NameEntry, FrameColoursAreKeptForTheNextEntry) {
  shell::NameFrameColours frame;
  std::int64_t gamesStarted = 0;
  {
    EnterAtPassBackend backend(9);  // phase 15: k 3
    platform::Machine machine(backend);
    machine.screen().setMode(platform::ScreenMode::Graphics);
    shell::enterName(machine, gamesStarted, frame);
  }
  EnterAtPassBackend backend(3);  // phases 7-9: no change
  platform::Machine machine(backend);
  machine.screen().setMode(platform::ScreenMode::Graphics);
  shell::enterName(machine, gamesStarted, frame);
  const std::array<int, 6> k3{1, 9, 11, 9, 1, 8};
  EXPECT_EQ(frame.colours, k3);
  EXPECT_EQ(machine.screen().pixel(170, 310), 11);  // the third frame, drawn from the kept colours
  EXPECT_EQ(gamesStarted, 2);
}

// --- the short name of the ten-best lists ------------------------------------

namespace {

constexpr shell::Piece kShortBoxes[] = {shell::Piece::box(150, 145, 440, 175, 1),
                                        shell::Piece::box(151, 146, 439, 174, 3),
                                        shell::Piece::box(152, 147, 438, 173, 13)};
const shell::ShortNameLook kShortLook{
    .boxes = kShortBoxes,
    .prompt = "Anna nimesi ►► "_cp,
    .promptPlace = {12, 21, 15},
    .field = {12, 36, 12},
    .fieldBlanks = 15,
    .cursor = "▄"_cp,
    .cursorColour = 14,
    .maxChars = 10,
    .fullToneHz = 50,
    .fullToneTicks = 1,
    .minChars = 2,
    .nameless = "**NIMETÖN"_cp,
    .finalColour = 14,
    .trailingBlanks = 5,
};

struct ShortRun {
  std::string name;
  std::vector<platform::SoundEntry> tones;
  std::string shown;  // row 12 from column 36 at the end
};

ShortRun enterShort(std::vector<platform::Key> keys, std::string start = "") {
  TypingBackend backend(std::move(keys));
  platform::Machine machine(backend);
  machine.screen().setMode(platform::ScreenMode::Graphics);
  ShortRun run;
  run.name = shell::enterShortName(machine, kShortLook, std::move(start));
  run.tones = backend.tones;
  run.shown = rowText(machine, 12, 36, 15);
  return run;
}

}  // namespace

TEST(ShortNameEntry, FinishedNames) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"matti", "MATTI"}, {"a", "**NIMETÖN"_cp}, {"", "**NIMETÖN"_cp},
      {"ab", "AB"},       {"äåö"_cp, "ÄÅÖ"_cp},  {"VSoft=Hyvä"_cp, "VSOFT=HYVÄ"_cp},
  };
  for (const auto& [typed, kept] : cases)
    EXPECT_EQ(shell::finishShortName(kShortLook, typed), kept);
}

TEST(ShortNameEntry, PresetRules) {
  // Above six nameless entries a fixed preset; otherwise the previous name.
  const shell::NamePreset afterSix{6, "VSoft=Hyvä"_cp, "", ""};
  EXPECT_EQ(shell::presetName(afterSix, "MATTI", 6), "MATTI");
  EXPECT_EQ(shell::presetName(afterSix, "MATTI", 7), "VSoft=Hyvä"_cp);
  // The nameless name offered as another.
  const shell::NamePreset replaced{-1, "", "**NIMETÖN"_cp, "PELAAKIVOA"};
  EXPECT_EQ(shell::presetName(replaced, "**NIMETÖN"_cp, 40), "PELAAKIVOA");
  EXPECT_EQ(shell::presetName(replaced, "LIISA", 0), "LIISA");
}

TEST(ShortNameEntry, TenCharactersAndATonePerKeyBeyond) {
  const ShortRun run = enterShort(typed("abcdefghijkl"));
  EXPECT_EQ(run.name, "ABCDEFGHIJ");
  ASSERT_EQ(run.tones.size(), 2u);
  EXPECT_DOUBLE_EQ(run.tones[0].frequencyHz, 50.0);
  // The finished name in its place, with the blanks after it.
  EXPECT_EQ(run.shown, "ABCDEFGHIJ     ");
}

TEST(ShortNameEntry, ControlCodesAndTheZeroOfAnExtendedKeyAreRefused) {
  std::vector<platform::Key> keys = typed("ab", false);
  keys.push_back(platform::Key::character(27));  // Esc
  keys.push_back(platform::Key::character(9));   // Tab
  keys.push_back(platform::Key::extended(75));   // left arrow: 0, then "K"
  keys.push_back(platform::Key::character(13));
  EXPECT_EQ(enterShort(keys).name, "ABK");
}

TEST(ShortNameEntry, StartsFromThePresetAndBackspaceStopsAtEmpty) {
  EXPECT_EQ(enterShort(typed("\bx"), "MATTI").name, "MATTX");
  EXPECT_EQ(enterShort(typed("\b\b\bok"), "a").name, "OK");
}
