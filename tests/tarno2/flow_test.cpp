// tarno2 from start-up to the farewell: the start-up check, the title and its
// instructions, the settings box, the name entry, the ten-best list and its
// file, the log record and the farewell.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "games/tarno2/start.h"
#include "scenario.h"

namespace tarno2::scenario {
namespace {

using namespace platform::literals;

// A named key (Backspace) typed `count` times.
std::string pressed(const std::string& name, int count) {
  // Each name is followed by a space, the last one too, so the result can be put straight in front
  // of the next key of a script: two Backspaces give "Backspace Backspace ".
  std::string keys;
  for (int i = 0; i < count; ++i) keys += name + " ";
  return keys;
}

// From the title to the end menu: a game left at once (result 0), a name.
std::string quitAndName(const std::string& name) {
  // The first Enter leaves the title, "q" leaves the game, the next Enter closes the result and
  // the last one accepts the name. The trailing space lets a caller append further keys for the
  // end menu.
  return R"(Enter "q" Enter ")" + name + "\" Enter ";
}

// An empty place, in the layout of entry(): the name padded to 14 columns, then the result. At
// -1000 it ranks below the 0 of a game left at once and below the -999 used in a later test.
const std::string kDefaultLine = "Varkon Soft   -1000 \r\n";

// The last line gets its CR LF as well, so defaults() can be appended directly to form the whole
// expected file.
std::string lines(const std::vector<std::string>& each) {
  std::string bytes;
  for (const std::string& line : each) bytes += line + "\r\n";
  return bytes;
}

// A list line as the game writes it: the name up to column 14, the result.
std::string entry(const std::string& name, long result) {
  // resize pads a short name and would cut a long one at 14 bytes. It counts bytes, so a name with
  // Ö has to be passed as a _cp string, one byte per character, or the result would start in the
  // wrong column.
  std::string line = name;
  line.resize(14, ' ');
  return line + num(result);
}

// Fills up the expected list: the entries passed to lines() and this count have to add up to ten,
// as in one player and defaults(9).
std::string defaults(int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes += kDefaultLine;
  return bytes;
}

TEST(Tarno2Start, LoadingLineAndTheInstructionsFound) {
  const support::Scratch dir("tarno2_start_");
  dir.put("OHJEET.TXT", "TARNO2\r\nLOPPU\r\n");
  const Played check = support::replay(
      [](platform::Machine& m) {
        m.randomize();
        // The key wait keeps the finished check on screen for the comparisons below. It is reached
        // only when the check succeeds; the empty script has no key to answer it.
        if (runStartupCheck(m)) m.waitKey();
      },
      {.script = "", .seed = 1}, dir.path());
  EXPECT_EQ(check.text(1, 1, 30), "Ladataan Varkon Softin Tarno 2");
  EXPECT_EQ(check.text(3, 2, 40), "Etsitään OHJEET.TXT..........löydetty..."_cp);
  EXPECT_FALSE(dir.has("tarenk2.lst"));
  EXPECT_FALSE(dir.has("rek.lst"));
}

// Nothing is put into the directory, so the check does not find OHJEET.TXT. The program still ends
// with exit code 0, and before a list file is written.
TEST(Tarno2Start, MissingInstructionsEndTheProgramWithATone) {
  const support::Scratch dir("tarno2_start_");
  const Played run = support::replay(tarno2::run, {.script = "", .seed = 1}, dir.path());
  EXPECT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(3, 2, 23), "Etsitään OHJEET.TXT...."_cp);
  EXPECT_EQ(run.text(5, 2, 41), "Valitettavasti OHJEET.TXT ei nyt löytynyt"_cp);
  EXPECT_EQ(run.colour(5, 2), "0F");
  // 3 / 18.2 is three ticks of the PC timer, about 0.165 seconds.
  EXPECT_EQ(support::countTone(run.sounds, 80, 3 / 18.2), 1);
  EXPECT_FALSE(dir.has("tarenk2.lst"));
}

