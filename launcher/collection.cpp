/*
 * Checks the command line, readies the play directory and runs games inside the launcher's own
 * process. prepareStart has to succeed first, because it makes the play directory current;
 * runCollection then runs the named game or loops between the menu and runGame. For each run a
 * program host is installed that gives the game a new Machine on the launcher's back-end, and
 * afterwards the launcher takes its screen and keyboard back.
 */
#include "launcher/collection.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "launcher/games.h"
#include "launcher/menu.h"
#include "launcher/play_dir.h"

namespace launcher {

namespace {

// Joins the names with commas, in menu order. The "none" fallback keeps the sentence in
// prepareStart readable when no game is built.
std::string gameNames(bool builtOnly) {
  std::string names;
  for (const GameInfo& game : collection()) {
    if (builtOnly && builtGameMain(game.name) == nullptr) continue;
    names += (names.empty() ? "" : ", ") + std::string(game.name);
  }
  return names.empty() ? "none" : names;
}

// Sets the host for the time of one run, whatever way the run ends.
class HostedRun {
 public:
  explicit HostedRun(platform::ProgramHost host) { platform::setProgramHost(std::move(host)); }
  // Leaves an empty host and does not bring back an earlier one, so runs must not be nested.
  ~HostedRun() { platform::setProgramHost({}); }
  HostedRun(const HostedRun&) = delete;
  HostedRun& operator=(const HostedRun&) = delete;
};

}  // namespace

std::string prepareStart(const std::vector<std::string>& operands, platform::ProgramInfo& info,
                         std::string& game) {
  // The operands are checked before any directory is touched, so a mistyped name leaves the disk
  // and the current directory as they were.
  if (operands.size() > 1) return "one game at a time, not '" + operands[1] + "' as well";
  if (operands.size() == 1) {
    game = operands[0];
    const GameInfo* known = findGame(game);
    if (known == nullptr)
      return "there is no game '" + game + "'. The games are " + gameNames(false) + ".";
    if (builtGameMain(game) == nullptr)
      return game +
             " is not ready yet: it has not been built. Games ready to play: " + gameNames(true) +
             ".";
    info.name = known->name;
    // Games with a results list get the die, the others the card: tarno1 a die, tumpa a card.
    info.icon =
        known->list == ListKind::None ? platform::ProgramIcon::Card : platform::ProgramIcon::Die;
  }
  const std::filesystem::path dir = playDirectory();
  std::string message;
  if (!preparePlayDirectory(dir, dataDirectories(), message)) return message;
  // Preparation can succeed and still leave a message; it is printed as a notice and the start
  // goes on.
  if (!message.empty()) std::fprintf(stderr, "casino-varkon: %s\n", message.c_str());
  std::error_code error;
  std::filesystem::current_path(dir, error);
  if (error) return "cannot enter the play directory " + dir.string() + ": " + error.message();
  return "";
}

int runGame(platform::Machine& machine, const std::string& game) {
  const GameMain gameMain = builtGameMain(game);
  if (gameMain == nullptr) return 1;
  platform::Backend& backend = machine.backend();
  int status = 0;
  {
    // The inner block ends the hosted run before the launcher's screen is attached again. The host
    // refers to the back-end by reference, which outlives the block.
    const HostedRun hosted([&backend](const platform::ProgramInfo&,
                                      const std::function<void(platform::Machine&)>& program) {
      platform::Machine gameMachine(backend);
      program(gameMachine);
      // A tune the game started just before its end is heard out.
      backend.sound().waitUntilPendingBelow(1);
      return 0;
    });
    // A main takes writable, null-terminated arguments, hence the local copy of the name. With
    // argc 1 the game sees no operands.
    std::string name = game;
    char* argv[] = {name.data(), nullptr};
    status = gameMain(1, argv);
  }
  backend.attach(machine.screen(), machine.keyboard());
  // Keys left in the launcher's buffer are dropped, so they cannot act on the menu.
  machine.keyboard().buffer.clear();
  return status;
}

void runCollection(platform::Machine& machine, const std::string& game) {
  if (!game.empty()) {
    runGame(machine, game);
    return;
  }
  const IsBuilt isBuilt = [](std::string_view name) { return builtGameMain(name) != nullptr; };
  int selected = 0;
  // The loop tests whether there is a choice, not its value, so index 0 (tarno1) runs like the
  // rest. A game's exit status does not end the loop.
  while (const std::optional<int> chosen = runMenu(machine, selected, isBuilt))
    runGame(machine, std::string(collection()[static_cast<std::size_t>(*chosen)].name));
}

}  // namespace launcher
