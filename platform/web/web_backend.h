// The page's back-end: the emulated screen on a canvas, the browser's keys,
// the speaker through Web Audio and the files kept in the browser's storage.
// The program keeps its blocking style: a wait gives the browser back its
// event loop (Asyncify) and resumes when its time has come or a key came.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace platform::web {

// What the page's address asks for: index.html#GAME starts that game at
// once; ?seed=N and ?time=YYYY-MM-DD HH:MM:SS fix the random numbers and the
// clock's start, as a replay's --seed and --time do (for tests and reports).
struct PageRequest {
  std::string game;  // "" for the menu
  std::optional<std::uint64_t> seed;
  std::optional<WallTime> startTime;
};
PageRequest pageRequest();

std::unique_ptr<Backend> makeWebBackend(const PageRequest& request);

// A line on the page under the picture ("" takes the line with that `id` away).
void sayOnPage(std::string_view id, std::string_view line);

// Where the page keeps the built-in copy of the instructions file.
inline constexpr const char* kBuiltInDataDir = "/usr/share/games/casino-varkon";

}  // namespace platform::web
