// The headless replay machine: the script and its errors, when keys are
// typed, the virtual clock, the exit status and every output, driven
// in-process with small test programs and through the probe program.
#include "platform/replay/replay.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/replay/dumps.h"
#include "platform/replay/script.h"
#include "probe_game.h"
#include "tests/support/file_bytes.h"

namespace {

using platform::Machine;
using platform::ReplayOptions;
using platform::ReplayResult;
using Game = std::function<void(Machine&)>;

// Runs small game functions under platform::runReplay with a key script, and compares what each
// game saw and the exit code, error, screen text, colour map and sound log that come back. The
// games record into variables captured by reference, which the tests read once replay has
// returned. Many games loop for ever on purpose, because a wait with the script used up ends the
// run from inside the call. Files go into a TempDir, and shots are read back by a PNG decoder of
// the tests' own. The last tests start the probe program as a separate process through runProbe.
ReplayResult replay(const std::string& script, const Game& game, ReplayOptions options = {}) {
  options.scriptText = script;
  return platform::runReplay(options, game);
}

// A newline at the very end adds no extra element, so a dump of 25 rows, each ended by a newline,
// gives 25 strings.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

using support::readBytes;

// A fresh directory for the files of one test.
class TempDir {
 public:
  // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and not
  // a string literal.
  TempDir() {
    char pattern[] = "/tmp/replay-test-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  // Removes the directory with all that was written in it. Pass a TempDir by reference: a copy
  // would delete the same directory when it goes out of scope.
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  // Only joins the names; no file is created.
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Every key the program reads with waitKey, as codes, until the script ends.
Game readKeys(std::vector<int>& codes, bool numLock = false, bool arrowEvents = false) {
  // The vector is captured by reference and must outlive the replay, while the two settings are
  // copied into the game. The loop has no exit of its own.
  return [&codes, numLock, arrowEvents](Machine& m) {
    m.setNumLock(numLock);
    m.setArrowEvents(arrowEvents);
    for (;;) {
      const int code = m.waitKey();
      // A negative code means the wait ended without a key, as it does for an arrow event. Arrows
      // are stored from 1000 up so they cannot be mistaken for key codes. An extended key takes
      // two waits and shows up as 0 followed by its scan code.
      if (code >= 0) codes.push_back(code);
      while (const auto arrow = m.takeArrow()) codes.push_back(1000 + static_cast<int>(*arrow));
    }
  };
}

// ---------------------------------------------------------------- the script

TEST(ReplayScript, ParsesKeysTextsCommandsAndComments) {
  // Covers every kind of item in one script. The text in the comment must give no item, and names
  // in small letters such as kp5 are accepted.
  const auto parsed = platform::replay::parseScript(
      "\"aä\\\"\" Enter # a comment \"not typed\"\n"
      "  kp5 Alt+245 wait 0.5 ahead \"xy\" F12 shot out.png text \"t x.txt\" colors c quit\n");
  ASSERT_FALSE(parsed.error);
  using Kind = platform::replay::ScriptItem::Kind;
  using Stroke = platform::replay::Stroke;
  const auto& items = parsed.items;
  // Three characters and Enter, the keypad key, the Alt code, the wait, two ahead keys, F12 and
  // four commands make 14. A wrong count has to stop the test before the indexing below.
  ASSERT_EQ(items.size(), 14u);
  // The ä is two bytes in the script but one key, 132 in code page 437; the escaped quote is a
  // single key too.
  const int typed[] = {'a', 132, '"', 13};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(items[i].kind, Kind::Type);
    EXPECT_EQ(items[i].stroke.key.code, typed[i]);
    EXPECT_EQ(items[i].line, 1);
  }
  EXPECT_EQ(items[4].stroke.kind, Stroke::Kind::Keypad);
  EXPECT_EQ(items[4].stroke.keypadDigit, 5);
  EXPECT_EQ(items[4].line, 2);
  EXPECT_EQ(items[5].stroke.kind, Stroke::Kind::AltCode);
  EXPECT_EQ(items[5].stroke.altCode, 245);
  EXPECT_EQ(items[6].kind, Kind::Wait);
  EXPECT_DOUBLE_EQ(items[6].waitSeconds, 0.5);
  // One ahead covers every character of the text after it and nothing beyond, so x and y are
  // marked and F12 is not.
  EXPECT_TRUE(items[7].ahead && items[8].ahead);
  EXPECT_EQ(items[8].stroke.key.code, 'y');
  EXPECT_FALSE(items[9].ahead);
  EXPECT_TRUE(items[9].stroke.key.isExtended());
  EXPECT_EQ(items[9].stroke.key.scan, 134);
  EXPECT_EQ(items[10].kind, Kind::Shot);
  EXPECT_EQ(items[10].path, "out.png");
  EXPECT_EQ(items[11].kind, Kind::Text);
  EXPECT_EQ(items[11].path, "t x.txt");
  EXPECT_EQ(items[12].kind, Kind::Colors);
  EXPECT_EQ(items[13].kind, Kind::Quit);
}

TEST(ReplayScript, BlanksAndHashesInsideATextAreTyped) {
  // Starts with a UTF-8 byte order mark and has a CRLF line end and a tab, none of which may be
  // typed. Inside the quotes the blank and the # are keys, and the backslash escapes give one
  // backslash and one quote.
  const std::string script =
      std::string("\xEF\xBB\xBF") + R"("a #\\\"" # comment)" + "\r\n\t" + R"("\"")";
  const auto parsed = platform::replay::parseScript(script);
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  std::string typed;
  for (const auto& item : parsed.items) typed += static_cast<char>(item.stroke.key.code);
  EXPECT_EQ(typed, R"(a #\"")");
  EXPECT_EQ(parsed.items.back().line, 2);
}

// Keys with a character have a code and scan 0; extended keys have code 0 and are told apart by
// their scan code. F11 and F12 do not continue the run of F1 to F10, which ends at 68.
TEST(ReplayScript, KeyNamesGiveTheirCodes) {
  struct Case {
    const char* name;
    int code;
    int scan;
  };
  const Case cases[] = {{"Enter", 13, 0}, {"Esc", 27, 0},  {"Space", 32, 0}, {"Backspace", 8, 0},
                        {"Tab", 9, 0},    {"Up", 0, 72},   {"Down", 0, 80},  {"Left", 0, 75},
                        {"Right", 0, 77}, {"Home", 0, 71}, {"End", 0, 79},   {"PgUp", 0, 73},
                        {"PgDn", 0, 81},  {"Ins", 0, 82},  {"Del", 0, 83},   {"F1", 0, 59},
                        {"F10", 0, 68},   {"F11", 0, 133}, {"F12", 0, 134},  {"F5", 0, 63}};
  for (const Case& c : cases) {
    const auto key = platform::replay::namedKey(c.name);
    ASSERT_TRUE(key) << c.name;
    EXPECT_EQ(key->code, c.code) << c.name;
    EXPECT_EQ(key->scan, c.scan) << c.name;
  }
  EXPECT_FALSE(platform::replay::namedKey("F13"));
  // A single letter is not a key name; characters are typed only through quoted text.
  EXPECT_FALSE(platform::replay::namedKey("a"));
}

TEST(ReplayScript, ErrorsNameTheirLineAndNothingRuns) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"\"a\"\n\nFoo", 3, "unknown key name 'Foo'"},
      {"Enter\nwait", 2, "needs an argument"},
      {"wait x", 1, "wait takes a number"},
      {"wait -1", 1, "wait takes a number"},
      {"wait 172800.5", 1, "up to 172800"},
      {"wait 86400 \"a\"\nwait 86400\nwait 0.1", 3, "add up to at most 172800"},
      {"\"a\"\nwait 99999999999999999999999999999999", 2, "wait takes a number"},
      {"\"ab\nc\"", 1, "closing"},
      {"# \"\n\"abc", 2, "closing"},
      {"Alt+256", 1, "0-255"},
      {"Alt+", 1, "unknown key name"},
      {"\n\nahead wait 1", 3, "ahead takes one key"},
      {"ahead", 1, "needs an argument"},
      {"\"a\\n\"", 1, "backslash"},
      {"\"\"", 1, "empty text"},
      {"Enter\n\"€\"", 2, "cannot be typed"},
      {"shot", 1, "needs an argument"},
      {"q", 1, "in quotes"},
  };
  for (const Case& c : cases) {
    bool ran = false;
    ReplayOptions options;
    // The script itself comes from scriptText; the path only supplies the name at the front of the
    // message.
    options.scriptPath = "keys.txt";
    const auto result = replay(
        c.script, [&ran](Machine&) { ran = true; }, options);
    // The game must not have started even when the fault is on the last line, so the whole script
    // has to be parsed before the first key.
    EXPECT_EQ(result.exitCode, 2) << c.script;
    EXPECT_FALSE(ran) << c.script;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(result.error.rfind("keys.txt:" + std::to_string(c.line) + ": ", 0), 0u)
        << c.script << " -> " << result.error;
    EXPECT_NE(result.error.find(c.says), std::string::npos) << c.script << " -> " << result.error;
  }
}

