#include "platform/replay/replay_backend.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/replay/dumps.h"
#include "platform/replay/replay.h"

namespace platform::replay {

namespace {
// A key whose wait is over by less than this is due (the clock adds up frames).
constexpr double kTimeSlack = 1e-9;
// A program that looks at the keyboard this often without ever waiting, or
// goes on this long without waiting for the player (keys are typed only
// then, so script keys left would never come), would never end: the replay
// stops it.
constexpr std::uint64_t kMaxPeeksWithoutWait = 10'000'000;
constexpr double kMaxSecondsWithoutPlayerWait = 3600.0;

}  // namespace

bool writeFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

ReplayBackend::ReplayBackend(std::vector<ScriptItem> script, WallTime start, std::uint64_t seed)
    : script_(std::move(script)),
      start_(start),
      seed_(seed),
      sink_([this] { return now_; }, [this](double deadline) { sleepUntil(deadline); }) {
  sink_.setLog(&soundLog_);
}

void ReplayBackend::attach(Screen& screen, KeyboardState& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
}

WallTime ReplayBackend::wallTime() { return addSeconds(start_, now_); }

const Screen& ReplayBackend::displayed() const { return displayed_ ? *displayed_ : *screen_; }

bool ReplayBackend::keyWaiting() const {
  return !keyboard_->buffer.empty() || !keyboard_->arrowQueue.empty();
}

bool ReplayBackend::inputLeft() const {
  if (keyboard_ != nullptr && keyWaiting()) return true;
  for (std::size_t i = next_; i < script_.size(); ++i)
    if (script_[i].kind == ScriptItem::Kind::Type || script_[i].kind == ScriptItem::Kind::Quit)
      return true;
  return false;
}

void ReplayBackend::endReplay(const std::string& why) {
  ended_ = true;
  if (!why.empty()) {
    problems_.push_back(why);
    stoppedRunaway_ = true;
  }
  throw ReplayEnded{};
}

// Every wait shows the frame: keep a copy of the screen when it changed.
void ReplayBackend::enterWait() {
  if (ended_) throw ReplayEnded{};
  if (quitting_) throw QuitRequested{};
  peeksSinceWait_ = 0;
  if (!displayed_ || screen_->version() != displayedVersion_) {
    if (!displayed_) displayed_.emplace();
    screen_->updateCopy(*displayed_);  // only the rows drawn since the last wait
    displayedVersion_ = screen_->version();
  }
}

void ReplayBackend::sleepUntil(double deadline) {
  enterWait();
  if (deadline > now_) {
    now_ = deadline;
    waitedSincePoll_ = true;
  }
  if (++sleepsSincePlayerWait_ > kMaxPeeksWithoutWait)
    endReplay(
        "replay: the program waits over and over for next to no time without "
        "waiting for a key; stopped");
  if (now_ - lastPlayerWait_ > kMaxSecondsWithoutPlayerWait)
    endReplay(
        "replay: the program went on for an hour of virtual time without waiting "
        "for a key; stopped");
}

void ReplayBackend::waitForKey() {
  enterWait();
  waitedSincePoll_ = true;
  while (!keyWaiting()) {
    if (scriptUsedUp()) endReplay();
    readScript(true);
  }
  lastPlayerWait_ = now_;
  sleepsSincePlayerWait_ = 0;
}

void ReplayBackend::pollFrame() {
  enterWait();
  if (!keyWaiting()) {
    if (scriptUsedUp()) endReplay();
    readScript(false);
    if (!keyWaiting() && scriptUsedUp()) endReplay();
  }
  if (!keyWaiting() && !waitedSincePoll_) now_ += kFrameSeconds;
  waitedSincePoll_ = false;
  lastPlayerWait_ = now_;
  sleepsSincePlayerWait_ = 0;
}

void ReplayBackend::peek() {
  if (ended_) throw ReplayEnded{};
  if (quitting_) throw QuitRequested{};
  if (++peeksSinceWait_ > kMaxPeeksWithoutWait)
    endReplay(
        "replay: the program looks at the keyboard over and over without ever "
        "waiting; stopped");
}

void ReplayBackend::readScript(bool blocking) {
  while (!scriptUsedUp()) {
    const ScriptItem& item = script_[next_];
    switch (item.kind) {
      case ScriptItem::Kind::Wait:
        if (!keyDue_) keyDue_ = now_ + item.waitSeconds;
        if (blocking && *keyDue_ > now_) now_ = *keyDue_;
        if (now_ + kTimeSlack < *keyDue_) return;  // a poll: not yet
        keyDue_.reset();
        ++next_;
        break;
      case ScriptItem::Kind::Type: {
        const bool ahead = item.ahead;
        type(item.stroke);
        ++next_;
        if (!ahead) {
          // The keys typed ahead after this one go in at the same moment.
          while (!scriptUsedUp() && script_[next_].kind == ScriptItem::Kind::Type &&
                 script_[next_].ahead)
            type(script_[next_++].stroke);
          return;
        }
        break;
      }
      case ScriptItem::Kind::Shot:
      case ScriptItem::Kind::Text:
      case ScriptItem::Kind::Colors:
        writeOutput(item);
        ++next_;
        break;
      case ScriptItem::Kind::Quit:
        ++next_;
        quitting_ = true;
        throw QuitRequested{};
    }
  }
}

void ReplayBackend::type(const Stroke& stroke) {
  Key key{};
  switch (stroke.kind) {
    case Stroke::Kind::Plain:
      key = stroke.key;
      break;
    case Stroke::Kind::Keypad:
      key = keyboard_->numLockForced
                ? Key::character(static_cast<std::uint8_t>('0' + stroke.keypadDigit))
                : Key::extended(keypadCursorScan(stroke.keypadDigit));
      break;
    case Stroke::Kind::AltCode:
      // Alt released with a code of 0 delivers no character, as on the PC.
      if (stroke.altCode == 0) return;
      key = Key::character(static_cast<std::uint8_t>(stroke.altCode));
      break;
  }
  keyboard_->type(key);  // a full buffer drops the key
}

void ReplayBackend::writeOutputsLeft() {
  for (; !scriptUsedUp(); ++next_) {
    const ScriptItem& item = script_[next_];
    if (item.kind == ScriptItem::Kind::Type || item.kind == ScriptItem::Kind::Quit) return;
    if (item.kind != ScriptItem::Kind::Wait) writeOutput(item);
  }
}

void ReplayBackend::writeOutput(const ScriptItem& item) {
  const Screen& screen = displayed();
  std::string bytes;
  if (item.kind == ScriptItem::Kind::Shot) {
    const auto png = screenPng(screen);
    bytes.assign(png.begin(), png.end());
  } else if (item.kind == ScriptItem::Kind::Text) {
    bytes = textDump(screen);
  } else {
    bytes = colorsDump(screen);
  }
  if (!writeFile(item.path, bytes)) {
    outputFailed_ = true;
    problems_.push_back("replay: line " + std::to_string(item.line) + ": cannot write " +
                        item.path + ": " + std::strerror(errno));
  }
}

}  // namespace platform::replay
