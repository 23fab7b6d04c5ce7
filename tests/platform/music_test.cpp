// Music strings: pitch, lengths, articulation, persistent state and errors.
#include "platform/music.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::Articulation;
using platform::MusicState;
using platform::SoundEntry;

// Checks platform::parseMusic by running short music strings and comparing the entries it appends
// and the MusicState it leaves with values worked out by hand. The parse helpers feed the suites:
// one takes a state from the caller, so settings can carry from string to string, and the other
// starts each string from the defaults. Expected pitches are this clock rate divided by a
// whole-number divisor, and durations follow from 240/T seconds for a whole note. Table-driven
// suites cover pitch, length, errors and odd input, and a last test feeds in random strings.
constexpr double kPit = 1193182.0;

// Checks the return value with EXPECT, not ASSERT, so the entries come back even for a string that
// fails; the error tests count what was kept before the error.
std::vector<SoundEntry> parse(const std::string& music, MusicState& state, bool expectOk = true) {
  std::vector<SoundEntry> entries;
  EXPECT_EQ(platform::parseMusic(music, state, entries), expectOk) << music;
  return entries;
}

// Each call starts from a fresh default state: tempo 120, octave 4, quarter notes, normal
// articulation.
std::vector<SoundEntry> parse(const std::string& music) {
  MusicState state;
  return parse(music, state);
}

// The sounding entries only (the articulation rests left out).
std::vector<double> pitches(const std::vector<SoundEntry>& entries) {
  std::vector<double> result;
  // A rest is an entry of frequency 0, so the test for a positive frequency is what tells notes
  // from silence.
  for (const SoundEntry& entry : entries)
    if (entry.frequencyHz > 0.0) result.push_back(entry.frequencyHz);
  return result;
}

// The divisor is the octave 0 value shifted right once per octave, with the fraction dropped: A in
// octave 2 is 10847 >> 2 = 2711, not 2711.75.
struct PitchCase {
  const char* music;
  int divisor;  // the timer divisor the note must be played with
};

class Pitch : public testing::TestWithParam<PitchCase> {};

TEST_P(Pitch, NoteUsesTheShiftedDivisor) {
  // Only the first entry is compared, because with normal articulation a note is followed by its
  // own silent entry.
  const std::vector<SoundEntry> entries = parse(GetParam().music);
  ASSERT_FALSE(entries.empty());
  EXPECT_DOUBLE_EQ(entries.front().frequencyHz, kPit / GetParam().divisor) << GetParam().music;
}

// A bare c takes the default octave 4, hence the shift by 4. N counts semitones from 1 at C of
// octave 0: n34 is 33 semitones up, two octaves and nine steps, so A of octave 2. The > and <
// signs stop at octaves 6 and 0, so o6>c still uses 18078 >> 6.
INSTANTIATE_TEST_SUITE_P(Notes, Pitch,
                         testing::Values(PitchCase{"o2a", 10847 >> 2}, PitchCase{"o0c", 18078},
                                         PitchCase{"c", 18078 >> 4}, PitchCase{"o3c#", 17016 >> 3},
                                         PitchCase{"o3c+", 17016 >> 3},
                                         PitchCase{"o3d-", 17016 >> 3},
                                         PitchCase{"o1a-", 11418 >> 1}, PitchCase{"o6b", 9642 >> 6},
                                         PitchCase{"o6e", 225},  // 14463 / 64 = 225.98
                                         PitchCase{"o5g+", 11418 >> 5},
                                         PitchCase{"o5g", 12052 >> 5}, PitchCase{"O2A", 10847 >> 2},
                                         PitchCase{"n1", 18078}, PitchCase{"n34", 10847 >> 2},
                                         PitchCase{"n84", 150}, PitchCase{"n 13", 18078 >> 1},
                                         PitchCase{"o6>c", 18078 >> 6}, PitchCase{"o0<c", 18078},
                                         PitchCase{"o3>c", 18078 >> 4},
                                         PitchCase{"o3<c", 18078 >> 2}));

// The tolerances leave room for the truncated divisor: 1193182 / 2711 is about 440.13 Hz. Numbers
// outside 1 to 84 give 0, the same value that marks silence.
TEST(Pitch, ConcertPitchesAndNoteNumbers) {
  EXPECT_NEAR(platform::noteFrequencyHz(34), 440.0, 0.2);  // A of octave 2
  EXPECT_NEAR(platform::noteFrequencyHz(1), 66.0, 0.05);   // C of octave 0
  EXPECT_EQ(platform::noteFrequencyHz(0), 0.0);
  EXPECT_EQ(platform::noteFrequencyHz(85), 0.0);
}

