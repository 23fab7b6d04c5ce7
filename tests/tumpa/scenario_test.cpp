// Whole games of tumpa through the headless replay machine: fixed seeds,
// scripted keys, and what the player sees and hears.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "games/tumpa/flow.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay_run.h"

namespace tumpa {
namespace {

namespace fs = std::filesystem;

using namespace platform::literals;

const fs::path kFixtures = support::fixture("tumpa");

// Runs tumpa in a fresh directory (holding the instructions file when given,
// its UTF-8 fixture written in CP437 with CR LF line ends).
support::Replay runTumpa(std::uint64_t seed, const std::string& script,
                         const std::string& instructions = "") {
  const support::Scratch dir("tumpa-scenario-");
  if (!instructions.empty()) {
    std::ifstream in(kFixtures / instructions, std::ios::binary);
    std::string cp437;
    for (std::string line; std::getline(in, line);) cp437 += platform::fromUtf8(line) + "\r\n";
    dir.put("ohjeet.txt", cp437);
  }
  return support::replay(tumpa::run, {.script = script, .seed = seed}, dir.path());
}

using Played = support::Replay;
using support::readBytes;

// Compares the screen with its golden file, NAME.golden.txt.
void expectGolden(const Played& played, const std::string& name) {
  support::expectGolden(played, kFixtures / name);
}

std::string scriptOf(const std::string& fixture) { return readBytes(kFixtures / fixture); }

int countSounds(const std::vector<support::Sound>& sounds, double durationSeconds,
                double frequencyHz) {
  return support::countTone(sounds, frequencyHz, durationSeconds);
}

// ---------------------------------------------------------------------------

TEST(TumpaScenario, StandingOnOneCardTheDealerDrawsPastThePlayer) {
  const Played played = runTumpa(85, scriptOf("tumpa-seed85-stand.txt"));
  ASSERT_EQ(played.exitCode, 0) << played.error;
  // Dealer: 8 of hearts, ace of hearts, 4 of hearts (13); player: 10 of diamonds.
  EXPECT_EQ(played.text(5, 3, 1), "8");
  EXPECT_EQ(played.text(5, 7, 1), "A");
  EXPECT_EQ(played.text(5, 11, 1), "4");
  EXPECT_EQ(played.text(5, 18, 1), " ");  // no fourth card
  EXPECT_EQ(played.text(13, 3, 2), "10");
  EXPECT_EQ(played.text(9, 40, 4), " 13 ");
  EXPECT_EQ(played.colour(9, 41), "09");
  EXPECT_EQ(played.text(10, 40, 4), " 10 ");
  EXPECT_EQ(played.colour(10, 41), "0F");
  EXPECT_EQ(played.text(2, 10, 4), " 49 ");  // the stake came from credit
  EXPECT_EQ(played.text(2, 72, 3), " 0 ");
  // Lost: the keys before a deal are white again, the others light magenta.
  EXPECT_EQ(played.colour(23, 63), "57");  // hot key "P" of PANOS in grey
  EXPECT_EQ(played.colour(23, 64), "5F");
  EXPECT_EQ(played.colour(23, 71), "5F");
  EXPECT_EQ(played.colour(23, 34), "5D");
  EXPECT_EQ(played.text(21, 5, 6), "      ");
  // A pause of 0.75 s before each dealer card after the first.
  EXPECT_EQ(countSounds(played.sounds, 0.75, 0.0), 2);
}

TEST(TumpaScenario, DrawingToTwentyOneWithFourCardsAndCollecting) {
  const Played played = runTumpa(67, scriptOf("tumpa-seed67-draw-to-21-collect.txt"));
  ASSERT_EQ(played.exitCode, 0) << played.error;
  // 8 and ace of spades, 9 and 3 of hearts: the turn ends by itself at 21.
  EXPECT_EQ(played.text(13, 3, 1), "8");
  EXPECT_EQ(played.text(13, 7, 1), "A");
  EXPECT_EQ(played.text(13, 11, 1), "9");
  EXPECT_EQ(played.text(13, 15, 1), "3");
  EXPECT_EQ(played.text(10, 40, 4), " 21 ");
  // The dealer's two aces count 28.
  EXPECT_EQ(played.text(9, 40, 4), " 28 ");
  // The win's table line stays lit; 3 mk went to the winnings, none to credit.
  EXPECT_EQ(played.text(9, 50, 28), "TUMPA 4:LLA KORTILLA    3   ");
  EXPECT_EQ(played.colour(9, 50), "2C");
  EXPECT_EQ(played.text(2, 72, 3), " 3 ");
  EXPECT_EQ(played.text(2, 10, 4), " 49 ");
  EXPECT_EQ(played.text(21, 1, 80), std::string(80, ' '));
  EXPECT_EQ(played.colour(21, 5), "77");
  // Collecting does not redraw the keys bar: it still shows the keys of the win
  // while the game waits for the next deal.
  EXPECT_EQ(played.colour(23, 8), "5F");   // TUPLAUS
  EXPECT_EQ(played.colour(23, 52), "5F");  // VOITMAKSU
  EXPECT_EQ(played.colour(23, 64), "5D");  // PANOS
  EXPECT_EQ(played.colour(23, 71), "5D");  // JAKO
  // Counted up and collected: three clicks each way ("mfmst250o5l64 c").
  EXPECT_EQ(countSounds(played.sounds, 240.0 / 250 / 64 / 2, 1193182.0 / (18078 >> 5)), 6);
}

TEST(TumpaScenario, BustPlayerLosesAndTheDealerDrawsNothing) {
  const Played played = runTumpa(3, scriptOf("tumpa-seed3-bust.txt"));
  ASSERT_EQ(played.exitCode, 0) << played.error;
  // 6 of hearts, J and 6 of clubs: 23.
  EXPECT_EQ(played.text(13, 11, 1), "6");
  EXPECT_EQ(played.text(5, 10, 1), " ");  // the dealer kept one card
  const std::vector<support::Sound> sounds = played.sounds;
  for (int f = 80; f >= 40; --f)
    EXPECT_EQ(countSounds(sounds, f / 400.0 / 18.2, f), 1) << f << " Hz";
  EXPECT_EQ(countSounds(sounds, 0.75, 0.0), 0);
  EXPECT_EQ(played.text(2, 10, 4), " 49 ");
  EXPECT_EQ(played.text(2, 72, 3), " 0 ");
  EXPECT_EQ(played.colour(23, 64), "5F");
}

TEST(TumpaScenario, DoubleUpWonAboveOneHundredIsCollectedAtOnce) {
  const Played played = runTumpa(1, scriptOf("tumpa-seed1-points-win-double-six-times.txt"));
  ASSERT_EQ(played.exitCode, 0) << played.error;
  // 2 mk doubled six times: 128, collected without a key.
  EXPECT_EQ(played.text(2, 72, 5), " 128 ");
  EXPECT_EQ(played.text(2, 10, 4), " 49 ");
  EXPECT_EQ(played.colour(21, 15), "77");                    // the win line is grey again
  EXPECT_EQ(played.text(19, 28, 24), std::string(24, ' '));  // the remark is gone
  // The last double-up card stays turned at rows 11-17.
  EXPECT_EQ(played.colour(11, 35).substr(0, 1), "7");
  // The keys bar keeps the keys of the turned card.
  EXPECT_EQ(played.colour(23, 8), "5F");
  EXPECT_EQ(played.colour(23, 64), "5D");
  // The rising tones of each double-up start, six times.
  EXPECT_EQ(countSounds(played.sounds, 0.9 / 18.2, 900), 6);
}

TEST(TumpaScenario, DoubleUpLostWithNothingLeftEndsTheGameWithAWipe) {
  const Played played = runTumpa(1, scriptOf("tumpa-seed1-start5-stake5-double-lost.txt"));
  ASSERT_EQ(played.exitCode, 0) << played.error;
  // The program ended on a black screen.
  for (int row = 1; row <= 25; ++row)
    EXPECT_EQ(played.text(row, 1, 80), std::string(80, ' ')) << row;
  const std::vector<support::Sound> sounds = played.sounds;
  // The falling tones of the loss, then the 23 rows wiped, each followed by "mft60p64".
  ASSERT_FALSE(sounds.empty());
  int wipeRests = 0;
  for (auto it = sounds.rbegin();
       it != sounds.rend() && std::abs(it->duration - 0.0625) < 0.0005 && it->frequency == 0.0;
       ++it)
    ++wipeRests;
  EXPECT_EQ(wipeRests, 23);
  EXPECT_EQ(countSounds(sounds, 40 / 400.0 / 18.2, 40), 1);
}

// ---------------------------------------------------------------------------

TEST(TumpaGolden, TitleScreen) {
  const Played played = runTumpa(1, "wait 0.5");
  expectGolden(played, "tumpa-seed1-title-wait0.5");
}

TEST(TumpaGolden, WinShownAtStakeTwo) {
  const Played played = runTumpa(67, R"(Enter "p" Enter "l" "l" "l")");
  expectGolden(played, "tumpa-seed67-stake2-draw-to-21");
}

TEST(TumpaGolden, DoubleUpPrompt) {
  const Played played = runTumpa(1, R"(Enter Enter "l" "r" "t" wait 1)");
  expectGolden(played, "tumpa-seed1-points-win-double-prompt-wait1");
}

TEST(TumpaGolden, DoubleUpTurnedSmallWon) {
  const Played played = runTumpa(1, R"(Enter Enter "l" "r" "t" "p")");
  expectGolden(played, "tumpa-seed1-points-win-double-small-won");
}

TEST(TumpaScenario, WhileGuessingOtherKeysAreIgnoredAndTheSettingsBarOpens) {
  // The first double-up card of seed 1 is small: "p" wins 4 after the detour.
  const Played played = runTumpa(1, R"(Enter Enter "l" "r" "t" "x" "v" "t" "a" "8" Enter "p" "v")");
  ASSERT_EQ(played.exitCode, 0) << played.error;
  EXPECT_EQ(played.text(2, 72, 3), " 4 ");
  EXPECT_EQ(played.text(22, 1, 80), std::string(80, ' '));
  EXPECT_EQ(played.colour(22, 1), "77");
}

TEST(TumpaGolden, SettingsBar) {
  const Played played = runTumpa(1, R"(Enter "a" "6" "2" "6" "8")");
  expectGolden(played, "tumpa-seed1-settings-right-sounds-off-right-music-on");
}

TEST(TumpaGolden, InstructionsFirstPage) {
  const Played played = runTumpa(1, R"("O")", "ohjeet-kivo-then-tumpa-two-pages.txt");
  expectGolden(played, "tumpa-instructions-page1");
}

TEST(TumpaGolden, InstructionsSecondPage) {
  const Played played = runTumpa(1, R"("o" " ")", "ohjeet-kivo-then-tumpa-two-pages.txt");
  expectGolden(played, "tumpa-instructions-page2");
}

TEST(TumpaScenario, InstructionsWithoutTheFileShowTheClosingPromptAndReturn) {
  const Played shown = runTumpa(1, R"("o")");
  EXPECT_EQ(shown.text(1, 27, 21), "  TUMPAN PIKAOHJEET  ");
  EXPECT_EQ(shown.text(3, 1, 80), std::string(80, ' '));
  EXPECT_EQ(shown.text(23, 25, 31), "  Paina jotain - Paluu alkuun  ");
  EXPECT_EQ(shown.colour(23, 25), "1B");
  const Played back = runTumpa(1, R"("o" " ")");
  EXPECT_EQ(back.text(11, 35, 9), "ALKURAHAT");  // the title is built again
}

TEST(TumpaScenario, InstructionsWithoutAnEndLineShowWhatFitsAndTheClosingPrompt) {
  const Played played = runTumpa(1, R"("o")", "ohjeet-tumpa-25-lines-no-end-line.txt");
  for (int row = 3; row <= 22; ++row) {
    const std::string line = "Rivi " + std::to_string(row - 2);
    EXPECT_EQ(played.text(row, 5, static_cast<int>(line.size()) + 1), line + " ") << row;
    EXPECT_EQ(played.colour(row, 5), "71") << row;
  }
  EXPECT_EQ(played.text(23, 25, 31), "  Paina jotain - Paluu alkuun  ");
  EXPECT_EQ(played.text(24, 1, 80), std::string(80, ' '));
}

TEST(TumpaScenario, TitleStartMoneyClampedAndCarriedIntoTheGame) {
  struct Case {
    std::string keys;
    std::string credit;
  };
  const std::vector<Case> cases = {
      {R"("4" "4" "4" "4" "4" "4" "4" "4" "4" "4" "4" Enter)", " 5 "},
      {R"("6" "6" "6" Enter)", " 65 "},
      {"\"" + std::string(32, '6') + "\" Enter", " 200 "},
  };
  for (const Case& c : cases) {
    const Played played = runTumpa(1, c.keys);
    ASSERT_EQ(played.exitCode, 0) << played.error;
    EXPECT_EQ(played.text(2, 10, static_cast<int>(c.credit.size())), c.credit) << c.keys;
  }
}

TEST(TumpaScenario, QuitBeforeADealEndsTheProgramWithoutAWipe) {
  // The key after "q" is left unused: the program has ended.
  const Played played = runTumpa(1, R"(Enter "q" Enter)");
  EXPECT_EQ(played.exitCode, 3) << played.error;
  EXPECT_EQ(countSounds(played.sounds, 0.0625, 0.0), 0);
}

TEST(TumpaScenario, EachSoundObeysItsSetting) {
  // Stake 2, a points win of 3 doubled to 6 and won on a small card.
  struct Case {
    std::string settingsKeys;  // typed into the settings bar before the deal
    bool sounds;
    bool music;
  };
  const std::vector<Case> cases = {
      {"", true, true},
      {R"("6" "2")", false, true},
      {R"("4" "2")", true, false},
      {R"("6" "2" "6" "2")", false, false},
  };
  const double clickHz = 1193182.0 / (18078 >> 5);      // o5 c
  const double stakeNoteHz = 1193182.0 / (14463 >> 4);  // o4 e, stake 2
  const double wonTuneHz = 1193182.0 / (18078 >> 1);    // o1 c, first note of the won tune
  for (const Case& c : cases) {
    const std::string script =
        "Enter \"a\" " + c.settingsKeys + R"( Enter "p" Enter "l" "r" "t" "p")";
    const Played played = runTumpa(1, script);
    ASSERT_EQ(played.exitCode, 0) << played.error;
    ASSERT_EQ(played.text(2, 72, 3), " 0 ") << script;
    const std::vector<support::Sound> sounds = played.sounds;
    int clicks = 0;
    for (const support::Sound& s : sounds)
      if (std::abs(s.frequency - clickHz) < 0.5) ++clicks;
    // Three steps up to the win and three more doubling it.
    EXPECT_EQ(clicks, c.sounds ? 6 : 0) << script;
    EXPECT_EQ(countSounds(sounds, 240.0 / 200 / 16 * 7 / 8, stakeNoteHz), c.sounds ? 1 : 0)
        << script;
    for (int f = 100; f <= 900; f += 200)
      EXPECT_EQ(countSounds(sounds, f / 1000.0 / 18.2, f), c.music ? 1 : 0) << script << " " << f;
    int wonNotes = 0;
    for (const support::Sound& s : sounds)
      if (std::abs(s.frequency - wonTuneHz) < 0.5) ++wonNotes;
    EXPECT_EQ(wonNotes, c.music ? 1 : 0) << script;
    // The count pauses obey neither setting: at speed 2 both counts are built
    // for 3 mk, 1 + 28 sixty-fourths at tempo 220 per step.
    double pauseSeconds = 0.0;
    for (const support::Sound& s : sounds)
      if (s.frequency == 0.0 && std::abs(s.duration - 240.0 / 220 / 64) < 0.0005)
        pauseSeconds += s.duration;
    EXPECT_NEAR(pauseSeconds, 240.0 / 220 / 64 * 6 * 29, 0.02) << script;
  }
}

TEST(TumpaScenario, BustRumbleSoundsWithSoundsAndMusicOff) {
  const Played played = runTumpa(3, R"(Enter "a" "6" "2" "6" "2" Enter Enter "l" "l")");
  ASSERT_EQ(played.exitCode, 0) << played.error;
  const std::vector<support::Sound> sounds = played.sounds;
  for (int f = 80; f >= 40; --f)
    EXPECT_EQ(countSounds(sounds, f / 400.0 / 18.2, f), 1) << f << " Hz";
}

// The double-up prompt as the player sees it after n ticks: the scroll text
// from position p at column 55 (what a shorter piece does not cover stays),
// "SUURI" and "PIENI" taking turns every five ticks at column 30.
std::string promptAfterTicks(int ticks) {
  const std::string scroll =
      "                     PIENI A, 1, 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, J, Q, K ";
  std::string row(80, ' ');
  int p = 20;
  int b = 0;
  for (int tick = 0; tick < ticks; ++tick) {
    ++p;
    ++b;
    if (b > 10) b = 1;
    if (p <= static_cast<int>(scroll.size())) {
      const std::string piece = scroll.substr(static_cast<std::size_t>(p - 1), 23);
      row.replace(54, piece.size(), piece);
    }
    row.replace(29, 11, b <= 5 ? "SUURI      " : "      PIENI");
    if (p > 75) p = 0;
  }
  return row.substr(29, 48);  // columns 30-77
}

TEST(TumpaScenario, DoubleUpPromptScrollsAndBlinksTickByTick) {
  bool sawSuuri = false;
  bool sawPieni = false;
  bool sawWrap = false;
  for (const char* wait : {"0.35", "0.9", "3.3", "6.3", "6.6", "9.9"}) {
    const Played played = runTumpa(1, std::string(R"(Enter Enter "l" "r" "t" wait )") + wait);
    ASSERT_EQ(played.exitCode, 0) << played.error;
    // Each tick ends with the pause "mft70p32".
    const int ticks = countSounds(played.sounds, 240.0 / 70 / 32, 0.0);
    ASSERT_GT(ticks, 0) << wait;
    EXPECT_EQ(played.text(21, 30, 48), promptAfterTicks(ticks)) << ticks << " ticks";
    EXPECT_EQ(played.colour(21, 30 + (((ticks - 1) % 10) < 5 ? 0 : 6)), "5E") << ticks << " ticks";
    EXPECT_EQ(played.colour(21, 55), "5C") << ticks << " ticks";
    const int b = (ticks - 1) % 10 + 1;
    (b <= 5 ? sawSuuri : sawPieni) = true;
    if (ticks > 57) sawWrap = true;
  }
  EXPECT_TRUE(sawSuuri && sawPieni && sawWrap);
}

TEST(TumpaScenario, TitleCardBackBouncesAlongTheStrip) {
  bool sawRightTurn = false;
  bool sawLeftTurn = false;
  for (const char* wait : {"0.2", "1.2", "2.0", "3.1", "5.0"}) {
    const Played played = runTumpa(5, std::string("wait ") + wait);
    ASSERT_EQ(played.exitCode, 0) << played.error;
    // Each tick ends with the pause "mft60p64.".
    const int ticks = countSounds(played.sounds, 240.0 / 60 / 64 * 1.5, 0.0);
    ASSERT_GT(ticks, 0) << wait;
    // x from 30 by 8; above 55 it turns back by 6, below 10 it turns forward
    // by 2 or 3 from a new random number.
    platform::Random random(5);
    int x = 30;
    int dx = 8;
    for (int tick = 0; tick < ticks; ++tick) {
      x += dx;
      if (x > 55) {
        dx = -6;
        sawRightTurn = true;
      }
      if (x < 10) {
        dx = 2 + static_cast<int>(2 * random.next());
        sawLeftTurn = true;
      }
    }
    std::string expected(70, ' ');
    expected.replace(static_cast<std::size_t>(x + 3 - 6), 7, 7, '#');
    std::string seen;
    for (int col = 6; col <= 75; ++col)
      seen += played.text(16, col, 1) == "▄"_cp ? "#" : played.text(16, col, 1);
    EXPECT_EQ(seen, expected) << ticks << " ticks";
    EXPECT_EQ(played.colour(16, x + 3), "8B") << ticks << " ticks";
    EXPECT_EQ(played.colour(23, x + 3), "8B") << ticks << " ticks";
    EXPECT_EQ(played.text(19, x + 3, 7), "▒▓▓V▓▓▒"_cp) << ticks << " ticks";
  }
  EXPECT_TRUE(sawRightTurn && sawLeftTurn);
}

TEST(TumpaScenario, StakeKeyPlaysItsNoteAndPrintsTheTableForTheNewStake) {
  struct Case {
    int presses;
    std::string stake;
    std::string pointsWin;  // the PISTEVOITTO line's amount
    int divisor;            // of the note: o4 c, e, g, a+ and o5 c
  };
  const std::vector<Case> cases = {
      {1, " 2 ", " 3 ", 14463 >> 4}, {2, " 3 ", " 4 ", 12052 >> 4}, {3, " 4 ", " 5 ", 10220 >> 4},
      {4, " 5 ", " 7 ", 18078 >> 5}, {5, " 1 ", " 2 ", 18078 >> 4},
  };
  for (const Case& c : cases) {
    const Played played =
        runTumpa(1, "Enter \"" + std::string(static_cast<std::size_t>(c.presses), 'p') + "\"");
    ASSERT_EQ(played.exitCode, 0) << played.error;
    EXPECT_EQ(played.text(2, 42, 3), c.stake) << c.presses;
    EXPECT_EQ(played.text(11, 50, 23), "PISTEVOITTO            ") << c.presses;
    EXPECT_EQ(played.text(11, 73, 5), c.pointsWin + "  ") << c.presses;
    EXPECT_EQ(played.colour(11, 50), "0E") << c.presses;
    const std::vector<support::Sound> sounds = played.sounds;
    ASSERT_FALSE(sounds.empty());
    const support::Sound& note = sounds[sounds.size() - 2];  // the note, then its silent eighth
    EXPECT_NEAR(note.frequency, 1193182.0 / c.divisor, 0.5) << c.presses;
    EXPECT_NEAR(note.duration, 240.0 / 200 / 16 * 7 / 8, 0.0005) << c.presses;
  }
}

TEST(TumpaScenario, LostRoundWithNothingLeftEndsTheProgram) {
  // Start money 5 at stake 5, standing on the first card and losing: the
  // game ends by itself and the Enter typed after it is never read.
  const std::string script = R"("444444444" Enter "pppp" Enter "r" Enter)";
  for (std::uint64_t seed : {1, 2}) {
    const Played played = runTumpa(seed, script);
    EXPECT_EQ(played.exitCode, 3) << seed << " " << played.error;
    // The last frame shown: wiped up to the last strip at least.
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(played.text(row, 1, 75), std::string(75, ' ')) << row;
    const std::vector<support::Sound> sounds = played.sounds;
    // One of the two wipes: 23 rows with a pause after each, or 16 strips
    // with a low note before each.
    const int rowPauses = countSounds(sounds, 0.0625, 0.0);
    const int stripNotes = countSounds(sounds, 240.0 / 120 / 64 * 7 / 8, 1193182.0 / 18078);
    EXPECT_TRUE((rowPauses == 23 && stripNotes == 0) || (rowPauses == 0 && stripNotes == 16))
        << seed << ": " << rowPauses << " row pauses, " << stripNotes << " strip notes";
  }
}

}  // namespace
}  // namespace tumpa
