// Browser key events, as a page's KeyboardEvent gives them, into the PC's
// keystrokes: the same keystrokes as the window's keys (tests/e2e/sdl_keys_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/web/keys.h"

namespace platform::web {
namespace {

// Feeds made-up browser key events to a KeyTranslator and checks what lands in a KeyboardState. A
// table of cases drives one parameterised test: each case's events go in order through keyDown or
// keyUp, then the character buffer is drained and compared along with the arrow queue. Separate
// tests cover what keyDown returns to the page, a full buffer and a reset in the middle of an Alt
// code. The translator carries state from one event to the next, so the order of events within a
// case matters, and each case starts with a new translator and keyboard.
struct Event {
  bool down = true;
  KeyEvent key;
};

// Alt comes before Ctrl in these parameters, so a repeated key without modifiers needs both
// written out: down("KeyX", "x", false, false, true).
Event down(std::string_view code, std::string_view key, bool alt = false, bool ctrl = false,
           bool repeat = false) {
  // KeyEvent takes Ctrl before Alt, the reverse of this function's parameters. Both are bools, so
  // a mix-up would compile and turn the Alt cases into Ctrl ones.
  return {true, KeyEvent{code, key, ctrl, alt, repeat}};
}
// The modifier defaults to false because the event that releases Alt itself no longer reports Alt
// as held; the Alt code cases end with such an event.
Event up(std::string_view code, std::string_view key, bool alt = false) {
  return {false, KeyEvent{code, key, false, alt, false}};
}
Event ctrl(std::string_view code, std::string_view key) { return down(code, key, false, true); }
Event alt(std::string_view code, std::string_view key) { return down(code, key, true); }

// Rows of the table fill these fields by position. The two bools stand side by side, so swapping
// them compiles without a warning.
struct KeyCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  bool numLockForced;
  bool arrowEvents;
  std::vector<Event> events;
  // A key without a character takes two values here, 0 and then its code: the left arrow is 0, 75.
  // A plain letter takes one.
  std::vector<int> expectedChars;  // what the waiting read gives, one by one
  // Compared in the cases that leave it empty too, so an arrow that reaches the queue while
  // arrowEvents is off fails the test.
  std::vector<Arrow> expectedArrows;
};

std::vector<KeyCase> keyCases() {
  // An Alt code grows by one decimal digit for each keypad key and comes out when Alt is released.
  // 2, 4, 5 give 245; 2, 5, 6, 7 give 2567, which less 10 times 256 leaves 7. With a main-row 5
  // between keypad 6 and 5 the result is still 65; had that digit counted, 655 would have wrapped
  // to 143.
  return {
      {"Letter", false, false, {down("KeyA", "a")}, {'a'}, {}},
      {"ShiftedLetter", false, false, {down("KeyA", "A")}, {'A'}, {}},
      // The Finnish layout: ä and ö beside L, å beside P.
      {"FinnishLetters",
       false,
       false,
       {down("Quote", "ä"), down("Semicolon", "ö"), down("BracketLeft", "å"), down("Quote", "Ä"),
        down("Semicolon", "Ö"), down("BracketLeft", "Å")},
       {132, 148, 134, 142, 153, 143},
       {}},
      // A layout where the key of Q types another letter: the letter counts.
      {"TheLayoutsLetter", false, false, {down("KeyQ", "a"), down("KeyA", "q")}, {'a', 'q'}, {}},
      {"TextWithoutACodeIsIgnored", false, false, {down("KeyE", "€"), down("KeyB", "b")}, {'b'}, {}},
      {"DeadKeyThenItsLetter", false, false, {down("Equal", "Dead"), down("KeyE", "é")}, {130}, {}},
      {"SpaceAndDigits", false, false, {down("Space", " "), down("Digit5", "5")}, {' ', '5'}, {}},
      {"ControlKeys",
       false,
       false,
       {down("Enter", "Enter"), down("NumpadEnter", "Enter"), down("Escape", "Escape"),
        down("Backspace", "Backspace"), down("Tab", "Tab")},
       {13, 13, 27, 8, 9},
       {}},
      {"CtrlLetters",
       false,
       false,
       {ctrl("ControlLeft", "Control"), ctrl("KeyA", "a"), ctrl("KeyC", "c"), ctrl("KeyZ", "Z")},
       {1, 3, 26},
       {}},
      {"CursorBlock",
       false,
       false,
       {down("ArrowUp", "ArrowUp"), down("ArrowDown", "ArrowDown"), down("ArrowLeft", "ArrowLeft"),
        down("ArrowRight", "ArrowRight"), down("Home", "Home"), down("End", "End"),
        down("PageUp", "PageUp"), down("PageDown", "PageDown"), down("Insert", "Insert"),
        down("Delete", "Delete")},
       {0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83},
       {}},
      // The dice games hold Num Lock on: the cursor arrows give the keypad
      // arrows' digits; the other keys stay.
      {"CursorArrowsAsKeypadArrowsUnderForcedNumLock",
       true,
       false,
       {down("ArrowUp", "ArrowUp"), down("ArrowDown", "ArrowDown"), down("ArrowLeft", "ArrowLeft"),
        down("ArrowRight", "ArrowRight"), down("Home", "Home")},
       {'8', '2', '4', '6', 0, 71},
       {}},
      {"FunctionKeys",
       false,
       false,
       {down("F1", "F1"), down("F5", "F5"), down("F10", "F10"), down("F12", "F12")},
       {0, 59, 0, 63, 0, 68, 0, 134},
       {}},
      {"ForcedNumLockHostOff",
       true,
       false,
       {down("Numpad8", "ArrowUp"), down("Numpad5", "Clear"), down("NumpadDecimal", "Delete")},
       {'8', '5', '.'},
       {}},
      {"ForcedNumLockHostOn",
       true,
       false,
       {down("Numpad2", "2"), down("Numpad6", "6")},
       {'2', '6'},
       {}},
      {"HostNumLockOffGivesCursorCodes",
       false,
       false,
       {down("Numpad8", "ArrowUp"), down("Numpad5", "Clear"), down("Numpad0", "Insert"),
        down("NumpadDecimal", "Delete")},
       {0, 72, 0, 76, 0, 82, 0, 83},
       {}},
      // With Num Lock on the Finnish keypad's decimal key types a comma: the
      // PC's keypad gives its '.' as the window does.
      {"HostNumLockOnGivesDigits",
       false,
       false,
       {down("Numpad4", "4"), down("NumpadDecimal", ",")},
       {'4', '.'},
       {}},
      {"KeypadOperators",
       true,
       false,
       {down("NumpadAdd", "+"), down("NumpadSubtract", "-"), down("NumpadMultiply", "*"),
        down("NumpadDivide", "/")},
       {'+', '-', '*', '/'},
       {}},
      {"MainRowDigitAfterKeypadDigit",
       true,
       false,
       {down("Numpad8", "8"), down("Digit8", "8")},
       {'8', '8'},
       {}},
      {"AltCode245",
       true,
       false,
       {alt("AltLeft", "Alt"), alt("Numpad2", "2"), alt("Numpad4", "4"), alt("Numpad5", "5"),
        up("AltLeft", "Alt")},
       {245},
       {}},
      {"AltCodeWithHostNumLockOff",
       false,
       false,
       {alt("AltRight", "Alt"), alt("Numpad1", "End"), alt("Numpad3", "PageDown"),
        up("AltRight", "Alt")},
       {13},
       {}},
      {"AltCodeWrapsAt256",
       true,
       false,
       {alt("AltLeft", "Alt"), alt("Numpad2", "2"), alt("Numpad5", "5"), alt("Numpad6", "6"),
        alt("Numpad7", "7"), up("AltLeft", "Alt")},
       {7},
       {}},
      {"MainRowDigitsDuringAnAltCodeAreNotKeys",
       false,
       false,
       {alt("AltLeft", "Alt"), alt("Numpad6", "6"), alt("Digit5", "5"), alt("Numpad5", "5"),
        up("AltLeft", "Alt")},
       {65},
       {}},
      {"AltAloneGivesNothing", false, false, {alt("AltLeft", "Alt"), up("AltLeft", "Alt")}, {}, {}},
      {"AltLetterIsTheLetter", false, false, {alt("KeyX", "x")}, {'x'}, {}},
      {"FullScreenKeysNeverReachTheGame",
       false,
       false,
       {down("F11", "F11"), alt("Enter", "Enter"), alt("NumpadEnter", "Enter")},
       {},
       {}},
      {"AutoRepeat",
       false,
       false,
       {down("ArrowLeft", "ArrowLeft"), down("ArrowLeft", "ArrowLeft", false, false, true),
        down("KeyX", "x", false, false, true)},
       {0, 75, 0, 75, 'x'},
       {}},
      // kivo and the tarno1 title take the arrows as events; Num Lock off
      // makes the keypad's 4 an arrow too.
      {"ArrowEvents",
       false,
       true,
       {down("ArrowUp", "ArrowUp"), down("ArrowRight", "ArrowRight"),
        down("Numpad4", "ArrowLeft"), down("Home", "Home")},
       {0, 71},
       {Arrow::Up, Arrow::Right, Arrow::Left}},
  };
}

// Instantiated cases run under the suite name Web/KeyTranslation, while the plain tests further
// down run under KeyTranslation, so a test filter has to match both.
class KeyTranslation : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslation, GivesTheWindowsKeystrokes) {
  const KeyCase& c = GetParam();
  KeyboardState keyboard;
  keyboard.numLockForced = c.numLockForced;
  keyboard.arrowEvents = c.arrowEvents;
  // One translator serves the whole case, because the digits of an Alt code must be remembered
  // until the release of Alt. The action keyDown returns is ignored here and checked in a test of
  // its own.
  KeyTranslator translator;
  for (const Event& event : c.events) {
    if (event.down) {
      translator.keyDown(event.key, keyboard);
    } else {
      translator.keyUp(event.key, keyboard);
    }
  }
  // Reading starts after the last event, so a case's keys must fit the buffer together. The loop
  // stops when there is nothing left to read, not at a value of 0, which is the first half of a
  // cursor or function key.
  std::vector<int> chars;
  while (const auto code = keyboard.buffer.readChar()) chars.push_back(*code);
  EXPECT_EQ(chars, c.expectedChars);
  EXPECT_EQ(std::vector<Arrow>(keyboard.arrowQueue.begin(), keyboard.arrowQueue.end()),
            c.expectedArrows);
}

