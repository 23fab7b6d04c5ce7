// Whole runs of tarno1 from program start, through the replay machine.
#include "games/tarno1/flow.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "games/tarno1/rules.h"
#include "games/tarno1/start.h"
#include "games/tarno1/values.h"
#include "platform/cp437.h"
#include "platform/random.h"
#include "shell/game_log.h"
#include "shell/records.h"
#include "tests/support/file_bytes.h"
#include "tests/support/own_directory.h"
#include "tests/support/replay_run.h"

using namespace platform::literals;

namespace {

// One screen as the replay machine shows it, from its text and colours outputs.
using Shown = support::Screen;

using support::readBytes;

// The list file's lines, shifted back.
std::vector<std::string> listLines() {
  std::vector<std::string> lines;
  std::istringstream in(readBytes("tarenk1.lst"));
  for (std::string line; std::getline(in, line);) {
    EXPECT_EQ(line.back(), '\r');
    line.pop_back();
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) + shell::kRecordShift);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> logLines() {
  std::vector<std::string> lines;
  std::istringstream in(readBytes("rek.lst"));
  for (std::string line; std::getline(in, line);) {
    line.pop_back();
    for (char& c : line) c = static_cast<char>(static_cast<unsigned char>(c) - shell::kLogShift);
    lines.push_back(line);
  }
  return lines;
}

std::string cp(std::string_view text) { return std::string(text); }

std::string logRecord(std::initializer_list<std::string> fields) {
  std::string line;
  for (const auto& f : fields) line += (line.empty() ? "" : "\x10") + f;
  return line;
}

class FlowTest : public support::InOwnDirectory {
 protected:
  FlowTest() : InOwnDirectory("flow_test_") {}
  void SetUp() override {
    InOwnDirectory::SetUp();
    std::ofstream("ohjeet.txt", std::ios::binary) << "TARNO1\r\n"
                                                  << "Heitä noppia."_cp
                                                  << "\r\nLOPPU\r\n";
  }
  // The whole program, in this test's directory.
  static support::Replay run(const std::string& script,
                             const std::string& time = "2026-06-15 12:00:00") {
    return replay({.script = script, .time = time});
  }
  static support::Replay replay(const support::ReplayRun& run,
                                const support::Game& game = tarno1::run) {
    return support::replay(game, run, std::filesystem::current_path());
  }
  // The list file with these entries (score order) in the first places.
  static void writeList(const std::vector<shell::RecordEntry>& entries) {
    shell::RecordList list(tarno1::kRecordPlaces, std::string(tarno1::emptyPlaceName()));
    for (const auto& e : entries) list.insert(e.name, e.score);
    ASSERT_TRUE(shell::saveRecordList(list, "tarenk1.lst"));
  }
};

// From program start: the title, the name "matti", and "q" at once in the game.
constexpr const char* kToEndScreen = R"(Enter "matti" Enter "q")";
constexpr const char* kFarewell = R"("q" Space Space)";

}  // namespace

TEST_F(FlowTest, MissingInstructionsFileEndsTheProgramAfterItsMessageAndTone) {
  std::filesystem::remove("ohjeet.txt");
  const auto result = run("");
  EXPECT_EQ(result.exitCode, 0);
  const Shown& shown = result;
  EXPECT_EQ(shown.text(4, 2, 23), "Etsitään OHJEET.TXT...."_cp);
  EXPECT_EQ(shown.text(11, 2, 64),
            "OHJEET.TXT ei löydy sitten millään, täytyy kai lopettaa ohjelma."_cp);
  EXPECT_EQ(shown.text(7, 2, 22), "Etsitään REK.LST......"_cp);
  EXPECT_EQ(result.soundOutput, "0.000 0.1648 80.0\n");
  EXPECT_TRUE(std::filesystem::exists("rek.lst"));
  EXPECT_TRUE(std::filesystem::exists("tarenk1.lst"));
  EXPECT_LT(result.virtualSeconds, 0.2);  // no title screen was waited on
}

