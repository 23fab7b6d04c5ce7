/*
 * Finds the window module on disk, loads it into the running program and hands the whole window
 * run over to it. The search starts from the program's own location and yields a path, which is
 * opened, checked for its two symbols and its version, and only then called. Each failure before
 * that call prints one line on stderr and returns 1; after it, the status is the module's own.
 */
#include "platform/sdl/window_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/sdl/window_entry.h"

#ifndef VARKON_VERSION
#define VARKON_VERSION "unknown"
#endif
#ifndef VARKON_WINDOW_MODULE_FROM_PROGRAM
#define VARKON_WINDOW_MODULE_FROM_PROGRAM ""
#endif
#ifndef VARKON_WINDOW_MODULE_IN_BUILD
#define VARKON_WINDOW_MODULE_IN_BUILD ""
#endif

namespace platform {

namespace {

// The error code overload keeps a path that cannot be examined from throwing; it counts as no
// file, and the search moves on.
bool isFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

std::string findWindowModule(const std::string& executable,
                             const std::vector<std::string>& fromProgram) {
  std::error_code error;
  // Resolves symbolic links, so "/proc/self/exe" becomes the program's real path and the places
  // are taken from its real directory, not from /proc/self.
  const std::filesystem::path program = std::filesystem::weakly_canonical(executable, error);
  if (error) return {};
  for (const std::string& relative : fromProgram) {
    if (relative.empty()) continue;
    const std::filesystem::path candidate = program.parent_path() / relative;
    // With the program at /opt/g/bin/play, "../lib/m.so" is tested as /opt/g/bin/../lib/m.so and
    // returned as /opt/g/lib/m.so.
    if (isFile(candidate)) return candidate.lexically_normal().string();
  }
  return {};
}

int runSdlWindowModule(const ProgramInfo& info, const std::function<void(Machine&)>& game,
                       HostSettings& settings) {
  const std::string name(info.name);
  // An installed program finds it beside itself, one of the build's in the
  // build's platform directory, one or two levels up: no path of the build
  // is built in.
  const std::string inBuild = VARKON_WINDOW_MODULE_IN_BUILD;
  const std::string module = findWindowModule(
      "/proc/self/exe", {VARKON_WINDOW_MODULE_FROM_PROGRAM, "../" + inBuild, "../../" + inBuild});
  if (module.empty()) {
    std::fprintf(stderr, "%s: cannot open a window: the window module %s is not installed\n",
                 name.c_str(),
                 std::filesystem::path(VARKON_WINDOW_MODULE_FROM_PROGRAM).filename().c_str());
    return 1;
  }
  // Loaded for good: SDL's libraries keep threads and handlers of their own.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "%s: cannot open a window: %s\n", name.c_str(), dlerror());
    return 1;
  }
  const auto* version = static_cast<const char* const*>(dlsym(handle, kWindowModuleVersionSymbol));
  const auto run = reinterpret_cast<WindowRunner>(dlsym(handle, kWindowModuleEntrySymbol));
  // The version symbol is a pointer variable, so dlsym gives its address and one dereference gives
  // the text. The null tests must come first, and the version must match before the call, since
  // C++ objects cross it by reference.
  if (version == nullptr || run == nullptr || std::strcmp(*version, VARKON_VERSION) != 0) {
    std::fprintf(stderr, "%s: cannot open a window: %s is not the window module of version %s\n",
                 name.c_str(), module.c_str(), VARKON_VERSION);
    return 1;
  }
  return run(info, game, settings);
}

}  // namespace platform