TEST(ReplayScript, OddBytesFailInOneShortReadableLine) {
  struct Case {
    std::string script;
    const char* says;
  };
  // Lengths are given where the text holds a NUL, which would otherwise end it early. Unprintable
  // bytes have to appear as \xNN, so an escape sequence in a script is shown and not acted on by a
  // terminal, and a very long word has to be cut short.
  const Case cases[] = {
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x01\xFF\xFE\x1B[2J", "'\\x01\\xFF\\xFE\\x1B[2J'"},
      {std::string(1'000'000, 'x'), "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...'"},
      {"\"" + std::string(1'000'000, 'x'), "closing"},
      {"ahead \"\xC3\"", "'\\xC3'"},
  };
  for (const Case& c : cases) {
    bool ran = false;
    const auto result = replay(c.script, [&ran](Machine&) { ran = true; });
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(ran);
    EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error.substr(0, 200);
    EXPECT_LT(result.error.size(), 200u);
    // The one newline allowed is the last byte, so the message is a single line whatever the
    // script held.
    EXPECT_EQ(result.error.find('\n'), result.error.size() - 1);
    for (char byte : result.error.substr(0, result.error.size() - 1))
      EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << result.error;
  }
  // A long text is only many keys.
  std::vector<int> codes;
  // Each key is typed at a wait of its own, so a text far longer than the keyboard buffer loses
  // nothing.
  EXPECT_EQ(replay("\"" + std::string(100'000, 'z') + "\"", readKeys(codes)).exitCode, 0);
  EXPECT_EQ(codes, std::vector<int>(100'000, 'z'));
}

TEST(ReplayScript, AnUnreadableScriptIsAnErrorToo) {
  // A missing file, a directory, and a device that never reaches an end: reading the last one
  // needs a size limit, or the test would not finish.
  for (const char* path : {"/nonexistent/keys.txt", "/", "/dev/zero"}) {
    // No script text is given here, which makes the replay read the path.
    ReplayOptions options;
    options.scriptPath = path;
    bool ran = false;
    const auto result = platform::runReplay(options, [&ran](Machine&) { ran = true; });
    EXPECT_EQ(result.exitCode, 2) << path;
    EXPECT_FALSE(ran) << path;
    EXPECT_NE(result.error.find(std::string("cannot read ") + path), std::string::npos) << path;
  }
}

// ---------------------------------------------------------------- typing

TEST(ReplayTyping, KeysAreTypedAtWaitsNeverAtAPeek) {
  std::vector<std::string> seen;
  // Only waitKey and pollKey take a key from the script. The first two inkey calls see nothing
  // although "a" is next, and the last pollKey does not return, so the final push never happens.
  replay("\"ab\"", [&seen](Machine& m) {
    seen.push_back(m.inkey());
    seen.push_back(m.inkey());
    seen.push_back(std::string(1, static_cast<char>(m.waitKey())));
    seen.push_back(m.inkey());  // "b" waits for the next wait
    seen.push_back(m.pollKey());
    seen.push_back(m.pollKey());  // the script is used up: the replay ends here
    seen.push_back("not reached");
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"", "", "a", "", "b"}));
}

TEST(ReplayTyping, AheadKeysGoInWithTheKeyBeforeThemOrAtOnce) {
  std::vector<std::string> seen;
  // Takes one key by waiting, then drains the buffer without waiting. A plus sign marks the keys
  // that were already there, which shows which ones were typed together.
  const Game game = [&seen](Machine& m) {
    for (;;) {
      seen.push_back(std::string(1, static_cast<char>(m.waitKey())));
      for (std::string k = m.inkey(); !k.empty(); k = m.inkey()) seen.push_back("+" + k);
    }
  };
  // The ahead keys b, c and Enter go in together with a. The d is not ahead, so it stays in the
  // script until the next wait.
  replay("\"a\" ahead \"bc\" ahead Enter \"d\"", game);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "+b", "+c", "+\r", "d"}));
  seen.clear();
  // Met first at a wait, an ahead key is typed at once and the script goes on.
  replay("ahead \"x\" \"y\" \"z\"", game);
  // The wait that meets x types it and also the ordinary y after it, so y is already in the buffer
  // when x is read; z needs a new wait.
  EXPECT_EQ(seen, (std::vector<std::string>{"x", "+y", "z"}));
}

TEST(ReplayTyping, KeypadKeysFollowNumLock) {
  struct Case {
    int digit;
    int withNumLock;
    int scanWithout;
  };
  const Case cases[] = {{0, '0', 82}, {1, '1', 79}, {2, '2', 80}, {3, '3', 81}, {4, '4', 75},
                        {5, '5', 76}, {6, '6', 77}, {7, '7', 71}, {8, '8', 72}, {9, '9', 73}};
  for (const Case& c : cases) {
    const std::string script = "KP" + std::to_string(c.digit);
    std::vector<int> on, off;
    replay(script, readKeys(on, true));
    replay(script, readKeys(off, false));
    EXPECT_EQ(on, std::vector<int>{c.withNumLock}) << script;
    // Without NumLock a digit key is an extended key, read as 0 and then its scan code. The middle
    // key has one too, 76.
    EXPECT_EQ(off, (std::vector<int>{0, c.scanWithout})) << script;
  }
}

TEST(ReplayTyping, AltCodesTypeTheirCharacterAndAltZeroNothing) {
  std::vector<int> codes;
  // Alt+0 gives no key, so five items make four codes. The quoted sign is character 245 in code
  // page 437 and so equals Alt+245.
  replay("Alt+245 Alt+0 Alt+65 Alt+7 \"⌡\"", readKeys(codes));
  EXPECT_EQ(codes, (std::vector<int>{245, 65, 7, 245}));
}

TEST(ReplayTyping, ArrowEventsTakeTheArrowsButNotTheKeypadWithNumLock) {
  std::vector<int> codes;
  replay("Up KP4 Right Down KP6 Home \"x\"", readKeys(codes, false, true));
  const int up = 1000 + static_cast<int>(platform::Arrow::Up);
  const int left = 1000 + static_cast<int>(platform::Arrow::Left);
  const int right = 1000 + static_cast<int>(platform::Arrow::Right);
  const int down = 1000 + static_cast<int>(platform::Arrow::Down);
  // With NumLock off KP4 and KP6 act as Left and Right and become events like the real arrows.
  // Home is not an arrow and still arrives as 0 and 71.
  EXPECT_EQ(codes, (std::vector<int>{up, left, right, down, right, 0, 71, 'x'}));
  codes.clear();
  // NumLock turns KP8 into the digit 8, but the separate Up key remains an arrow event.
  replay("KP8 Up", readKeys(codes, true, true));
  EXPECT_EQ(codes, (std::vector<int>{'8', up}));
}

TEST(ReplayTyping, AFullBufferDropsTheKeysTypedIntoIt) {
  std::string got;
  // Nineteen keys, a to s, are typed into the buffer at one wait, and the game then empties it.
  const auto result = replay("\"a\" ahead \"bcdefghijklmnopqrs\"", [&got](Machine& m) {
    got += static_cast<char>(m.waitKey());
    for (std::string k = m.inkey(); !k.empty(); k = m.inkey()) got += k;
  });
  EXPECT_EQ(got, "abcdefghijklmno");  // 15 keys; p to s were dropped
  EXPECT_EQ(result.exitCode, 0);      // dropped keys are not left over
}

TEST(ReplayTyping, QuitClosesTheWindowAtTheWait) {
  std::vector<std::string> seen;
  const Game game = [&seen](Machine& m) {
    try {
      for (;;) seen.push_back(std::string(1, static_cast<char>(m.waitKey())));
    } catch (const platform::QuitRequested&) {
      seen.push_back("quit");
      // Passes the request on after noting it, so the replay also sees that the game was closed
      // and did not simply return.
      throw;
    }
  };
  EXPECT_EQ(replay("\"a\" quit", game).exitCode, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "quit"}));
  seen.clear();
  // The b after quit can never be typed, and input left in the script turns the exit code into 3.
  EXPECT_EQ(replay("quit \"b\"", game).exitCode, 3);
  EXPECT_EQ(seen, (std::vector<std::string>{"quit"}));
}

