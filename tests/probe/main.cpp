// platform_probe: a program of the platform's own (no game) for its tests.
//
//   platform_probe [--mode text|graphics] [the options of every program:
//                  --replay SCRIPT ..., --help, --version]
//
// It draws a fixed colour pattern in the chosen screen mode (default text),
// then reads keys with waitKey and shows each code at row 12. When the
// environment variable PROBE_LOG names a file, one line per event is
// appended to it and flushed at once. Keys (as typed):
//   q quit   n Num Lock on   p pause 1 s   m music (foreground)
//   b music (background)     s tone 440 Hz   w pollKey loop until a key
//   a arrow events on/off    i one inkey     t time of day and date
//   e a tune in the background, then the program ends (the window stays
//     open until the tune has played)
// The log lines are listed in probe_game.h.
#include <cstring>
#include <vector>

#include "platform/program.h"
#include "platform/sdl/window_run.h"
#include "probe_game.h"

int main(int argc, char** argv) {
  bool graphics = false;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc) {
      const char* mode = argv[++i];
      if (std::strcmp(mode, "graphics") == 0) {
        graphics = true;
      } else if (std::strcmp(mode, "text") != 0) {
        std::fprintf(stderr, "platform_probe: --mode takes text or graphics\n");
        return 2;
      }
      continue;
    }
    rest.push_back(argv[i]);
  }
  rest.push_back(nullptr);
  const platform::ProgramInfo info{"platform_probe", "1.0",
                                   "draws a colour pattern and shows every key it reads"};
  return platform::runProgram(
      static_cast<int>(rest.size()) - 1, rest.data(), info,
      [graphics](platform::Machine& machine) { probe::run(machine, graphics); },
      platform::runSdlWindow);
}
