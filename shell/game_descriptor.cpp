/*
 * Checks a descriptor for gaps and hands its program facts on. missingFields collects every gap
 * before it returns instead of stopping at the first, so one call reports them together.
 * programInfo passes its fields on as they stand, without that check.
 */
#include "shell/game_descriptor.h"

#include <utility>

namespace shell {

std::vector<std::string> missingFields(const GameDescriptor& game) {
  // windowTitle, windowClass and requiredFile are not listed because empty has a meaning for them,
  // such as the window taking the game's name.
  const std::pair<const char*, std::string_view> texts[] = {
      {"name", game.name},
      {"version", game.version},
      {"summary", game.summary},
      {"menuTitle", game.menuTitle},
      {"menuLine", game.menuLine},
      {"keys", game.keys},
      {"instructions.tag", game.instructions.tag},
      {"instructions.endLine", game.instructions.endLine},
      {"desktop.name", game.desktop.name},
      {"desktop.genericName", game.desktop.genericName},
      {"desktop.genericNameFi", game.desktop.genericNameFi},
      {"desktop.comment", game.desktop.comment},
      {"desktop.commentFi", game.desktop.commentFi},
      {"desktop.categories", game.desktop.categories},
      {"desktop.keywords", game.desktop.keywords},
  };
  std::vector<std::string> missing;
  for (const auto& [field, text] : texts) {
    if (text.empty()) missing.emplace_back(field);
  }
  if (game.list.format != ListFormat::None && game.list.name.empty())
    missing.emplace_back("list.name");
  // Collection is the field's default, so it counts as an icon never set, as null does for run.
  if (game.icon == platform::ProgramIcon::Collection) missing.emplace_back("icon");
  if (game.run == nullptr) missing.emplace_back("run");
  return missing;
}

platform::ProgramInfo programInfo(const GameDescriptor& game) {
  return {.name = game.name,
          .version = game.version,
          .summary = game.summary,
          .keys = game.keys,
          .requiredFile = game.requiredFile,
          .icon = game.icon,
          .windowTitle = game.windowTitle,
          .windowClass = game.windowClass};
}

}  // namespace shell