// Sets octave and length in the state directly, so the string holds nothing but notes and the
// result depends on the state being read. Eight notes give sixteen entries, a sounding one and a
// rest for each.
TEST(Pitch, SharpsOfTheScaleInTheCurrentOctaveAndLength) {
  MusicState state;
  state.octave = 1;
  state.length = 8;
  const std::vector<SoundEntry> entries = parse("ffaaa+a+bb", state);
  const double f = kPit / (13559 >> 1), a = kPit / (10847 >> 1), aSharp = kPit / (10220 >> 1),
               b = kPit / (9642 >> 1);
  EXPECT_EQ(pitches(entries), (std::vector<double>{f, f, a, a, aSharp, aSharp, b, b}));
  ASSERT_EQ(entries.size(), 16u);
  // The sounding part and its rest together make the full note: 240 / 120 / 8 = 0.25 s.
  EXPECT_DOUBLE_EQ(entries[0].durationSeconds + entries[1].durationSeconds, 0.25);  // 1/8 at T120
}

// The frequencies here only say whether an entry sounds; their values are not compared.
struct LengthCase {
  const char* music;
  std::vector<SoundEntry> entries;  // frequency 0 for the silent ones
};

class Length : public testing::TestWithParam<LengthCase> {};

TEST_P(Length, EntriesAndTheirSeconds) {
  const std::vector<SoundEntry> entries = parse(GetParam().music);
  // Must stop the test on a mismatch, since the loop below indexes both lists by the same number.
  ASSERT_EQ(entries.size(), GetParam().entries.size()) << GetParam().music;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].frequencyHz > 0.0, GetParam().entries[i].frequencyHz > 0.0)
        << GetParam().music << " entry " << i;
    EXPECT_NEAR(entries[i].durationSeconds, GetParam().entries[i].durationSeconds, 1e-12)
        << GetParam().music << " entry " << i;
  }
}

constexpr double kOn = 1.0;  // any sounding frequency

// Worked example: at T120 a quarter lasts 240 / 120 / 4 = 0.5 s, split into 0.4375 sounding and
// 0.0625 silent. Two dots add a half and a quarter, so c4.. lasts 0.875 s, of which 7/8 is
// 0.765625. Legato fills the whole length and has no silent entry; staccato splits it into halves.
INSTANTIATE_TEST_SUITE_P(
    Durations, Length,
    testing::Values(
        // A whole note is 240/T seconds; normal articulation sounds 7/8 of it.
        LengthCase{"c", {{kOn, 0.4375}, {0, 0.0625}}},
        LengthCase{"t60c8", {{kOn, 0.4375}, {0, 0.0625}}},
        LengthCase{"t240l1c", {{kOn, 0.875}, {0, 0.125}}},
        LengthCase{"t255c64", {{kOn, 240.0 / 255 / 64 * 7 / 8}, {0, 240.0 / 255 / 64 / 8}}},
        LengthCase{"c4.", {{kOn, 0.65625}, {0, 0.09375}}},
        LengthCase{"c4..", {{kOn, 0.765625}, {0, 0.109375}}},
        LengthCase{"l2c.", {{kOn, 1.3125}, {0, 0.1875}}}, LengthCase{"mlc", {{kOn, 0.5}}},
        LengthCase{"mlc2..", {{kOn, 1.75}}}, LengthCase{"msc", {{kOn, 0.25}, {0, 0.25}}},
        LengthCase{"t32l1mlc", {{kOn, 7.5}}}, LengthCase{"mln20.", {{kOn, 0.75}}},
        // Rests are one silent entry of the full length, whatever the articulation.
        LengthCase{"p4", {{0, 0.5}}}, LengthCase{"p4.", {{0, 0.75}}},
        LengthCase{"p4..", {{0, 1.0 - 0.125}}}, LengthCase{"msp2", {{0, 1.0}}},
        LengthCase{"l8p", {{0, 0.25}}}, LengthCase{"l8p.", {{0, 0.375}}},
        LengthCase{"l2n0", {{0, 1.0}}}, LengthCase{"mst250p64", {{0, 240.0 / 250 / 64}}},
        // Blanks, "," and ";" are skipped, blanks also before a number.
        LengthCase{"T 60 , L 8 ; C", {{kOn, 0.4375}, {0, 0.0625}}},
        LengthCase{"mft120l64o0cp64 ",
                   {{kOn, 2.0 / 64 * 7 / 8}, {0, 2.0 / 64 / 8}, {0, 2.0 / 64}}}));

