/*
 * Turns script text into an ordered run of keystrokes, waits, outputs and quits, read token by
 * token from a fixed text or from a stream. The Tokenizer cuts the characters into words and
 * quoted texts, ScriptParser::next takes one command with its arguments and appends the items it
 * yields, and ScriptCursor buffers those for whoever plays them. The first error stops the parser
 * for good, and through the cursor's peek it looks just like the end of the script, so error must
 * be asked as well. parseScript runs a parser over a whole text in one go instead.
 */
#include "platform/replay/script.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/cp437.h"

namespace platform::replay {

namespace {

// Letter case is folded byte by byte. The casts matter because tolower is undefined for a negative
// char, which a UTF-8 byte can be.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

struct NamedKey {
  std::string_view name;
  Key key;
};

// The array size must match the list: a spare entry would have an empty name, which an empty word
// would then match. F2 to F9 count on from kF1, while F10, F11 and F12 have constants of their
// own.
const std::array<NamedKey, 27> kNamedKeys = {{
    {"Enter", Key::character(13)},
    {"Esc", Key::character(27)},
    {"Space", Key::character(32)},
    {"Backspace", Key::character(8)},
    {"Tab", Key::character(9)},
    {"Up", Key::extended(scan::kUp)},
    {"Down", Key::extended(scan::kDown)},
    {"Left", Key::extended(scan::kLeft)},
    {"Right", Key::extended(scan::kRight)},
    {"Home", Key::extended(scan::kHome)},
    {"End", Key::extended(scan::kEnd)},
    {"PgUp", Key::extended(scan::kPgUp)},
    {"PgDn", Key::extended(scan::kPgDn)},
    {"Ins", Key::extended(scan::kIns)},
    {"Del", Key::extended(scan::kDel)},
    {"F1", Key::extended(scan::kF1)},
    {"F2", Key::extended(scan::kF1 + 1)},
    {"F3", Key::extended(scan::kF1 + 2)},
    {"F4", Key::extended(scan::kF1 + 3)},
    {"F5", Key::extended(scan::kF1 + 4)},
    {"F6", Key::extended(scan::kF1 + 5)},
    {"F7", Key::extended(scan::kF1 + 6)},
    {"F8", Key::extended(scan::kF1 + 7)},
    {"F9", Key::extended(scan::kF1 + 8)},
    {"F10", Key::extended(scan::kF10)},
    {"F11", Key::extended(scan::kF11)},
    {"F12", Key::extended(scan::kF12)},
}};

// One token of the script: a bare word or a quoted text (already unescaped).
struct Token {
  std::string text;
  // Keeps a text that spells a command apart from the command: "wait" in quotes is four keys to
  // type.
  bool quoted = false;
  int line = 0;
};

}  // namespace

// Stands outside the unnamed namespaces because the header declares it forward for ScriptParser's
// pointer; inside one it would be a different type.
class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // a byte-order mark
  }
  // Text pulled from a stream as it is needed, and let go once read.
  explicit Tokenizer(ScriptPull pull) : pull_(std::move(pull)) {}

  // The next token; nothing at the end. Sets error_ on a bad quoted text.
  std::optional<Token> next() {
    if (pull_) {
      // Drops what the previous token used up, so owned_ holds the unread part and not the whole
      // stream. The view has to be set again after the erase.
      owned_.erase(0, pos_);
      pos_ = 0;
      text_ = owned_;
      // Needs three bytes before it can tell, so on a stream this may wait for more input. It is
      // settled once, at the very start.
      if (!bomChecked_ && have(2)) {
        bomChecked_ = true;
        if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
      }
    }
    skipBlanksAndComments();
    // An empty result with error_ unset means the end of the script; the callers tell the two
    // apart by error().
    if (!have(pos_)) return std::nullopt;
    Token token;
    token.line = line_;
    if (text_[pos_] == '"') {
      token.quoted = true;
      ++pos_;
      for (;;) {
        // A text cannot run over a line end, so line_ needs no counting in this loop.
        if (!have(pos_) || text_[pos_] == '\n') {
          error_ = ScriptError{token.line, "text without its closing \""};
          return std::nullopt;
        }
        const char c = text_[pos_++];
        if (c == '"') break;
        if (c == '\\') {
          if (have(pos_) && (text_[pos_] == '"' || text_[pos_] == '\\')) {
            token.text += text_[pos_++];
            continue;
          }
          error_ = ScriptError{line_, "only \\\" and \\\\ may follow a backslash in a text"};
          return std::nullopt;
        }
        token.text += c;
      }
      // No blank is needed after the closing quote: "a""b" gives two tokens.
      return token;
    }
    while (have(pos_) && !isBlank(text_[pos_]) && text_[pos_] != '#') token.text += text_[pos_++];
    // The blank or # that ended the word stays unread, so a new line is still counted by the next
    // skipBlanksAndComments. On a stream the word is complete only once that character, or the
    // end, has come.
    return token;
  }

  const std::optional<ScriptError>& error() const { return error_; }

 private:
  static bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  }

  // Whether the text reaches the place `at`, pulling more from a stream
  // while it does not.
  bool have(std::size_t at) {
    // Loops because a pull may succeed and still add nothing.
    while (at >= text_.size()) {
      if (!pull_ || ended_) return false;
      // The last pull may add text and return false together, so the length is tested again before
      // giving up.
      if (!pull_(owned_)) ended_ = true;
      // Appending can move the string's storage, which would leave the old view dangling.
      text_ = owned_;
    }
    return true;
  }

  void skipBlanksAndComments() {
    while (have(pos_)) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (isBlank(c)) {
        // A comment stops before its new line, which the first branch then counts.
        ++pos_;
      } else if (c == '#') {
        while (have(pos_) && text_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  std::optional<ScriptError> error_;
  ScriptPull pull_;     // a stream's: the text is owned_
  std::string owned_;   // what came from the stream and is not read yet
  bool ended_ = false;  // the stream has ended
  bool bomChecked_ = false;
};

namespace {

// Three digits at most, so the value cannot overflow. The test of the first character keeps out a
// minus sign, which from_chars would accept; "12x" fails because the end is not reached.
std::optional<int> wholeNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 3 || digits[0] < '0' || digits[0] > '9')
    return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// The waits of a script add up to at most two days: past any midnight and
// date change a test may want. A program in a poll loop lives through each
// frame of a wait (60 a second), so a longer script would run for ages.
constexpr double kMaxWaitSeconds = 172'800.0;

// A token as a message shows it: at most 40 characters, control bytes and
// bytes that are no UTF-8 written as \xNN, so the message stays one
// readable line whatever the script holds.
std::string shown(std::string_view token) {
  constexpr std::size_t kMaxShown = 40;
  std::string out;
  std::size_t i = 0, count = 0;
  while (i < token.size() && count < kMaxShown) {
    const std::size_t start = i;
    const char32_t u = detail::decodeUtf8(token, i);
    const bool control = u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0);
    // A real U+FFFD in the script is written as bytes too, since it cannot be told from a failed
    // decode here.
    if (u == 0xFFFD || control) {
      for (std::size_t k = start; k < i; ++k) {
        char hex[8];
        // Without the cast a byte such as 0x9B could be negative and print as eight hex digits.
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(token[k]));
        out += hex;
      }
    } else {
      out += token.substr(start, i - start);
    }
    // Counts decoded characters, not output columns: an escaped one adds four columns for each of
    // its bytes.
    ++count;
  }
  if (i < token.size()) out += "...";
  return out;
}

