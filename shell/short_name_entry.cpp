/*
 * Turns a kept name into the one offered, lets the player edit it in place and returns the
 * finished form. presetName supplies a text that a caller can pass as the start of enterShortName,
 * which redraws the field before each key and filters typed characters through
 * acceptsShortNameChar. Enter ends the loop, and finishShortName then settles the result before it
 * is shown once more.
 */
#include "shell/short_name_entry.h"

#include "shell/name_entry.h"

namespace shell {

std::string presetName(const NamePreset& preset, std::string_view keptName, int namelessEntries) {
  // The limit outranks the kept name and is exclusive: with a limit of 3, a count of 3 still
  // offers the kept name and a count of 4 gives afterLimit.
  if (preset.namelessLimit >= 0 && namelessEntries > preset.namelessLimit)
    return std::string(preset.afterLimit);
  if (!preset.replaced.empty() && keptName == preset.replaced)
    return std::string(preset.replacement);
  return std::string(keptName);
}

bool acceptsShortNameChar(unsigned char code) { return code >= 32; }

std::string finishShortName(const ShortNameLook& look, std::string_view typed) {
  std::string name(typed);
  if (name.size() < look.minChars) name = std::string(look.nameless);
  return upperName(name);
}

std::string enterShortName(platform::Machine& machine, const ShortNameLook& look,
                           std::string start) {
  platform::Screen& screen = machine.screen();
  std::string name = std::move(start);
  if (name.size() > look.maxChars) name.resize(look.maxChars);
  bool drawBox = true;
  for (;;) {
    if (drawBox) {
      drawPieces(screen, look.boxes);
      screen.print(look.promptPlace.row, look.promptPlace.col, look.prompt,
                   look.promptPlace.colour);
      drawBox = false;
    }
    // Blanks go first because a name shortened by backspace would otherwise leave its old cursor
    // behind.
    screen.print(look.field.row, look.field.col,
                 std::string(static_cast<std::size_t>(look.fieldBlanks), ' '), look.field.colour);
    screen.print(look.field.row, look.field.col, name, look.field.colour);
    screen.print(look.field.row, look.field.col + static_cast<int>(name.size()), look.cursor,
                 look.cursorColour);
    const int key = machine.waitKey();
    if (key == '\r') break;
    if (key == '\b') {
      if (!name.empty()) name.pop_back();
      drawBox = true;
      continue;
    }
    if (!acceptsShortNameChar(static_cast<unsigned char>(key))) continue;
    if (name.size() >= look.maxChars) {
      machine.sound(look.fullToneHz, look.fullToneTicks);
      drawBox = true;
      continue;
    }
    name.push_back(static_cast<char>(key));
  }
  name = finishShortName(look, name);
  screen.print(look.field.row, look.field.col,
               name + std::string(static_cast<std::size_t>(look.trailingBlanks), ' '),
               look.finalColour);
  return name;
}

}  // namespace shell
