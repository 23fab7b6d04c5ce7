// Whole games of kivo through the headless replay machine: fixed seeds,
// scripted keys, and what the player sees and hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "games/kivo/delays.h"
#include "games/kivo/flow.h"
#include "games/kivo/rules.h"
#include "platform/cp437.h"
#include "platform/music.h"
#include "platform/random.h"
#include "tests/support/file_bytes.h"
#include "tests/support/replay_run.h"

namespace kivo {
namespace {

using namespace platform::literals;
using support::Replay;

const std::filesystem::path kFixtures = support::fixture("kivo");

Replay runKivo(std::uint64_t seed, const std::string& script,
               const std::string& instructions = "") {
  const support::Scratch dir("kivo-scenario-");
  if (!instructions.empty()) dir.put("ohjeet.txt", instructions);
  return support::replay(kivo::run, {.script = script, .seed = seed}, dir.path());
}

void expectGolden(const Replay& run, const std::string& name) {
  support::expectGolden(run, kFixtures / name);
}

// What the machine's generator will give a replay of this seed: the ten
// numbers of each round drawn again with the same marks, and the card of a
// double-up played after a round.
struct Foresight {
  explicit Foresight(std::uint64_t seed) : random(seed) {}
  DrawnNumbers nextRound() {
    return drawNumbers([this] { return random.next(); });
  }
  Card nextDoubleUpCard() { return cards::cardFromRandom(random.next()); }
  platform::Random random;
};

bool isDrawn(const DrawnNumbers& drawn, Card n) {
  return std::find(drawn.begin(), drawn.end(), n) != drawn.end();
}

// Numbers 1-52 drawn in a round, or not drawn, in increasing order.
std::vector<Card> drawnOnes(const DrawnNumbers& drawn) {
  std::vector<Card> out(drawn.begin(), drawn.end());
  std::sort(out.begin(), out.end());
  return out;
}
std::vector<Card> missedOnes(const DrawnNumbers& drawn) {
  std::vector<Card> out;
  for (Card n = 1; n <= 52; ++n)
    if (!isDrawn(drawn, n)) out.push_back(n);
  return out;
}

// The arrows from one cursor place to another (down and right only, as the
// board wraps), as script tokens.
std::string arrowsTo(CursorPlace& cursor, Card n) {
  const CursorPlace target{5 + 3 * ((n - 1) / 13), 5 + 4 * ((n - 1) % 13)};
  std::string keys;
  while (cursor.row != target.row) {
    keys += "Down ";
    cursor = moveCursor(cursor, platform::Arrow::Down);
  }
  while (cursor.col != target.col) {
    keys += "Right ";
    cursor = moveCursor(cursor, platform::Arrow::Right);
  }
  return keys;
}

// Marks the numbers in order from a new board's cursor.
std::string markKeys(const std::vector<Card>& numbers) {
  CursorPlace cursor = kCursorStart;
  std::string keys;
  for (Card n : numbers) keys += arrowsTo(cursor, n) + "\"v\" ";
  return keys;
}

// The cursor's place of a number.
CursorPlace placeOf(Card n) { return {5 + 3 * ((n - 1) / 13), 5 + 4 * ((n - 1) % 13)}; }

int hitStamps(const Replay& run) {
  int stamps = 0;
  for (int k = 1; k <= 5; ++k)
    if (run.text(8, 15 + 10 * (k - 1), 1) == "O" && run.colour(8, 15 + 10 * (k - 1)) == "6E")
      ++stamps;
  return stamps;
}

// Tones of a frequency in the sound log, in order.
std::vector<support::Sound> tones(const Replay& run, double frequency) {
  std::vector<support::Sound> out;
  for (const support::Sound& s : run.sounds)
    if (std::abs(s.frequency - frequency) < 0.05) out.push_back(s);
  return out;
}

// The notes of the stake key: sixteenths at tempo 200 (0.075 s, the last
// eighth of it a rest).
std::vector<support::Sound> stakeNotes(const Replay& run) {
  std::vector<support::Sound> out;
  for (const support::Sound& s : run.sounds)
    if (s.frequency > 0 && std::abs(s.duration - 0.075 * 7 / 8) < 0.0002) out.push_back(s);
  return out;
}

// Whether the sound log holds a music string's notes and rests, one after
// another, as the speaker plays them from its state at program start (every
// tune of the game sets its own tempo, octave and length).
bool playsTune(const Replay& run, std::string_view music) {
  platform::MusicState state;
  std::vector<platform::SoundEntry> entries;
  if (!platform::parseMusic(music, state, entries) || entries.empty()) return false;
  const auto same = [](const support::Sound& s, const platform::SoundEntry& e) {
    return std::abs(s.frequency - e.frequencyHz) < 0.06 &&
           std::abs(s.duration - e.durationSeconds) < 0.00006;
  };
  for (std::size_t at = 0; at + entries.size() <= run.sounds.size(); ++at) {
    std::size_t k = 0;
    while (k < entries.size() && same(run.sounds[at + k], entries[k])) ++k;
    if (k == entries.size()) return true;
  }
  return false;
}

constexpr const char* kTitleTune = "mbt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..";
constexpr const char* kGameOverTune = "mbt100l16o3 e-fe-dl8cfl16<b-f>dcl4<b-";
constexpr const char* kExitTune = "mbt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..";

// The title tune is long and the speaker plays in the background from it on:
// a script waits it out before the game's own sounds are timed.
constexpr const char* kStart = "wait 5 Enter ";

// ---------------------------------------------------------------------------

TEST(KivoScenario, TitleScreenAndItsStartMoneyOnTheArrows) {
  const Replay title = runKivo(1, "wait 0.5");
  ASSERT_EQ(title.exitCode, 0) << title.error;
  expectGolden(title, "kivo-title");
  EXPECT_EQ(title.text(11, 41, 4), " 50 ");
  EXPECT_EQ(title.colour(11, 42), "71");
  // The title tune, whatever the settings.
  EXPECT_TRUE(playsTune(title, kTitleTune));
  EXPECT_FALSE(playsTune(title, kExitTune));

  struct Case {
    const char* keys;
    const char* money;
  };
  const std::vector<Case> cases = {
      {"Right", " 55 "},
      {"Left Left", " 40 "},
      {"Up Down", " 50 "},
      {"Left Left Left Left Left Left Left Left Left Left", " 5 "},  // never below 5
  };
  for (const Case& c : cases) {
    const Replay run = runKivo(1, std::string(c.keys) + " wait 0.2");
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(11, 41, std::string(c.money).size()), c.money) << c.keys;
  }
  std::string right;
  for (int i = 0; i < 35; ++i) right += "Right ";
  const Replay top = runKivo(1, right + "wait 0.2");
  EXPECT_EQ(top.text(11, 41, 5), " 200 ");  // never above 200
  // Esc starts the game like Enter, with the money chosen.
  const Replay esc = runKivo(1, "Right Esc wait 0.2");
  EXPECT_EQ(esc.text(2, 10, 4), " 55 ");
  EXPECT_EQ(esc.text(2, 4, 5), "PELIT");
}

TEST(KivoScenario, TheBoardAtTheGameStart) {
  const Replay run = runKivo(1, "Enter wait 0.2");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  expectGolden(run, "kivo-board");
  // The cursor on the ace of hearts, light blue on the white border.
  EXPECT_EQ(run.text(5, 5, 2), "██"_cp);
  EXPECT_EQ(run.colour(5, 5), "09");
  // The fans: hearts, diamonds, spades, clubs from A to K.
  EXPECT_EQ(run.text(5, 3, 1), "A");
  EXPECT_EQ(run.text(14, 51, 1), "K");
  EXPECT_EQ(run.text(12, 10, 1), "\x06");  // the 2 of the third fan: a spade
  EXPECT_EQ(run.text(15, 10, 1), "\x05");  // of the fourth: a club
  // The selection's keys white, the others light blue, on blue.
  EXPECT_EQ(run.colour(23, 32), "1F");  // VALINTA
  EXPECT_EQ(run.colour(23, 42), "1F");  // PERUUTUS
  EXPECT_EQ(run.colour(23, 65), "1F");  // PANOS
  EXPECT_EQ(run.colour(23, 73), "1F");  // JAKO
  EXPECT_EQ(run.colour(23, 6), "19");   // TUPLAUS
  EXPECT_EQ(run.colour(23, 14), "87");  // a gap stays dark grey
  EXPECT_EQ(run.text(2, 10, 4), " 50 ");
  EXPECT_EQ(run.text(4, 62, 6), "OSUMAT");
  EXPECT_EQ(run.colour(4, 62), "0E");
}

TEST(KivoScenario, MarkingAndItsLimits) {
  // Five marks; a sixth, a repeated one and an upper-case "V" change nothing.
  const std::string keys = markKeys({1, 2, 3, 4, 5}) + "\"v\" Left \"v\" \"V\" Down \"v\" wait 0.2";
  const Replay run = runKivo(1, "Enter " + keys);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  for (Card n = 1; n <= 5; ++n) {
    const CursorPlace p = placeOf(n);
    EXPECT_EQ(run.text(p.row, rankCol(p), 1), cards::rankText(n)) << n;
    EXPECT_EQ(run.colour(p.row, rankCol(p)), "7B") << n;
    EXPECT_TRUE(run.blinking(p.row, rankCol(p))) << n;
  }
  EXPECT_FALSE(run.blinking(8, 15));  // the sixth (4 of diamonds) is not marked
  // The table of five marks at stake 1.
  EXPECT_EQ(run.text(6, 65, 14), "5          40 ");
  EXPECT_EQ(run.text(10, 65, 12), "1          -");
  // Three tones for each of the five marks only.
  EXPECT_EQ(support::countTone(run.sounds, 300.0), 5);
  EXPECT_EQ(support::countTone(run.sounds, 400.0), 5);
  EXPECT_EQ(support::countTone(run.sounds, 200.0), 5);
  // The cursor moved on after the marks: it stands on the 4 of diamonds.
  EXPECT_EQ(run.colour(8, 17), "09");
  EXPECT_EQ(run.colour(5, 17), "0F");  // its old place white again

  const Replay one = runKivo(1, "Enter Right Right \"v\" wait 0.2");
  expectGolden(one, "kivo-mark");
  EXPECT_EQ(one.text(6, 65, 13), "1          4 ");
  EXPECT_EQ(one.colour(6, 65), "0E");
}

TEST(KivoScenario, TheSelectionComparesKeysAsTyped) {
  // One mark, then the upper-case letters on an unmarked number: "V" marks
  // nothing, "R" cancels nothing, "P" leaves the stake, "A" opens no bar.
  const Replay run = runKivo(1, "Enter \"v\" Right \"V\" \"R\" \"P\" \"A\" wait 0.2");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_TRUE(run.blinking(5, 3));
  EXPECT_FALSE(run.blinking(5, 7));
  EXPECT_EQ(support::countTone(run.sounds, 300.0), 1);
  EXPECT_EQ(run.text(6, 65, 13), "1          4 ");
  EXPECT_EQ(run.text(2, 42, 3), " 1 ");
  EXPECT_EQ(run.colour(22, 1), "77");
  // The same letters in lower case do act.
  const Replay lower = runKivo(1, "Enter \"v\" Right \"v\" \"p\" wait 0.2");
  EXPECT_TRUE(lower.blinking(5, 7));
  EXPECT_EQ(lower.text(2, 42, 3), " 2 ");
}

TEST(KivoScenario, CancelAndEnterWithoutMarks) {
  // Enter with nothing marked draws nothing and the cursor still moves.
  const Replay idle = runKivo(1, "Enter Enter Right Enter Down wait 0.2");
  ASSERT_EQ(idle.exitCode, 0) << idle.error;
  EXPECT_EQ(idle.colour(8, 9), "09");
  EXPECT_EQ(support::countTone(idle.sounds, 80.0), 0);
  // "r" drops the marks: the board again, the cursor back at the start.
  const Replay cancel = runKivo(1, "Enter " + markKeys({3, 20}) + "\"r\" wait 0.2");
  ASSERT_EQ(cancel.exitCode, 0) << cancel.error;
  EXPECT_FALSE(cancel.blinking(5, 11));
  EXPECT_FALSE(cancel.blinking(8, 27));
  EXPECT_EQ(cancel.text(6, 65, 14), "              ");
  EXPECT_EQ(cancel.colour(5, 5), "09");
  EXPECT_EQ(cancel.colour(8, 29), "0F");
  // "r" then Enter draws nothing: no marks are left.
  const Replay after = runKivo(1, "Enter " + markKeys({3}) + "\"r\" Enter wait 0.2");
  EXPECT_EQ(support::countTone(after.sounds, 80.0), 0);
}

TEST(KivoScenario, ADrawWithHitsStampedAndPaid) {
  Foresight future(7);
  const DrawnNumbers drawn = future.nextRound();
  const std::vector<Card> in = drawnOnes(drawn);
  const std::vector<Card> out = missedOnes(drawn);
  // Three marks: drawn, missed, drawn: two hits pay 8 x stake.
  std::vector<Card> marks = {in[0], out[0], in[1]};
  std::sort(marks.begin(), marks.end());
  const Replay run = runKivo(7, std::string(kStart) + markKeys(marks) + "Enter wait 0.2");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  expectGolden(run, "kivo-seed7-draw-two-hits");
  // The marked cards in a row, the ten drawn below in their order.
  for (std::size_t k = 0; k < marks.size(); ++k)
    EXPECT_EQ(
        run.text(5, 12 + 10 * static_cast<int>(k), 2).substr(0, cards::rankText(marks[k]).size()),
        cards::rankText(marks[k]));
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(run.text(13, 8 * k - 6, cards::rankText(drawn[k - 1]).size()),
              cards::rankText(drawn[k - 1]))
        << k;
  // Stamps on the hits only, the letter blinking yellow on brown.
  for (std::size_t k = 0; k < marks.size(); ++k) {
    const int col = 14 + 10 * static_cast<int>(k);
    const bool hit = isDrawn(drawn, marks[k]);
    EXPECT_EQ(run.text(7, col, 3) == "░▒░"_cp, hit) << k;
    if (hit) {
      EXPECT_EQ(run.colour(7, col), "3B");
      EXPECT_EQ(run.text(8, col, 3), "▒O▒"_cp);
      EXPECT_EQ(run.colour(8, col + 1), "6E");
      EXPECT_TRUE(run.blinking(8, col + 1));
    }
  }
  // Paid 8: the win line in the table highlighted, counted up, offered.
  EXPECT_EQ(run.text(7, 65, 12), "2          8");
  EXPECT_EQ(run.colour(7, 65), "2C");
  EXPECT_EQ(run.text(21, 5, 6), "VOITIT");
  EXPECT_EQ(run.text(21, 15, 3), " 8 ");
  EXPECT_EQ(run.text(21, 30, 11), "TUPLAATKO ?");
  EXPECT_EQ(run.colour(21, 30), "5D");
  EXPECT_EQ(run.text(2, 10, 4), " 49 ");
  EXPECT_EQ(run.colour(23, 6), "1F");   // TUPLAUS
  EXPECT_EQ(run.colour(23, 53), "1F");  // VOITMAKSU
  EXPECT_EQ(run.colour(23, 32), "19");  // VALINTA
  EXPECT_EQ(support::countTone(run.sounds, 2100.0), 8);
  EXPECT_EQ(support::countTone(run.sounds, 80.0), 10);

  // The draw's pacing: 2 x drawDelay units between the numbers, 8 x before
  // the tenth.
  const std::vector<support::Sound> draws = tones(run, 80.0);
  ASSERT_EQ(draws.size(), 10u);
  const double unit = kDelayUnitSeconds;
  for (std::size_t k = 1; k < 9; ++k)
    EXPECT_NEAR(draws[k].start - draws[k - 1].start, 320 * unit, 0.002) << k;
  EXPECT_NEAR(draws[9].start - draws[8].start, 1280 * unit, 0.002);
  // Each count step waits (144 - 10) + 30 x 144 / 8 = 674 units.
  const std::vector<support::Sound> counts = tones(run, 2100.0);
  EXPECT_NEAR(counts[5].start - counts[4].start, 674 * unit, 0.002);
  // The settings bar's count delay paces the next count: at 154 a step waits
  // 144 + 30 x 154 / 8 = 144 + 577 units (577.5 in whole passes).
  const Replay slower =
      runKivo(7, std::string(kStart) + "\"a\" Space Enter " + markKeys(marks) + "Enter wait 0.2");
  const std::vector<support::Sound> slowCounts = tones(slower, 2100.0);
  ASSERT_EQ(slowCounts.size(), 8u);
  EXPECT_NEAR(slowCounts[5].start - slowCounts[4].start, 721 * unit, 0.002);

  // Collected: winnings 8, the win line grey; Enter clears the drawn cards
  // and the table and draws again with the same marks.
  const Replay collected =
      runKivo(7, std::string(kStart) + markKeys(marks) + "Enter \"v\" wait 0.2");
  EXPECT_EQ(collected.text(2, 72, 3), " 8 ");
  EXPECT_EQ(collected.colour(21, 5), "77");
  EXPECT_EQ(collected.colour(21, 30), "77");
  EXPECT_EQ(support::countTone(collected.sounds, 2100.0), 16);
  // The collection counts 8 at the same pace as the count up: 674 units a step.
  const std::vector<support::Sound> paid = tones(collected, 2100.0);
  ASSERT_EQ(paid.size(), 16u);
  EXPECT_NEAR(paid[13].start - paid[12].start, 674 * unit, 0.002);
  const Replay again =
      runKivo(7, std::string(kStart) + markKeys(marks) + "Enter \"v\" Enter wait 0.2");
  const DrawnNumbers second = future.nextRound();
  EXPECT_EQ(support::countTone(again.sounds, 80.0), 20);
  EXPECT_EQ(again.text(13, 2, cards::rankText(second[0]).size()), cards::rankText(second[0]));
  EXPECT_EQ(again.text(2, 10, 4), " 48 ");
  EXPECT_EQ(hitStamps(again), countHits(marks, second));
}

TEST(KivoScenario, FiveOfFiveAtStakeFiveIsCollectedAtOnce) {
  Foresight future(11);
  const DrawnNumbers drawn = future.nextRound();
  std::vector<Card> marks = drawnOnes(drawn);
  marks.resize(5);
  const Replay run = runKivo(
      11, std::string(kStart) + "\"p\" \"p\" \"p\" \"p\" " + markKeys(marks) + "Enter wait 0.2");
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 42, 3), " 5 ");
  EXPECT_EQ(run.text(2, 10, 4), " 45 ");
  EXPECT_EQ(hitStamps(run), 5);
  EXPECT_EQ(run.text(6, 65, 15), "5          200 ");
  EXPECT_EQ(run.colour(6, 65), "2C");
  // Counted up to 200 and into the winnings with no question.
  EXPECT_EQ(run.text(2, 72, 5), " 200 ");
  EXPECT_EQ(support::countTone(run.sounds, 2100.0), 400);
  EXPECT_EQ(run.colour(21, 30), "77");
  EXPECT_EQ(run.text(21, 30, 11), "           ");
  // Each count step a 2100 Hz tone of 0.1 clock tick; the stake notes up to 5.
  EXPECT_EQ(support::countTone(run.sounds, 2100.0, 0.1 / 18.2), 400);
  const std::vector<support::Sound> notes = stakeNotes(run);
  ASSERT_EQ(notes.size(), 4u);  // stakes 2, 3, 4 and 5: e, g, a sharp and c an octave up
  for (std::size_t i = 1; i < notes.size(); ++i)
    EXPECT_GT(notes[i].frequency, notes[i - 1].frequency);
}

