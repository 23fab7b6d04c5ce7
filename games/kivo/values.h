// kivo's own values: its double-up, its keys bar, its settings bar, its
// sounds and its title art.
#pragma once

#include <array>
#include <string_view>

#include "cards/double_up.h"
#include "cards/game_screen.h"
#include "cards/settings_bar.h"
#include "shell/instructions_file.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace kivo {

// The game's version, as its title screen says it.
inline constexpr std::string_view kVersionText = "Versio 0.8";
inline constexpr std::string_view kVersion = kVersionText.substr(7);  // "0.8"

// The game's section of the instructions file.
inline constexpr shell::SectionFormat kInstructions{.tag = "KIVO", .endLine = "LOPPU"};

// The double-up: the back slides in, a waited guess, the card at rows 11-17,
// columns 34-40.
extern const cards::DoubleUpStyle kDoubleUpStyle;

// The eight labels of the keys bar on row 23 in this order, no hot keys:
// white when usable, light blue otherwise, on blue.
enum class BarLabel { Double, Big, Small, Select, Cancel, Collect, Stake, Deal };
extern const cards::KeysBarLook kKeysBar;

// "." and "," move the settings bar's cursor.
inline constexpr cards::SettingsBarLook kSettingsBar{
    .title = "KIVON ASETUKSET", .rightKey = '.', .leftKey = ','};

// The note of the stake key for stakes 1-5, when sounds are on. They carry no
// foreground or background letter: they play in the mode left before.
inline constexpr shell::StakeNotes kStakeNotes = {"t200l16o4c", "t200l16o4e", "t200l16o4g",
                                                  "t200l16o4a+", "t200l16o5c"};

// Played whatever the settings.
inline constexpr std::string_view kTitleTune = "mbt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..";
inline constexpr std::string_view kGameOverTune = "mbt100l16o3 e-fe-dl8cfl16<b-f>dcl4<b-";
inline constexpr std::string_view kExitTune = "mbt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..";

// Tones of 0.1 clock tick, when sounds are on.
inline constexpr double kToneTicks = 0.1;
inline constexpr std::array<double, 3> kMarkTones = {300, 400, 200};
inline constexpr double kDrawTone = 80;
inline constexpr double kCountTone = 2100;

// The letter in the middle of a hit stamp: O for "OSUMA", a hit.
inline constexpr std::string_view kHitLetter = "O";

// The block-letter art of the title word, seven rows (CP437).
extern const std::array<std::string_view, 7> kTitleArt;

}  // namespace kivo
