// Host key events, as SDL delivers them, into the PC's keystrokes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/keys.h"

namespace platform {
namespace {

// Builds a key press from a zeroed event, so fields left unset are 0. The modifier state is
// whatever the caller passes and is not worked out from earlier events: a case that holds Alt or
// has Num Lock on must repeat that in each event's mod.
SDL_Event down(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = code;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  return event;
}

// Reuses the press and changes both the event type and the key state, so the two agree. For the
// release of a modifier key, mod is the state left after it: the Alt code cases release Alt with
// Num Lock alone or nothing set.
SDL_Event up(SDL_Scancode code, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
  SDL_Event event = down(code, sym, mod);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

// The copy stops one byte short of the array, and the zeroed event supplies the terminator, so a
// longer string would be cut but still ended. The argument is UTF-8; the translator turns it into
// code page values, such as "ä" into 132.
SDL_Event text(const char* utf8) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, utf8, sizeof(event.text.text) - 1);
  return event;
}

// A letter key as the host sends it: the key event, then its text.
std::vector<SDL_Event> typed(SDL_Scancode code, SDL_Keycode sym, const char* utf8,
                             Uint16 mod = KMOD_NONE) {
  // The key event comes first and its text second. The "Letter" case expects a single 'a' from
  // this pair, so the press of a printable key must add nothing of its own.
  return {down(code, sym, mod), text(utf8)};
}

// Alt held while the host's Num Lock is on. The host then also sends each keypad digit as text,
// and "AltCode245" checks that those texts do not slip in as characters beside the finished code.
const Uint16 kAltNum = KMOD_LALT | KMOD_NUM;

// One row of the table: the keyboard's two switches, the events fed in order, and everything that
// must come out. An empty expectation is checked too, so a stray keystroke or arrow fails the
// case.
struct KeyCase {
  const char* name;
  bool numLockForced;
  // When set, cursor arrows and keypad arrows go to the arrow queue instead of the key buffer.
  // Home is no arrow and still reads as 0, 71.
  bool arrowEvents;
  std::vector<SDL_Event> events;
  // An extended key reads as two values, 0 and then its scan code: Up is 0, 72. "CursorBlock" thus
  // expects 20 values from ten keys, although the buffer holds only 15 keystrokes, so the pair
  // takes one place in it.
  std::vector<int> expectedChars;  // what the waiting read gives, one by one
  std::vector<Arrow> expectedArrows;
};

// Each name becomes part of a test name, so it must be unique and made of letters, digits or
// underscores.
std::vector<KeyCase> keyCases() {
  // Several rows check that one key press gives one character though the host reports it twice. In
  // "ForcedNumLockTextAfterAStaleHostState" a keypad press and two texts give two digits, not
  // three. In "AltCodeWrapsAt256" the digits 2567 leave 2567 - 10 x 256 = 7.
  return {
      {"Letter", false, false, typed(SDL_SCANCODE_A, SDLK_a, "a"), {'a'}, {}},
      {"FinnishLetters",
       false,
       false,
       {text("ä"), text("ö"), text("å"), text("Ä"), text("Ö"), text("Å")},
       {132, 148, 134, 142, 153, 143},
       {}},
      {"GlyphsOfTheCodePage", false, false, {text("⌡"), text("►"), text("█")}, {245, 16, 219}, {}},
      {"TextWithoutACodeIsIgnored", false, false, {text("€"), text("b")}, {'b'}, {}},
      {"ControlKeys",
       false,
       false,
       {down(SDL_SCANCODE_RETURN, SDLK_RETURN), down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
        down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
        down(SDL_SCANCODE_TAB, SDLK_TAB)},
       {13, 13, 27, 8, 9},
       {}},
      {"CtrlLetters",
       false,
       false,
       {down(SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL), down(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL),
        down(SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), down(SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL)},
       {1, 3, 26},
       {}},
      {"CursorBlock",
       false,
       false,
       {down(SDL_SCANCODE_UP, SDLK_UP), down(SDL_SCANCODE_DOWN, SDLK_DOWN),
        down(SDL_SCANCODE_LEFT, SDLK_LEFT), down(SDL_SCANCODE_RIGHT, SDLK_RIGHT),
        down(SDL_SCANCODE_HOME, SDLK_HOME), down(SDL_SCANCODE_END, SDLK_END),
        down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), down(SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN),
        down(SDL_SCANCODE_INSERT, SDLK_INSERT), down(SDL_SCANCODE_DELETE, SDLK_DELETE)},
       {0, 72, 0, 80, 0, 75, 0, 77, 0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83},
       {}},
      // Keyboards without a keypad: while the program forces Num Lock the
      // cursor arrows give the keypad arrows' digits; the other keys stay.
      {"CursorArrowsAsKeypadArrowsUnderForcedNumLock",
       true,
       false,
       {down(SDL_SCANCODE_UP, SDLK_UP), down(SDL_SCANCODE_DOWN, SDLK_DOWN),
        down(SDL_SCANCODE_LEFT, SDLK_LEFT), down(SDL_SCANCODE_RIGHT, SDLK_RIGHT),
        down(SDL_SCANCODE_HOME, SDLK_HOME)},
       {'8', '2', '4', '6', 0, 71},
       {}},
      {"FunctionKeys",
       false,
       false,
       {down(SDL_SCANCODE_F1, SDLK_F1), down(SDL_SCANCODE_F5, SDLK_F5),
        down(SDL_SCANCODE_F10, SDLK_F10), down(SDL_SCANCODE_F12, SDLK_F12)},
       {0, 59, 0, 63, 0, 68, 0, 134},
       {}},
      {"ForcedNumLockHostOff",
       true,
       false,
       {down(SDL_SCANCODE_KP_8, SDLK_KP_8), down(SDL_SCANCODE_KP_5, SDLK_KP_5),
        down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD)},
       {'8', '5', '.'},
       {}},
      {"ForcedNumLockHostOnGivesOneDigit",
       true,
       false,
       {down(SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_NUM), text("2"),
        down(SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_NUM), text("6")},
       {'2', '6'},
       {}},
      {"ForcedNumLockTextAfterAStaleHostState",
       true,
       false,
       {down(SDL_SCANCODE_KP_2, SDLK_KP_2), text("2"), text("2")},
       {'2', '2'},
       {}},
      {"HostNumLockOffGivesCursorCodes",
       false,
       false,
       {down(SDL_SCANCODE_KP_8, SDLK_KP_8), down(SDL_SCANCODE_KP_5, SDLK_KP_5),
        down(SDL_SCANCODE_KP_0, SDLK_KP_0), down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD)},
       {0, 72, 0, 76, 0, 82, 0, 83},
       {}},
      {"HostNumLockOnGivesDigits",
       false,
       false,
       {down(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM), text("4")},
       {'4'},
       {}},
      {"KeypadOperatorsOnce",
       true,
       false,
       {down(SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS), text("+"),
        down(SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS), text("-")},
       {'+', '-'},
       {}},
      {"MainRowDigitAfterKeypadDigit",
       true,
       false,
       {down(SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM), text("8"),
        down(SDL_SCANCODE_8, SDLK_8, KMOD_NUM), text("8")},
       {'8', '8'},
       {}},
      {"AltCode245",
       true,
       false,
       {down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), down(SDL_SCANCODE_KP_2, SDLK_KP_2, kAltNum),
        text("2"), down(SDL_SCANCODE_KP_4, SDLK_KP_4, kAltNum), text("4"),
        down(SDL_SCANCODE_KP_5, SDLK_KP_5, kAltNum), text("5"),
        up(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_NUM)},
       {245},
       {}},
      {"AltCodeWithHostNumLockOff",
       false,
       false,
       {down(SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT),
        down(SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_RALT),
        down(SDL_SCANCODE_KP_3, SDLK_KP_3, KMOD_RALT), up(SDL_SCANCODE_RALT, SDLK_RALT)},
       {13},
       {}},
      {"AltCodeWrapsAt256",
       true,
       false,
       {down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT),
        down(SDL_SCANCODE_KP_2, SDLK_KP_2, KMOD_LALT),
        down(SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_LALT),
        down(SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_LALT),
        down(SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LALT), up(SDL_SCANCODE_LALT, SDLK_LALT)},
       {7},
       {}},
      {"AltAloneGivesNothing",
       false,
       false,
       {down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), up(SDL_SCANCODE_LALT, SDLK_LALT)},
       {},
       {}},
      {"FullScreenKeysNeverReachTheGame",
       false,
       false,
       {down(SDL_SCANCODE_F11, SDLK_F11), down(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT)},
       {},
       {}},
      {"AutoRepeat",
       false,
       false,
       {down(SDL_SCANCODE_LEFT, SDLK_LEFT), down(SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, true),
        down(SDL_SCANCODE_X, SDLK_x, KMOD_NONE, true), text("x")},
       {0, 75, 0, 75, 'x'},
       {}},
      {"ArrowEvents",
       false,
       true,
       {down(SDL_SCANCODE_UP, SDLK_UP), down(SDL_SCANCODE_RIGHT, SDLK_RIGHT),
        down(SDL_SCANCODE_KP_4, SDLK_KP_4), down(SDL_SCANCODE_HOME, SDLK_HOME)},
       {0, 71},
       {Arrow::Up, Arrow::Right, Arrow::Left}},
  };
}

