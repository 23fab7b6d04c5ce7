// The replay machine's back-end: a virtual clock that moves only by the
// program's waits, keys typed from a script when the program waits for the
// player, and a copy of the screen as it was last displayed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/replay/script.h"
#include "platform/virtual_sound.h"

namespace platform::replay {

class ReplayBackend : public Backend {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  ReplayBackend(std::vector<ScriptItem> script, WallTime start, std::uint64_t seed);
  // `timed` holds the script's `at` outputs (the cursor passes over them);
  // `outputs` is the number of the script's other outputs.
  ReplayBackend(ScriptCursor script, std::vector<ScriptItem> timed, std::size_t outputs,
                WallTime start, std::uint64_t seed);

  void attach(Screen& screen, KeyboardState& keyboard) override;
  double now() override { return now_; }
  WallTime wallTime() override;
  void sleepUntil(double deadline) override;
  void waitForKey() override;
  void pollFrame() override;
  void peek() override;
  SoundSink& sound() override { return sink_; }
  std::optional<std::uint64_t> seedOverride() override { return seed_; }

  // The screen as of the last wait (the current one when the program never
  // waited, or when no copy is kept: see setFinalScreenWanted).
  const Screen& displayed() const;
  // Whether the screen as last displayed is still wanted once the program has
  // ended (it is unless told otherwise). An output written at a wait shows the
  // screen as it is then; so when nothing is wanted at the end and no output
  // of the script without `at` is still to come, no copy is kept at the waits.
  void setFinalScreenWanted(bool wanted) { finalScreenWanted_ = wanted; }
  // Script keys not typed yet, or typed keys the program has not read. A
  // script read from a stream is waited for until a key comes or it ends.
  bool inputLeft();
  // Every entry the speaker played, kept while no listener is set.
  const std::vector<LoggedSound>& soundLog() const { return soundLog_; }
  // Each entry goes to `listener` as it is queued, and none is kept.
  void setSoundListener(std::function<void(const LoggedSound&)> listener);
  // Messages of outputs that could not be written, and of runaway programs.
  const std::vector<std::string>& problems() const { return problems_; }
  bool outputFailed() const { return outputFailed_; }
  // The replay is over: the program waited with the script used up.
  bool ended() const { return ended_; }
  // The replay stopped a program that would never have ended, or one whose
  // script (read from a stream) went wrong.
  bool stoppedRunaway() const { return stoppedRunaway_; }
  // After the program has ended: writes the outputs the script names before
  // its next key, as the screen was last displayed (the player saw no more).
  void writeOutputsLeft();

 private:
  void enterWait();
  // At the start and at every wait: no copy of the screen once nothing can be
  // written after the end, and no drawing at all once no output can ask for
  // the screen (none at the end, none of the script's still to come, no `at`
  // whose time is still to come): what the program does stays the same, and
  // nobody sees it.
  void keepOnlyWhatCanBeAsked();
  void endReplay(const std::string& why = {});
  // Reads the script at a wait for the player until a key is typed; at a
  // poll (`blocking` false) also stops where the next key's time has not come.
  void readScript(bool blocking);
  void type(const Stroke& stroke);
  void writeOutput(const ScriptItem& item);
  bool keyWaiting() const;
  // The script's next item; a stream's `at` outputs are taken in as they come.
  const ScriptItem* nextItem();
  // At the end of the script: a stream's error fails the replay.
  bool scriptUsedUp();
  // Moves the virtual clock on to `t`, writing first the `at` outputs whose
  // time comes before it: the screen shows then what it shows now.
  void advanceTo(double t);

  ScriptCursor script_;
  std::vector<ScriptItem> timed_;  // by time
  std::size_t nextTimed_ = 0;
  std::size_t outputsLeft_ = 0;   // the script's outputs without `at` still to come
  std::optional<double> keyDue_;  // when a `wait` read at a poll is over
  WallTime start_;
  std::uint64_t seed_ = 1;
  double now_ = 0.0;
  bool waitedSincePoll_ = false;
  std::uint64_t peeksSinceWait_ = 0;
  double lastPlayerWait_ = 0.0;  // when the program last waited for the player
  std::uint64_t sleepsSincePlayerWait_ = 0;
  bool ended_ = false;
  bool stoppedRunaway_ = false;
  bool quitting_ = false;

  Screen* screen_ = nullptr;
  KeyboardState* keyboard_ = nullptr;
  std::optional<Screen> displayed_;
  std::uint64_t displayedVersion_ = 0;
  bool finalScreenWanted_ = true;
  bool copying_ = true;  // a copy of the screen is kept at the waits

  std::vector<LoggedSound> soundLog_;
  VirtualSoundSink sink_;
  std::vector<std::string> problems_;
  bool outputFailed_ = false;
};

// Writes bytes to a file in the current directory, or to standard output
// (flushed at once) when the path is "-"; false on any failure.
bool writeFile(const std::string& path, const std::string& bytes);

}  // namespace platform::replay
