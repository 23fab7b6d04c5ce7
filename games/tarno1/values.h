// tarno1's values for the shell's mechanisms: its main screen, double-up,
// settings box, instructions viewer, logo, counting, force keys and files.
#pragma once

#include <span>
#include <string_view>

#include "shell/cheats.h"
#include "shell/counting.h"
#include "shell/dice.h"
#include "shell/double_up.h"
#include "shell/farewell.h"
#include "shell/instructions_file.h"
#include "shell/instructions_viewer.h"
#include "shell/main_screen.h"
#include "shell/settings_overlay.h"
#include "shell/title_screen.h"

namespace tarno1 {

// The game's version, as its title screen says it.
inline constexpr std::string_view kVersionText = "Versio 1.25";
inline constexpr std::string_view kVersion = kVersionText.substr(7);  // "1.25"

// The game's section of the instructions file.
inline constexpr shell::SectionFormat kInstructions{.tag = "TARNO1", .endLine = "LOPPU"};

inline constexpr const char* kRecordsFile = "tarenk1.lst";
inline constexpr int kRecordPlaces = 50;
inline constexpr std::string_view kLogTag = "TAR1";
inline constexpr shell::DieColours kDieColours{.fill = 4, .frame = 12};

// The sound of each winning pattern of a throw, when sounds are on.
inline constexpr shell::PatternSounds kPatternSounds{
    .sixSixSix =
        {.from = 50, .to = 2700, .step = 120, .divisor = 5000.0, .obeys = shell::Obeys::Sounds},
    .threeEqual =
        {.from = 200, .to = 500, .step = 70, .divisor = 1000.0, .obeys = shell::Obeys::Sounds},
    .sixSixAny = shell::ToneSweep::tone(500, 0.5, shell::Obeys::Sounds),
    .straight = shell::ToneSweep::tone(250, 0.25, shell::Obeys::Sounds),
    .anyAnySix = shell::ToneSweep::tone(70, 0.07, shell::Obeys::Sounds),
};

// The count of every amount on screen.
inline constexpr shell::CountingStyle kCounting{.tick = "mfmst250o4l64 f",
                                                .baseTempo = 200,
                                                .tempoPerSpeed = 10,
                                                .tempoAsNumberText = true,
                                                .firstRest = " p64",
                                                .numerator = 90};

const shell::MainScreenTable& mainScreen();
// The modes in which the win table is written with the panel texts.
inline constexpr shell::ModeSet kWinTableModes{shell::PanelMode::Idle, shell::PanelMode::Throwing,
                                               shell::PanelMode::WinShown, shell::PanelMode::NoWin};
const shell::DoubleUpLook& doubleUpLook();
const shell::SettingsLook& settingsLook();
const shell::InstructionsViewerValues& instructionsViewer();
const shell::LogoLook& logoLook();
const shell::TitleLook& titleLook();
const shell::FarewellLook& farewellLook();
// The force keys of a throw; none of these digits is looked at during a
// throw for anything else.
std::span<const shell::ForceKey> forceKeys();
// The default name of an empty place of the list.
std::string_view emptyPlaceName();

}  // namespace tarno1