std::optional<double> seconds(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // Digits and dots only, which shuts out the signs, exponents, hex, "inf" and "nan" that strtod
  // understands.
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return std::nullopt;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // "1.2.3" stops at the second dot and "." converts nothing, so both fail the end test; ".5" and
  // "5." pass. A number too large for a double becomes infinity and fails the limit.
  if (end != copy.c_str() + copy.size() || !(value <= kMaxWaitSeconds)) return std::nullopt;
  return value;
}

// The strokes of a bare key word, or an error message.
std::optional<Stroke> strokeOfWord(std::string_view word, std::string& message) {
  if (const auto key = namedKey(word)) return Stroke{Stroke::Kind::Plain, *key, 0, 0};
  if (word.size() == 3 && sameName(word.substr(0, 2), "KP") &&
      std::isdigit(static_cast<unsigned char>(word[2])))
    return Stroke{Stroke::Kind::Keypad, {}, word[2] - '0', 0};
  // "Alt+65" gives code 65. A bare "Alt+" is too short for this branch and ends as an unknown key
  // name.
  if (word.size() > 4 && sameName(word.substr(0, 4), "Alt+")) {
    const auto code = wholeNumber(word.substr(4));
    if (!code || *code > 255) {
      message = "Alt+ takes a character code 0-255: '" + shown(word) + "'";
      return std::nullopt;
    }
    return Stroke{Stroke::Kind::AltCode, {}, 0, *code};
  }
  message = "unknown key name '" + shown(word) + "' (a text to type is written in quotes)";
  return std::nullopt;
}

