// tarno3's values for the shell's mechanisms: its game screen, counting,
// sounds, title, settings box, instructions viewer, cheats, name entry,
// ten-best list and farewell.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/cheats.h"
#include "shell/counting.h"
#include "shell/dice.h"
#include "shell/farewell.h"
#include "shell/instructions_file.h"
#include "shell/instructions_viewer.h"
#include "shell/main_screen.h"
#include "shell/settings_overlay.h"
#include "shell/short_name_entry.h"
#include "shell/ten_best.h"
#include "shell/title_screen.h"
#include "shell/tone_sweep.h"

namespace tarno3 {

// The game's version, as its title screen says it.
inline constexpr std::string_view kVersionText = "Versio 1.12";
inline constexpr std::string_view kVersion = kVersionText.substr(7);  // "1.12"

// The game's section of the instructions file.
inline constexpr shell::SectionFormat kInstructions{.tag = "TARNO3", .endLine = "LOPPU"};

inline constexpr const char* kRecordsFile = "tarenk3.lst";
inline constexpr int kRecordPlaces = 10;
inline constexpr std::size_t kRecordNameChars = 10;
inline constexpr std::string_view kDefaultName = "Varkulus";
inline constexpr std::string_view kLogTag = "TAR3";

inline constexpr shell::DieColours kPlayerDie{.fill = 4, .frame = 12};
inline constexpr shell::DieColours kComputerDie{.fill = 2, .frame = 10};
inline constexpr std::array<int, 3> kDiceX = {100, 200, 300};
inline constexpr int kPlayerDiceY = 70, kComputerDiceY = 230;

// The count of the player's amounts and of the computer's.
inline constexpr shell::CountingStyle kPlayerCounting{.tick = "mfmst250o4l64 f",
                                                      .baseTempo = 200,
                                                      .tempoPerSpeed = 0,
                                                      .tempoAsNumberText = false,
                                                      .firstRest = " p64",
                                                      .numerator = 90};
inline constexpr shell::CountingStyle kComputerCounting{.tick = "mfmst250o4l64 c",
                                                        .baseTempo = 210,
                                                        .tempoPerSpeed = 0,
                                                        .tempoAsNumberText = false,
                                                        .firstRest = " p64",
                                                        .numerator = 90};

// The game screen: the frame in its four styles (normal, big payout, lost
// game, won game), the player's wallet, the throws and the menu.
const shell::MainScreenTable& mainScreen();
const shell::WalletPlaces& computerWallet();

// The stake tones of the computer's stake steps (the player's are the main
// screen's stake notes).
std::string_view computerStakeTone(shell::Money stake);

// The sound of each combination of the player's throw, when sounds are on.
inline constexpr shell::PatternSounds kPatternSounds{
    .sixSixSix =
        {.from = 50, .to = 2690, .step = 120, .divisor = 5000.0, .obeys = shell::Obeys::Sounds},
    .threeEqual =
        {.from = 200, .to = 480, .step = 70, .divisor = 1000.0, .obeys = shell::Obeys::Sounds},
    .sixSixAny = shell::ToneSweep::tone(500, 0.5, shell::Obeys::Sounds),
    .straight = shell::ToneSweep::tone(250, 0.25, shell::Obeys::Sounds),
    .anyAnySix = shell::ToneSweep::tone(70, 0.07, shell::Obeys::Sounds),
};

// The sweeps of the double-ups.
inline constexpr shell::ToneSweep kDoubleStartSweep{
    .from = 100, .to = 900, .step = 200, .divisor = 1000.0, .obeys = shell::Obeys::Music};
inline constexpr shell::ToneSweep kDoubleWonSweep{
    .from = 400, .to = 3200, .step = 400, .divisor = 5000.0, .obeys = shell::Obeys::Music};
inline constexpr shell::ToneSweep kPlayerDoubleLostSweep{
    .from = 80, .to = 40, .step = -1, .divisor = 400.0, .obeys = shell::Obeys::Music};
inline constexpr shell::ToneSweep kComputerDoubleLostSweep{
    .from = 80, .to = 40, .step = -1, .divisor = 300.0, .obeys = shell::Obeys::Music};

// The marquee of the player's double-up.
inline constexpr std::string_view kMarquee =
    "               PIENI 2, 3, 4, 5, 6, VAI SUURI 8, 9, 10, 11, 12 ";

const shell::TitleLook& titleLook();
const shell::SettingsLook& settingsLook();
const shell::InstructionsViewerValues& instructionsViewer();
const shell::FarewellLook& farewellLook();
const shell::ShortNameLook& nameLook();
const shell::NamePreset& namePreset();
const shell::ListScreenLook& listLook();

// The codes typed after key 245, in the order they are compared.
enum class Code { ShowDice, Stake, Throws, TopUp, NoCap };
std::span<const std::string_view> codes();
// The force keys of a throw: the player's (each sets the cheat flag) and the
// computer's (none does).
std::span<const shell::ForceKey> playerForceKeys();
std::span<const shell::ForceKey> computerForceKeys();

}  // namespace tarno3
