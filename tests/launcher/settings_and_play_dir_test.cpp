// What the host remembers, the option values, the XDG rules and the play
// directory's set-up.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "launcher/play_dir.h"
#include "platform/host_settings.h"
#include "tests/support/replay_run.h"

namespace {

namespace fs = std::filesystem;
using platform::HostSettings;

// Sets an environment variable for the lifetime of the object.
class Environment {
 public:
  // Sets the variable to value, or removes it when value is null, so a test can also run with the
  // variable absent. The old value is copied first, because the text getenv points at may change
  // once setenv or unsetenv runs.
  Environment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Puts back what the constructor found. Objects for the same variable must end in reverse order
  // of their making, which block scope ensures; otherwise an inner value would be left behind.
  ~Environment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly while the first object is still in
  // use.
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  // Empty when the variable did not exist, which differs from existing with an empty value: the
  // destructor then unsets it.
  std::optional<std::string> old_;
};

TEST(HostSettings, WindowSizesAndVolumesOfTheCommandLine) {
  using Size = std::optional<std::pair<int, int>>;
  // The parentheses around Size{{800, 600}} keep the macro from splitting its arguments at the
  // comma inside the braces.
  EXPECT_EQ(platform::parseWindowSize("800x600"), (Size{{800, 600}}));
  EXPECT_EQ(platform::parseWindowSize("1x16384"), (Size{{1, 16384}}));
  // Each side must be 1 to 16384 in plain digits: 16385 is just past the upper end, and the last
  // entry has letters O in place of zeros.
  for (const char* bad : {"", "800", "800x", "x600", "0x600", "800x0", "800x600x2", "-800x600",
                          "800 x600", "16385x600", "8OOx600"}) {
    EXPECT_EQ(platform::parseWindowSize(bad), std::nullopt) << bad;
  }
  EXPECT_EQ(platform::parseVolume("0"), 0);
  EXPECT_EQ(platform::parseVolume("100"), 100);
  for (const char* bad : {"", "101", "-1", "50%", "loud", " 5"}) {
    EXPECT_EQ(platform::parseVolume(bad), std::nullopt) << bad;
  }
}

TEST(HostSettings, AreSavedAndReadBackAndDefaultWhenMissingOrBroken) {
  const support::Scratch dir("host_settings_");
  const fs::path file = dir / "config" / "casino-varkon" / "host.conf";
  EXPECT_EQ(platform::loadHostSettings(file), HostSettings{});
  const HostSettings chosen{1024, 768, true, 35};
  // Neither config nor casino-varkon exists yet, so saving has to make the directories as well as
  // the file.
  ASSERT_TRUE(platform::saveHostSettings(file, chosen));
  EXPECT_EQ(platform::loadHostSettings(file), chosen);
  // Lines it cannot read keep their defaults; the others count.
  dir.put("broken.conf", "window=big\nvolume=300\nfullscreen=yes\nnonsense\n");
  // Size stays 0 by 0 because "big" is no size, volume stays 100 because 300 is out of range, and
  // only fullscreen=yes takes effect.
  EXPECT_EQ(platform::loadHostSettings(dir / "broken.conf"), (HostSettings{0, 0, true, 100}));
  // A file in the way of its directory: not saved, and said so.
  dir.put("blocked", "");
  EXPECT_FALSE(platform::saveHostSettings(dir / "blocked" / "host.conf", chosen));
}

TEST(HostSettings, OnlyARegularFileIsReadAndOnlyItsStart) {
  const support::Scratch dir("host_settings_odd_");
  // A device that never ends and a FIFO that nobody writes: the defaults, at once.
  fs::create_symlink("/dev/zero", dir / "zero.conf");
  // Opening a FIFO for reading normally blocks until a writer comes, so a loader that did so would
  // hang this test instead of failing it.
  ASSERT_EQ(::mkfifo((dir / "fifo.conf").c_str(), 0600), 0);
  EXPECT_EQ(platform::loadHostSettings(dir / "zero.conf"), HostSettings{});
  EXPECT_EQ(platform::loadHostSettings(dir / "fifo.conf"), HostSettings{});
  EXPECT_EQ(platform::loadHostSettings(dir.path()), HostSettings{});  // a directory
  // A huge file: what its first 64 KiB say; a line past them is not read.
  std::string huge = "volume=40\n" + std::string(platform::kHostSettingsLimit, '#') + "\nvolume=7\n";
  dir.put("huge.conf", huge);
  EXPECT_EQ(platform::loadHostSettings(dir / "huge.conf").volumePercent, 40);
  // What is no regular file is not replaced either: not saved, and said so.
  EXPECT_FALSE(platform::saveHostSettings(dir / "fifo.conf", HostSettings{.volumePercent = 5}));
  // Saving by renaming a new file over the old one would have removed the FIFO, so its kind is
  // checked as well as the return value.
  EXPECT_TRUE(fs::is_fifo(dir / "fifo.conf"));
}

TEST(HostSettings, TheConfigDirectoryFollowsXdgAndIgnoresARelativeOne) {
  const Environment home("HOME", "/home/pelaaja");
  {
    const Environment config("XDG_CONFIG_HOME", "/etc/xdg-test");
    EXPECT_EQ(platform::hostSettingsPath(), fs::path("/etc/xdg-test/casino-varkon/host.conf"));
  }
  // The cast gives the list one element type; a bare nullptr among the string literals would not
  // compile. Null stands for the variable being unset.
  for (const char* ignored : {"relative/dir", "", static_cast<const char*>(nullptr)}) {
    const Environment config("XDG_CONFIG_HOME", ignored);
    EXPECT_EQ(platform::hostSettingsPath(),
              fs::path("/home/pelaaja/.config/casino-varkon/host.conf"));
  }
  // Hides the HOME set at the top of the test. This object is destroyed before that one, so the
  // outer value returns first and then the real one.
  const Environment noHome("HOME", nullptr);
  const Environment noConfig("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(platform::hostSettingsPath(), fs::path());
}

TEST(PlayDirectory, IsMadeWithTheInstructionsAndNeverTouchedAgain) {
  const support::Scratch dir("play_dir_");
  fs::create_directories(dir / "data");
  dir.put("data/ohjeet.txt", "TARNO1\r\nLOPPU\r\n");
  const fs::path play = dir / "deep" / "casino-varkon";
  std::string message;
  // The first source directory does not exist, so the file must come from the second; the missing
  // parent "deep" is made on the way.
  ASSERT_TRUE(launcher::preparePlayDirectory(play, {dir / "nowhere", dir / "data"}, message));
  EXPECT_EQ(message, "");
  EXPECT_EQ(dir.read("deep/casino-varkon/ohjeet.txt"), "TARNO1\r\nLOPPU\r\n");
  // The player's own instructions and lists stay as they are.
  dir.put("deep/casino-varkon/ohjeet.txt", "edited");  // the player's own
  dir.put("deep/casino-varkon/tarenk1.lst", "LIST");
  ASSERT_TRUE(launcher::preparePlayDirectory(play, {dir / "data"}, message));
  EXPECT_EQ(dir.read("deep/casino-varkon/ohjeet.txt"), "edited");
  EXPECT_EQ(dir.read("deep/casino-varkon/tarenk1.lst"), "LIST");
}

TEST(PlayDirectory, WithoutInstructionsAnywhereItWarnsAndWithAFileInTheWayItFails) {
  const support::Scratch dir("play_dir_missing_");
  std::string message;
  // Missing instructions do not stop the set-up: the call still returns true, and the message
  // carries the warning with the directory searched.
  ASSERT_TRUE(launcher::preparePlayDirectory(dir / "play", {dir / "nowhere"}, message));
  EXPECT_NE(message.find("ohjeet.txt is not in the play directory"), std::string::npos) << message;
  EXPECT_NE(message.find((dir / "nowhere").string()), std::string::npos) << message;
  dir.put("file", "");
  // Emptied so that the next check can only match text from the failing call.
  message.clear();
  EXPECT_FALSE(launcher::preparePlayDirectory(dir / "file" / "play", {}, message));
  EXPECT_NE(message.find("cannot make the play directory"), std::string::npos) << message;
  // An empty path, which names no directory, is refused too.
  EXPECT_FALSE(launcher::preparePlayDirectory({}, {}, message));
}

TEST(PlayDirectory, FollowsXdgDataHome) {
  const Environment home("HOME", "/home/pelaaja");
  {
    const Environment data("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(launcher::playDirectory(), fs::path("/srv/data/casino-varkon"));
  }
  // A relative value is ignored, so the path falls back to .local/share under HOME.
  const Environment data("XDG_DATA_HOME", "relative");
  EXPECT_EQ(launcher::playDirectory(), fs::path("/home/pelaaja/.local/share/casino-varkon"));
}

}  // namespace