// The strokes of a quoted text, one per character, or an error message.
bool strokesOfText(std::string_view text, std::vector<Stroke>& strokes, std::string& message) {
  if (text.empty()) {
    message = "empty text \"\"";
    return false;
  }
  std::size_t i = 0;
  while (i < text.size()) {
    // Kept so that a failure can show the whole character: é takes two bytes in UTF-8, moves i on
    // by two and gives one stroke.
    const std::size_t start = i;
    const char32_t u = detail::decodeUtf8(text, i);
    const int code = u == 0xFFFD ? -1 : cp437FromUnicode(u);
    // Code 0 is refused here along with characters that have no code; Alt+0 can still ask for it.
    if (code <= 0) {
      message = "character '" + shown(text.substr(start, i - start)) +
                "' cannot be typed (not a code page 437 letter; use a key name or Alt+NNN)";
      return false;
    }
    strokes.push_back(
        Stroke{Stroke::Kind::Plain, Key::character(static_cast<std::uint8_t>(code)), 0, 0});
  }
  return true;
}

}  // namespace

std::optional<Key> namedKey(std::string_view name) {
  for (const NamedKey& named : kNamedKeys)
    if (sameName(named.name, name)) return named.key;
  return std::nullopt;
}

ScriptParser::ScriptParser(std::string_view text) : tokens_(std::make_unique<Tokenizer>(text)) {}
ScriptParser::ScriptParser(ScriptPull pull)
    : tokens_(std::make_unique<Tokenizer>(std::move(pull))) {}
// Each parser gets a tokenizer of its own, so reading on in one does not move the other. For a
// stream the copied view still points into the other's buffer until Tokenizer::next sets it again,
// which it does before reading.
ScriptParser::ScriptParser(const ScriptParser& other)
    : tokens_(std::make_unique<Tokenizer>(*other.tokens_)),
      waitedSeconds_(other.waitedSeconds_),
      error_(other.error_) {}
ScriptParser& ScriptParser::operator=(const ScriptParser& other) {
  if (this != &other) {
    tokens_ = std::make_unique<Tokenizer>(*other.tokens_);
    waitedSeconds_ = other.waitedSeconds_;
    error_ = other.error_;
  }
  return *this;
}
// Defined here because destroying the pointer needs the complete Tokenizer.
ScriptParser::~ScriptParser() = default;