TEST(State, PersistsFromOneStringToTheNext) {
  MusicState state;
  parse("o2l8msmbt200", state);
  EXPECT_EQ(state.octave, 2);
  EXPECT_EQ(state.length, 8);
  EXPECT_EQ(state.articulation, Articulation::Staccato);
  EXPECT_TRUE(state.background);
  EXPECT_EQ(state.tempo, 200);

  // The string holds no command, so octave, length, tempo and articulation all come from the call
  // before: 240 / 200 / 8 = 0.15 s, halved by staccato to 0.075 s.
  const std::vector<SoundEntry> entries = parse("c", state);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_DOUBLE_EQ(entries[0].frequencyHz, kPit / (18078 >> 2));
  EXPECT_DOUBLE_EQ(entries[0].durationSeconds, 240.0 / 200 / 8 / 2);

  // MN and ML follow each other in one string, and the later one wins.
  parse("mnmlmf", state);
  EXPECT_EQ(state.articulation, Articulation::Legato);
  EXPECT_FALSE(state.background);
  // Seven steps up from octave 2 would reach 9 and eight down from 6 would reach -2; the octave
  // stops at the ends of its range without an error.
  parse(">>>>>>>", state);
  EXPECT_EQ(state.octave, 6);
  parse("<<<<<<<<", state);
  EXPECT_EQ(state.octave, 0);
}

// Other tests rely on these values whenever a string gives no tempo, octave or length.
TEST(State, StartsFromTheDefaults) {
  const MusicState state;
  EXPECT_EQ(state.tempo, 120);
  EXPECT_EQ(state.octave, 4);
  EXPECT_EQ(state.length, 4);
  EXPECT_EQ(state.articulation, Articulation::Normal);
  EXPECT_FALSE(state.background);
}

struct ErrorCase {
  const char* music;
  std::size_t entriesKept;  // what still plays before the error
};

class Error : public testing::TestWithParam<ErrorCase> {};

// Puts the faulty text between two sets of commands. The ones after it would change every setting
// checked below, so a parser that carried on past the error would be seen. Legato in the first
// part makes each note exactly one entry, so entriesKept counts notes.
TEST_P(Error, StopsTheStringAndKeepsWhatCameBefore) {
  MusicState state;
  const std::string music = std::string("o2t60ml") + GetParam().music + "o5t200l16msmbc";
  const std::vector<SoundEntry> entries = parse(music, state, false);
  EXPECT_EQ(entries.size(), GetParam().entriesKept) << music;
  // Commands before the error took effect, none after it.
  EXPECT_EQ(state.octave, 2) << music;
  EXPECT_EQ(state.tempo, 60) << music;
  EXPECT_EQ(state.length, 4) << music;
  EXPECT_EQ(state.articulation, Articulation::Legato) << music;
  EXPECT_FALSE(state.background) << music;
}

// The commands that follow matter to the short cases: a bare t, l or n meets the letter o where
// its number should be, and m meets o where its mode should be. A note with a bad length, such as
// c65, is not played at all, while in c.x the dotted note is complete before the x fails. A tab is
// not a blank here.
INSTANTIATE_TEST_SUITE_P(
    Forms, Error,
    testing::Values(ErrorCase{"cE#", 1}, ErrorCase{"ce+", 1}, ErrorCase{"cB#", 1},
                    ErrorCase{"cb+", 1}, ErrorCase{"cC-", 1}, ErrorCase{"cf-", 1},
                    ErrorCase{"O7", 0}, ErrorCase{"cO", 1}, ErrorCase{"ddT300", 2},
                    ErrorCase{"T31", 0}, ErrorCase{"t", 0}, ErrorCase{"L0", 0}, ErrorCase{"L65", 0},
                    ErrorCase{"l", 0}, ErrorCase{"N85", 0}, ErrorCase{"n", 0}, ErrorCase{"X", 0},
                    ErrorCase{"c.x", 1}, ErrorCase{"c0", 0}, ErrorCase{"c65", 0},
                    ErrorCase{"p0", 0}, ErrorCase{"p65", 0}, ErrorCase{"mx", 0}, ErrorCase{"cm", 1},
                    ErrorCase{"7", 0}, ErrorCase{"c99999999999999999999", 0}, ErrorCase{"#", 0},
                    ErrorCase{"\t", 0}));