TEST(KivoScenario, DoubleUpWonAndLost) {
  // Find a seed whose first round wins with one mark and whose double-up card
  // is not a seven.
  for (std::uint64_t seed = 1;; ++seed) {
    Foresight future(seed);
    const DrawnNumbers drawn = future.nextRound();
    const Card card = future.nextDoubleUpCard();
    if (cards::rankOf(card) == 7) continue;
    const bool small = cards::rankOf(card) <= 6;
    const std::string right = small ? "\"p\"" : "\"s\"";
    const std::string wrong = small ? "\"s\"" : "\"p\"";
    const std::string marked = std::string(kStart) + markKeys({drawnOnes(drawn)[0]}) + "Enter ";

    // One mark, one hit: 4 x stake, its line highlighted with a blank label.
    const Replay offer = runKivo(seed, marked + "wait 0.2");
    ASSERT_EQ(offer.exitCode, 0) << offer.error;
    EXPECT_EQ(offer.text(6, 65, 13), "           4 ");
    EXPECT_EQ(offer.colour(6, 65), "2C");
    EXPECT_EQ(offer.text(21, 15, 3), " 4 ");

    const Replay prompt = runKivo(seed, marked + "\"t\" wait 0.2");
    ASSERT_EQ(prompt.exitCode, 0) << prompt.error;
    expectGolden(prompt, "kivo-double-up-prompt");
    // Doubled from 4 to 8; the back at its last place; the keys to guess.
    EXPECT_EQ(prompt.text(21, 5, 6), "PANOS ");
    EXPECT_EQ(prompt.text(21, 15, 3), " 8 ");
    EXPECT_EQ(prompt.text(21, 40, 38), "PIENI A,1,2,3,4,5,6 SUURI 8,9,10,J,Q,K");
    EXPECT_EQ(prompt.colour(21, 40), "57");
    EXPECT_EQ(prompt.text(11, 34, 7), "▄▄▄▄▄▄▄"_cp);
    EXPECT_EQ(prompt.text(7, 14, 7), "       ");  // the slide's first place cleared
    EXPECT_EQ(prompt.colour(23, 16), "1F");       // SUURI
    EXPECT_EQ(prompt.colour(23, 24), "1F");       // PIENI
    EXPECT_EQ(prompt.colour(23, 6), "19");        // TUPLAUS not, unlike tumpa
    EXPECT_TRUE(support::findSweep(prompt.sounds, 100, 1000, 200, 1000.0).has_value());
    // Count steps of the double-up: (144 - 10) + 20 x 144 / 4 = 854 units.
    const std::vector<support::Sound> counts = tones(prompt, 2100.0);
    ASSERT_EQ(counts.size(), 8u);
    EXPECT_NEAR(counts[6].start - counts[5].start, 854 * kDelayUnitSeconds, 0.002);
    // After the last step's wait the back slides through five places, each
    // followed by a wait of the count delay (144 units); then the deal's tones.
    const std::vector<support::Sound> deal = tones(prompt, 100.0);
    ASSERT_EQ(deal.size(), 1u);
    EXPECT_NEAR(deal[0].start - counts[7].start, (854 + 5 * 144) * kDelayUnitSeconds, 0.002);

    const Replay won = runKivo(seed, marked + "\"t\" " + right + " wait 0.2");
    ASSERT_EQ(won.exitCode, 0) << won.error;
    EXPECT_EQ(won.text(11, 34, cards::rankText(card).size()), cards::rankText(card));
    EXPECT_EQ(won.text(21, 5, 6), "VOITIT");
    EXPECT_EQ(won.text(21, 15, 3), " 8 ");
    EXPECT_EQ(won.text(21, 40, 5), "PIENI");  // the row is not cleared on the turn
    EXPECT_EQ(won.colour(23, 6), "1F");
    EXPECT_EQ(won.colour(23, 53), "1F");
    EXPECT_TRUE(support::findSweep(won.sounds, 400, 3500, 400, 5000.0).has_value());
    // Collected after the double-up, Enter clears only the card.
    const Replay collected = runKivo(seed, marked + "\"t\" " + right + " \"v\" Enter wait 0.2");
    EXPECT_EQ(collected.text(2, 72, 3), " 8 ");
    EXPECT_EQ(support::countTone(collected.sounds, 80.0), 20);

    const Replay lost = runKivo(seed, marked + "\"t\" " + wrong + " wait 0.2");
    ASSERT_EQ(lost.exitCode, 0) << lost.error;
    EXPECT_EQ(lost.colour(21, 5), "77");
    EXPECT_EQ(lost.text(2, 72, 3), " 0 ");
    EXPECT_EQ(lost.text(6, 65, 13), "1          4 ");  // the table with the after-a-loss keys
    EXPECT_EQ(lost.colour(23, 42), "1F");
    EXPECT_EQ(lost.colour(23, 53), "19");
    EXPECT_TRUE(support::findSweep(lost.sounds, 80, 40, -1, 400.0).has_value());
    // Keys other than "p", "s" and "a" are ignored while guessing.
    const Replay ignored = runKivo(seed, marked + "\"t\" \"x\" \"v\" Enter wait 0.2");
    EXPECT_EQ(ignored.text(11, 34, 7), "▄▄▄▄▄▄▄"_cp);
    return;
  }
}