TEST_F(FlowTest, StartupScreenLinesAndLoadingProgress) {
  const auto result = replay({}, [](platform::Machine& machine) {
    ASSERT_TRUE(tarno1::runStartupCheck(machine));
    shell::RecordList list(tarno1::kRecordPlaces, std::string(tarno1::emptyPlaceName()));
    shell::loadRecordList(machine.screen(), list, tarno1::kRecordsFile);
    machine.waitKey();
  });
  const Shown& shown = result;
  const std::string opening = cp("Mitä uutta ja muuta hienoa tässä versiossa 1.25 ?"_cp);
  EXPECT_EQ(shown.text(1, 1, opening.size() + 1), opening + " ");
  EXPECT_EQ(shown.text(2, 1, 24), cp("■ 50 parhaan enkkalista"_cp) + " ");
  EXPECT_EQ(shown.text(3, 1, 27), cp("■ Koodisuojattu enkkalista"_cp) + " ");
  // The found text starts on the last dot of the search line.
  EXPECT_EQ(shown.text(4, 1, 42),
            " " + cp("Etsitään OHJEET.TXT..."_cp) + cp(".......löydetty..."_cp) + " ");
  EXPECT_EQ(shown.text(7, 1, 24), " " + cp("Etsitään REK.LST......"_cp) + " ");
  EXPECT_EQ(shown.text(8, 1, 26), " " + cp("Etsitään TARENK1.LST...."_cp) + " ");
  EXPECT_EQ(shown.text(11, 1, 10), std::string(10, ' '));
  EXPECT_EQ(shown.text(12, 1, 71), "Tarkistetaan lista [" + std::string(50, '.') + "]");
  EXPECT_EQ(shown.foreground(1, 1), 15);
}

TEST_F(FlowTest, FirstStartCreatesBothFilesEmpty) {
  const auto result = run("");
  EXPECT_EQ(result.exitCode, 0);
  ASSERT_TRUE(std::filesystem::exists("rek.lst"));
  ASSERT_TRUE(std::filesystem::exists("tarenk1.lst"));
  EXPECT_EQ(std::filesystem::file_size("rek.lst"), 0u);
  EXPECT_EQ(std::filesystem::file_size("tarenk1.lst"), 0u);
  const Shown& shown = result;
  EXPECT_EQ(shown.text(11, 34, 14), "ALKURAHAT  50 ");
  EXPECT_EQ(shown.foreground(11, 34), 14);
  EXPECT_EQ(shown.text(13, 20, 11), "Versio 1.25");
  EXPECT_EQ(shown.text(22, 24, 38), "Rahoja saat muuteltua ◄ ► näppäimistä."_cp);
  EXPECT_EQ(shown.text(23, 24, 38), "Jos haluat nähdä ohjeet niin paina [o]"_cp);
  EXPECT_EQ(shown.text(10, 31, 21), "╔═══════════════════╗"_cp);
}

TEST_F(FlowTest, StartMoneyIsClampedAndKeptForTheNextGame) {
  const auto result =
      run(R"("4444444444" text low.txt "66666666666666666666666666666666666666666666666" )"
          R"(text high.txt Enter "matti" Enter "q" "k")");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Shown(readBytes("low.txt")).text(11, 34, 14), "ALKURAHAT  5  ");
  EXPECT_EQ(Shown(readBytes("high.txt")).text(11, 34, 15), "ALKURAHAT  200 ");
  // The end screen shows the start money; the new game's title keeps it.
  EXPECT_EQ(result.text(11, 34, 15), "ALKURAHAT  200 ");
}

