// Replay scripts: a script with an error gives no items and an error on one of
// its lines; a script without one gives well-formed items, and writing those
// items out as a script of their own and reading it back gives them again.
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/replay/script.h"
#include "support.h"

namespace {

using platform::replay::ScriptItem;
using platform::replay::Stroke;

constexpr std::string_view kKeyNames[] = {
    "Enter", "Esc", "Space", "Backspace", "Tab", "Up",  "Down", "Left", "Right",
    "Home",  "End", "PgUp",  "PgDn",      "Ins", "Del", "F1",   "F2",   "F3",
    "F4",    "F5",  "F6",    "F7",        "F8",  "F9",  "F10",  "F11",  "F12"};

std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// One key as the script writes it.
std::string keyToken(const Stroke& stroke) {
  switch (stroke.kind) {
    case Stroke::Kind::Keypad:
      return "KP" + std::to_string(stroke.keypadDigit);
    case Stroke::Kind::AltCode:
      return "Alt+" + std::to_string(stroke.altCode);
    case Stroke::Kind::Plain:
      break;
  }
  if (!stroke.key.isExtended()) {
    return quoted(platform::utf8Of(stroke.key.code));
  }
  for (std::string_view name : kKeyNames) {
    const auto key = platform::replay::namedKey(name);
    if (key && key->isExtended() && key->scan == stroke.key.scan) return std::string(name);
  }
  fuzz::fail("an extended key without a name", __FILE__, __LINE__);
}

std::string seconds(double value) {
  char digits[400];
  const auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
  FUZZ_CHECK(ec == std::errc());
  return std::string(digits, end);
}

std::string written(const ScriptItem& item) {
  // An output the script asked for at a moment of the virtual clock.
  const std::string at = item.atSeconds >= 0.0 ? "at " + seconds(item.atSeconds) + " " : "";
  switch (item.kind) {
    case ScriptItem::Kind::Type:
      return (item.ahead ? "ahead " : "") + keyToken(item.stroke);
    case ScriptItem::Kind::Wait:
      return "wait " + seconds(item.waitSeconds);
    case ScriptItem::Kind::Shot:
      return at + "shot " + quoted(item.path);
    case ScriptItem::Kind::Text:
      return at + "text " + quoted(item.path);
    case ScriptItem::Kind::Colors:
      return at + "colors " + quoted(item.path);
    case ScriptItem::Kind::Quit:
      return "quit";
  }
  fuzz::fail("an item of no kind", __FILE__, __LINE__);
}

bool sameItem(const ScriptItem& a, const ScriptItem& b) {
  return a.kind == b.kind && a.stroke.kind == b.stroke.kind &&
         a.stroke.key.code == b.stroke.key.code && a.stroke.key.scan == b.stroke.key.scan &&
         a.stroke.keypadDigit == b.stroke.keypadDigit && a.stroke.altCode == b.stroke.altCode &&
         a.ahead == b.ahead && a.waitSeconds == b.waitSeconds && a.path == b.path &&
         a.atSeconds == b.atSeconds;
}

void checkItem(const ScriptItem& item, int lineCount) {
  FUZZ_CHECK(item.line >= 1 && item.line <= lineCount);
  FUZZ_CHECK(item.kind == ScriptItem::Kind::Type || !item.ahead);
  // A moment is given to outputs only, and it is a time of the clock.
  FUZZ_CHECK(item.atSeconds == -1.0 ||
             (item.isOutput() && std::isfinite(item.atSeconds) && item.atSeconds >= 0.0));
  switch (item.kind) {
    case ScriptItem::Kind::Type:
      switch (item.stroke.kind) {
        case Stroke::Kind::Plain:
          // A character, or an extended key with its scan code: a bare
          // code 0 would read as the start of an extended key.
          FUZZ_CHECK(!item.stroke.key.isExtended() || item.stroke.key.scan != 0);
          break;
        case Stroke::Kind::Keypad:
          FUZZ_CHECK(item.stroke.keypadDigit >= 0 && item.stroke.keypadDigit <= 9);
          break;
        case Stroke::Kind::AltCode:
          FUZZ_CHECK(item.stroke.altCode >= 0 && item.stroke.altCode <= 255);
          break;
      }
      break;
    case ScriptItem::Kind::Wait:
      FUZZ_CHECK(std::isfinite(item.waitSeconds) && item.waitSeconds >= 0.0);
      break;
    case ScriptItem::Kind::Shot:
    case ScriptItem::Kind::Text:
    case ScriptItem::Kind::Colors:
      FUZZ_CHECK(!item.path.empty());
      break;
    case ScriptItem::Kind::Quit:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int lineCount = 1;
  for (char c : text) lineCount += c == '\n' ? 1 : 0;

  const platform::replay::ParsedScript parsed = platform::replay::parseScript(text);
  if (parsed.error) {
    FUZZ_CHECK(parsed.items.empty());
    FUZZ_CHECK(parsed.error->line >= 1 && parsed.error->line <= lineCount);
    FUZZ_CHECK(!parsed.error->message.empty());
    return 0;
  }
  int previousLine = 1;
  for (const ScriptItem& item : parsed.items) {
    checkItem(item, lineCount);
    FUZZ_CHECK(item.line >= previousLine);
    previousLine = item.line;
  }

  std::string again;
  for (const ScriptItem& item : parsed.items) again += written(item) + "\n";
  const platform::replay::ParsedScript reread = platform::replay::parseScript(again);
  FUZZ_CHECK(!reread.error);
  FUZZ_CHECK(reread.items.size() == parsed.items.size());
  for (std::size_t i = 0; i < parsed.items.size(); ++i) {
    FUZZ_CHECK(sameItem(reread.items[i], parsed.items[i]));
    FUZZ_CHECK(reread.items[i].line == static_cast<int>(i) + 1);
  }
  return 0;
}
