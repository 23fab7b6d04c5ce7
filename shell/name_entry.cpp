/*
 * Lets a player type a name while a band of colour moves through six nested frames. enterName
 * redraws the field, polls for a key and goes round again when there is none, so the animation
 * runs on between keys. Enter leaves the loop, and finishName then cuts, replaces or upper-cases
 * what was typed.
 */
#include "shell/name_entry.h"

#include "platform/cp437.h"

namespace shell {

using namespace platform::literals;

bool acceptsNameChar(unsigned char code) { return code >= 32 && code != '@'; }

std::string upperName(std::string_view typed) {
  std::string name(typed);
  for (char& c : name) {
    // Where char is signed, codes such as 132 would be negative and miss the tests below.
    const auto code = static_cast<unsigned char>(c);
    if (code >= 'a' && code <= 'z')
      c = static_cast<char>(code - 'a' + 'A');
    else if (code == 132)
      c = static_cast<char>(142);  // ä -> Ä
    else if (code == 134)
      c = static_cast<char>(143);  // å -> Å
    else if (code == 148)
      c = static_cast<char>(153);  // ö -> Ö
  }
  return name;
}

std::string finishName(std::string_view typed) {
  std::string name(typed.substr(0, kNameChars));
  if (name.size() <= 2) name = std::string("Jälleen nimetön"_cp);
  return upperName(name);
}

std::array<int, 6> nameFrameColoursOf(int k) {
  static constexpr std::array<std::array<int, 6>, 6> kSteps = {{
      {11, 9, 1, 8, 0, 0},
      {9, 11, 9, 1, 8, 0},
      {1, 9, 11, 9, 1, 8},
      {8, 1, 9, 11, 9, 1},
      {0, 8, 1, 9, 11, 9},
      {0, 0, 8, 1, 9, 11},
  }};
  if (k < 1 || k > 12) return {};
  // Steps 7-12 mirror 6-1: step 7 reuses row 6 and step 12 row 1, so colour 11 travels inwards and
  // back out.
  const int step = k <= 6 ? k : 13 - k;
  return kSteps[static_cast<std::size_t>(step - 1)];
}

std::string enterName(platform::Machine& machine, std::int64_t& gamesStarted,
                      NameFrameColours& frame) {
  auto& screen = machine.screen();
  screen.fillBox(170, 290, 500, 330, 0);
  int phase = 6;
  gamesStarted += 1;
  screen.print(22, 24, "Annapa tähän alle  ihan ikioma nimesi"_cp, 5);
  screen.print(23, 25, "►►"_cp, 5);

  std::string name;
  bool keyRead = false;
  while (true) {
    // Blanking after a key removes the old cursor block and any deleted character, which a shorter
    // name would not cover.
    if (keyRead) screen.print(23, 27, std::string(36, ' '), 12);
    if (++phase > 60) phase = 1;
    // Phase runs 1-60 and changes the colours at multiples of five, giving steps 1-12. Starting
    // from 6, the first change comes on the fourth pass, at phase 10 with step 2.
    if (phase % 5 == 0) frame.colours = nameFrameColoursOf(phase / 5);
    for (int i = 0; i < 6; ++i)
      screen.box(168 + i, 288 + i, 502 - i, 332 - i, frame.colours[static_cast<std::size_t>(i)]);
    screen.print(23, 27, name, 12);
    screen.print(23, 27 + static_cast<int>(name.size()), "▄"_cp, 3);

    const std::string key = machine.pollKey();
    keyRead = !key.empty();
    if (key.empty()) continue;
    if (key == "\r") break;
    if (key == "\b") {
      if (!name.empty()) name.pop_back();
      continue;
    }
    // Enter and backspace are handled above, so they still work when no more characters are taken.
    if (name.size() > kNameChars) {
      machine.sound(40, 0.05);
      continue;
    }
    for (char c : key)
      if (acceptsNameChar(static_cast<unsigned char>(c))) name += c;
  }
  return finishName(name);
}

}  // namespace shell