TEST_F(FlowTest, WholeGameToFarewellWritesListAndLog) {
  // The game goes on over midnight: 65 seconds from the title screen.
  const auto result = run(
      R"(Enter "matti" Enter wait 65 "q" text end.txt colors end.col )" + std::string(kFarewell),
      "2026-12-31 23:59:30");
  EXPECT_EQ(result.exitCode, 0);
  const Shown end(readBytes("end.txt"), readBytes("end.col"));
  EXPECT_EQ(end.text(2, 25, 27), cp("Teille jäi rahaa yht"_cp) + "   " + " 50 ");
  EXPECT_EQ(end.text(3, 25, 27), cp("Te aloititte") + std::string(11, ' ') + " 50 ");
  EXPECT_EQ(end.text(6, 25, 26), cp("Viimeinen voitto") + std::string(7, ' ') + " 0 ");
  EXPECT_EQ(end.text(5, 25, 26), cp("Ja Teidän saldonne"_cp) + std::string(5, ' ') + " 0 ");
  EXPECT_EQ(end.text(8, 25, 24), cp("Aloita äkkiä uusi peli !"_cp));
  EXPECT_EQ(end.foreground(5, 25), 12);  // a result of 0 is red here ...
  EXPECT_EQ(end.text(18, 23, 10), cp("SINÄ:MATTI"_cp));
  EXPECT_EQ(end.text(18, 52, 3), " 0 ");
  EXPECT_EQ(end.foreground(18, 53), 10);  // ... and green on the line of the player
  EXPECT_EQ(end.text(20, 23, 34), "Haluatko [l] Vilasta Tarnon listaa");

  const auto list = listLines();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list[0], "MATTI@ 0");
  for (std::size_t i = 1; i < 50; ++i) EXPECT_EQ(list[i], "Varkonus Softus@-1000") << i;
  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0],
            logRecord({"MATTI", " 1", " 5", "00:00:35", "01.01.2027", " 0", " 20", "TAR1"}));
  // The farewell sweep, 40 to 298 Hz in steps of 3, then the farewell tune
  // with its two F notes of octave 1 (1193182 Hz / 6779).
  const auto sweep = support::findSweep(result.sounds, 40, 300, 3);
  ASSERT_TRUE(sweep.has_value());
  EXPECT_EQ(support::countTone(std::span(result.sounds).subspan(*sweep), 176.0), 2);
  // The news screen was the last one shown.
  const Shown& news = result;
  EXPECT_EQ(news.text(1, 28, 24), "UUTUUKSIA ja KORJAUKSIA:");
  EXPECT_EQ(news.text(1, 8, 8), "░░▓▓▒▒░░"_cp);
}

TEST_F(FlowTest, CheatedGameIsLoggedButNotListed) {
  // Key 245 and "b-q" "qaf": 100 marks more, and the cheat flag.
  const auto result =
      run(R"(Enter "pekka" Enter Alt+245 "b-qqaf" "q" text end.txt colors end.col )" +
          std::string(kFarewell));
  EXPECT_EQ(result.exitCode, 0);
  const Shown end(readBytes("end.txt"), readBytes("end.col"));
  EXPECT_EQ(end.text(5, 48, 5), " 100 ");
  EXPECT_EQ(end.foreground(5, 49), 10);
  const auto list = listLines();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list[0], "Varkonus Softus@-1000");
  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].starts_with("PEKKA\x10")) << log[0];
  EXPECT_TRUE(log[0].ends_with("\x10 100\x10 21\x10TAR1")) << log[0];
}

TEST_F(FlowTest, ListViewScrollsWithTwoEightAndH) {
  std::vector<shell::RecordEntry> entries;
  for (int i = 1; i <= 10; ++i) entries.push_back({"P" + std::to_string(i), 1000 - i});
  writeList(entries);
  run(std::string(kToEndScreen) +
      R"( "l" text l0.txt colors l0.col "2" text l1.txt "8" "8" text l2.txt "h" text l3.txt colors l3.col)");
  const Shown l0(readBytes("l0.txt"), readBytes("l0.col"));
  EXPECT_EQ(l0.text(2, 25, 33), "TARNON LISTA 50 KÄRKI ja TILASTOT"_cp);
  EXPECT_EQ(l0.text(3, 20, 1), "┌"_cp);
  EXPECT_EQ(l0.text(4, 20, 1), cp("│"_cp));
  EXPECT_EQ(l0.text(4, 60, 1), cp("│"_cp));
  EXPECT_EQ(l0.text(4, 22, 36), " 1  P1" + std::string(25, ' ') + " 999 ");
  EXPECT_EQ(l0.text(11, 22, 37), cp("Jos  haluat  että  kone hakee  nimesi"_cp));
  EXPECT_EQ(l0.text(8, 22, 3), " 5 ");
  EXPECT_EQ(l0.foreground(4, 23), 9);
  EXPECT_EQ(l0.foreground(4, 26), 11);
  EXPECT_EQ(Shown(readBytes("l1.txt")).text(4, 22, 7), " 2  P2 ");
  EXPECT_EQ(Shown(readBytes("l1.txt")).text(8, 22, 7), " 6  P6 ");
  EXPECT_EQ(Shown(readBytes("l2.txt")).text(4, 22, 7), " 1  P1 ");
  // "h": the player's own place (11) at the top, in yellow.
  const Shown l3(readBytes("l3.txt"), readBytes("l3.col"));
  EXPECT_EQ(l3.text(4, 22, 34), " 11 MATTI" + std::string(22, ' ') + " 0 ");
  EXPECT_EQ(l3.foreground(4, 26), 14);
  EXPECT_EQ(l3.text(5, 22, 4), " 12 ");
  EXPECT_EQ(l3.text(5, 26, 15), "Varkonus Softus");
  EXPECT_EQ(l3.foreground(5, 26), 11);
}