struct OddCase {
  std::string music;
  bool ok;
  std::size_t entries;
  double seconds;  // all the entries together
};

class OddString : public testing::TestWithParam<OddCase> {};

// Strings no game holds: each ends at once with a sound result.
TEST_P(OddString, EndsWithWhatItCouldPlay) {
  const OddCase& c = GetParam();
  MusicState state;
  std::vector<SoundEntry> entries;
  // Failure messages show only the first 20 bytes, because some inputs are 100000 bytes long.
  EXPECT_EQ(platform::parseMusic(c.music, state, entries), c.ok) << c.music.substr(0, 20);
  ASSERT_EQ(entries.size(), c.entries) << c.music.substr(0, 20);
  double seconds = 0.0;
  for (const SoundEntry& entry : entries) seconds += entry.durationSeconds;
  EXPECT_NEAR(seconds, c.seconds, 1e-9) << c.music.substr(0, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, OddString,
    testing::Values(
        // Every dot adds half of the one before: a quarter never reaches a half note.
        OddCase{"c" + std::string(100000, '.'), true, 2, 1.0},
        OddCase{"p" + std::string(100000, '.'), true, 1, 1.0},
        // Long digit runs: huge values are out of range, leading zeros are harmless.
        OddCase{"t" + std::string(100000, '9'), false, 0, 0.0},
        OddCase{"c" + std::string(100000, '9'), false, 0, 0.0},
        OddCase{"ml o" + std::string(100000, '0') + "c", true, 1, 0.5},
        OddCase{"ml l" + std::string(5000, '0') + "8c", true, 1, 0.25},
        // A missing number: an error after N, the default length after P.
        OddCase{"mlcn", false, 1, 0.5}, OddCase{"n.", false, 0, 0.0}, OddCase{"p.", true, 1, 0.75},
        OddCase{"P", true, 1, 0.5}, OddCase{"N 0", true, 1, 0.5},
        // A dot, a sign or a bare M is not a command of its own.
        OddCase{".", false, 0, 0.0}, OddCase{"mlc##", false, 1, 0.5}, OddCase{"-c", false, 0, 0.0},
        OddCase{"mlcm", false, 1, 0.5},
        // Bytes outside the language, a NUL among them.
        OddCase{std::string("ml c\0c", 6), false, 1, 0.5}, OddCase{"\xff", false, 0, 0.0},
        OddCase{"mlc\x80", false, 1, 0.5},
        // Much of nothing.
        OddCase{std::string(100000, ' ') + std::string(1000, ','), true, 0, 0.0},
        OddCase{std::string(1000, '>') + "mlc" + std::string(1000, '<'), true, 1, 0.5}));

TEST(Error, AnyStringEndsAndLeavesTheStateInRange) {
  // A fixed seed makes every run try the same strings, so a failure can be repeated.
  std::mt19937 random(7);
  const std::string alphabet = "abcdefgABCDEFGnNoOlLpPtTmMsSfF0123456789#+-.<> ,;xX";
  // The state is kept across all rounds, so a value pushed out of range by one string would also
  // be met by the following ones.
  MusicState state;
  for (int round = 0; round < 5000; ++round) {
    std::string music;
    const int size = static_cast<int>(random() % 40);
    for (int i = 0; i < size; ++i) music += alphabet[random() % alphabet.size()];
    std::vector<SoundEntry> entries;
    // The result is ignored on purpose: a random string may be valid or not, and the checks below
    // must hold either way.
    platform::parseMusic(music, state, entries);
    // A note or rest takes at least one character and gives at most two entries, the sound and its
    // silence.
    ASSERT_LE(entries.size(), 2 * music.size()) << music;
    ASSERT_GE(state.tempo, 32);
    ASSERT_LE(state.tempo, 255);
    ASSERT_GE(state.octave, 0);
    ASSERT_LE(state.octave, 6);
    ASSERT_GE(state.length, 1);
    ASSERT_LE(state.length, 64);
    for (const SoundEntry& entry : entries) ASSERT_GT(entry.durationSeconds, 0.0) << music;
  }
}

}  // namespace