TEST(Tarno2Title, TextsColoursAndTheStartMoney) {
  const support::Scratch dir("tarno2_title_");
  // The money starts at 50 and moves by 5, so forty "6" keys would reach 250 without the limit of
  // 200; two "4" keys then give 190.
  const Played run = runIn(dir, times("6", 40) + times("4", 2), 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(11, 35, 12), "RAHAT   190 ");  // 200 at most, then 2 x 5 less
  EXPECT_EQ(run.foreground(11, 35), 14);
  EXPECT_EQ(run.text(13, 20, 11), "Versio 1.11");
  EXPECT_EQ(run.foreground(13, 20), 3);
  EXPECT_EQ(run.foreground(22, 24), 15);
  EXPECT_EQ(run.foreground(23, 24), 7);
  EXPECT_TRUE(run.sounds.empty());  // no title tune
  // Nine "4" keys bring 50 down to 5 and the other three change nothing: the money stops at its
  // limits, where the values in the settings box wrap round.
  const Played low = runIn(dir, times("4", 12), 1);
  EXPECT_EQ(low.text(11, 35, 10), "RAHAT   5 ");
}

TEST(Tarno2Title, InstructionsShowTheSectionWithinRowsFourToTwentyOne) {
  const support::Scratch dir("tarno2_title_");
  const Played run = runIn(dir, R"("o")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(2, 35, 14), "TARNO 2 OHJEET");
  EXPECT_EQ(run.foreground(2, 35), 12);
  EXPECT_EQ(run.text(4, 4, 10), "Tarno 2:ss"_cp);
  EXPECT_EQ(run.foreground(4, 4), 11);
  EXPECT_EQ(run.foreground(5, 4), 3);
  EXPECT_EQ(run.text(20, 4, 10), "Kymmenen p");  // the section's last line
  EXPECT_EQ(run.text(21, 4, 10), std::string(10, ' '));
  EXPECT_EQ(run.text(23, 36, 12), "PAINA JOTAIN");
  // A key closes it and the title is built again.
  const Played back = runIn(dir, R"("o" "x")", 1);
  EXPECT_EQ(back.text(11, 35, 10), "RAHAT   50");
}

// "2" and "8" move between the rows and "4" and "6" change the value. "8" from the first row wraps
// to the last, the pause. The closing "x" shows that another key leaves the box open. Blanks after
// a value, as in " 0.0   ", check that a longer old value is wiped. Six "4" keys take the pause
// from 1.0 through 0.8, 0.6, 0.4, 0.2 and 0.0 to 5.0.
TEST(Tarno2Settings, ValuesWrapAndOnlyEnterCloses) {
  const ShownAfter cases[] = {
      {R"("4" "4" "4" "x")", 11, 35, "5.00"},  // 3, 2, 1, 0: wrapped to 5
      {R"("6" "6" "6" "x")", 11, 35, "1.00"},  // 6 wraps to 1
      {R"("2" "2" "2" "4" "x")", 14, 34, " 60 "},
      {R"("2" "2" "2" "4" "6" "x")", 14, 34, " 0 "},
      // The pause from 1.0 in steps of 0.2: 5.0 after 20, wrapped to 0.0 after 21.
      {R"("8" )" + times("6", 20) + R"("x")", 15, 34, " 5.0"},
      {R"("8" )" + times("6", 21) + R"("x")", 15, 34, " 0.0   "},
      {R"("8" )" + times("4", 6) + R"("x")", 15, 34, " 5.0   "},
      {R"("2" "4" "x")", 12, 35, "POIS  "},
      {R"("2" "2" "4" "x")", 13, 35, "POIS  "},
      {R"(Esc "x")", 9, 30, "TARNON ASETUKSET"},
      {R"(Enter)", 9, 30, "                "},
  };
  // The common start of the scripts: "a" opens the box at the title before the keys of a case are
  // typed.
  expectShownAfter(cases, R"("a" )");
}

TEST(Tarno2Settings, TheBoxItsLabelsAndOnlyTheCursorKeysClick) {
  const Played run = runGame(R"("a" "2" "8" "8" "x" Enter "4")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // The three clicks belong to "2", "8" and "8". Opening the box, the "x", Enter and the "4" typed
  // after closing must not add one. A click lasts 0.04 of a timer tick, about 2.2 ms.
  EXPECT_EQ(support::countTone(run.sounds, 40, 0.04 / 18.2), 3);
  const Played open = runGame(R"("a")", 1);
  EXPECT_EQ(open.text(9, 30, 16), "TARNON ASETUKSET");
  EXPECT_EQ(open.text(11, 22, 10), "ÄÄNET :   "_cp);
  EXPECT_EQ(open.text(12, 22, 10), "ÄÄNET :   "_cp);
  EXPECT_EQ(open.text(13, 22, 10), "MUSIIKIT :");
  EXPECT_EQ(open.text(15, 22, 10), "NOPEUS :  ");
  EXPECT_EQ(open.foreground(11, 22), 2);
  EXPECT_EQ(open.text(11, 35, 4), "3.00");  // the count speed starts at 3
  EXPECT_EQ(open.text(11, 50, 3), "\x11\x11\x11");
}

// Five picks give four texts, because the second and third tips of the second group read the same.
TEST(Tarno2Settings, EachOfTheFourTips) {
  struct Case {
    bool firstGroup;
    int pick;  // 1-based within the group
    int col;
    std::string text;
  };
  const Case cases[] = {
      {true, 1, 26, "Viimeinen voittosi  0 "},
      {true, 2, 26, "Olet triplannut  0 kertaa."},
      {false, 1, 21, std::string("Kokeile huijauksia ⌡ + 3 kirjainta"_cp)},
      {false, 2, 23, "Pelaa TARNO1:ta ja TARNO3:ta"},
      {false, 3, 23, "Pelaa TARNO1:ta ja TARNO3:ta"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Repeats the draws of the tip in the game's order, so the seed found leads to the wanted tip.
    // The first draw chooses the group: 0.65 gives n = 7 and the first group, 0.72 gives n = 8 and
    // the second. The next draw picks among the 2 or 3 tips of that group. A seed of 0 means that
    // none was found.
    const std::uint64_t seed = findSeed([&](Draws& d) {
      const int n = 1 + static_cast<int>(10 * d.next());
      if ((n <= 7) != c.firstGroup) return false;
      return 1 + static_cast<int>((c.firstGroup ? 2 : 3) * d.next()) == c.pick;
    });
    ASSERT_NE(seed, 0u);
    const support::Scratch dir("tarno2_tips_");
    const Played run = runIn(dir, R"("a")", seed);  // opened at the title
    ASSERT_EQ(run.exitCode, 0) << run.error;
    EXPECT_EQ(run.text(17, c.col, c.text.size()), c.text);
    EXPECT_EQ(run.foreground(17, c.col), 3);
  }
}

TEST(Tarno2Settings, TipsShowTheLastWinAndTheTripleCount) {
  // Two triple-ups (the first lost, the second won) and a last win of 10.
  const std::uint64_t seed = findSeed([](Draws& d) {
    // A forced throw still uses up the draws of the cup and its three dice, so they are skipped to
    // reach the sum that decides the triple-up. The same skip follows for the second throw.
    d.skip(kCupDraws + 3);
    // The remarks here name the case that is kept, not the one returned as false: "s" bets on 11
    // or more, so a sum of 3 to 10 is kept as the loss.
    if (d.sumOfThree() >= 11) return false;  // "s" loses
    d.skip(kCupDraws + 3);
    if (d.sumOfThree() < 11) return false;  // "s" wins
    const int n = 1 + static_cast<int>(10 * d.next());
    return n <= 7 && 1 + static_cast<int>(2 * d.next()) == 2;
  });
  ASSERT_NE(seed, 0u);
  const Played run = runGame(R"(Enter ahead "1" "t" "s" Enter ahead "1" "t" "s" "a")", seed);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(17, 26, 26), "Olet triplannut  2 kertaa.");
}

TEST(Tarno2Settings, TheLastWinTipIsZeroAgainAfterTheTitle) {
  // After the cup, the forced throw and the collect's remark the tip draws
  // its first group and in it the last win.
  const std::uint64_t seed = findSeed([](Draws& d) {
    d.skip(kCupDraws + 3 + 1);
    const int n = 1 + static_cast<int>(10 * d.next());
    return n <= 7 && 1 + static_cast<int>(2 * d.next()) == 1;
  });
  ASSERT_NE(seed, 0u);
  // The same seed serves both runs, so the second one expects the same tip after "+" has led back
  // to the title, with 0 in place of 10.
  const Played won = runGame(R"(Enter ahead "1" "v" "a")", seed);  // 6-6-6 pays 10
  ASSERT_EQ(won.exitCode, 0) << won.error;
  EXPECT_EQ(won.text(17, 26, 23), "Viimeinen voittosi  10 ");
  const Played title = runGame(R"(Enter ahead "1" "v" "+" "a")", seed);
  ASSERT_EQ(title.exitCode, 0) << title.error;
  EXPECT_EQ(title.text(23, 24, 10), "Jos haluat");  // the title
  EXPECT_EQ(title.text(17, 26, 23), "Viimeinen voittosi  0  ");
}

TEST(Tarno2Name, EleventhCharacterTonesControlCharactersRefused) {
  // The name is full at ten characters, so "k" sounds the one tone. Both Alt codes arrive while it
  // is full and add no tone, so control characters are refused silently. Backspace removes the "j"
  // and makes room for "ö".
  const Played run = runGame(R"("q" Enter "abcdefghij" "k" Alt+1 Backspace "ö" Alt+7)", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(support::countTone(run.sounds, 50, 1 / 18.2), 1);
  EXPECT_EQ(run.text(12, 21, 15), "Anna nimesi ►► "_cp);
  EXPECT_EQ(run.text(12, 36, 11), "abcdefghiö▄"_cp);
  EXPECT_EQ(run.foreground(12, 36), 12);
  EXPECT_EQ(run.foreground(12, 46), 14);
}

TEST(Tarno2Name, ShortNamesAreNamelessAndTheEighthIsPreset) {
  // Seven games end with a one-letter name, which is too short. Ten Backspaces clear even a full
  // field, and "k" goes on to the next game. The eighth entry is left untouched so that the preset
  // can be read.
  std::string script;
  // The kept name is offered again: it is rubbed out before each "a".
  for (int i = 0; i < 7; ++i)
    script += R"(Enter "q" Enter )" + pressed("Backspace", 10) + R"("a" Enter "k" )";
  const support::Scratch dir("tarno2_name_");
  const Played run = runIn(dir, script + R"(Enter "q" Enter)", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(12, 36, 11), "VSoft=Hyvä▄"_cp);
  // A new run in the same directory does not begin with the preset: there the typed "a" would not
  // fit, and the name shown would not be the nameless one.
  const Played done = runIn(dir, R"(Enter "q" Enter "a" Enter)", 1);
  EXPECT_EQ(done.text(12, 36, 14), "**NIMETÖN     "_cp);
  EXPECT_EQ(done.foreground(12, 37), 14);
}

TEST(Tarno2List, FileAfterTwoGamesOfOneRunTheSecondBelowTheEqualFirst) {
  const support::Scratch dir("tarno2_list_");
  // The second game accepts the offered name with Enter alone. The list keeps a place per game
  // rather than per name, so MATTI stands there twice.
  const Played run = runIn(dir, quitAndName("matti") + R"("k" )" + R"(Enter "q" Enter Enter)", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(dir.read("tarenk2.lst"), lines({entry("MATTI", 0), entry("MATTI", 0)}) + defaults(8));
  EXPECT_EQ(run.text(17, 21, 16), "PARAS TULOS ON: ");
  EXPECT_EQ(run.text(17, 38, 10), "MATTI     ");
  EXPECT_EQ(run.text(17, 50, 3), " 0 ");
}

TEST(Tarno2List, FirstRunWritesThePlayerAboveNineEmptyPlaces) {
  const support::Scratch dir("tarno2_list_");
  // The list is written even when the result is kept out, hence ten empty places. The second run
  // uses the same directory and gets its entry, so the cheat mark does not outlast the program.
  const Played run = runIn(dir, R"(Enter "t" Enter ahead "3" "q" Enter "matti" Enter)", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  // 3-3-4 on target 7 pays nothing, and the force key is a cheat: not entered.
  EXPECT_EQ(dir.read("tarenk2.lst"), defaults(10));
  const Played fair = runIn(dir, quitAndName("matti"), 1);
  EXPECT_EQ(dir.read("tarenk2.lst"), lines({entry("MATTI", 0)}) + defaults(9));
}

TEST(Tarno2List, CodesThatSetTheCheatFlagKeepTheResultOut) {
  struct Case {
    const char* codes;
    bool entered;
  };
  // Alt+245 types the sign ⌡ that one of the settings tips mentions. "qox" is typed twice to show
  // that repeating it does not lift the flag, while "jyx" typed twice leaves the result valid.
  const Case cases[] = {
      {R"(Alt+245 "jyx" Alt+245 "jyx")", true},
      {R"(Alt+245 "qox" Alt+245 "qox")", false},
      {R"(Alt+245 "zev")", false},
      {R"(Alt+245 "xir")", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    const support::Scratch dir("tarno2_list_");
    const Played run =
        runIn(dir, std::string("Enter ") + c.codes + R"( "q" Enter "matti" Enter)", 1);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    const std::string file = dir.read("tarenk2.lst");
    // A search from position 0 that finds 0 means "starts with". In a new list a result of 0 beats
    // the -1000 of the empty places, so a valid game stands first.
    EXPECT_EQ(file.rfind("MATTI", 0) == 0, c.entered) << file.substr(0, 20);
  }
}

TEST(Tarno2List, ShortBlankLongAndTooManyLinesAreReadAsTheyStand) {
  const support::Scratch dir("tarno2_list_");
  // The result is read from column 15 on. The lines are deliberately out of order, as the list
  // comes back sorted by result.
  std::vector<std::string> file = {
      "AB 5",                   // shorter than 15: the name is the line, the result 0
      "",                       // blank: an empty name with 0
      "LONGNAME12345 77 ",      // the name is the first 10 characters
      "BIG           123456 ",  // six digits come back whole
      "NEG           -12345 ",
      "HALF          7.5 ",  // rounded to 8
  };
  for (int i = 0; i < 6; ++i)
    file.push_back("X" + std::to_string(i) + "            " + std::to_string(90 + i) + " ");
  // The ten lines read are the six above and X0 to X3; X4 and X5 are dropped. MATTI's 0 then goes
  // below the two older zeros and pushes NEG with -12345 off the list.
  dir.put("tarenk2.lst", lines(file));  // 12 lines: only 10 are read
  const Played run = runIn(dir, quitAndName("matti") + R"("l")", 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(dir.read("tarenk2.lst"),
            lines({entry("BIG", 123456), entry("X3", 93), entry("X2", 92), entry("X1", 91),
                   entry("X0", 90), entry("LONGNAME12", 77), entry("HALF", 8), entry("AB 5", 0),
                   entry("", 0), entry("MATTI", 0)}));
  // The list screen.
  EXPECT_EQ(run.text(2, 30, 25), "TARNON LISTA   10. KÄRKI "_cp);
  EXPECT_EQ(run.text(4, 23, 3), " 1 ");
  EXPECT_EQ(run.foreground(4, 24), 13);
  EXPECT_EQ(run.text(4, 30, 10), "BIG       ");
  EXPECT_EQ(run.text(4, 43, 8), " 123456 ");
  EXPECT_EQ(run.foreground(4, 30), 11);
  EXPECT_EQ(run.text(13, 30, 5), "MATTI");
  EXPECT_EQ(run.foreground(13, 30), 14);  // the player's own place
  EXPECT_EQ(run.text(4, 28, 1), "│"_cp);
  EXPECT_EQ(run.foreground(15, 55), 1);
  // The end menu over it.
  EXPECT_EQ(run.text(21, 20, 26), " Haluatko [l] nähdä LISTAN"_cp);
}

TEST(Tarno2List, AResultEqualToTheTenthPlaceIsNotEntered) {
  const support::Scratch dir("tarno2_list_");
  std::vector<std::string> file;
  for (int place = 1; place <= 10; ++place)
    file.push_back(entry("P" + std::to_string(place), 10 - place));  // the tenth holds 0
  dir.put("tarenk2.lst", lines(file));
  // An equal result goes below the older one, which here would be place eleven, so the file must
  // stay exactly as it was.
  const Played run = runIn(dir, quitAndName("matti") + R"("l")", 1);  // result 0
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(dir.read("tarenk2.lst"), lines(file));
  EXPECT_EQ(run.text(13, 30, 10), "P10       ");
  EXPECT_EQ(run.foreground(13, 30), 11);  // no place is the player's
}

TEST(Tarno2List, SixDigitResultsComeBackWhole) {
  const support::Scratch dir("tarno2_list_");
  dir.put("tarenk2.lst", lines({entry("A", 123456), entry("B", -999)}));
  // One letter is too short and becomes the nameless entry, while the two letters "dd" below are
  // accepted. The two lines put into the file are filled up to ten with empty places.
  const Played run = runIn(dir, quitAndName("c"), 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  const std::string once =
      lines({entry("A", 123456), entry(std::string("**NIMETÖN"_cp), 0), entry("B", -999)}) +
      defaults(7);
  EXPECT_EQ(dir.read("tarenk2.lst"), std::string(once));
  // This run reads the file the game wrote itself, so the values have to survive a full round of
  // writing and reading. DD goes below the equal nameless 0 and one empty place drops out.
  const Played again = runIn(dir, quitAndName("dd"), 1);
  ASSERT_EQ(again.exitCode, 0) << again.error;
  EXPECT_EQ(dir.read("tarenk2.lst"),
            lines({entry("A", 123456), entry(std::string("**NIMETÖN"_cp), 0), entry("DD", 0),
                   entry("B", -999)}) +
                defaults(6));
}

TEST(Tarno2List, UnwritableListAndLogLetTheGameGoOn) {
  const support::Scratch dir("tarno2_list_");
  // A directory with the file's name makes opening it for writing fail, without depending on file
  // permissions.
  std::filesystem::create_directory(dir / "tarenk2.lst");
  std::filesystem::create_directory(dir / "rek.lst");
  const Played run = runIn(dir, quitAndName("matti"), 1);
  ASSERT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(run.text(17, 38, 5), "MATTI");  // the list in memory
  EXPECT_TRUE(std::filesystem::is_directory(dir / "tarenk2.lst"));
}

TEST(Tarno2Log, TheRecordDecoded) {
  struct Case {
    const char* start;  // the clock when the program starts
    const char *minutes, *seconds, *date;
  };
  const Case cases[] = {
      {"2000-01-01 12:00:00", " 1", " 15", "01.01.2000"},
      // Across midnight the play time gets the day added.
      {"2000-01-01 23:59:30", " 1", " 15", "02.01.2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const support::Scratch dir("tarno2_log_");
    const Played run =
        runIn(dir, R"(Enter wait 75 "q" Enter "matti" Enter)", 1, tarno2::run, c.start);
    ASSERT_EQ(run.exitCode, 0) << run.error;
    std::string line = dir.read("rek.lst");
    ASSERT_GE(line.size(), 2u);
    ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
    // The line end is stored as it is, so it has to go before decoding; shifted, it would add two
    // stray characters to the last field.
    line.resize(line.size() - 2);
    std::vector<std::string> fields(1);
    for (char stored : line) {
      // Characters are stored 9 higher: "M", 77, stands in the file as 86. The field separator is
      // 16, stored as 25. The unsigned step keeps bytes above 127 from turning negative before the
      // subtraction.
      const char restored = static_cast<char>(static_cast<unsigned char>(stored) - 9);
      if (restored == 16) {
        fields.emplace_back();
      } else {
        fields.back() += restored;
      }
    }
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[0], "MATTI");
    EXPECT_EQ(fields[1], c.minutes);
    EXPECT_EQ(fields[2], c.seconds);
    EXPECT_EQ(fields[4], c.date);
    EXPECT_EQ(fields[5], " 0");
    EXPECT_EQ(fields[6], " 20");
    EXPECT_EQ(fields[7], "TAR2");
  }
}

// The first run stops at the flag, the second goes on through the news to the tune. Its first note
// is the PC timer clock 1193182 divided by 13559 >> 1 = 6779, about 176 Hz.
TEST(Tarno2Farewell, ThanksStarsSweepFlagNewsAndTune) {
  const support::Scratch dir("tarno2_farewell_");
  const Played atFlag = runIn(dir, quitAndName("matti") + R"("q")", 1);
  ASSERT_EQ(atFlag.exitCode, 0) << atFlag.error;
  EXPECT_EQ(atFlag.text(3, 23, 30), "Tämä on suomalainen laatupeli."_cp);
  EXPECT_EQ(atFlag.text(7, 25, 26), " * * * * * * * * * * * * *");
  EXPECT_EQ(atFlag.text(10, 25, 26), " * * * * * * * * * * * * *");
  EXPECT_EQ(atFlag.foreground(7, 26), 1);
  EXPECT_TRUE(support::findSweep(atFlag.sounds, 40, 298, 3, 2000.0).has_value());
  // With sounds and music off the farewell tune still plays.
  const Played news = runIn(
      dir,
      std::string(R"("a" "2" "4" "2" "4" Enter )") + quitAndName("matti") + R"("q" Enter Enter)",
      1);
  ASSERT_EQ(news.exitCode, 0) << news.error;
  EXPECT_EQ(news.text(1, 28, 24), "UUTUUKSIA ja KORJAUKSIA:");
  // The two "2" "4" pairs switched the sounds and the music off in the settings, which silences
  // the sweep heard in the first run.
  EXPECT_FALSE(support::findSweep(news.sounds, 40, 298, 3, 2000.0).has_value());
  // Its first note: f of octave 1.
  EXPECT_GT(firstSoundAt(news, 1193182.0 / (13559 >> 1)), 0);
}

TEST(Tarno2Flow, ClosingTheWindowInTheTripleUpKeepsTheList) {
  const support::Scratch dir("tarno2_quit_");
  const Played first = runIn(dir, quitAndName("matti"), 1);
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const std::string before = dir.read("tarenk2.lst");
  // Without this check the comparison at the end would also pass with two empty strings, that is,
  // if no list had been written at all.
  ASSERT_FALSE(before.empty());
  const Played run = runIn(dir, R"(Enter Enter ahead "1" "t" quit)", 1);
  EXPECT_EQ(run.exitCode, 0) << run.error;
  EXPECT_EQ(dir.read("tarenk2.lst"), before);
}

}  // namespace
}  // namespace tarno2::scenario
