// What a game is, in one place: each game's folder defines its descriptor
// (games/<game>/info.cpp), and the program, the launcher's menu, the desktop
// entries, icons, manual pages and metainfo are all made from it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine.h"
#include "platform/program.h"
#include "shell/instructions_file.h"

namespace shell {

// How a game keeps its best-results list.
enum class ListFormat {
  None,     // no list (the card games)
  Shifted,  // every character lowered by a fixed offset, fifty places
  Plain,    // plain text, the name and the result in 14-column print zones
};

struct ListFile {
  std::string_view name = {};  // in the play directory; "" with no list
  ListFormat format = ListFormat::None;
};

// The game's desktop entry (English, and Finnish where the entry has a
// translation): what a desktop's menu shows of it.
struct DesktopEntry {
  std::string_view name = {};           // "Tarno 1"
  std::string_view genericName = {};    // "Dice Slot Machine"
  std::string_view genericNameFi = {};  // "Noppa-automaatti"
  std::string_view comment = {};        // one line in English
  std::string_view commentFi = {};      // one line in Finnish
  std::string_view categories = {};     // "Game;BoardGame;"
  std::string_view keywords = {};       // "dice;gambling;"
};

struct GameDescriptor {
  std::string_view name = {};         // the program and the launcher's operand
  std::string_view windowTitle = {};  // the window's title ("" the name)
  std::string_view windowClass = {};  // what the desktop groups its window by ("" the name)
  std::string_view version = {};      // "1.25"
  std::string_view summary = {};      // one line in English for --help and the manual
  std::string_view menuTitle = {};    // the launcher's name of it, CP437 ("TARNO 1")
  std::string_view menuLine = {};     // what it is, one line in Finnish, CP437
  // The keys in English, lines of "  KEY  what it does", for --help and the manual.
  std::string_view keys = {};
  platform::ProgramIcon icon = platform::ProgramIcon::Collection;  // Die or Card
  // A file the program cannot start without in its directory ("" none).
  std::string_view requiredFile = {};
  ListFile list = {};
  SectionFormat instructions = {};  // its section of the instructions file
  DesktopEntry desktop = {};
  void (*run)(platform::Machine& machine) = nullptr;  // the game, start to farewell
};

// Games in an order (the collection's menu order).
using GameList = std::span<const GameDescriptor* const>;

// The fields of a descriptor that are missing or empty, by their names in
// the descriptor ("desktop.comment"); none for a whole one.
std::vector<std::string> missingFields(const GameDescriptor& game);

// What the program entry needs to know of the game.
platform::ProgramInfo programInfo(const GameDescriptor& game);

// The main of a game's own program: its command line, then the game in a
// window of that back-end or replayed.
int runGameProgram(int argc, char** argv, const GameDescriptor& game,
                   platform::WindowRunner window);

}  // namespace shell