// ---------------------------------------------------------------- virtual time

TEST(ReplayClock, WaitAtWaitKeyMovesTheClockAtOnce) {
  // The clock is never negative, so -1 left in either variable would show that the game did not
  // get that far.
  double before = -1, after = -1;
  // The wait is spent inside waitKey in one jump: the clock reads 0 before the call and 2.5 when
  // the key is returned, with no real time passing for it.
  replay("wait 2.5 \"a\"", [&](Machine& m) {
    before = m.backend().now();
    m.waitKey();
    after = m.backend().now();
  });
  EXPECT_DOUBLE_EQ(before, 0.0);
  EXPECT_DOUBLE_EQ(after, 2.5);
}

TEST(ReplayClock, PollsReturnNoKeyUntilTheWaitIsOverOneFrameEach) {
  int emptyPolls = 0;
  double at = -1;
  std::string key;
  replay("wait 1 \"a\"", [&](Machine& m) {
    while ((key = m.pollKey()).empty()) ++emptyPolls;
    at = m.backend().now();
  });
  EXPECT_EQ(key, "a");
  // Each empty poll adds a frame of 1/60 s, so 60 of them fill the second and the next poll
  // returns the key.
  EXPECT_EQ(emptyPolls, 60);
  EXPECT_NEAR(at, 1.0, 1e-9);
}

// A poll stands for one pass of a game loop. It adds a frame only if nothing else has moved the
// clock since the last poll; otherwise loops that pause for themselves would run slow.
TEST(ReplayClock, APollAfterAnotherWaitAddsNoFrame) {
  std::vector<double> times;
  replay("wait 10 \"a\"", [&times](Machine& m) {
    m.pollKey();  // idle: one frame
    times.push_back(m.backend().now());
    m.pause(0.25);
    m.pollKey();  // the pause paced this pass
    times.push_back(m.backend().now());
    m.pollKey();  // idle again
    times.push_back(m.backend().now());
    // The length is in timer ticks, about 18.2 to the second, so 1.82 is 0.1 s. With the pause of
    // 0.25 s that gives the 0.35 in the last check.
    m.sound(440, 1.82);  // a foreground tone paces too
    m.pollKey();
    times.push_back(m.backend().now());
  });
  const double frame = 1.0 / 60;
  ASSERT_EQ(times.size(), 4u);
  EXPECT_NEAR(times[0], frame, 1e-12);
  EXPECT_NEAR(times[1], frame + 0.25, 1e-12);
  EXPECT_NEAR(times[2], 2 * frame + 0.25, 1e-12);
  EXPECT_NEAR(times[3], 2 * frame + 0.35, 1e-12);
}

// The date is written month first. Crossing midnight has to change the time, the date and the
// timer together, and leap years follow the full rule: 2024 has a 29 February, 2023 and 2100 do
// not.
TEST(ReplayClock, WallTimeStartsAtTheGivenTimeAndRollsOverMidnight) {
  struct Case {
    const char* start;
    double seconds;
    const char* timeOfDay;
    const char* date;
    double timer;
  };
  // In the 2100 case 97200 s is 27 hours: from 22:00 on 28 February that is 01:00 two days later,
  // 2 March. In the last case 0.999 s leaves the clock text at 00:00:00 while the timer keeps the
  // fraction.
  const Case cases[] = {
      {"2000-01-01 12:00:00", 0, "12:00:00", "01-01-2000", 43200},
      {"2026-12-31 23:59:58", 3.5, "00:00:01", "01-01-2027", 1.5},
      {"2024-02-28 23:59:59", 1, "00:00:00", "02-29-2024", 0},
      {"2023-02-28 23:59:59", 1, "00:00:00", "03-01-2023", 0},
      {"2100-02-28 22:00:00", 10800 + 86400, "01:00:00", "03-02-2100", 3600},  // no leap day
      {"1999-12-31 00:00:00", 0.999, "00:00:00", "12-31-1999", 0.999},
  };
  for (const Case& c : cases) {
    std::string timeOfDay, date;
    double timer = -1;
    ReplayOptions options;
    options.startTime = c.start;
    replay(
        "wait " + std::to_string(c.seconds) + " \"a\"",
        [&](Machine& m) {
          m.waitKey();
          timeOfDay = m.timeOfDay();
          date = m.date();
          timer = m.timer();
        },
        options);
    EXPECT_EQ(timeOfDay, c.timeOfDay) << c.start;
    EXPECT_EQ(date, c.date) << c.start;
    EXPECT_NEAR(timer, c.timer, 1e-6) << c.start;
  }
}

TEST(ReplayClock, ABadStartTimeIsAnError) {
  // The format is strict as well as the values: two digits for each part, one blank between date
  // and time, nothing in front and no part left out. 2001 is not a leap year, and hour 24 does not
  // exist.
  for (const char* bad :
       {"2000-13-01 00:00:00", "2001-02-29 00:00:00", "2000-01-01 24:00:00", "2000-01-01 12:60:00",
        "2000-01-01", "2000-01-01T12:00:00", "2000-1-01 12:00:00", " 2000-01-01 12:00:00"}) {
    ReplayOptions options;
    options.startTime = bad;
    bool ran = false;
    EXPECT_EQ(replay(
                  "", [&ran](Machine&) { ran = true; }, options)
                  .exitCode,
              2)
        << bad;
    EXPECT_FALSE(ran) << bad;
  }
}

