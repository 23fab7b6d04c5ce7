// The player's XDG base directories, worked out as the XDG rules say (a
// relative value is ignored, an empty or missing one falls back under HOME).
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// An XDG base directory: the variable's value when it is an absolute path,
// else $HOME/`fallbackUnderHome`; empty when neither is set.
std::filesystem::path xdgBaseDirectory(const char* variable, std::string_view fallbackUnderHome);

// The collection's own directory under a base directory ("casino-varkon"),
// empty when the base is.
std::filesystem::path collectionDirectory(const char* variable,
                                          std::string_view fallbackUnderHome);

}  // namespace platform
