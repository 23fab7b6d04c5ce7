/*
 * Keeps typed keys until the program reads them. KeyboardState::type takes a keystroke in and
 * sends it to the arrow queue or to the KeyBuffer. readChar hands out an extended key in two parts
 * and keeps the second in pendingScan_, which both readers give out before they take another key.
 */
#include "platform/keyboard.h"

namespace platform {

bool KeyBuffer::push(Key key) {
  // An extended key that is half read has already left keys_ and takes no room here.
  if (keys_.size() >= kCapacity) return false;  // the typed key is lost
  keys_.push_back(key);
  return true;
}

void KeyBuffer::clear() {
  keys_.clear();
  // Otherwise the rest of a discarded key would be read as a character.
  pendingScan_.reset();
}

std::optional<std::uint8_t> KeyBuffer::readChar() {
  if (pendingScan_) {
    const std::uint8_t scanCode = *pendingScan_;
    pendingScan_.reset();
    return scanCode;
  }
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  // Up and then "a" are read as 0, 72, "a".
  if (key.isExtended()) pendingScan_ = key.scan;
  return key.code;
}

std::string KeyBuffer::readText() {
  if (pendingScan_) {  // the second half of an extended key read one character at a time
    const std::uint8_t scanCode = *pendingScan_;
    pendingScan_.reset();
    return std::string(1, static_cast<char>(scanCode));
  }
  if (keys_.empty()) return {};
  const Key key = keys_.front();
  keys_.pop_front();
  // The braces build a string of two characters, the zero included.
  if (key.isExtended()) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

std::optional<Arrow> arrowOfScan(std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::kUp:
      return Arrow::Up;
    case scan::kDown:
      return Arrow::Down;
    case scan::kLeft:
      return Arrow::Left;
    case scan::kRight:
      return Arrow::Right;
    default:
      return std::nullopt;
  }
}

std::uint8_t keypadCursorScan(int digit) {
  static constexpr std::uint8_t kCursorOfDigit[10] = {
      scan::kIns,    scan::kEnd,   scan::kDown, scan::kPgDn, scan::kLeft,
      scan::kCentre, scan::kRight, scan::kHome, scan::kUp,   scan::kPgUp};
  // The digit is the index: 8 gives kUp, and anything outside 0-9 gives 0.
  return digit >= 0 && digit <= 9 ? kCursorOfDigit[digit] : 0;
}

void KeyboardState::type(Key key) {
  if (arrowEvents && key.isExtended()) {
    if (const auto arrow = arrowOfScan(key.scan)) {
      arrowQueue.push_back(*arrow);
      return;
    }
  }
  buffer.push(key);
}

}  // namespace platform
