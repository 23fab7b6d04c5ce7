#include "platform/keyboard.h"

namespace platform {

bool KeyBuffer::push(Key key) {
  if (keys_.size() >= kCapacity) return false;  // the typed key is lost
  keys_.push_back(key);
  return true;
}

void KeyBuffer::clear() {
  keys_.clear();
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
  if (key.isExtended()) return std::string{'\0', static_cast<char>(key.scan)};
  return std::string(1, static_cast<char>(key.code));
}

}  // namespace platform