TEST(KivoScenario, EnterAfterALostRoundSweepsTheDrawAway) {
  Foresight future(3);
  const DrawnNumbers first = future.nextRound();
  const Card miss = missedOnes(first)[0];
  const std::string keys = std::string(kStart) + markKeys({miss}) + "Enter ";
  const Replay lost = runKivo(3, keys + "wait 0.2");
  ASSERT_EQ(lost.exitCode, 0) << lost.error;
  EXPECT_EQ(lost.colour(23, 42), "1F");  // PERUUTUS
  EXPECT_EQ(lost.colour(23, 32), "19");  // VALINTA not
  EXPECT_EQ(lost.text(6, 65, 13), "1          4 ");
  // The sweep starts at Enter: a back at column 72, then at 67 over it.
  const Replay sweeping = runKivo(3, keys + "Enter wait 0.2");
  ASSERT_EQ(sweeping.exitCode, 0) << sweeping.error;
  EXPECT_EQ(support::countTone(sweeping.sounds, 80.0), 20);
  // Same marks, the next ten: the marked card in front again.
  const DrawnNumbers second = future.nextRound();
  EXPECT_EQ(sweeping.text(13, 74, cards::rankText(second[9]).size()), cards::rankText(second[9]));
  EXPECT_EQ(sweeping.text(5, 12, cards::rankText(miss).size()), cards::rankText(miss));
  // Between the last 80 Hz tone of the first draw and the first of the next:
  // 15 sweep steps of drawDelay units and the first draw wait.
  const std::vector<support::Sound> draws = tones(sweeping, 80.0);
  EXPECT_GE(draws[10].start - draws[9].start, (15 * 160 + 320) * kDelayUnitSeconds - 0.002);
  // "r" after a round: a new board, no marks.
  const Replay fresh = runKivo(3, keys + "\"r\" wait 0.2");
  EXPECT_EQ(fresh.text(5, 3, 1), "A");
  EXPECT_EQ(fresh.colour(5, 5), "09");
  EXPECT_EQ(fresh.text(6, 65, 13), "             ");
  // "p" after a round raises the stake and redraws the table for it.
  const Replay staked = runKivo(3, keys + "\"p\" wait 0.2");
  EXPECT_EQ(staked.text(2, 42, 3), " 2 ");
  EXPECT_EQ(staked.text(6, 65, 13), "1          8 ");
  EXPECT_EQ(stakeNotes(staked).size(), 1u);
}

