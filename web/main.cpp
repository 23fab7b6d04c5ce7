// The page's program: the collection as the launcher runs it, on the page's
// back-end. index.html opens the menu; index.html#tarno1 (or another game's
// name) starts that game at once, and the menu comes back when it ends.
#include <filesystem>
#include <string>
#include <system_error>

#include "games/registry.h"
#include "launcher/collection.h"
#include "launcher/play_dir.h"
#include "platform/machine.h"
#include "platform/web/web_backend.h"

int main() {
  platform::web::PageRequest request = platform::web::pageRequest();
  const shell::GameList games = games::builtGames();
  std::string game = request.game;
  const auto known = [&games](const std::string& name) {
    for (const shell::GameDescriptor* described : games)
      if (described->name == name) return true;
    return false;
  };
  if (!game.empty() && !known(game)) {
    platform::web::sayOnPage("address", "There is no game '" + game + "' here: the menu instead.");
    game.clear();
  }
  // The play directory in the page's home, with the instructions built into the page.
  const std::filesystem::path dir = launcher::playDirectory();
  std::string message;
  if (!launcher::preparePlayDirectory(dir, {platform::web::kBuiltInDataDir}, message)) {
    platform::web::sayOnPage("files", message);
    return 1;
  }
  if (!message.empty()) platform::web::sayOnPage("files", message);
  std::error_code error;
  std::filesystem::current_path(dir, error);

  const auto backend = platform::web::makeWebBackend(request);
  platform::Machine machine(*backend);
  if (!game.empty()) launcher::runCollection(machine, games, game);
  launcher::runCollection(machine, games, "");
  platform::web::sayOnPage("end", "Casino Varkon has ended. Reload the page to play again.");
  return 0;
}
