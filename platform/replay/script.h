// The replay script: what a player types at each prompt, and when.
//
// UTF-8 text, tokens separated by white space, "#" starts a comment to the end
// of the line:
//   "text"          types each character (\" and \\ inside), one key each
//   Enter Esc Space Backspace Tab Up Down Left Right Home End PgUp PgDn Ins Del
//   F1 ... F12      cursor-block and function keys (0 + scan code)
//   KP0 ... KP9     keypad keys: digits with Num Lock on, cursor keys otherwise
//   Alt+NNN         the character with code NNN (0-255), as typed with Alt
//   wait S          S seconds pass before the next key is typed (the waits of
//                   a script add up to at most 172800 s, two days)
//   ahead KEY       KEY (one key or one "text") goes into the buffer at once
//   shot F.png | text F | colors F   write that output now
//   at S shot F.png | at S text F | at S colors F   write that output when
//                   the virtual clock reaches S seconds, wherever the
//                   program is then (mid-count, in a pause, in a wipe)
//   quit            the player closes the window
//
// A script can also come from a stream (standard input) as the replay goes:
// it is read only as far as the program needs it, so a controller can read
// an output and then choose the next keys.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace platform::replay {

// One keystroke of the script.
struct Stroke {
  enum class Kind { Plain, Keypad, AltCode };
  Kind kind = Kind::Plain;
  Key key{};            // Plain: the key as the buffer gets it
  int keypadDigit = 0;  // Keypad: 0-9
  int altCode = 0;      // AltCode: 0-255
};

struct ScriptItem {
  enum class Kind { Type, Wait, Shot, Text, Colors, Quit };
  Kind kind = Kind::Type;
  int line = 0;
  Stroke stroke{};           // Type
  bool ahead = false;        // Type: typed at once with the key before it
  double waitSeconds = 0.0;  // Wait
  std::string path;          // Shot, Text, Colors
  double atSeconds = -1.0;   // Shot, Text, Colors: the virtual time of `at`; < 0 now
  bool isOutput() const { return kind == Kind::Shot || kind == Kind::Text || kind == Kind::Colors; }
};

struct ScriptError {
  int line = 0;
  std::string message;
};

class Tokenizer;

// Appends the next piece of a script read from a stream to `text`; false at
// the end of the stream. It may wait until the piece has come.
using ScriptPull = std::function<bool(std::string& text)>;

// Reads a script one token at a time, so a long script is never held as
// items all at once.
class ScriptParser {
 public:
  explicit ScriptParser(std::string_view text);  // the text must outlive the parser
  // A script read from a stream: the parser pulls more only when a token
  // goes on past what it has (a token ends at a blank or a new line).
  explicit ScriptParser(ScriptPull pull);
  ScriptParser(const ScriptParser& other);
  ScriptParser& operator=(const ScriptParser& other);
  ~ScriptParser();
  // Appends the items of the next token (a text gives one per character);
  // false at the end of the script or at an error.
  bool next(std::vector<ScriptItem>& items);
  const std::optional<ScriptError>& error() const { return error_; }

 private:
  std::unique_ptr<Tokenizer> tokens_;
  double waitedSeconds_ = 0.0;
  std::optional<ScriptError> error_;
};

// The items of a script in their order, read as the replay goes; the `at`
// outputs are not among them (they are written by the clock).
class ScriptCursor {
 public:
  explicit ScriptCursor(std::vector<ScriptItem> items);
  // A script already checked by parseScript or ScriptParser.
  explicit ScriptCursor(std::shared_ptr<const std::string> text);
  // A script read from a stream as it is needed, checked as it comes: its
  // `at` outputs are handed out by takeTimed as they are read.
  explicit ScriptCursor(ScriptPull pull);
  // The current item; nullptr when the script is used up (or, read from a
  // stream, has an error).
  const ScriptItem* peek();
  void advance();
  bool usedUp() { return peek() == nullptr; }
  // Whether a key or a quit is still to come. Read from a stream, this waits
  // for the stream until a key comes or it ends.
  bool inputLeft();
  // The first error of a script read from a stream, once it is met.
  const std::optional<ScriptError>& error() const { return error_; }
  // The `at` outputs of a stream read since the last call.
  std::vector<ScriptItem> takeTimed();

 private:
  bool fill();  // reads the next token's items into the buffer; false at the end

  std::shared_ptr<const std::string> text_;
  std::optional<ScriptParser> parser_;
  bool stream_ = false;
  std::vector<ScriptItem> buffer_;
  std::size_t at_ = 0;
  std::vector<ScriptItem> timed_;  // a stream's `at` outputs not yet taken
  std::optional<ScriptError> error_;
};

// Parses a whole script; nothing of it is used when it has an error.
// Returns the items, or the first error.
struct ParsedScript {
  std::vector<ScriptItem> items;
  std::optional<ScriptError> error;
};
ParsedScript parseScript(std::string_view text);

// The key that a key name stands for ("Enter", "F11", "PgUp"; letter case
// ignored), or nothing.
std::optional<Key> namedKey(std::string_view name);

}  // namespace platform::replay