TEST(KivoScenario, GameOverFromFiveMarks) {
  // Start money 5, one mark that none of the five rounds draws.
  for (std::uint64_t seed = 1;; ++seed) {
    Foresight future(seed);
    std::vector<DrawnNumbers> rounds;
    for (int i = 0; i < 5; ++i) rounds.push_back(future.nextRound());
    Card miss = 0;
    for (Card n = 1; n <= 52 && miss == 0; ++n)
      if (std::none_of(rounds.begin(), rounds.end(),
                       [n](const DrawnNumbers& d) { return isDrawn(d, n); }))
        miss = n;
    if (miss == 0) continue;
    std::string keys = "wait 5 ";
    for (int i = 0; i < 9; ++i) keys += "Left ";
    keys += "Enter " + markKeys({miss}) + "Enter Enter Enter Enter Enter ";
    const Replay over = runKivo(seed, keys + "wait 0.2");
    ASSERT_EQ(over.exitCode, 0) << over.error;
    expectGolden(over, "kivo-game-over");
    EXPECT_EQ(over.text(21, 5, 56), "AUTOMAATTI SULJETTU - Rahat loppuivat... Paina jotain...");
    EXPECT_EQ(over.colour(21, 5), "8C");
    EXPECT_EQ(over.colour(3, 30), "87");   // the frame on dark grey
    EXPECT_EQ(over.colour(23, 32), "87");  // the keys bar gone
    EXPECT_TRUE(playsTune(over, kGameOverTune));
    EXPECT_FALSE(playsTune(over, kExitTune));  // it waits for a key first
    // A key ends it: the screen black, the exit tune.
    const Replay exit = runKivo(seed, keys + "\"x\" wait 0.2");
    ASSERT_EQ(exit.exitCode, 0) << exit.error;
    EXPECT_EQ(exit.text(21, 5, 10), "          ");
    EXPECT_EQ(exit.colour(21, 5), "07");
    EXPECT_TRUE(playsTune(exit, kExitTune));
    // "q" would have ended the game after a round: left unused here.
    const Replay more = runKivo(seed, keys + "\"x\" \"q\"");
    EXPECT_EQ(more.exitCode, 3);
    return;
  }
}