INSTANTIATE_TEST_SUITE_P(Web, KeyTranslation, testing::ValuesIn(keyCases()),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                           return std::string(param.param.name);
                         });

// What the page keeps from the browser: every key the game reads (no
// scrolling on arrows or Space, no going back on Backspace, no reload on F5
// during a game), and not the browser's own Ctrl keys or lone modifiers.
TEST(KeyTranslation, KeepsTheGamesKeysFromTheBrowser) {
  struct Case {
    Event event;
    KeyAction action;
  };
  // F11 toggles on its first press but is merely taken on auto-repeat, so holding it down switches
  // the screen once. Alt pressed alone is taken, unlike Ctrl and Shift, which pass.
  const std::vector<Case> cases = {
      {down("ArrowDown", "ArrowDown"), KeyAction::Taken},
      {down("Space", " "), KeyAction::Taken},
      {down("Backspace", "Backspace"), KeyAction::Taken},
      {down("Tab", "Tab"), KeyAction::Taken},
      {down("F5", "F5"), KeyAction::Taken},
      {down("Quote", "ä"), KeyAction::Taken},
      {alt("AltLeft", "Alt"), KeyAction::Taken},
      {down("F11", "F11"), KeyAction::ToggleFullScreen},
      {alt("Enter", "Enter"), KeyAction::ToggleFullScreen},
      {down("F11", "F11", false, false, true), KeyAction::Taken},
      {ctrl("Equal", "+"), KeyAction::Pass},
      {ctrl("ControlLeft", "Control"), KeyAction::Pass},
      {down("ShiftLeft", "Shift"), KeyAction::Pass},
      {down("Equal", "Dead"), KeyAction::Pass},
  };
  for (const Case& c : cases) {
    // New objects for each row: no row sends a key release, so a shared translator would carry the
    // pressed Alt into the rows after it.
    KeyboardState keyboard;
    KeyTranslator translator;
    EXPECT_EQ(translator.keyDown(c.event.key, keyboard), c.action)
        << c.event.key.code << " " << c.event.key.key;
  }
}