// randomize has to take its seed from the options and not from a clock, so that the same seed
// repeats the same game.
TEST(ReplayClock, TheSeedFixesTheRandomNumbers) {
  auto draws = [](std::uint64_t seed) {
    std::vector<double> values;
    ReplayOptions options;
    options.seed = seed;
    replay(
        "",
        [&values](Machine& m) {
          // Called before the draws, as a game does at its start; the numbers must still be those
          // of the given seed.
          m.randomize();
          for (int i = 0; i < 4; ++i) values.push_back(m.rnd());
        },
        options);
    return values;
  };
  platform::Random expected(9);
  const auto nine = draws(9);
  // A fixed count of four, since an empty list would let the loop below pass without checking
  // anything.
  ASSERT_EQ(nine.size(), 4u);
  // Compared exactly and in order: rnd must hand out the values of the platform's own generator
  // one by one, with none skipped.
  for (double value : nine) EXPECT_EQ(value, expected.next());
  EXPECT_NE(draws(1), nine);
}

TEST(ReplayClock, ARunawayProgramIsStopped) {
  // Looks at the keyboard for ever, never waiting.
  auto spinning = replay("", [](Machine& m) {
    // This game never waits and never pauses, so the replay has to stop it from inside inkey.
    for (;;) m.inkey();
  });
  EXPECT_EQ(spinning.exitCode, 2);
  EXPECT_NE(spinning.error.find("stopped"), std::string::npos);
  // Pauses for ever after the script is used up, never waiting for a key.
  auto pausing = replay("\"a\"", [](Machine& m) {
    m.waitKey();
    for (;;) m.pause(1);
  });
  EXPECT_EQ(pausing.exitCode, 2);
  EXPECT_NE(pausing.error.find("stopped"), std::string::npos);
  // The limit is an hour of virtual time without a wait for a key. The upper bound shows that the
  // game is stopped soon after the hour.
  EXPECT_GT(pausing.virtualSeconds, 3600.0);
  EXPECT_LT(pausing.virtualSeconds, 3700.0);
  // Animates for ever with keys left in the script: they are typed only at a
  // wait for the player, which never comes.
  auto animating = replay("wait 10 \"a\" \"b\"", [](Machine& m) {
    m.waitKey();
    for (;;) {
      m.inkey();
      m.pause(0.5);
    }
  });
  EXPECT_EQ(animating.exitCode, 2);
  EXPECT_NE(animating.error.find("stopped"), std::string::npos);
  // The hour is counted from the last wait for a key and not from the start: the script's 10 s
  // come first, hence 3610.
  EXPECT_GT(animating.virtualSeconds, 3610.0);
  EXPECT_LT(animating.virtualSeconds, 3711.0);
  // Waits for next to no time, over and over: the hour would never come.
  auto flickering = replay("\"a\" \"b\"", [](Machine& m) {
    m.waitKey();
    for (;;) m.pause(1e-9);
  });
  EXPECT_EQ(flickering.exitCode, 2);
  EXPECT_NE(flickering.error.find("stopped"), std::string::npos);
  // At a billionth of a second per pause the clock barely moves, so this run must be ended by
  // something other than the hour of virtual time.
  EXPECT_LT(flickering.virtualSeconds, 1.0);
}

TEST(ReplayClock, TheCalendarStopsAtItsLastDay) {
  struct Case {
    const char* start;
    double seconds;
    int year, month, day;
    double secondsSinceMidnight;
  };
  // Times past the calendar stop at the end of 31 December 9999, shown as 86400 s since midnight.
  // 1e30 s would not fit an integer count of days, while 1e12 s is about 31700 years, which fits
  // but is still too late. The last case is ordinary: two days and a second after noon is 43201 s
  // on 3 January.
  const Case cases[] = {
      {"2000-01-01 12:00:00", 1e30, 9999, 12, 31, 86400},
      {"2000-01-01 12:00:00", 1e12, 9999, 12, 31, 86400},
      {"9999-12-31 23:59:58", 1.5, 9999, 12, 31, 86399.5},
      {"9999-12-31 23:59:59", 2, 9999, 12, 31, 86400},
      {"2000-01-01 12:00:00", 2.0 * 86400 + 1, 2000, 1, 3, 43201},
  };
  for (const Case& c : cases) {
    const auto start = platform::parseStartTime(c.start);
    // The optional is dereferenced on the next line, so an unparsed start time has to stop the
    // test here.
    ASSERT_TRUE(start) << c.start;
    const auto time = platform::addSeconds(*start, c.seconds);
    EXPECT_EQ(time.year, c.year) << c.start << " + " << c.seconds;
    EXPECT_EQ(time.month, c.month) << c.start << " + " << c.seconds;
    EXPECT_EQ(time.day, c.day) << c.start << " + " << c.seconds;
    EXPECT_NEAR(time.secondsSinceMidnight, c.secondsSinceMidnight, 1e-6) << c.start;
  }
}

// ---------------------------------------------------------------- exit status

TEST(ReplayExit, StatusByHowTheProgramAndTheScriptEnd) {
  struct Case {
    const char* script;
    int keysRead;  // the program ends after this many, or -1: it reads for ever
    int exitCode;
  };
  // Code 3 means input was left over, either in the script or typed into the buffer and not read.
  // A game that never ends by itself gets 0, because a wait with nothing left to type is the
  // normal end.
  const Case cases[] = {
      {"\"ab\"", -1, 0},            // waits with the script used up
      {"", -1, 0},                  // waits with nothing to type
      {"\"ab\"", 2, 0},             // ends with all input used
      {"\"abc\"", 2, 3},            // ends with a key left in the script
      {"\"a\" ahead \"b\"", 1, 3},  // ends with a typed key not read
      {"\"ab\" wait 5", 2, 0},      // a wait is no input
      {"\"ab\" text t.txt", 2, 0},  // nor an output
  };
  TempDir dir;
  char home[4096];
  ASSERT_NE(getcwd(home, sizeof home), nullptr);
  // One script writes t.txt by a relative name, so the test works inside its own directory to
  // leave nothing behind elsewhere.
  ASSERT_EQ(chdir(dir.path().c_str()), 0);
  for (const Case& c : cases) {
    const auto result = replay(c.script, [&c](Machine& m) {
      // With keysRead at -1 the condition is always true, and the loop is left only when the
      // replay ends the game.
      for (int i = 0; c.keysRead < 0 || i < c.keysRead; ++i) m.waitKey();
    });
    EXPECT_EQ(result.exitCode, c.exitCode) << c.script << " / " << c.keysRead;
  }
  // Goes back before the directory is deleted, or later tests would run in one that no longer
  // exists. The checks in the loop are EXPECTs, so a failed case does not skip this step.
  ASSERT_EQ(chdir(home), 0);
}

// ---------------------------------------------------------------- outputs

// The pixels of a PNG written by the replay machine: checks every chunk's CRC
// and the zlib stream of stored blocks with its Adler-32.
struct Decoded {
  // Filled by decodeStoredPng. When it returns false, the fields may hold only part of the image.
  int width = 0, height = 0;
  int channels = 3;  // 3 RGB, 4 RGBA
  std::vector<std::uint8_t> rgb;  // `channels` bytes a pixel
};

// Needs four bytes from `at` on. Each goes through unsigned char first, because a plain char may
// be signed and a byte above 127 would then spread ones over the higher bits.
std::uint32_t bigEndian(const std::string& s, std::size_t at) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at])) << 24) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 1])) << 16) |
         (static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 2])) << 8) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(s[at + 3]));
}