TEST(KivoScenario, QuitAfterARound) {
  Foresight future(3);
  const Card miss = missedOnes(future.nextRound())[0];
  const Replay quit = runKivo(3, "Enter " + markKeys({miss}) + "Enter \"q\"");
  ASSERT_EQ(quit.exitCode, 0) << quit.error;
  EXPECT_EQ(quit.text(2, 4, 5), "     ");
  EXPECT_TRUE(playsTune(quit, kExitTune));  // whatever the music setting
  // PgDn reads as "Q" after a round: the lower-casing wait quits too.
  const Replay pgdn = runKivo(3, "Enter " + markKeys({miss}) + "Enter PgDn");
  EXPECT_EQ(pgdn.exitCode, 0) << pgdn.error;
  EXPECT_EQ(pgdn.text(2, 4, 5), "     ");
  // No "q" in the selection.
  const Replay stays = runKivo(3, "Enter \"q\" wait 0.2");
  EXPECT_EQ(stays.text(2, 4, 5), "PELIT");
  EXPECT_FALSE(playsTune(stays, kExitTune));
}

TEST(KivoScenario, SettingsBar) {
  const Replay bar = runKivo(1, "Enter \"a\" wait 0.2");
  ASSERT_EQ(bar.exitCode, 0) << bar.error;
  expectGolden(bar, "kivo-settings-bar");
  EXPECT_EQ(bar.text(22, 1, 15), "KIVON ASETUKSET");
  EXPECT_EQ(bar.colour(22, 1), "4C");
  EXPECT_TRUE(bar.blinking(22, 1));
  EXPECT_EQ(bar.text(22, 26, 5), " 144 ");
  EXPECT_EQ(bar.text(22, 31, 1), "◄"_cp);

  struct Case {
    std::string keys;
    int col;
    std::string value;
    int cursorCol;
  };
  // 144 goes up by 10 to 294, then to 20, and from there to 300.
  std::string to20;
  for (int i = 0; i < 16; ++i) to20 += "Space ";
  std::string to300 = to20;
  for (int i = 0; i < 28; ++i) to300 += "Space ";
  const std::vector<Case> cases = {
      {"Space", 26, " 154 ", 31},
      {to20, 26, " 20 ", 31},
      {to300, 26, " 300 ", 31},
      {to300 + "Space", 26, " 20 ", 31},
      {"\".\" Space", 41, "OFF", 46},
      {"\".\" Space Space", 41, "ON ", 46},
      {"\",\" Space", 56, "OFF", 61},
      {"\".\" \".\" \".\"", 56, "ON ", 31},
      {"\"v\" \"x\" \"8\" \"2\" \"6\" \"4\" \"A\"", 26, " 144 ", 31},
  };
  for (const Case& c : cases) {
    const Replay run = runKivo(1, "Enter \"a\" " + c.keys + " wait 0.2");
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(22, c.col, c.value.size()), c.value) << c.keys;
    EXPECT_EQ(run.text(22, c.cursorCol, 1), "◄"_cp) << c.keys;
  }
  // Enter closes: row 22 grey again, and the selection goes on.
  const Replay closed = runKivo(1, "Enter \"a\" Enter Right \"v\" wait 0.2");
  EXPECT_EQ(closed.colour(22, 1), "77");
  EXPECT_TRUE(closed.blinking(5, 7));
  // Sounds off: marking is silent.
  const Replay silent = runKivo(1, "Enter \"a\" \".\" Space Enter \"v\" wait 0.2");
  EXPECT_EQ(support::countTone(silent.sounds, 300.0), 0);
}

