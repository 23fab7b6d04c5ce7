// The frame of a card game's screen and its keys bar on row 23.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "platform/screen.h"
#include "shell/wallet.h"

namespace cards {

// Rows 2-4, 21 and 22 on the background, row 23 dark grey; the "PELIT" and
// "VOITOT" boxes and the stake box. The rest of the screen is left as it is.
void drawGameFrame(platform::Screen& screen, int background);

// One label of the keys bar; a hot key, when given, is printed over it.
struct KeyLabel {
  std::string_view text;
  int col = 0;
  std::string_view hotKey{};
  int hotCol = 0;
};

struct KeysBarLook {
  std::span<const KeyLabel> labels;
  int bg = 0;
  int usableFg = 15;
  int unusableFg = 7;
  int hotKeyFg = 7;
};

// The labels of a keys bar that are usable, written as a list of the game's
// own names of its labels, an enum whose values are the labels' places in its
// look: LabelSet{Label::Stake, Label::Deal}.
class LabelSet {
 public:
  constexpr LabelSet() = default;
  template <typename Label>
  requires std::is_enum_v<Label>
  constexpr LabelSet(std::initializer_list<Label> labels) {
    for (Label label : labels) bits_ |= bit(static_cast<std::size_t>(label));
  }
  // Whether the label at this place of the look is in the set.
  constexpr bool has(std::size_t place) const { return (bits_ & bit(place)) != 0; }

 private:
  static constexpr std::uint32_t bit(std::size_t place) {
    return place < 32 ? std::uint32_t{1} << place : 0;
  }
  std::uint32_t bits_ = 0;
};

// The labels on row 23, each in the usable or the unusable colour, the hot
// keys over them, and credit, winnings and stake in their boxes.
void drawKeysBar(platform::Screen& screen, const KeysBarLook& look, LabelSet usable,
                 const shell::Wallet& wallet);

}  // namespace cards
