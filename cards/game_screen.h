// The frame of a card game's screen and its keys bar on row 23.
#pragma once

#include <span>
#include <string_view>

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

// The labels on row 23, each in the usable or the unusable colour (one flag
// per label), the hot keys over them, and credit, winnings and stake in their
// boxes.
void drawKeysBar(platform::Screen& screen, const KeysBarLook& look, std::span<const bool> usable,
                 const shell::Wallet& wallet);

}  // namespace cards