class KeyTranslation : public testing::TestWithParam<KeyCase> {};

// One translator and one keyboard serve the whole row, because Alt codes and doubled digits depend
// on what earlier events left behind. The switches are set before the first event, since they
// steer how each one is translated.
TEST_P(KeyTranslation, GivesTheKeystrokes) {
  const KeyCase& c = GetParam();
  KeyboardState keyboard;
  keyboard.numLockForced = c.numLockForced;
  keyboard.arrowEvents = c.arrowEvents;
  SdlKeyTranslator translator;
  for (const SDL_Event& event : c.events) translator.handle(event, keyboard);
  // Reading goes on until the buffer has nothing more to give. A code of 0 does not end it, being
  // the first half of an extended key.
  std::vector<int> chars;
  while (const auto code = keyboard.buffer.readChar()) chars.push_back(*code);
  EXPECT_EQ(chars, c.expectedChars);
  // Copied into a vector so that it can be compared with the expected one, order included.
  EXPECT_EQ(std::vector<Arrow>(keyboard.arrowQueue.begin(), keyboard.arrowQueue.end()),
            c.expectedArrows);
}

// The rows run as Sdl/KeyTranslation.GivesTheKeystrokes/ followed by the row's name. The plain
// tests below belong to the suite KeyTranslation, without the prefix, so a filter on one does not
// select the other.
INSTANTIATE_TEST_SUITE_P(Sdl, KeyTranslation, testing::ValuesIn(keyCases()),
                         [](const testing::TestParamInfo<KeyCase>& param) {
                           return std::string(param.param.name);
                         });