// Works bit by bit, with no table, so it does not share a mistake with a table-driven writer. The
// mask in the inner loop is all ones when the lowest bit is set and zero otherwise, which applies
// the polynomial without a branch.
std::uint32_t referenceCrc(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Accepts only the narrow form of PNG the replay writes, and returns false at the first thing that
// differs. Chunks are walked first, joining the IDAT data; the joined stream is then unpacked and
// its rows copied without their filter bytes.
bool decodeStoredPng(const std::string& png, Decoded& out) {
  if (png.substr(0, 8) != "\x89PNG\r\n\x1a\n") return false;
  std::string idat;
  std::size_t at = 8;
  bool sawEnd = false;
  // Twelve bytes are the least a chunk can take: length, type and CRC of four bytes each.
  while (at + 12 <= png.size()) {
    const std::uint32_t length = bigEndian(png, at);
    const std::string type = png.substr(at + 4, 4);
    const std::string data = png.substr(at + 8, length);
    // The CRC covers the type and the data but not the length field.
    if (bigEndian(png, at + 8 + length) != referenceCrc(type + data)) return false;
    if (type == "IHDR") {
      out.width = static_cast<int>(bigEndian(data, 0));
      out.height = static_cast<int>(bigEndian(data, 4));
      // After width and height come the bit depth, colour type, compression, filter and interlace
      // bytes. Depth 8 with type 6 is RGBA and with type 2 is RGB. The length 5 is given because
      // the zeros would end the literal.
      if (data.substr(8) == std::string("\x08\x06\x00\x00\x00", 5)) {
        out.channels = 4;
      } else if (data.substr(8) != std::string("\x08\x02\x00\x00\x00", 5)) {
        return false;
      }
    } else if (type == "IDAT") {
      idat += data;
    } else if (type == "IEND") {
      sawEnd = true;
    }
    at += 12 + length;
  }
  // The chunks must end exactly at the end of the file, and six bytes are the least for the
  // two-byte zlib header and the four-byte checksum.
  if (!sawEnd || at != png.size() || idat.size() < 6) return false;
  std::string raw;
  std::size_t p = 2;  // zlib header
  for (;;) {
    const unsigned char header = static_cast<unsigned char>(idat[p]);
    // Bit 0 marks the last block and bits 1 and 2 give its type, where 0 means stored without
    // compression.
    if ((header & 6) != 0) return false;  // stored blocks only
    const unsigned len =
        static_cast<unsigned char>(idat[p + 1]) | (static_cast<unsigned char>(idat[p + 2]) << 8);
    const unsigned nlen =
        static_cast<unsigned char>(idat[p + 3]) | (static_cast<unsigned char>(idat[p + 4]) << 8);
    // A stored block gives its length and then the same length with all bits turned over, both low
    // byte first. A block holds at most 65535 bytes, so a 640 x 350 RGB image of 672350 bytes with
    // its filter bytes needs at least 11 of them.
    if ((len ^ 0xFFFFu) != nlen) return false;
    raw += idat.substr(p + 5, len);
    p += 5 + len;
    if (header & 1) break;
  }
  // Adler-32: a is one plus the sum of the bytes, b the sum of all values of a, both modulo 65521.
  // It is taken over the unpacked data, not over the stream.
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // The checksum is stored high byte first, unlike the block lengths, and has to be the last thing
  // in the stream.
  if (bigEndian(idat, p) != ((b << 16) | a) || p + 4 != idat.size()) return false;
  // Each row starts with a filter byte, so a 640 pixel RGB row takes 640 x 3 + 1 = 1921 bytes.
  const std::size_t stride =
      static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.channels) + 1;
  if (raw.size() != stride * static_cast<std::size_t>(out.height)) return false;
  for (int y = 0; y < out.height; ++y) {
    if (raw[stride * static_cast<std::size_t>(y)] != 0) return false;  // filter none
    out.rgb.insert(out.rgb.end(), raw.begin() + static_cast<std::ptrdiff_t>(stride * y + 1),
                   raw.begin() + static_cast<std::ptrdiff_t>(stride * (y + 1)));
  }
  return true;
}

// For RGB images only, since the step is fixed at 3 bytes a pixel. The value is laid out as
// 0xRRGGBB to compare with egaRgb.
std::uint32_t rgbAt(const Decoded& image, int x, int y) {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                          static_cast<std::size_t>(x)) *
                         3;
  return (static_cast<std::uint32_t>(image.rgb[at]) << 16) |
         (static_cast<std::uint32_t>(image.rgb[at + 1]) << 8) | image.rgb[at + 2];
}

TEST(ReplayOutput, ShotIsAPngOfTheFrameInItsColours) {
  TempDir dir;
  for (bool graphics : {false, true}) {
    ReplayOptions options;
    options.shotPath = dir / "shot.png";
    const auto result = replay(
        "", [graphics](Machine& m) { probe::run(m, graphics); }, options);
    ASSERT_EQ(result.exitCode, 0) << result.error;
    Decoded image;
    ASSERT_TRUE(decodeStoredPng(readBytes(options.shotPath), image)) << graphics;
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 350);
    // The bars of row 2: colour c fills x 16c to 16c+15, y 14 to 27.
    for (int c = 0; c < 16; ++c)
      EXPECT_EQ(rgbAt(image, 16 * c + 7, 20), platform::egaRgb(platform::kDefaultPalette[c]))
          << graphics << " colour " << c;
    // Text mode prints the title on blue; graphics mode has no cell backgrounds.
    EXPECT_EQ(rgbAt(image, 0, 0), graphics ? 0x000000u : 0x0000AAu);
  }
  // ImageMagick reads it too.
  if (std::system("command -v convert >/dev/null 2>&1") == 0) {
    // A second opinion from another decoder, skipped where the tool is not installed. The file
    // left over is the one from the graphics round, and x 103 is 16 x 6 + 7, the middle of the bar
    // of colour 6.
    const std::string command = "convert '" + (dir / "shot.png") +
                                "' -format '%w %h %[pixel:p{103,20}]' info: > '" +
                                (dir / "info.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(dir / "info.txt");
    const std::string info = readBytes(dir / "info.txt");
    EXPECT_EQ(info.substr(0, 7), "640 350");
    EXPECT_NE(info.find("170,85,0"), std::string::npos) << info;  // colour 6 is brown
  }
}

