/*
 * Draws a dice game's main screen from its tables, where the frame style or panel mode decides
 * what appears and in which colour. drawPanel writes the wallet, throws count and menu, while
 * drawFrame is a separate call. Skipped pieces and texts are not erased, so whatever stood there
 * stays until something is drawn over it. Of these functions only pressStakeKey changes the
 * wallet.
 */
#include "shell/main_screen.h"

#include <string>

#include "platform/numtext.h"

namespace shell {

void drawFrame(platform::Screen& screen, std::span<const FramePiece> frame, FrameStyle style) {
  for (const FramePiece& piece : frame) {
    const int colour = piece.colours.of(style);
    if (colour == kNotDrawn) continue;
    // The table is read-only and shared by all styles, so the colour goes into a copy.
    Piece coloured = piece.piece;
    coloured.colour = colour;
    drawPiece(screen, coloured);
  }
}

void drawMenu(platform::Screen& screen, std::span<const MenuItem> menu, PanelMode mode,
              int litColour, int unlitColour) {
  for (const MenuItem& item : menu) {
    // The drawn set is tested before the lit one: an item lit in a mode but not drawn in it is not
    // written, and a drawn set left at its default hides the item in every mode.
    if (!item.drawn.has(mode)) continue;
    screen.print(item.row, item.col, item.text, item.lit.has(mode) ? litColour : unlitColour);
  }
}

namespace {
void drawField(platform::Screen& screen, const TextPlace& label, std::string_view text,
               const TextPlace& place, Money value) {
  screen.print(label.row, label.col, text, label.colour);
  screen.print(place.row, place.col, platform::numText(value), place.colour);
}
}  // namespace

void drawStake(platform::Screen& screen, const WalletPlaces& places, const Wallet& wallet) {
  drawField(screen, places.stakeLabel, places.stakeText, places.stake, wallet.stake);
}

void drawWallet(platform::Screen& screen, const WalletPlaces& places, const Wallet& wallet) {
  drawStake(screen, places, wallet);
  drawField(screen, places.winningsLabel, places.winningsText, places.winnings, wallet.winnings);
  drawField(screen, places.creditLabel, places.creditText, places.credit, wallet.credit);
}

void pressStakeKey(platform::Machine& machine, bool sounds, const MainScreenTable& table,
                   Wallet& wallet) {
  // The stake must change first, since both the note and the number are taken from the new value.
  stakeKey(wallet);
  playStakeNote(machine, sounds, table.stakeNotes, wallet.stake);
  drawStake(machine.screen(), table.wallet, wallet);
}

void drawThrows(platform::Screen& screen, const MainScreenTable& table, int throwsPerTurn) {
  screen.print(table.throws.row, table.throws.col,
               std::string(table.throwsText) + platform::numText(std::int64_t{throwsPerTurn}),
               table.throws.colour);
}

void drawPanel(platform::Screen& screen, const MainScreenTable& table, PanelMode mode,
               const Wallet& wallet, int throwsPerTurn) {
  drawWallet(screen, table.wallet, wallet);
  if (table.throwsDrawn.has(mode)) drawThrows(screen, table, throwsPerTurn);
  drawMenu(screen, table.menu, mode, table.litColour, table.unlitColour);
}

}  // namespace shell