// The table ignores what handle returns and only checks that these keys leave the buffer empty;
// here the returned action is checked.
TEST(KeyTranslation, FullScreenToggleIsReportedToTheWindow) {
  KeyboardState keyboard;
  SdlKeyTranslator translator;
  EXPECT_EQ(translator.handle(down(SDL_SCANCODE_F11, SDLK_F11), keyboard),
            KeyAction::ToggleFullScreen);
  // The keypad's Enter with the right Alt counts as well; the table covers the main Enter with the
  // left one.
  EXPECT_EQ(translator.handle(down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT), keyboard),
            KeyAction::ToggleFullScreen);
  // Without Alt, Enter is an ordinary keystroke and must not switch the window.
  EXPECT_EQ(translator.handle(down(SDL_SCANCODE_RETURN, SDLK_RETURN), keyboard), KeyAction::None);
}

TEST(KeyTranslation, AKeyTypedIntoAFullBufferIsDropped) {
  KeyboardState keyboard;
  SdlKeyTranslator translator;
  // The first 15 texts are "a" and the last five "b", so the letters read back tell which
  // keystrokes were dropped: the newest, not the oldest. The 15 here and in the last check must
  // change together with the buffer's capacity.
  for (int i = 0; i < 20; ++i) translator.handle(text(i < 15 ? "a" : "b"), keyboard);
  EXPECT_EQ(keyboard.buffer.size(), KeyBuffer::kCapacity);
  std::string read;
  while (const auto code = keyboard.buffer.readChar()) read.push_back(static_cast<char>(*code));
  EXPECT_EQ(read, std::string(15, 'a'));
}

// Alt with 6 and 5 has gathered 65, which releasing Alt would type as "A".
TEST(KeyTranslation, LosingTheFocusForgetsAnAltCode) {
  KeyboardState keyboard;
  SdlKeyTranslator translator;
  translator.handle(down(SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), keyboard);
  translator.handle(down(SDL_SCANCODE_KP_6, SDLK_KP_6, KMOD_LALT), keyboard);
  translator.handle(down(SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_LALT), keyboard);
  // The reset comes before Alt is released, as when the window loses the focus with the key still
  // down.
  translator.reset();
  // This late release must find no digits left to turn into a character.
  translator.handle(up(SDL_SCANCODE_LALT, SDLK_LALT), keyboard);
  EXPECT_TRUE(keyboard.buffer.empty());
}

}  // namespace
}  // namespace platform
