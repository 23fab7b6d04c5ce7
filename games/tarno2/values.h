// tarno2's values for the shell's mechanisms: its main screen, counting,
// remarks, settings box, instructions viewer, title, name entry, ten-best
// list, farewell, cheat words and force keys.
#pragma once

#include <span>
#include <string_view>

#include "shell/cheats.h"
#include "shell/counting.h"
#include "shell/dice.h"
#include "shell/farewell.h"
#include "shell/instructions_file.h"
#include "shell/instructions_viewer.h"
#include "shell/main_screen.h"
#include "shell/remark.h"
#include "shell/settings_overlay.h"
#include "shell/short_name_entry.h"
#include "shell/ten_best.h"
#include "shell/title_screen.h"
#include "shell/tone_sweep.h"

namespace tarno2 {

// The game's version, as its title screen says it.
inline constexpr std::string_view kVersionText = "Versio 1.11";
inline constexpr std::string_view kVersion = kVersionText.substr(7);  // "1.11"

// The game's section of the instructions file.
inline constexpr shell::SectionFormat kInstructions{.tag = "TARNO2", .endLine = "LOPPU"};

inline constexpr const char* kRecordsFile = "tarenk2.lst";
inline constexpr int kRecordPlaces = 10;
// A name read back from the list keeps this many characters.
inline constexpr std::size_t kRecordNameChars = 10;
inline constexpr std::string_view kEmptyPlaceName = "Varkon Soft";
inline constexpr std::string_view kLogTag = "TAR2";
inline constexpr shell::DieColours kDieColours{.fill = 1, .frame = 9};
inline constexpr shell::Money kStartMoney = 50;
inline constexpr int kCountSpeed = 3;

// Where the dice of a throw (and of the triple-up) are drawn.
inline constexpr int kDiceX[3] = {180, 280, 380};
inline constexpr int kDiceY = 110;
// The three dice of the result screen and the end menu.
inline constexpr int kLooseDiceX[3] = {50, 460, 20};
inline constexpr int kLooseDiceY[3] = {30, 50, 180};

// Every count of money on screen: the tick, and a pause of rests only.
inline constexpr shell::CountingStyle kCounting{.tick = "mfmst250o4l64 f",
                                                .baseTempo = 200,
                                                .tempoPerSpeed = 0,
                                                .tempoAsNumberText = false,
                                                .firstRest = " p64",
                                                .numerator = 100};

// The sounds of a throw and of the triple-up.
inline constexpr shell::ToneSweep kThreeEqualSweep{.from = 400,
                                                   .to = 2000,
                                                   .step = 50,
                                                   .divisor = 0.0,
                                                   .ticks = 0.1,
                                                   .obeys = shell::Obeys::Sounds};
inline constexpr shell::ToneSweep kTripleStartSweep{
    .from = 100, .to = 900, .step = 200, .divisor = 1000.0, .obeys = shell::Obeys::Music};
inline constexpr shell::ToneSweep kTripleWonSweep{
    .from = 400, .to = 3200, .step = 400, .divisor = 5000.0, .obeys = shell::Obeys::Music};
inline constexpr shell::ToneSweep kTripleLostSweep{
    .from = 80, .to = 40, .step = -1, .divisor = 400.0, .obeys = shell::Obeys::Music};

const shell::MainScreenTable& mainScreen();
const shell::RemarkLook& remarkLook();
const shell::SettingsLook& settingsLook();
const shell::InstructionsViewerValues& instructionsViewer();
const shell::TitleLook& titleLook();
const shell::ShortNameLook& nameLook();
const shell::NamePreset& namePreset();
const shell::ListScreenLook& listScreenLook();
const shell::FarewellLook& farewellLook();
// The force keys of a throw: "1" 6-6-6 and "3" 3-3-4, each a cheat; no key
// the throw reads for anything else ("a" is the only other one).
std::span<const shell::ForceKey> forceKeys();

}  // namespace tarno2