TEST(KeyTranslation, AKeyTypedIntoAFullBufferIsDropped) {
  KeyboardState keyboard;
  KeyTranslator translator;
  // Fifteen "a" keys fill the buffer and five "b" keys follow. Reading back fifteen "a" shows that
  // the newest keys are lost; dropping the oldest would leave ten "a" and five "b".
  for (int i = 0; i < 20; ++i) translator.keyDown({"KeyA", i < 15 ? "a" : "b"}, keyboard);
  // Checked before the read loop, which empties the buffer.
  EXPECT_EQ(keyboard.buffer.size(), KeyBuffer::kCapacity);
  std::string read;
  while (const auto code = keyboard.buffer.readChar()) read.push_back(static_cast<char>(*code));
  EXPECT_EQ(read, std::string(15, 'a'));
}

TEST(KeyTranslation, LosingTheFocusForgetsAnAltCode) {
  KeyboardState keyboard;
  KeyTranslator translator;
  // These braces fill KeyEvent directly, so the order is Ctrl, then Alt: false, true means Alt is
  // held.
  translator.keyDown({"AltLeft", "Alt", false, true}, keyboard);
  translator.keyDown({"Numpad6", "6", false, true}, keyboard);
  translator.keyDown({"Numpad5", "5", false, true}, keyboard);
  // Must come before the release of Alt. Without it the digits 6 and 5 would come out as character
  // 65 on keyUp, and the buffer would not be empty.
  translator.reset();
  translator.keyUp({"AltLeft", "Alt"}, keyboard);
  EXPECT_TRUE(keyboard.buffer.empty());
}

}  // namespace
}  // namespace platform::web