TEST_F(FlowTest, StatisticsScreenShowsTheRun) {
  const auto result = run(R"(Enter "matti" Enter wait 125 "q" "t")");
  const Shown& shown = result;
  EXPECT_EQ(shown.text(2, 22, 38), cp("Tarnopelin tilastot koko päivän ajalta"_cp));
  struct Row {
    int row, labelCol;
    std::string label, value, unit;
  } rows[] = {
      {3, 5, "Tuplauksia yht.", " 0 ", "kpl"},
      {4, 2, "A) Tuplauksia oikein", " 0 ", "kpl"},
      {5, 2, cp("B) Tuplauksia väärin"_cp), " 0 ", "kpl"},
      {6, 2, cp("E) Voittoja yhteensä"_cp), " 0 ", "mk"},
      {7, 2, cp("F) Tappiot yhteensä"_cp), " 0 ", "mk"},
      {8, 5, cp("Heittoja yhteensä"_cp), " 0 ", "kpl"},
      {9, 2, "C) Voittaneet heitot", " 0 ", "kpl"},
      {10, 5, cp("Pelien lukumäärä"_cp), " 1 ", "kpl"},
      {11, 2, "D) Peliaikasi", " 2 min 5 sek", ""},
      {12, 5, cp("Peliajat yhteensä"_cp), " 2 min 5 sek", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(shown.text(r.row, r.labelCol, r.label.size()), r.label);
    EXPECT_EQ(shown.foreground(r.row, r.labelCol + 1), 9);
    EXPECT_EQ(shown.text(r.row, 26, r.value.size()), r.value) << r.label;
    if (!r.unit.empty()) {
      EXPECT_EQ(shown.text(r.row, 35, r.unit.size()), r.unit);
    }
  }
  EXPECT_EQ(shown.text(4, 78, 1), "%");
  EXPECT_EQ(shown.text(17, 5, 33), "Voittojen keskiarvo heittoa kohti");
  EXPECT_EQ(shown.text(17, 39, 3), "   ");  // no throws: no average per throw
  EXPECT_EQ(shown.text(18, 39, 3), " 0 ");
  EXPECT_EQ(shown.text(17, 72, 3), " 0 ");
  EXPECT_EQ(shown.text(15, 47, 1), "A");
  // The menu box is drawn over the statistics.
  EXPECT_EQ(shown.text(21, 32, 22), "[t] Katsella tilastoja");
}

TEST_F(FlowTest, ClosingTheWindowDuringAGameSavesTheList) {
  // The first game ends with 0; the window is closed during the second.
  const auto result = run(std::string(kToEndScreen) + R"( "k" Enter "kalle" Enter quit)");
  EXPECT_EQ(result.exitCode, 0);
  const auto list = listLines();
  ASSERT_EQ(list.size(), 50u);
  EXPECT_EQ(list[0], "MATTI@ 0");
  EXPECT_EQ(list[1], "Varkonus Softus@-1000");
}

TEST_F(FlowTest, TitleKeysOpenInstructionsAndSettingsAndPlayTheTitleTune) {
  const auto result = run(R"("O" text instr.txt Space text title.txt "a" text settings.txt Enter)");
  EXPECT_EQ(result.exitCode, 0);
  const Shown instructions(readBytes("instr.txt"));
  EXPECT_EQ(instructions.text(2, 35, 14), "TARNO 1 OHJEET");
  EXPECT_EQ(instructions.text(4, 8, 13), cp("Heitä noppia."_cp));
  EXPECT_EQ(instructions.text(22, 36, 12), "PAINA JOTAIN");
  EXPECT_EQ(Shown(readBytes("title.txt")).text(11, 34, 14), "ALKURAHAT  50 ");
  EXPECT_EQ(Shown(readBytes("settings.txt")).text(9, 30, 16), "TARNON ASETUKSET");
  // The title tune has two F notes of octave 0 (1193182 Hz / 13559) and is
  // played for each title screen built: at the start and after the instructions.
  EXPECT_EQ(support::countTone(result.sounds, 88.0), 2 * 2);
}

TEST_F(FlowTest, PlusAtTheIdleWaitGoesBackToTheTitleRecordingNothing) {
  const auto result = run(std::string(R"(Enter "matti" Enter "+")"));
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.text(11, 34, 14), "ALKURAHAT  50 ");
  EXPECT_EQ(std::filesystem::file_size("rek.lst"), 0u);
  EXPECT_EQ(std::filesystem::file_size("tarenk1.lst"), 0u);
}