// The icons' PNGs keep each pixel's coverage beside its colour.
TEST(ReplayOutput, RgbaPngKeepsTheCoverageOfEachPixel) {
  // 3 x 2: opaque red, half-covered green, nothing; a blue of each coverage.
  const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128, 0,   0,   0, 0,
                                          0,   0, 255, 1, 0, 0, 255, 127, 0, 0, 255, 254};
  const std::vector<std::uint8_t> png = platform::replay::encodePngRgba(3, 2, rgba);
  Decoded image;
  ASSERT_TRUE(decodeStoredPng(std::string(png.begin(), png.end()), image));
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.channels, 4);
  // The bytes must come back unchanged, with no colour scaled by its coverage; the pixels with
  // coverage 1 and 127 would show that.
  EXPECT_EQ(image.rgb, rgba);
  if (std::system("command -v convert >/dev/null 2>&1") == 0) {
    TempDir dir;
    {
      // The inner block closes the stream, so the file is complete on disk before the command
      // reads it.
      std::ofstream out(dir / "rgba.png", std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const std::string command = "convert '" + (dir / "rgba.png") +
                                "' -format '%[channels] %[pixel:p{1,0}] %[pixel:p{2,0}]' info: > '" +
                                (dir / "info.txt") + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << readBytes(dir / "info.txt");
    const std::string info = readBytes(dir / "info.txt");
    EXPECT_EQ(info.substr(0, 5), "srgba") << info;
    // Coverage 128 of 255 is 0.502, so only the first digits are compared.
    EXPECT_NE(info.find("srgba(0,255,0,0.50"), std::string::npos) << info;
    EXPECT_NE(info.find("srgba(0,0,0,0)"), std::string::npos) << info;
  }
}

TEST(ReplayOutput, TextAndColorsOfTheTextScreen) {
  const auto result = replay("", [](Machine& m) { probe::run(m, false); });
  const auto text = lines(result.text);
  ASSERT_EQ(text.size(), 25u);
  // The cell count is passed separately because the text is UTF-8: the four signs of row 5 take
  // ten bytes but only four cells.
  auto padded = [](std::string s, std::size_t cells) { return s + std::string(80 - cells, ' '); };
  EXPECT_EQ(text[0], padded("PLATFORM PROBE", 14));
  EXPECT_EQ(text[1], std::string(80, ' '));
  EXPECT_EQ(text[2], padded("0123456789ABCDEF", 16));
  EXPECT_EQ(text[4], padded("äÖ►⌡", 4));
  EXPECT_EQ(text[24], std::string(80, ' '));

  const auto colors = lines(result.colors);
  // 25 rows of colours, two hex digits for each of the 80 cells, are followed by 25 rows with one
  // mark per cell for blinking.
  ASSERT_EQ(colors.size(), 50u);
  for (std::size_t row = 0; row < colors.size(); ++row)
    EXPECT_EQ(colors[row].size(), row < 25 ? 160u : 80u) << row;
  // The first digit is the background and the second the foreground: 14 cells of white on blue,
  // then the untouched 07.
  EXPECT_EQ(colors[0].substr(0, 30), "1F1F1F1F1F1F1F1F1F1F1F1F1F1F07");
  std::string bars;
  // Each bar is two cells wide and lies in the background digit, while the foreground stays 7.
  for (char c : std::string("0123456789ABCDEF")) bars += std::string{c, '7', c, '7'};
  EXPECT_EQ(colors[1].substr(0, 64), bars);
  EXPECT_EQ(colors[2].substr(0, 8), "08010203");
  EXPECT_EQ(colors[3].substr(0, 12), "4E4E4E4E4E07");                     // yellow on red
  EXPECT_EQ(colors[25 + 3], std::string(5, '*') + std::string(75, '.'));  // it blinks
  EXPECT_EQ(colors[25 + 0], std::string(80, '.'));
}

TEST(ReplayOutput, TextAndColorsOfTheGraphicsScreenReadBackFromPixels) {
  const auto result = replay("", [](Machine& m) { probe::run(m, true); });
  const auto text = lines(result.text);
  ASSERT_EQ(text.size(), 25u);
  // A bar of colour 0 cannot be told from an empty screen, so the first two cells read as blanks
  // and the other 15 bars as full blocks.
  std::string bars = "  ";
  for (int c = 1; c < 16; ++c) bars += "██";
  EXPECT_EQ(text[0].substr(0, 15), "PLATFORM PROBE ");
  EXPECT_EQ(text[1].substr(0, bars.size()), bars);
  EXPECT_EQ(text[2].substr(0, 17), "0123456789ABCDEF ");
  EXPECT_EQ(text[3].substr(0, 6), "BLINK ");
  EXPECT_EQ(text[4].substr(0, 11), "äÖ►⌡ ");
  // The circle crosses cells without being a glyph.
  EXPECT_NE(text[17].find("\xEF\xBF\xBD"), std::string::npos);

  const auto colors = lines(result.colors);
  // Graphics mode has no blinking cells, so the second half of the map is absent.
  ASSERT_EQ(colors.size(), 25u);
  // A cell with no drawn pixel reads as "..", also the blank between the two words, since pixels
  // do not tell that a space was printed there.
  EXPECT_EQ(colors[0].substr(0, 30), "0F0F0F0F0F0F0F0F..0F0F0F0F0F..");
  std::string barColours = "....";
  for (char c : std::string("123456789ABCDEF")) barColours += std::string{'0', c, '0', c};
  EXPECT_EQ(colors[1].substr(0, 64), barColours);
  EXPECT_EQ(colors[2].substr(0, 34), "080102030405060708090A0B0C0D0E0F..");
  EXPECT_EQ(colors[3].substr(0, 12), "0E0E0E0E0E..");
  const auto unknown = text[17].find("\xEF\xBF\xBD");
  // The same cell is "??" in the colour map: count the columns before it.
  const std::size_t column = platform::fromUtf8(text[17].substr(0, unknown)).size();
  EXPECT_EQ(colors[17].substr(2 * column, 2), "??");
}

TEST(ReplayOutput, EachGraphicsCellIsReadByItsPixels) {
  using platform::Screen;
  using namespace platform::literals;
  struct Case {
    const char* what;
    // Cells are 8 x 14 pixels and counted from 1: column 5 starts at x 4 x 8 = 32 and row 3 at y 2
    // x 14 = 28.
    std::function<void(Screen&)> draw;  // onto the cell at row 3, column 5
    const char* text;
    const char* colors;
  };
  // The cell's pixels: x 32-39, y 28-41.
  const Case cases[] = {
      {"nothing drawn", [](Screen&) {}, " ", ".."},
      {"all one colour", [](Screen& s) { s.fillBox(32, 28, 39, 41, 12); }, "█", "0C"},
      {"a letter", [](Screen& s) { s.print(3, 5, "A", 14); }, "A", "0E"},
      {"a CP437 letter", [](Screen& s) { s.print(3, 5, "Ä"_cp, 15); }, "Ä", "0F"},
      {"the full block glyph", [](Screen& s) { s.print(3, 5, "█"_cp, 3); }, "█", "03"},
      {"a letter printed in colour 0 over a fill",
       [](Screen& s) {
         s.fillBox(32, 28, 39, 41, 2);
         // Printing paints the whole cell and not only the strokes, so a letter in colour 0 wipes
         // out the fill and leaves the cell as if nothing had been drawn.
         s.print(3, 5, "A", 0);
       },
       " ", ".."},
      {"a letter and a dot of its colour",
       [](Screen& s) {
         s.print(3, 5, "A", 14);
         // The dot has the letter's own colour, so only the shape is wrong: the pixels must match
         // a glyph exactly to be read as one.
         s.pset(32, 28, 14);
       },
       "\xEF\xBF\xBD", "??"},
      {"a letter and a dot of another colour",
       [](Screen& s) {
         s.print(3, 5, "A", 14);
         s.pset(32, 28, 9);
       },
       "\xEF\xBF\xBD", "??"},
      {"a filled cell with a hole",
       [](Screen& s) {
         s.fillBox(32, 28, 39, 41, 5);
         s.pset(35, 30, 0);
       },
       "\xEF\xBF\xBD", "??"},
  };
  for (const Case& c : cases) {
    const auto result = replay("", [&c](Machine& m) {
      m.screen().setMode(platform::ScreenMode::Graphics);
      m.screen().setBackground(8);  // colour 0 shows dark blue: still colour 0
      // Letters on both sides show that the cell is read from its own pixels alone and that its
      // neighbours are still recognised.
      m.screen().print(3, 4, "x", 7);
      m.screen().print(3, 6, "y", 7);
      c.draw(m.screen());
      m.waitKey();
    });
    const auto text = lines(result.text);
    const auto colors = lines(result.colors);
    ASSERT_EQ(text.size(), 25u) << c.what;
    ASSERT_EQ(colors.size(), 25u) << c.what;
    EXPECT_EQ(text[2].substr(0, 3), "   ") << c.what;
    // Three blanks, x, the tested cell, y and 74 blanks make the 80 columns.
    EXPECT_EQ(text[2].substr(3), std::string("x") + c.text + "y" + std::string(74, ' ')) << c.what;
    EXPECT_EQ(colors[2].substr(6, 6), std::string("07") + c.colors + "07") << c.what;
  }
}

TEST(ReplayOutput, TheOutputsShowTheScreenAsLastDisplayed) {
  TempDir dir;
  // An output between two keys is written at the wait after the first, when the game has already
  // drawn its answer to that key. So one.txt shows the reaction to a, code 97.
  const auto result =
      replay("\"a\" text " + (dir / "one.txt") + " \"t\" colors " + (dir / "two.txt") + " \"q\"",
             [](Machine& m) { probe::run(m, false); });
  EXPECT_EQ(result.exitCode, 0) << result.error;
  const auto one = lines(readBytes(dir / "one.txt"));
  ASSERT_EQ(one.size(), 25u);
  EXPECT_EQ(one[11].substr(0, 7), "KEY 97 ");
  EXPECT_EQ(lines(readBytes(dir / "two.txt")).size(), 50u);
  // The key "q" was shown after the last wait, so never displayed.
  EXPECT_EQ(lines(result.text)[11].substr(0, 20), "12:00:00 01-01-2000 ");

  // A program that never waits leaves its screen as it is.
  const auto drawn = replay("", [](Machine& m) { m.screen().print(1, 1, "X", 7); });
  EXPECT_EQ(lines(drawn.text)[0].substr(0, 2), "X ");
}

TEST(ReplayOutput, OutputsAfterTheLastKeyAreWrittenWhenTheProgramEnds) {
  TempDir dir;
  // Once x is read the game ends without another wait, so the outputs between x and y are written
  // at the end. They show A, the last screen displayed, and the wait between them does not hold
  // back the second.
  const auto result = replay("\"x\" text " + (dir / "one.txt") + " wait 1 colors " +
                                 (dir / "two.txt") + " \"y\" text " + (dir / "three.txt"),
                             [](Machine& m) {
                               m.screen().print(1, 1, "A", 7);
                               m.waitKey();
                               m.screen().print(1, 1, "B", 7);  // the program ends: never shown
                             });
  EXPECT_EQ(result.exitCode, 3);  // "y" was never typed
  const auto one = lines(readBytes(dir / "one.txt"));
  ASSERT_EQ(one.size(), 25u);
  EXPECT_EQ(one[0].substr(0, 2), "A ");
  EXPECT_EQ(lines(readBytes(dir / "two.txt")).size(), 50u);
  EXPECT_FALSE(std::ifstream(dir / "three.txt").good());  // it comes after a key never typed
}

// As a program run replays: the result holds no screen, and the outputs
// still show the screen of the wait they belong to.
TEST(ReplayOutput, WithoutTheScreenKeptEachOutputShowsTheScreenOfItsWait) {
  TempDir dir;
  const Game game = [](Machine& m) {
    m.screen().print(1, 1, "A", 7);
    // The x is read at time 0, so the pause below covers 0 to 0.5 s, and an output at 0.25 falls
    // inside it. A pause displays the screen just as a wait does, which is why B counts as shown.
    m.waitKey();
    m.screen().print(1, 1, "B", 7);
    m.pause(0.5);
    m.screen().print(1, 1, "C", 7);  // the program ends: never shown
  };
  const auto firstCells = [](const std::string& path) {
    const auto text = lines(readBytes(path));
    // A file with no lines gives an empty string, so a missing output fails the comparison and not
    // the indexing.
    return text.empty() ? std::string() : text[0].substr(0, 2);
  };
  // The script and the --text output; each writes out.txt.
  const std::pair<std::string, std::string> cases[] = {
      {"\"x\" text " + (dir / "out.txt"), ""},  // written when the program has ended
      {"\"x\"", dir / "out.txt"},
      // In the pause, after an output at the first wait.
      {"text " + (dir / "first.txt") + " at 0.25 text " + (dir / "out.txt") + " \"x\"", ""},
      {"at 0.25 text " + (dir / "out.txt") + " \"x\"", dir / "end.txt"},
  };
  for (const auto& [script, finalText] : cases) {
    // Removes the file of the case before, which would otherwise pass for the output of this one.
    std::remove((dir / "out.txt").c_str());
    ReplayOptions options;
    options.keepScreen = false;
    options.textPath = finalText;
    const auto result = replay(script, game, options);
    EXPECT_EQ(result.exitCode, 0) << script << result.error;
    // With keepScreen off the result carries no screen dumps; the files are the only place to
    // look.
    EXPECT_TRUE(result.colors.empty()) << script;
    EXPECT_EQ(firstCells(dir / "out.txt"), "B ") << script;
    if (!finalText.empty()) {
      EXPECT_EQ(firstCells(finalText), "B ") << script;
    }
  }
}

// A program run stops drawing at the first wait at which no output can ask
// for the screen any more: not while an output of the script, an `at` or a
// final output is still to come.
TEST(ReplayOutput, DrawingStopsOnceNoOutputCanAskForTheScreen) {
  TempDir dir;
  std::vector<bool> drawing;  // at each key
  // One more cross is drawn before each of the four waits, so the number of crosses in a file
  // tells at which wait it was made. The pauses put the waits at 0, 1, 2 and 3 s.
  const Game game = [&](Machine& m) {
    m.screen().setMode(platform::ScreenMode::Graphics);
    for (int i = 0; i < 4; ++i) {
      m.screen().print(1, 1 + i, "X", 15);
      m.waitKey();
      // Read straight after the key, so it shows what the wait just ended has decided about
      // drawing.
      drawing.push_back(m.screen().drawing());
      m.pause(1.0);
    }
  };
  const std::string out = dir / "out.txt";
  struct Case {
    std::string script, finalText;
    std::vector<bool> drawing;
    std::string shown;  // the crosses out.txt shows ("" none written)
  };
  // In the third case 2.5 s falls in the pause after the third key: three crosses are on the
  // screen, and drawing may stop only at the fourth wait. A final output may need the last screen,
  // so it keeps drawing on throughout.
  const Case cases[] = {
      {R"("a" "b" "c" "d")", "", {false, false, false, false}, ""},
      // Written at the second wait, as its key is read.
      {R"("a" text )" + out + R"( "b" "c" "d")", "", {true, true, false, false}, "XX  "},
      {"at 2.5 text " + out + R"( "a" "b" "c" "d")", "", {true, true, true, false}, "XXX "},
      {R"("a" "b" "c" "d")", out, {true, true, true, true}, "XXXX"},
  };
  for (const Case& c : cases) {
    drawing.clear();
    std::remove(out.c_str());
    ReplayOptions options;
    options.keepScreen = false;
    options.textPath = c.finalText;
    const auto result = replay(c.script, game, options);
    EXPECT_EQ(result.exitCode, 0) << c.script << result.error;
    EXPECT_EQ(drawing, c.drawing) << c.script;
    const auto text = lines(readBytes(out));
    EXPECT_EQ(text.empty() ? std::string() : text[0].substr(0, 4), c.shown) << c.script;
  }
}

TEST(ReplayOutput, SoundLogListsEveryEntryOnTheVirtualClock) {
  TempDir dir;
  ReplayOptions options;
  options.soundPath = dir / "sound.txt";
  const auto result = replay(
      "\"a\"",
      [](Machine& m) {
        m.sound(440, 9.1);   // 0.5 s in the foreground
        m.play("mft120p4");  // a quarter rest at 120: 0.5 s
        m.waitKey();
        // An eighth at T120 is 0.25 s: 7/8 of it is 0.21875 and the rest 0.03125, which the log
        // prints with four decimals.
        m.play("mbt120l8o2a");  // background: 7/8 sounding, 1/8 rest, not waited for
      },
      options);
  const std::string expected =
      "0.000 0.5000 440.0\n"
      "0.500 0.5000 0.0\n"
      "1.000 0.2188 440.1\n"  // O2 A: 1193182 Hz / (10847 >> 2)
      "1.219 0.0312 0.0\n";
  EXPECT_EQ(result.sound, expected);
  EXPECT_EQ(readBytes(options.soundPath), expected);
  // Background music is logged at the times it would sound but does not move the clock, so the run
  // ends at 1.0 s.
  EXPECT_DOUBLE_EQ(result.virtualSeconds, 1.0);
}

TEST(ReplayOutput, AnUnwritableOutputIsReported) {
  ReplayOptions options;
  options.textPath = "/nonexistent/dir/text.txt";
  const auto result = replay(
      "", [](Machine&) {}, options);
  // The game itself ended normally; failing to write a requested output is enough for code 2.
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.error.find("/nonexistent/dir/text.txt"), std::string::npos);
  const auto inScript = replay("shot /nonexistent/x.png \"a\"", [](Machine& m) { m.waitKey(); });
  EXPECT_EQ(inScript.exitCode, 2);
  // An output asked for by the script is reported with its script line, since no option names it.
  EXPECT_NE(inScript.error.find("line 1"), std::string::npos);
}

