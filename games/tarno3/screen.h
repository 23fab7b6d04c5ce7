// The game screen of tarno3 and the small steps every state uses: the frame
// and the panel, the dice, the count steps, the stake and throws keys, the
// settings box and the check of waiting keys against a state's letters.
#pragma once

#include <string_view>

#include "games/tarno3/state.h"
#include "shell/main_screen.h"

namespace tarno3 {

void drawGameFrame(Duel& duel, shell::FrameStyle style);
// Both wallets, the throws, the menu and "TIETOKONE".
void drawPanel(Duel& duel, shell::PanelMode mode);
void drawDice(platform::Screen& screen, const Dice& dice, int y, shell::DieColours colours);
void writeBlanks(platform::Screen& screen, int row, int col, int count);
void writeNumber(platform::Screen& screen, int row, int col, Money value, int colour);

// The latest hidden dice of the player's double-up, in grey at (7, 2).
void showHiddenDice(Duel& duel);

// Sets up both sides' count steps from their turn wins.
void setPacing(Duel& duel);
// Sets up the computer's count step from an amount of its own.
void setComputerPacing(Duel& duel, Money amount);
void playerStep(Duel& duel);
void computerStep(Duel& duel);

// "p": the stake key, its note and the stake written again.
void stakeKey(Duel& duel);
// The stake note of the player's stake 1-5.
void playStakeTone(Duel& duel);
// "h": one more throw a turn (after 5 comes 1), written with its tone.
void throwsKey(Duel& duel);

// The settings box over the current screen, its tips from the series.
void openSettingsBox(platform::Machine& machine, Session& session, const Series& series);
// The same during a game.
void openSettings(Duel& duel);

// The repeat letters of a wait: reads the waiting keys one by one, each
// compared as typed with the next letter. True at the first match; false at
// the first key that does not match, or when nothing is waiting.
bool repeatWaiting(platform::Machine& machine, std::string_view letters);

}  // namespace tarno3