// The real program in a window of SDL's dummy video driver: a quit signal
// during the title screen saves the loaded list before the program ends.
TEST_F(FlowTest, QuitSignalToTheRealProgramSavesTheList) {
  const std::string binary = support::programPath("tarno1").string();
  ASSERT_TRUE(std::filesystem::exists(binary)) << binary;
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    std::filesystem::remove("rek.lst");
    writeList({{"A", 5}});
    // A list file of one line: the save makes it 50.
    const std::string oneLine = readBytes("tarenk1.lst").substr(0, 6);
    std::ofstream("tarenk1.lst", std::ios::binary | std::ios::trunc) << oneLine;
    const int child = support::startProgram(binary, {}, std::filesystem::current_path());
    ASSERT_GT(child, 0);
    // The log file is created by the start-up check, just before the list is
    // loaded and the title screen is shown.
    for (int i = 0; i < 200 && !std::filesystem::exists("rek.lst"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::kill(child, signal);
    EXPECT_EQ(support::waitProgram(child), 0);
    const auto list = listLines();
    ASSERT_EQ(list.size(), 50u);
    EXPECT_EQ(list[0], "A@ 5");
    EXPECT_EQ(list[1], "Varkonus Softus@-1000");
  }
}

// Files that cannot be read or written are skipped and the game goes on.
TEST_F(FlowTest, UnwritableListAndLogAreSkippedSilently) {
  std::filesystem::create_directory("tarenk1.lst");
  std::filesystem::create_directory("rek.lst");
  const auto result = run(std::string(kToEndScreen) + R"( text end.txt )" + kFarewell);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Shown(readBytes("end.txt")).text(18, 23, 10), cp("SINÄ:MATTI"_cp));
  EXPECT_EQ(result.text(1, 28, 24), "UUTUUKSIA ja KORJAUKSIA:");
  EXPECT_TRUE(std::filesystem::is_directory("tarenk1.lst"));
}

// The real program killed at random moments of a whole game and its
// farewell: the list file is always the whole old or the whole new list.
TEST_F(FlowTest, ProgramKilledAnywhereLeavesAWholeList) {
  const std::string binary = support::programPath("tarno1").string();
  ASSERT_TRUE(std::filesystem::exists(binary)) << binary;
  std::ofstream("game.txt") << kToEndScreen << " " << kFarewell << "\n";
  auto start = [&] {
    return support::startProgram(binary, {"--replay", "game.txt"}, std::filesystem::current_path());
  };
  std::vector<shell::RecordEntry> entries;
  for (int i = 0; i < 50; ++i) entries.push_back({"VANHA " + std::to_string(i), -100 - i});
  writeList(entries);
  const std::string oldBytes = readBytes("tarenk1.lst");
  const auto whole =
      support::replayProgram(binary, {.scriptFile = "game.txt"}, std::filesystem::current_path());
  ASSERT_EQ(whole.exitCode, 0) << whole.error;
  const std::string newBytes = readBytes("tarenk1.lst");
  ASSERT_NE(newBytes, oldBytes);

  std::mt19937 random(7);
  int killedBeforeTheEnd = 0;
  for (int round = 0; round < 40; ++round) {
    writeList(entries);
    const int child = start();
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 35000));
    ::kill(child, SIGKILL);
    if (support::waitProgram(child) == 128 + SIGKILL) ++killedBeforeTheEnd;
    const std::string bytes = readBytes("tarenk1.lst");
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes)
        << "round " << round << ": " << bytes.size();
  }
  EXPECT_GT(killedBeforeTheEnd, 0);
}