// ---------------------------------------------------------------- the program

struct Run {
  // Stays -1 when the shell did not exit normally, so it matches no expected status.
  int status = -1;
  std::string out, err;
};

// Runs the probe program in `dir` with these arguments (shell words).
Run runProbe(const TempDir& dir, const std::string& arguments, const std::string& env = "env") {
  // The command changes into the directory first, so relative names in the arguments land there.
  // `env` must be an env command, as the PROBE_LOG setting follows it directly, and extra
  // variables can be set or removed through it. The timeout keeps a probe that hangs from blocking
  // the tests.
  const std::string command = "cd '" + dir.path() + "' && " + env + " PROBE_LOG='" +
                              (dir / "probe.log") + "' timeout 60 '" VARKON_PROBE "' " + arguments +
                              " > '" + (dir / "stdout") + "' 2> '" + (dir / "stderr") + "'";
  Run run;
  const int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = readBytes(dir / "stdout");
  run.err = readBytes(dir / "stderr");
  return run;
}

TEST(ReplayProgram, RunsAScriptFileAndWritesTheOutputsInTheCurrentDirectory) {
  TempDir dir;
  const std::string fixture = VARKON_FIXTURES "/replay/probe-keypad-with-and-without-numlock.txt";
  const auto run = runProbe(dir, "--replay '" + fixture +
                                     "' --time '2026-12-22 23:59:59' --text t.txt --colors c.txt "
                                     "--shot s.png --sound snd.txt");
  EXPECT_EQ(run.status, 0) << run.err;
  const auto text = lines(readBytes(dir / "t.txt"));
  ASSERT_EQ(text.size(), 25u);
  EXPECT_EQ(text[11].substr(0, 20), "00:00:01 12-23-2026 ");  // after the 1 s pause
  EXPECT_EQ(lines(readBytes(dir / "c.txt")).size(), 50u);
  Decoded image;
  EXPECT_TRUE(decodeStoredPng(readBytes(dir / "s.png"), image));
  EXPECT_EQ(readBytes(dir / "snd.txt"), "1.000 0.5000 440.0\n");
  // The same keypad key is met twice: as 0 and 72, the extended Up, while NumLock is off, and as
  // 56, the digit 8, once the n key (110) has turned it on. The p, s and t keys (112, 115, 116)
  // start the pause, the tone and the time line.
  EXPECT_EQ(lines(readBytes(dir / "probe.log")),
            (std::vector<std::string>{"ready", "key 0", "key 72", "key 110", "numlock on", "key 56",
                                      "key 112", "pause", "key 115", "tone", "key 116",
                                      "time 00:00:01 12-23-2026"}));
}

