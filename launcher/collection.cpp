/*
 * Checks the game name from the command line, makes the play directory current, then runs either
 * the one named game or the menu in a loop. prepareStart has to come first, because the menu reads
 * the result lists and the instructions by bare name from the current directory. Each game gets
 * its own Machine on the shared back-end, and the launcher's screen and keyboard are attached
 * again after it.
 */
#include "launcher/collection.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "launcher/play_dir.h"

namespace launcher {

namespace {

const shell::GameDescriptor* findGame(Games games, std::string_view name) {
  for (const shell::GameDescriptor* game : games) {
    if (game->name == name) return game;
  }
  return nullptr;
}

std::string gameNames(Games games) {
  std::string names;
  for (const shell::GameDescriptor* game : games)
    names += (names.empty() ? "" : ", ") + std::string(game->name);
  return names.empty() ? "none" : names;
}

}  // namespace

// Without an operand `game` is left as it was, and an empty one means the menu to runCollection.
// Only the name, title, class and icon in `info` are replaced; the version, keys and the rest stay
// the launcher's.
std::string prepareStart(Games games, const std::vector<std::string>& operands,
                         platform::ProgramInfo& info, std::string& game) {
  if (operands.size() > 1) return "one game at a time, not '" + operands[1] + "' as well";
  if (operands.size() == 1) {
    game = operands[0];
    const shell::GameDescriptor* known = findGame(games, game);
    if (known == nullptr)
      return "there is no game '" + game + "'. The games are " + gameNames(games) + ".";
    const platform::ProgramInfo named = shell::programInfo(*known);
    info.name = named.name;
    info.windowTitle = named.windowTitle;
    info.windowClass = named.windowClass;
    info.icon = named.icon;
  }
  const std::filesystem::path dir = playDirectory();
  std::string message;
  // False refuses the start with the message as the reason; true with a message is only a warning,
  // and the start goes on.
  if (!preparePlayDirectory(dir, dataDirectories(), message)) return message;
  if (!message.empty()) std::fprintf(stderr, "casino-varkon: %s\n", message.c_str());
  std::error_code error;
  std::filesystem::current_path(dir, error);
  if (error) return "cannot enter the play directory " + dir.string() + ": " + error.message();
  return "";
}

void runGame(platform::Machine& machine, const shell::GameDescriptor& game) {
  platform::Backend& backend = machine.backend();
  {
    // The inner block destroys gameMachine before the launcher's screen and keyboard are attached
    // below. An exception leaving the game, such as QuitRequested, skips that and unwinds through
    // runCollection.
    platform::Machine gameMachine(backend);
    game.run(gameMachine);
    // A tune the game started just before its end is heard out.
    backend.sound().waitUntilPendingBelow(1);
  }
  backend.attach(machine.screen(), machine.keyboard());
  // Keys still waiting in the launcher's own buffer must not steer the menu.
  machine.keyboard().buffer.clear();
}

void runCollection(platform::Machine& machine, Games games, const std::string& game) {
  if (!game.empty()) {
    if (const shell::GameDescriptor* named = findGame(games, game)) runGame(machine, *named);
    return;
  }
  // Kept outside the loop, so the menu returns with the game just played still marked.
  int selected = 0;
  while (const std::optional<int> chosen = runMenu(machine, games, selected))
    runGame(machine, *games[static_cast<std::size_t>(*chosen)]);
}

std::string launcherKeys(Games games) {
  const std::size_t digits = std::min<std::size_t>(games.size(), 9);
  std::string keys = "  " + (digits > 1 ? "1-" + std::to_string(digits) : std::string("1"));
  // Pads to the 17-character key column of the lines below: five games give "  1-5" and 12 blanks.
  keys.resize(17, ' ');
  keys += "start that game:";
  for (std::size_t i = 0; i < digits; ++i)
    keys += (i == 0 ? " " : ", ") + std::to_string(i + 1) + " " + std::string(games[i]->name);
  const std::string example =
      games.empty() ? std::string("GAME") : std::string(games.front()->name);
  keys +=
      "\n"
      "  Up, Down       choose a game;  Enter  start it\n"
      "  o              the chosen game's instructions (a key turns the page)\n"
      "  p              the chosen game's odds: what its bets return\n"
      "  Esc, q         quit\n"
      "  F11, Alt+Enter full screen on and off\n"
      "GAME starts that game at once. Every game plays in the play directory\n"
      "${XDG_DATA_HOME:-$HOME/.local/share}/casino-varkon/, where its lists and the\n"
      "log stay. Each game's own keys: its --help (" +
      example + " --help) or man casino-varkon.\n";
  return keys;
}

}  // namespace launcher