// "+" at the NoWin wait: name entry at once for a new game, no title screen.
TEST_F(FlowTest, PlusAfterATurnWithoutWinAsksTheNameAgain) {
  // A seed whose first throw wins nothing.
  std::uint64_t seed = 1;
  for (;; ++seed) {
    platform::Random random(seed);
    int dice[3];
    for (int& d : dice) d = 1 + static_cast<int>(6 * random.next());
    if (shell::findDicePattern(dice[0], dice[1], dice[2]) == shell::DicePattern::None) break;
  }
  const auto result =
      replay({.script = R"(Enter "matti" Enter Enter "+" text name.txt "kalle" Enter "q" "t")",
              .seed = seed});
  EXPECT_EQ(result.exitCode, 0);
  const Shown name(readBytes("name.txt"));
  EXPECT_EQ(name.text(22, 24, 37), cp("Annapa tähän alle  ihan ikioma nimesi"_cp));
  EXPECT_EQ(name.text(2, 5, 5), "PELIT");  // over the game screen, not the title
  const Shown& stats = result;
  EXPECT_EQ(stats.text(10, 26, 3), " 2 ");  // two games started
  EXPECT_EQ(stats.text(8, 26, 3), " 1 ");   // one throw
  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u);  // only the second game ended
  EXPECT_TRUE(log[0].starts_with("KALLE\x10")) << log[0];
}

// The farewell screen and its flag; its sweep obeys the sounds setting, the
// farewell tune the music setting (both switched on the end screen).
TEST_F(FlowTest, FarewellFlagSweepObeysSoundsAndTuneObeysMusic) {
  struct Case {
    const char* settingsKeys;  // in the overlay opened with "a" on the end screen
    bool sweep;
    int tuneFNotes;  // the farewell tune's two F notes of octave 1, 176 Hz
  } cases[] = {
      {R"("2" "4" Enter)", false, 2},     // sounds off
      {R"("2" "2" "4" Enter)", true, 0},  // music off
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.settingsKeys);
    const auto result = run(std::string(kToEndScreen) + R"( "a" )" + c.settingsKeys +
                            R"( "q" text fw.txt colors fw.col Space Space)");
    EXPECT_EQ(result.exitCode, 0);
    const Shown farewell(readBytes("fw.txt"), readBytes("fw.col"));
    EXPECT_EQ(farewell.text(3, 20, 32), cp("Tämä on suomalainen laatutuote !"_cp));
    EXPECT_EQ(farewell.foreground(3, 20), 15);
    for (int row : {7, 12}) {
      EXPECT_EQ(farewell.text(row, 25, 25), "* * * * * * * * * * * * *");
      EXPECT_EQ(farewell.foreground(row, 25), 1);
    }
    // The flag: white, with a blue band across and one down.
    EXPECT_EQ(farewell.text(16, 28, 1), cp("█"_cp));
    EXPECT_EQ(farewell.foreground(16, 28), 15);
    EXPECT_EQ(farewell.foreground(16, 34), 1);
    EXPECT_EQ(farewell.foreground(18, 28), 1);
    EXPECT_EQ(farewell.foreground(21, 45), 15);
    EXPECT_EQ(farewell.text(16, 52, 1), " ");  // right of the flag

    EXPECT_EQ(support::findSweep(result.sounds, 40, 300, 3).has_value(), c.sweep);
    EXPECT_EQ(support::countTone(result.sounds, 176.0), c.tuneFNotes);
    EXPECT_EQ(result.text(1, 28, 24), "UUTUUKSIA ja KORJAUKSIA:");
  }
}

// The list view lights only the entry whose name and score are both the
// player's and the game's.
TEST_F(FlowTest, ListViewLightsOnlyThePlayersOwnEntry) {
  writeList({{"MATTI", 5}, {"PEKKA", 0}});
  run(std::string(kToEndScreen) + R"( "l" text l.txt colors l.col)");
  const Shown list(readBytes("l.txt"), readBytes("l.col"));
  struct Row {
    int row;
    std::string shown;
    int colour;
  } rows[] = {
      {4, " 1  MATTI" + std::string(22, ' ') + " 5 ", 11},  // the name only
      {5, " 2  PEKKA" + std::string(22, ' ') + " 0 ", 11},  // the score only
      {6, " 3  MATTI" + std::string(22, ' ') + " 0 ", 14},  // this game: below the equal score
      {7, " 4  Varkonus Softus" + std::string(12, ' ') + "-1000 ", 11},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(list.text(r.row, 22, r.shown.size()), r.shown) << r.row;
    EXPECT_EQ(list.foreground(r.row, 26), r.colour) << r.row;
    EXPECT_EQ(list.foreground(r.row, 54), r.colour) << r.row;
    EXPECT_EQ(list.foreground(r.row, 23), 9) << r.row;
  }
}