bool ScriptParser::next(std::vector<ScriptItem>& items) {
  // An error is final: the tokenizer may have stopped in the middle of a token, so going on would
  // misread the rest.
  if (error_) return false;
  Tokenizer& tokens = *tokens_;
  auto fail = [&](int line, std::string message) {
    error_ = ScriptError{line, std::move(message)};
    return false;
  };
  // Adds the strokes of one key token (a word or a text).
  auto addKeys = [&](const Token& token, bool ahead, std::string& message) {
    // Strokes are gathered apart first, so a text with a bad character in the middle adds no items
    // at all.
    std::vector<Stroke> strokes;
    if (token.quoted) {
      if (!strokesOfText(token.text, strokes, message)) return false;
    } else {
      const auto stroke = strokeOfWord(token.text, message);
      if (!stroke) return false;
      strokes.push_back(*stroke);
    }
    for (const Stroke& stroke : strokes) {
      ScriptItem item;
      item.kind = ScriptItem::Kind::Type;
      item.line = token.line;
      item.stroke = stroke;
      item.ahead = ahead;
      items.push_back(item);
    }
    return true;
  };

  const auto token = tokens.next();
  if (!token) {
    if (tokens.error()) return fail(tokens.error()->line, tokens.error()->message);
    return false;
  }
  std::string message;
  ScriptError missing;
  // The token after a command; when there is none, `missing` says why.
  const auto argument = [&]() -> std::optional<Token> {
    auto next = tokens.next();
    if (!next)
      missing = tokens.error()
                    ? *tokens.error()
                    : ScriptError{token->line, "'" + shown(token->text) + "' needs an argument"};
    return next;
  };
  // shot, text or colors and the file name after it.
  const auto output = [&](const Token& word, double atSeconds) {
    const auto path = argument();
    if (!path) return fail(missing.line, missing.message);
    ScriptItem item;
    // Anything that is not shot or text becomes colors, so callers must have checked the word with
    // isOutput.
    item.kind = sameName(word.text, "shot")   ? ScriptItem::Kind::Shot
                : sameName(word.text, "text") ? ScriptItem::Kind::Text
                                              : ScriptItem::Kind::Colors;
    item.line = word.line;
    item.path = path->text;
    item.atSeconds = atSeconds;
    // Only a quoted "" can be empty here, as a bare word has at least one character.
    if (item.path.empty()) return fail(path->line, "'" + word.text + "' needs a file name");
    items.push_back(item);
    return true;
  };
  const auto isOutput = [](const Token& t) {
    return !t.quoted &&
           (sameName(t.text, "shot") || sameName(t.text, "text") || sameName(t.text, "colors"));
  };
  // Comes before the command words, so that a quoted text is typed whatever it spells.
  if (token->quoted) {
    if (!addKeys(*token, false, message)) return fail(token->line, message);
    return true;
  }
  const std::string& word = token->text;
  if (sameName(word, "wait")) {
    const auto value = argument();
    if (!value) return fail(missing.line, missing.message);
    const auto s = value->quoted ? std::nullopt : seconds(value->text);
    if (!s)
      return fail(value->line,
                  "wait takes a number of seconds up to 172800: '" + shown(value->text) + "'");
    // The sum runs over the whole script: waits of 100000 and 72800 just fit, and a further wait
    // of 1 fails.
    waitedSeconds_ += *s;
    if (waitedSeconds_ > kMaxWaitSeconds)
      return fail(value->line, "the waits of a script add up to at most 172800 seconds");
    ScriptItem item;
    item.kind = ScriptItem::Kind::Wait;
    item.line = token->line;
    item.waitSeconds = *s;
    items.push_back(item);
  } else if (sameName(word, "at")) {
    const auto value = argument();
    if (!value) return fail(missing.line, missing.message);
    // The time counts from the start of the clock, so it is not added to waitedSeconds_. A value
    // of 0 or more is what marks the item as timed for ScriptCursor.
    const auto s = value->quoted ? std::nullopt : seconds(value->text);
    if (!s)
      return fail(value->line, "at takes the virtual time in seconds, up to 172800: '" +
                                   shown(value->text) + "'");
    const auto what = argument();
    if (!what) return fail(missing.line, missing.message);
    if (!isOutput(*what))
      return fail(what->line, "at S takes shot, text or colors and a file name, not '" +
                                  shown(what->text) + "'");
    return output(*what, *s);
  } else if (sameName(word, "ahead")) {
    const auto key = argument();
    if (!key) return fail(missing.line, missing.message);
    // Without this test a command word would be reported as an unknown key name.
    if (!key->quoted &&
        (sameName(key->text, "ahead") || sameName(key->text, "wait") ||
         sameName(key->text, "quit") || sameName(key->text, "at") || isOutput(*key)))
      return fail(key->line, "ahead takes one key or one text, not '" + shown(key->text) + "'");
    if (!addKeys(*key, true, message)) return fail(key->line, message);
  } else if (isOutput(*token)) {
    // The negative time keeps the output in its place among the keys.
    return output(*token, -1.0);
  } else if (sameName(word, "quit")) {
    ScriptItem item;
    item.kind = ScriptItem::Kind::Quit;
    item.line = token->line;
    items.push_back(item);
  } else if (!addKeys(*token, false, message)) {
    return fail(token->line, message);
  }
  return true;
}

