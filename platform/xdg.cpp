/*
 * Resolves a directory from an environment variable or HOME, with an empty path as the sign that
 * neither gives one.
 */
#include "platform/xdg.h"

#include <cstdlib>

namespace platform {

std::filesystem::path xdgBaseDirectory(const char* variable, std::string_view fallbackUnderHome) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') return {};
  return std::filesystem::path(home) / fallbackUnderHome;
}

std::filesystem::path collectionDirectory(const char* variable,
                                          std::string_view fallbackUnderHome) {
  const std::filesystem::path base = xdgBaseDirectory(variable, fallbackUnderHome);
  // Joined to an empty base, the name alone would be a path relative to the working directory.
  if (base.empty()) return {};
  return base / "casino-varkon";
}

}  // namespace platform
