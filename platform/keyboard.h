// The BIOS-like type-ahead buffer.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One keystroke: a character, or (code 0) an extended key with its scan code.
struct Key {
  std::uint8_t code = 0;
  std::uint8_t scan = 0;
  static Key character(std::uint8_t c) { return {c, 0}; }
  static Key extended(std::uint8_t scanCode) { return {0, scanCode}; }
  bool isExtended() const { return code == 0; }
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr std::uint8_t kHome = 71, kUp = 72, kPgUp = 73, kLeft = 75, kCentre = 76,
                              kRight = 77, kEnd = 79, kDown = 80, kPgDn = 81, kIns = 82, kDel = 83,
                              kF1 = 59, kF10 = 68, kF11 = 133, kF12 = 134;
}

enum class Arrow { Up, Down, Left, Right };

class KeyBuffer {
 public:
  static constexpr std::size_t kCapacity = 15;

  // A key typed into a full buffer is dropped: returns false.
  bool push(Key key);
  bool empty() const { return keys_.empty() && !pendingScan_; }
  std::size_t size() const { return keys_.size(); }
  void clear();

  // One character: an extended key gives 0 now and its scan code at the next read.
  std::optional<std::uint8_t> readChar();
  // One key as text: "" when none, one character, or 0 + scan code together.
  std::string readText();

 private:
  std::deque<Key> keys_;
  std::optional<std::uint8_t> pendingScan_;
};

// What the program has asked of the keyboard; the back-ends translate host
// keys with it.
struct KeyboardState {
  KeyBuffer buffer;
  bool numLockForced = false;  // the program switched Num Lock on
  bool arrowEvents = false;    // arrows go to the event queue, not the buffer
  std::deque<Arrow> arrowQueue;

  // A keystroke from the player: an arrow key while arrow events are on goes
  // to the event queue, any other key into the buffer (dropped when full).
  void type(Key key);
};

// The arrow of an extended key's scan code, if it is an arrow key.
std::optional<Arrow> arrowOfScan(std::uint8_t scanCode);
// The cursor key a keypad digit (0-9) gives with Num Lock off.
std::uint8_t keypadCursorScan(int digit);

// A key as a state that lower-cases before comparing sees it: only A-Z
// change, so an extended key's scan code "K" reads as "k".
constexpr int lowerKey(int code) { return code >= 'A' && code <= 'Z' ? code - 'A' + 'a' : code; }
// The same for what a test without waiting gave: 0 unless it is exactly one
// character (nothing waiting, or an extended key's two characters).
inline int lowerKey(std::string_view keyText) {
  return keyText.size() == 1 ? lowerKey(static_cast<unsigned char>(keyText[0])) : 0;
}

}  // namespace platform
