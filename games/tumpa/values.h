// tumpa's own values: its count, its double-up, its keys bar, its settings
// bar, its sounds and its title art.
#pragma once

#include <array>
#include <string_view>

#include "cards/double_up.h"
#include "cards/game_screen.h"
#include "cards/settings_bar.h"
#include "shell/counting.h"
#include "shell/instructions_file.h"
#include "shell/tone_sweep.h"
#include "shell/wallet.h"

namespace tumpa {

// The game's version, as its title screen says it.
inline constexpr std::string_view kVersionText = "Versio 0.8";
inline constexpr std::string_view kVersion = kVersionText.substr(7);  // "0.8"

// The game's section of the instructions file.
inline constexpr shell::SectionFormat kInstructions{.tag = "TUMPA", .endLine = "@LOPPU", .pageBreak = "@VOITJAKO"};

// The click and count tune of every count (round win, double-up, collection).
inline constexpr shell::CountingStyle kCounting{.tick = "mfmst250o5l64 c",
                                                .baseTempo = 200,
                                                .tempoPerSpeed = 10,
                                                .tempoAsNumberText = true,
                                                .firstRest = "p64",
                                                .numerator = 90};

// The suit symbols of the faces: ♥ ♦ ♣ ♠.
inline constexpr cards::SuitSymbols kSuits = {3, 4, 5, 6};

// The double-up card: face at rows 11-17, columns 35-41.
inline constexpr cards::CardPlace kCardPlace{.rowAbove = 10, .col = 35};

// The double-up: a still back, the scrolling prompt, the remarks of a forced
// collection.
extern const cards::DoubleUpStyle kDoubleUpStyle;

// The eight labels of the keys bar on row 23 with their hot keys, in this
// order: white when usable, light magenta otherwise, the hot keys grey, on
// magenta.
enum class BarLabel { Double, Big, Small, Hit, Stand, Collect, Stake, Deal };
extern const cards::KeysBarLook kKeysBar;

// "6" and "4" move the settings bar's cursor.
inline constexpr cards::SettingsBarLook kSettingsBar{
    .title = "TUMPAN ASETUKSET", .rightKey = '6', .leftKey = '4'};

// The note of the stake key for stakes 1-5, when sounds are on.
inline constexpr shell::StakeNotes kStakeNotes = {"mft200l16o4c", "mft200l16o4e", "mft200l16o4g",
                                                  "mft200l16o4a+", "mft200l16o5c"};

// The bust player's rumble, also the sound of a lost double-up.
inline constexpr shell::ToneSweep kFallingRumble{
    .from = 80, .to = 40, .step = -1, .divisor = 400.0};

// The pause before each dealer card after the first.
inline constexpr std::string_view kDealerPause = "mft80p4";

// The block-letter art of the title word, six rows (CP437).
extern const std::array<std::string_view, 6> kTitleArt;

}  // namespace tumpa