TEST(KivoScenario, InstructionsPage) {
  std::string file = "TUMPA\r\nother\r\nLOPPU\r\nKIVO\r\n";
  for (int i = 1; i <= 23; ++i) file += "rivi " + std::to_string(i) + "\r\n";
  file += "LOPPU\r\n";
  const Replay page = runKivo(1, "\"o\" wait 0.2", file);
  ASSERT_EQ(page.exitCode, 0) << page.error;
  EXPECT_EQ(page.text(3, 5, 6), "rivi 1");
  EXPECT_EQ(page.colour(3, 5), "71");
  EXPECT_EQ(page.text(24, 5, 7), "rivi 22");
  EXPECT_EQ(page.text(25, 5, 7), "       ");  // cut at row 24
  EXPECT_EQ(page.text(1, 1, 20), "                    ");
  // A key and the title again, with its tune again.
  const Replay back = runKivo(1, "\"o\" \"x\" wait 0.2", file);
  EXPECT_EQ(back.text(11, 30, 9), "ALKURAHAT");
  // The shipped file's section fits rows 3-24.
  const Replay shipped =
      runKivo(1, "\"o\" wait 0.2", support::readBytes(VARKON_BINARY_DIR "/data/ohjeet.txt"));
  EXPECT_EQ(shipped.text(3, 5, 4), "Kivo");
  // Its lines between the "KIVO" line and the "LOPPU" line: at most 22, the
  // last on its row.
  std::vector<std::string> lines;
  const std::string bytes = support::readBytes(VARKON_BINARY_DIR "/data/ohjeet.txt");
  for (std::size_t from = 0, to; (to = bytes.find("\r\n", from)) != std::string::npos;
       from = to + 2)
    lines.push_back(bytes.substr(from, to - from));
  const auto tag = std::find(lines.begin(), lines.end(), "KIVO");
  ASSERT_NE(tag, lines.end());
  const auto end = std::find(tag, lines.end(), "LOPPU");
  ASSERT_NE(end, lines.end());
  const int count = static_cast<int>(end - tag) - 1;
  EXPECT_LE(count, 22);
  EXPECT_EQ(shipped.text(2 + count, 5, 10), (tag + count)->substr(0, 10));
}

}  // namespace
}  // namespace kivo