// With no parser, fill fails at once and the cursor ends with these items.
ScriptCursor::ScriptCursor(std::vector<ScriptItem> items) : buffer_(std::move(items)) {}

// text_ is declared before parser_ and so is set first; the parser views that string. Copies of
// the cursor share it, which keeps their views valid. The pointer must not be null.
ScriptCursor::ScriptCursor(std::shared_ptr<const std::string> text)
    : text_(std::move(text)), parser_(std::in_place, *text_) {}

ScriptCursor::ScriptCursor(ScriptPull pull)
    : parser_(std::in_place, std::move(pull)), stream_(true) {}

bool ScriptCursor::fill() {
  if (!parser_) return false;
  if (parser_->next(buffer_)) return true;
  // Saved before the parser goes. Once it is gone, later calls fail at once and no longer touch
  // the stream.
  if (parser_->error()) error_ = parser_->error();
  parser_.reset();
  return false;
}

const ScriptItem* ScriptCursor::peek() {
  for (;;) {
    while (at_ < buffer_.size() && buffer_[at_].atSeconds >= 0.0) {
      // Kept for takeTimed on a stream; a script given whole had its timed outputs handed over
      // separately, so here they are just skipped.
      if (stream_) timed_.push_back(buffer_[at_]);
      ++at_;
    }
    if (at_ < buffer_.size()) return &buffer_[at_];
    // Reached when all buffered items are used, so the buffer holds little at a time. A pointer
    // from an earlier peek is no longer valid after this.
    buffer_.clear();
    at_ = 0;
    if (!fill()) return nullptr;
  }
}

void ScriptCursor::advance() {
  // peek first moves past timed outputs, so the step is over the item the caller saw. At the end
  // at_ stays put.
  if (peek() != nullptr) ++at_;
}

bool ScriptCursor::inputLeft() {
  if (stream_) {
    // The items to come are read into the buffer: a copy would read the
    // stream away from this cursor.
    for (std::size_t i = at_;; ++i) {
      // fill may move the buffer's storage, so an item pointer from peek must not be held across
      // this call. at_ does not change, and the items looked over are still there to be played.
      while (i >= buffer_.size())
        if (!fill()) return false;
      const ScriptItem& item = buffer_[i];
      if (item.kind == ScriptItem::Kind::Type || item.kind == ScriptItem::Kind::Quit) return true;
    }
  }
  // The copy reads ahead on its own, leaving this cursor's place and buffer alone.
  ScriptCursor rest = *this;
  for (const ScriptItem* item = rest.peek(); item != nullptr; rest.advance(), item = rest.peek())
    if (item->kind == ScriptItem::Kind::Type || item->kind == ScriptItem::Kind::Quit) return true;
  return false;
}

// Leaves the list empty, so each output is handed out once.
std::vector<ScriptItem> ScriptCursor::takeTimed() { return std::exchange(timed_, {}); }

ParsedScript parseScript(std::string_view text) {
  ParsedScript result;
  ScriptParser parser(text);
  while (parser.next(result.items)) {
  }
  if (parser.error()) {
    // Items parsed before the error are dropped, so a caller cannot play half a script.
    result.items.clear();
    result.error = parser.error();
  }
  return result;
}

}  // namespace platform::replay