// 2000 random keys from the start-up check on, with broken list and log files:
// the program always ends or waits for more keys, never hangs or fails.
TEST_F(FlowTest, RandomKeysFromStartToFarewellNeverHang) {
  const char* const named[] = {"Enter", "Esc",  "Space", "Backspace", "Tab", "Up",     "Down",
                               "Right", "Home", "End",   "PgUp",      "Ins", "Del",    "F1",
                               "KP8",   "KP2",  "KP4",   "KP6",       "F12", "Alt+245"};
  const std::string typed = "+aAhHpPtTvVoOlL2468 ekmx1";
  int farewells = 0;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::ofstream("tarenk1.lst", std::ios::binary | std::ios::trunc)
        << std::string(5000, '\x39') << "\r\n\xff\x00@@";
    std::ofstream("rek.lst", std::ios::binary | std::ios::trunc) << std::string(3000, '\xfe');
    std::string script;
    for (int i = 0; i < 2000; ++i) {
      const unsigned pick = random() % 100;
      if (pick < 40)
        script += named[random() % std::size(named)];
      else if (pick < 50)
        script += "Enter";
      else if (pick < 51)
        script += R"("q")";  // now and then the game or the end screen ends
      else
        script += "\"" + std::string(1, typed[random() % typed.size()]) + "\"";
      script += random() % 50 == 0 ? " wait 2\n" : "\n";
    }
    const auto result = replay({.script = script, .seed = seed});
    EXPECT_TRUE(result.exitCode == 0 || result.exitCode == 3) << result.exitCode << result.error;
    // Ended at the farewell: the broken list was replaced by a whole one.
    if (result.text(1, 28, 24) == "UUTUUKSIA ja KORJAUKSIA:") {
      ++farewells;
      EXPECT_EQ(listLines().size(), 50u);
    }
  }
  EXPECT_GT(farewells, 0);
}

// The screens of one whole run against golden screens kept as text: 25 rows
// of characters, then 25 rows of cell colours. A clean game of start money
// 55 (a win of 3 on the first throw, collected, then a turn of three throws),
// its end screen, the list at the player's place, the statistics, the
// farewell and the news screen (see support::expectGolden for rewriting them).
TEST_F(FlowTest, ScreensOfAWholeRunMatchTheGoldenOnes) {
  const char* const screens[] = {"title", "name", "end", "list", "stats", "farewell", "news"};
  const auto result = run(R"(
    "6" wait 1 text title.txt colors title.col
    Enter "matti" text name.txt colors name.col
    Enter Enter wait 3 "v" wait 10 "h" "h" Enter wait 10 "q" text end.txt colors end.col
    "l" "h" text list.txt colors list.col
    "t" text stats.txt colors stats.col
    "q" text farewell.txt colors farewell.col
    Space text news.txt colors news.col
  )");
  ASSERT_EQ(result.exitCode, 0) << result.error;
  for (const std::string screen : screens) {
    SCOPED_TRACE(screen);
    support::expectGolden(Shown(readBytes(screen + ".txt"), readBytes(screen + ".col")),
                          support::fixture("tarno1") / ("flow-seed1-" + screen));
  }
}

// The title screen lower-cases its keys; Esc ends it like Enter.
TEST_F(FlowTest, TitleKeysAreLowerCasedAndEscGoesToTheNameEntry) {
  const auto result = run(R"("A" text settings.txt Enter "4" Esc text name.txt)");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Shown(readBytes("settings.txt")).text(9, 30, 16), "TARNON ASETUKSET");
  const Shown name(readBytes("name.txt"));
  EXPECT_EQ(name.text(22, 24, 37), cp("Annapa tähän alle  ihan ikioma nimesi"_cp));
  EXPECT_EQ(name.text(11, 34, 14), "ALKURAHAT  45 ");
}

// The title tune obeys the music setting: switched off on the title screen,
// the title built again after the instructions plays no tune.
TEST_F(FlowTest, TitleTuneObeysMusic) {
  const auto result = run(R"("a" "2" "2" "4" Enter "o" Space text title.txt)");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(Shown(readBytes("title.txt")).text(11, 34, 14), "ALKURAHAT  50 ");
  EXPECT_EQ(support::countTone(result.sounds, 88.0), 2);  // the first title screen's only
}
