// The main screen of the dice games: the panel frame, the status line, the
// throws count and the command menu.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "platform/screen.h"
#include "shell/types.h"

namespace shell {

// The states of the main screen that decide which commands are lit.
enum class PanelMode {
  Idle,
  Throwing,
  WinShown,
  NoWin,
  DoubleLost,
  Closed,
  Doubling,
  DoubleDecided
};

// The colours of the panel frame: lines and boxes.
struct FrameStyle {
  int linesColour = 8;
  int boxesColour = 7;
  bool operator==(const FrameStyle&) const = default;
};
inline constexpr FrameStyle kFrameNormal{8, 7};
inline constexpr FrameStyle kFrameBigWin{5, 5};
inline constexpr FrameStyle kFrameClosed{8, 8};

// One command of the menu and the group that decides when it is lit.
enum class MenuGroup { Play, Quit, Collect };  // start/stake/throws; quit; pay/double
struct MenuItem {
  int row = 0;
  int col = 0;
  std::string_view text;  // CP437
  MenuGroup group = MenuGroup::Play;
};

// What a dice game passes to the main screen.
struct MainScreenValues {
  std::array<MenuItem, 6> menu;
  int litColour = 13;
  int unlitColour = 8;
  int throwsRow = 19, throwsCol = 63, throwsColour = 5;
  std::string_view throwsLabel;  // CP437, "Heittoja : "
};
const MainScreenValues& tarno1MainScreen();

// How a menu group is drawn in a mode.
enum class MenuShow { Lit, Unlit, NotDrawn };
MenuShow menuShow(PanelMode mode, MenuGroup group);
// Whether the game's win table is written with the texts in a mode.
bool showsWinTable(PanelMode mode);

void drawFrame(platform::Screen& screen, FrameStyle style);

// The status line: stake, winnings and credit on row 2.
void drawStatusLine(platform::Screen& screen, const Wallet& wallet);

// Status line, throws count, menu and (in the modes that show it) the win table.
void drawMainTexts(platform::Screen& screen, const MainScreenValues& values, PanelMode mode,
                   const Wallet& wallet, int throwsPerTurn,
                   const std::function<void()>& writeWinTable);

}  // namespace shell