TEST(ReplayProgram, ExitStatus) {
  struct Case {
    const char* script;
    int status;
  };
  // The q key ends the probe by itself, so an x after it stays unread and gives 3.
  const Case cases[] = {{"\"a\"", 0}, {"\"q\"", 0}, {"\"q\" \"x\"", 3}, {"\"a\"\nBogus", 2}};
  TempDir dir;
  for (const Case& c : cases) {
    // The temporary stream closes at the end of the statement, so the script is complete before
    // the probe starts.
    std::ofstream(dir / "keys.txt") << c.script;
    const auto run = runProbe(dir, "--replay keys.txt");
    EXPECT_EQ(run.status, c.status) << c.script;
    if (c.status == 2) {
      EXPECT_NE(run.err.find("keys.txt:2: unknown key name 'Bogus'"), std::string::npos) << run.err;
    }
  }
}

TEST(ReplayProgram, HelpVersionAndBadArguments) {
  TempDir dir;
  const auto help = runProbe(dir, "--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("draws a colour pattern"), std::string::npos);
  EXPECT_NE(help.out.find("--replay SCRIPT"), std::string::npos);
  EXPECT_NE(help.out.find("--volume 0-100"), std::string::npos);
  EXPECT_EQ(runProbe(dir, "-h").out, help.out);
  // The program's version, then the collection's and the licence.
  const auto version = runProbe(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("platform_probe 1.0 (Casino Varkon ", 0), 0u) << version.out;
  EXPECT_NE(version.out.find("GPL-2.0-or-later"), std::string::npos) << version.out;
  EXPECT_EQ(runProbe(dir, "-V").out, version.out);
  // A valid script stands ready, so the refusals below come from the arguments and not from a
  // missing or faulty file.
  std::ofstream(dir / "keys.txt") << "\"q\"";
  // Besides bad values this covers combinations: an output option without --replay, a stray extra
  // word, and a window size together with full screen.
  for (const char* bad :
       {"--bogus", "--replay", "--replay keys.txt --seed", "--replay keys.txt --seed -1",
        "--replay keys.txt --seed 12x", "--replay keys.txt --time 2000-01-01", "--text t.txt",
        "--replay keys.txt extra", "--window 800", "--window 0x600", "--window 800x600x2",
        "--volume 101", "--volume -1", "--volume loud", "--window 800x600 --fullscreen"}) {
    const auto run = runProbe(dir, bad);
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_NE(run.err.find("platform_probe: "), std::string::npos) << bad << ": " << run.err;
  }
}

TEST(ReplayProgram, WithoutADisplayTheWindowFailsInOneLineWithStatusOne) {
  TempDir dir;
  // No --replay: the window, on an X11 driver that finds no display.
  const auto run = runProbe(dir, "", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("platform_probe: ", 0), 0u) << run.err;
  // The message must be the only line on standard error, with nothing added by the libraries
  // underneath.
  EXPECT_EQ(lines(run.err).size(), 1u) << run.err;
}

}  // namespace
