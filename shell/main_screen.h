// The main screen of a dice game, drawn from the game's tables: the panel
// frame (a list of pieces with a colour per frame style), the status line of
// a wallet, the throws count and the command menu (a list of items, each lit
// in some modes and drawn in some modes). A game keeps its tables in its own
// directory and passes them here; one loop draws any of them.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/machine.h"
#include "platform/screen.h"
#include "shell/pieces.h"
#include "shell/wallet.h"

namespace shell {

// The states of the main screen that decide which commands are lit. Each
// game uses the modes its screen knows.
enum class PanelMode {
  Idle,           // waiting for a command
  Throwing,       // a turn of throws in progress
  WinShown,       // a win waits: double (triple) or pay
  NoWin,          // after a turn without a win
  DoubleLost,     // after a lost double-up
  Closed,         // money ran out (or the duel is over)
  Doubling,       // double-up in progress
  DoubleDecided,  // double-up guess made
  Tripling,       // triple-up in progress
  TripleLost,     // after a lost triple-up
  Start,          // game start, nothing lit
  StakeKey,       // right after the stake key
};

// A set of modes, written as a list: ModeSet{PanelMode::Idle, PanelMode::NoWin}.
class ModeSet {
 public:
  constexpr ModeSet() = default;
  constexpr ModeSet(std::initializer_list<PanelMode> modes) {
    for (PanelMode mode : modes) bits_ |= bit(mode);
  }
  // Every mode.
  static constexpr ModeSet all() {
    ModeSet set;
    set.bits_ = ~std::uint32_t{0};
    return set;
  }
  // Every mode but the ones listed.
  static constexpr ModeSet allBut(std::initializer_list<PanelMode> modes) {
    ModeSet set = all();
    for (PanelMode mode : modes) set.bits_ &= ~bit(mode);
    return set;
  }
  constexpr bool has(PanelMode mode) const { return (bits_ & bit(mode)) != 0; }

 private:
  static constexpr std::uint32_t bit(PanelMode mode) {
    return std::uint32_t{1} << static_cast<int>(mode);
  }
  std::uint32_t bits_ = 0;
};

// The styles a frame is drawn in.
enum class FrameStyle { Normal, BigWin, Closed, Won };
inline constexpr int kNotDrawn = -1;

// A piece's colour in each frame style; kNotDrawn leaves it out of that style.
struct StyleColours {
  int normal = kNotDrawn;
  int bigWin = kNotDrawn;
  int closed = kNotDrawn;
  int won = kNotDrawn;
  constexpr int of(FrameStyle style) const {
    switch (style) {
      case FrameStyle::Normal:
        return normal;
      case FrameStyle::BigWin:
        return bigWin;
      case FrameStyle::Closed:
        return closed;
      case FrameStyle::Won:
        return won;
    }
    return kNotDrawn;
  }
  // The same colour in every style.
  static constexpr StyleColours always(int colour) {
    return {.normal = colour, .bigWin = colour, .closed = colour, .won = colour};
  }
};

// One piece of the frame: its shape and coordinates (its own colour is not
// used) and its colour per style, e.g. {.piece = Piece::box(2, 2, 203, 38, 0),
// .colours = {.normal = 7, .bigWin = 5, .closed = 8}}.
struct FramePiece {
  Piece piece;
  StyleColours colours;
};

// Draws the pieces in order, each in its colour of the style (if any).
void drawFrame(platform::Screen& screen, std::span<const FramePiece> frame, FrameStyle style);

// One command of the menu.
struct MenuItem {
  int row = 0;
  int col = 0;
  std::string_view text;  // CP437
  ModeSet lit;            // the modes in which it is written in the lit colour
  ModeSet drawn;          // the modes in which it is written at all
};

// Writes the items drawn in the mode, lit or unlit.
void drawMenu(platform::Screen& screen, std::span<const MenuItem> menu, PanelMode mode,
              int litColour, int unlitColour);

// Where a wallet is shown: the label and the number of each field.
struct WalletPlaces {
  TextPlace stakeLabel, stake;
  TextPlace winningsLabel, winnings;
  TextPlace creditLabel, credit;
  std::string_view stakeText = "PANOS";
  std::string_view winningsText = "VOITOT";
  std::string_view creditText = "PELIT";
};

// The stake's label and number.
void drawStake(platform::Screen& screen, const WalletPlaces& places, const Wallet& wallet);
// Stake, winnings and credit, in this order.
void drawWallet(platform::Screen& screen, const WalletPlaces& places, const Wallet& wallet);

// A game's main screen.
struct MainScreenTable {
  std::span<const FramePiece> frame;
  WalletPlaces wallet;
  TextPlace throws;             // the label and the throws per turn after it
  std::string_view throwsText;  // CP437
  ModeSet throwsDrawn = ModeSet::all();
  std::span<const MenuItem> menu;
  int litColour = 13;
  int unlitColour = 8;
  StakeNotes stakeNotes{};  // the stake key's note of each stake 1-5, when sounds are on
};

// The stake key on the main screen: the stake one more (`stakeKey`), the
// table's note of the new stake when sounds are on, and the stake written
// again at its places.
void pressStakeKey(platform::Machine& machine, bool sounds, const MainScreenTable& table,
                   Wallet& wallet);

// The throws label and the throws per turn as a number.
void drawThrows(platform::Screen& screen, const MainScreenTable& table, int throwsPerTurn);
// The panel texts of a mode: the wallet, the throws count (in the modes that
// show it) and the menu. The game writes its own fields (win table, target)
// after it.
void drawPanel(platform::Screen& screen, const MainScreenTable& table, PanelMode mode,
               const Wallet& wallet, int throwsPerTurn);

}  // namespace shell
