#include "platform/replay/replay_backend.h"

#include <algorithm>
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
  if (path == "-") {
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    return std::fflush(stdout) == 0 && written;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

namespace {
std::vector<ScriptItem> timedOf(const std::vector<ScriptItem>& items) {
  std::vector<ScriptItem> timed;
  for (const ScriptItem& item : items)
    if (item.atSeconds >= 0.0) timed.push_back(item);
  return timed;
}

std::size_t outputsOf(const std::vector<ScriptItem>& items) {
  return static_cast<std::size_t>(std::count_if(items.begin(), items.end(), [](const auto& item) {
    return item.isOutput() && item.atSeconds < 0.0;
  }));
}
}  // namespace

ReplayBackend::ReplayBackend(std::vector<ScriptItem> script, WallTime start, std::uint64_t seed)
    : ReplayBackend(ScriptCursor(script), timedOf(script), outputsOf(script), start, seed) {}

ReplayBackend::ReplayBackend(ScriptCursor script, std::vector<ScriptItem> timed,
                             std::size_t outputs, WallTime start, std::uint64_t seed)
    : script_(std::move(script)),
      timed_(std::move(timed)),
      outputsLeft_(outputs),
      start_(start),
      seed_(seed),
      sink_([this] { return now_; }, [this](double deadline) { sleepUntil(deadline); }) {
  std::stable_sort(timed_.begin(), timed_.end(), [](const ScriptItem& a, const ScriptItem& b) {
    return a.atSeconds < b.atSeconds;
  });
  sink_.setLog(&soundLog_);
}

void ReplayBackend::setSoundListener(std::function<void(const LoggedSound&)> listener) {
  soundLog_.clear();
  sink_.setLog(nullptr);
  sink_.setListener(std::move(listener));
}

void ReplayBackend::advanceTo(double t) {
  if (!(t > now_)) return;
  while (nextTimed_ < timed_.size() && timed_[nextTimed_].atSeconds < t) {
    writeOutput(timed_[nextTimed_++]);
  }
  now_ = t;
}

void ReplayBackend::attach(Screen& screen, KeyboardState& keyboard) {
  screen_ = &screen;
  keyboard_ = &keyboard;
  keepOnlyWhatCanBeAsked();
}

WallTime ReplayBackend::wallTime() { return addSeconds(start_, now_); }

const Screen& ReplayBackend::displayed() const { return displayed_ ? *displayed_ : *screen_; }

bool ReplayBackend::keyWaiting() const {
  return !keyboard_->buffer.empty() || !keyboard_->arrowQueue.empty();
}

const ScriptItem* ReplayBackend::nextItem() {
  const ScriptItem* item = script_.peek();
  for (ScriptItem& timed : script_.takeTimed()) {
    if (timed.atSeconds < now_) {
      outputFailed_ = true;
      char when[32];
      std::snprintf(when, sizeof when, "%g", timed.atSeconds);
      problems_.push_back("replay: line " + std::to_string(timed.line) + ": " + timed.path +
                          " not written: the clock had passed " + when + " s when it was read");
      continue;
    }
    // Among those still to come, by time.
    const auto place = std::upper_bound(
        timed_.begin() + static_cast<std::ptrdiff_t>(nextTimed_), timed_.end(), timed.atSeconds,
        [](double at, const ScriptItem& other) { return at < other.atSeconds; });
    timed_.insert(place, std::move(timed));
  }
  return item;
}

bool ReplayBackend::scriptUsedUp() {
  if (nextItem() != nullptr) return false;
  if (const auto& error = script_.error()) {
    if (!ended_)
      endReplay("replay: standard input:" + std::to_string(error->line) + ": " + error->message);
  }
  return true;
}

bool ReplayBackend::inputLeft() {
  if (keyboard_ != nullptr && keyWaiting()) return true;
  return script_.inputLeft();
}

void ReplayBackend::endReplay(const std::string& why) {
  ended_ = true;
  if (!why.empty()) {
    problems_.push_back(why);
    stoppedRunaway_ = true;
  }
  throw ReplayEnded{};
}

// Every wait shows the frame: keep a copy of the screen when it changed, for
// what is written after the program has ended. An output written at a wait
// reads the copy just made, which is the screen as it is: once nothing can
// be written after the end, the copy goes and the screen stands for itself.
void ReplayBackend::enterWait() {
  if (ended_) throw ReplayEnded{};
  if (quitting_) throw QuitRequested{};
  peeksSinceWait_ = 0;
  keepOnlyWhatCanBeAsked();
  if (copying_ && (!displayed_ || screen_->version() != displayedVersion_)) {
    if (!displayed_) displayed_.emplace();
    screen_->updateCopy(*displayed_);  // only the rows drawn since the last wait
    displayedVersion_ = screen_->version();
  }
}

void ReplayBackend::keepOnlyWhatCanBeAsked() {
  if (copying_ && !finalScreenWanted_ && outputsLeft_ == 0) {
    copying_ = false;
    displayed_.reset();
    screen_->stopCopies();
  }
  if (!copying_ && nextTimed_ == timed_.size() && screen_->drawing()) screen_->stopDrawing();
}

void ReplayBackend::sleepUntil(double deadline) {
  enterWait();
  if (deadline > now_) {
    advanceTo(deadline);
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
  if (!keyWaiting() && !waitedSincePoll_) advanceTo(now_ + kFrameSeconds);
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
  while (const ScriptItem* next = nextItem()) {
    const ScriptItem& item = *next;
    switch (item.kind) {
      case ScriptItem::Kind::Wait:
        if (!keyDue_) keyDue_ = now_ + item.waitSeconds;
        if (blocking && *keyDue_ > now_) advanceTo(*keyDue_);
        if (now_ + kTimeSlack < *keyDue_) return;  // a poll: not yet
        keyDue_.reset();
        script_.advance();
        break;
      case ScriptItem::Kind::Type: {
        const bool ahead = item.ahead;
        type(item.stroke);
        script_.advance();
        if (!ahead) {
          // The keys typed ahead after this one go in at the same moment.
          for (const ScriptItem* more = nextItem();
               more != nullptr && more->kind == ScriptItem::Kind::Type && more->ahead;
               more = nextItem()) {
            type(more->stroke);
            script_.advance();
          }
          return;
        }
        break;
      }
      case ScriptItem::Kind::Shot:
      case ScriptItem::Kind::Text:
      case ScriptItem::Kind::Colors:
        writeOutput(item);
        if (outputsLeft_ > 0) --outputsLeft_;
        script_.advance();
        break;
      case ScriptItem::Kind::Quit:
        script_.advance();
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
  for (const ScriptItem* item = nextItem(); item != nullptr; script_.advance(), item = nextItem()) {
    if (item->kind == ScriptItem::Kind::Type || item->kind == ScriptItem::Kind::Quit) break;
    if (item->isOutput()) {
      writeOutput(*item);
      if (outputsLeft_ > 0) --outputsLeft_;
    }
  }
  // The clock never came to these: the screen they ask for was never shown.
  for (; nextTimed_ < timed_.size(); ++nextTimed_) {
    const ScriptItem& item = timed_[nextTimed_];
    outputFailed_ = true;
    char when[32];
    std::snprintf(when, sizeof when, "%g", item.atSeconds);
    problems_.push_back("replay: line " + std::to_string(item.line) + ": " + item.path +
                        " not written: the program ended before the clock reached " + when + " s");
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
