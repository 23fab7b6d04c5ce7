// The short player name of the ten-best lists: typed into a boxed field on
// one row, up to ten characters, with the game's preset, look and "nameless"
// name.
#pragma once

#include <string>
#include <string_view>

#include "platform/machine.h"
#include "shell/pieces.h"

namespace shell {

struct ShortNameLook {
  std::span<const Piece> boxes;  // drawn, with the prompt, at the start and after each edit
  std::string_view prompt;       // CP437
  TextPlace promptPlace;
  TextPlace field;  // the name in its colour; blanks are written over fieldBlanks first
  int fieldBlanks = 15;
  std::string_view cursor;  // CP437, written right after the name
  int cursorColour = 0;
  std::size_t maxChars = 10;
  double fullToneHz = 50, fullToneTicks = 1;  // a key with the name already full
  std::size_t minChars = 2;                   // a shorter name becomes the nameless one
  std::string_view nameless;                  // CP437
  int finalColour = 14;                       // the finished name, at the field
  int trailingBlanks = 0;                     // written after the finished name
};

// Where the field starts.
struct NamePreset {
  int namelessLimit = -1;        // above this many nameless entries: `afterLimit` (-1: never)
  std::string_view afterLimit;   // CP437
  std::string_view replaced;     // a kept name equal to this is offered as `replacement`
  std::string_view replacement;  // CP437
};
std::string presetName(const NamePreset& preset, std::string_view keptName, int namelessEntries);

// Whether a typed character may go into a short name: control codes (the zero
// of an extended key among them) are refused, since they would break the
// list's lines.
bool acceptsShortNameChar(unsigned char code);
// The name as kept: the nameless one when shorter than minChars, then upper
// case (a-z, ä, å, ö).
std::string finishShortName(const ShortNameLook& look, std::string_view typed);

// Asks for the name, starting from `start`, and returns it finished.
std::string enterShortName(platform::Machine& machine, const ShortNameLook& look,
                           std::string start);

}  // namespace shell
