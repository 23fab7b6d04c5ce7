// Collecting a win into the winnings, with the remark of a forced collection,
// and the keys of the settings bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "games/tumpa/count.h"
#include "games/tumpa/round.h"
#include "games/tumpa/settings_bar.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "speaker_backend.h"

namespace tumpa {
namespace {

using namespace platform::literals;

using fakes::SpeakerBackend;

// One remark and the column where its text starts on row 19. Its place in kRemarks plus one is the
// remark number the tests compare with the random draw, so the order of the list matters.
struct RemarkCase {
  std::string_view text;
  int col;
};

// The _cp literals hold one CP437 byte for Ä, so text.size() equals the number of screen cells and
// the byte comparison with the screen works.
const std::vector<RemarkCase> kRemarks = {
    {"SAATANAN HUIJARI", 30},   {"MEE KASINOON", 32}, {"PELI EPÄKUNNOSSA"_cp, 30},
    {"OLEN IHMEISSÄNI"_cp, 30}, {"MAHDOTONTA", 33},
};

// Compares character codes only, not colours, so a remark drawn in colour 0 still matches.
std::string rowText(const platform::Screen& screen, int row, int col, int length) {
  std::string out;
  for (int i = 0; i < length; ++i) out += static_cast<char>(screen.cell(row, col + i).code);
  return out;
}

// Collects `amount` with the limit reached; returns the remark colour seen at
// each winnings value, and which remark was shown.
struct Collected {
  // Keyed by the winnings at the time of a sound. Several sounds at one value overwrite each
  // other, so the last colour stays.
  std::map<shell::Money, int> colourAtWinnings;
  int remark = 0;
};

// The session belongs to the caller because its colour step must outlive the call, while the
// machine and the game are new each time. The screen can only be watched from inside collectWin
// through the sound callback, which must be set before the call. By the return the remark is
// already erased.
Collected collectWithRemark(std::uint64_t seed, shell::Money amount, Session& session) {
  SpeakerBackend backend;
  platform::Machine machine(backend);
  machine.seed(seed);
  Game game;
  game.pendingWin = amount;
  game.limitReached = true;
  Collected seen;
  backend.sink.onEntry = [&](const platform::SoundEntry&) {
    for (std::size_t i = 0; i < kRemarks.size(); ++i)
      if (rowText(machine.screen(), 19, kRemarks[i].col,
                  static_cast<int>(kRemarks[i].text.size())) == kRemarks[i].text) {
        seen.remark = static_cast<int>(i) + 1;
        // The first cell of the remark stands for its whole colour.
        seen.colourAtWinnings[game.wallet.winnings] = machine.screen().cell(19, kRemarks[i].col).fg;
      }
  };
  collectWin(machine, session, game);
  EXPECT_EQ(game.pendingWin, 0);
  EXPECT_EQ(game.wallet.winnings, amount);
  EXPECT_EQ(rowText(machine.screen(), 19, 28, 24), std::string(24, ' '));  // erased at the end
  EXPECT_EQ(machine.screen().cell(21, 15).bg, 7);                          // win line grey again
  return seen;
}

TEST(ForcedCollection, RemarkTextColumnAndCyclingColours) {
  // Remark numbers come from 1 + INT(5 r) of the first random number.
  std::vector<bool> shown(kRemarks.size() + 1, false);
  // Sixty seeds are enough for the check at the end that each of the five remarks has turned up.
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    // A second generator with the machine's seed predicts the draw. This holds only while the
    // remark is the first random number collectWin takes, so an earlier draw there would break the
    // test.
    platform::Random random(seed);
    const int expected = 1 + static_cast<int>(5 * random.next());
    Session session;
    const Collected seen = collectWithRemark(seed, 12, session);
    ASSERT_EQ(seen.remark, expected) << "seed " << seed;
    shown[static_cast<std::size_t>(expected)] = true;
    // Steps 1-9 give 0, 8, 5, 13, 15, 13, 5, 8, 0; then round again.
    const std::vector<int> colours = {0, 8, 5, 13, 15, 13, 5, 8, 0, 0, 8, 5};
    // Twelve entries mean the remark was on screen at a sound for twelve different winnings
    // values, one per unit collected.
    ASSERT_EQ(seen.colourAtWinnings.size(), colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
      EXPECT_EQ(seen.colourAtWinnings.at(static_cast<shell::Money>(i + 1)), colours[i])
          << "step " << i + 1;
    // Twelve steps through a cycle of nine leave 12 - 9 = 3.
    EXPECT_EQ(session.remarkColourStep, 3);
  }
  for (std::size_t n = 1; n <= kRemarks.size(); ++n)
    EXPECT_TRUE(shown[n]) << "remark " << n << " never drawn";
}

// The step moves on before the colour is chosen: starting from 4, the first unit uses step 5,
// which is colour 15, and the next two use 13 and 5.
TEST(ForcedCollection, ColourStepCarriesOverToTheNextCollection) {
  Session session;
  session.remarkColourStep = 4;
  const Collected seen = collectWithRemark(1, 3, session);
  EXPECT_EQ(seen.colourAtWinnings.at(1), 15);
  EXPECT_EQ(seen.colourAtWinnings.at(2), 13);
  EXPECT_EQ(seen.colourAtWinnings.at(3), 5);
  EXPECT_EQ(session.remarkColourStep, 7);
}

TEST(Collection, WithoutTheLimitNoRemarkButTheStepStillAdvances) {
  SpeakerBackend backend;
  platform::Machine machine(backend);
  Session session;
  Game game;
  game.wallet.winnings = 10;
  game.pendingWin = 5;
  bool rowTouched = false;
  // Columns 28 to 51 of row 19 cover every remark, the widest running from 30 to 45, so a remark
  // showing at a sound would be caught.
  backend.sink.onEntry = [&](const platform::SoundEntry&) {
    if (rowText(machine.screen(), 19, 28, 24) != std::string(24, ' ')) rowTouched = true;
  };
  collectWin(machine, session, game);
  EXPECT_FALSE(rowTouched);
  // The win is added to the 10 already there, and the credit is left alone.
  EXPECT_EQ(game.wallet.winnings, 15);
  EXPECT_EQ(game.wallet.credit, 0);
  EXPECT_EQ(session.remarkColourStep, 5);
}

std::string repeat(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The pause count is 90 / amount, rounded with halves going to the even number, less the speed,
// then held between 0 and 75. For 20 at speed 5, 4.5 rounds to 4 and 4 - 5 is held at 0. The
// number after mfmst is 200 plus ten times the speed, while the click stays the same.
TEST(CountTunes, ClickAndPauseFromAmountAndSpeed) {
  struct Case {
    shell::Money amount;
    int countSpeed;
    std::string pause;
  };
  const std::vector<Case> cases = {
      {12, 2, "mfmst 220p64" + repeat("p64", 6)},  // CINT(7.5) = 8, less 2
      {1, 2, "mfmst 220p64" + repeat("p64", 75)},  // 88 is held at 75
      {90, 2, "mfmst 220p64"},                     // 1 - 2 is held at 0
      {36, 1, "mfmst 210p64" + repeat("p64", 1)},  // CINT(2.5) = 2, less 1
      {20, 5, "mfmst 250p64"},
  };
  for (const Case& c : cases) {
    const CountTunes tunes = countTunes(c.amount, c.countSpeed);
    EXPECT_EQ(tunes.click, "mfmst250o5l64 c");
    EXPECT_EQ(tunes.pause, c.pause) << c.amount << " at speed " << c.countSpeed;
  }
}

struct BarCase {
  std::string keys;
  int countSpeed;
  bool sounds;
  bool music;
  int cursorCol;
};

// The cursor stops are 31 for count speed, 46 for sounds and 61 for music, and 6 and 4 wrap round
// them. The speed wraps between 1 and 5, so "8888" goes 2, 3, 4, 5, 1. On the other two, 8 sets on
// and 2 sets off rather than toggling, which is why "68" leaves sounds on. Other keys change
// nothing.
TEST(SettingsBar, KeysMoveWrapAndChange) {
  const std::vector<BarCase> cases = {
      {"6", 2, true, true, 46},     {"66", 2, true, true, 61},  {"666", 2, true, true, 31},
      {"4", 2, true, true, 61},     {"44", 2, true, true, 46},  {"8", 3, true, true, 31},
      {"8888", 1, true, true, 31},  {"22", 5, true, true, 31},  {"62", 2, false, true, 46},
      {"628", 2, true, true, 46},   {"68", 2, true, true, 46},  {"42", 2, true, false, 61},
      {"4282", 2, true, false, 61}, {"x9Q", 2, true, true, 31},
  };
  for (const BarCase& c : cases) {
    Settings settings;
    int cursorCol = 31;
    for (char key : c.keys) settingsKey(key, settings, cursorCol);
    EXPECT_EQ(settings.countSpeed, c.countSpeed) << c.keys;
    EXPECT_EQ(settings.sounds, c.sounds) << c.keys;
    EXPECT_EQ(settings.music, c.music) << c.keys;
    EXPECT_EQ(cursorCol, c.cursorCol) << c.keys;
  }
}

TEST(SettingsBar, OpensWithTheCursorOnTheCountSpeedAndClosesToGrey) {
  // The bar is driven through the machine: keys typed ahead, then Enter.
  for (const std::string keys : {"66\r", "4\r"}) {
    SpeakerBackend backend;
    platform::Machine machine(backend);
    for (char key : keys)
      machine.keyboard().buffer.push(platform::Key::character(static_cast<std::uint8_t>(key)));
    Settings settings;
    settingsBar(machine, settings);
    for (int col = 1; col <= 80; ++col) EXPECT_EQ(machine.screen().cell(22, col).bg, 7) << col;
    // Opening again: the cursor starts at 31 whatever it was, so "8" raises the count speed.
    machine.keyboard().buffer.push(platform::Key::character('8'));
    // With the cursor still at 61, the 8 would act on the music and the speed would stay at 2.
    machine.keyboard().buffer.push(platform::Key::character('\r'));
    settingsBar(machine, settings);
    EXPECT_EQ(settings.countSpeed, 3) << keys;
  }
}

}  // namespace
}  // namespace tumpa
