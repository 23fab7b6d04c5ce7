#include "games/tarno3/values.h"

#include "platform/cp437.h"
#include "shell/wallet.h"

namespace tarno3 {

using namespace platform::literals;
using shell::FramePiece;
using shell::kNotDrawn;
using shell::ModeSet;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// The colours of a piece in the normal, big-payout, lost-game and won-game frames.
constexpr StyleColours kLine{8, 5, 8, kNotDrawn};
constexpr StyleColours kInner{7, 5, 8, kNotDrawn};
constexpr StyleColours kComputerSide{7, 5, 8, 8};
constexpr StyleColours kMarkerFrame(int normal) { return {normal, kNotDrawn, 8, kNotDrawn}; }
constexpr StyleColours kStakeBox(int own) { return {own, kNotDrawn, own, 8}; }

constexpr FramePiece kFrame[] = {
    {Piece::box(0, 0, 639, 349, 0), kLine},
    {Piece::box(440, 0, 639, 349, 0), kLine},
    {Piece::box(440, 35, 639, 61, 0), kLine},
    {Piece::box(442, 63, 637, 93, 0), kInner},
    {Piece::box(442, 37, 637, 59, 0), kInner},
    {Piece::box(442, 97, 637, 185, 0), kInner},
    {Piece::box(442, 2, 637, 33, 0), kInner},
    {Piece::line(440, 95, 639, 95, 0), kLine},
    {Piece::line(0, 187, 639, 187, 0), kLine},
    {Piece::box(2, 2, 438, 185, 0), kInner},    // the player's area
    {Piece::box(2, 189, 438, 347, 0), kInner},  // the computer's area
    {Piece::box(442, 189, 637, 276, 0), kComputerSide},
    {Piece::line(442, 213, 637, 213, 0), kComputerSide},
    {Piece::line(442, 245, 637, 245, 0), kInner},
    {Piece::box(525, 220, 600, 240, 0), kStakeBox(2)},
    {Piece::box(525, 250, 600, 270, 0), kStakeBox(2)},
    {Piece::box(526, 221, 599, 239, 0), kStakeBox(10)},
    {Piece::box(526, 251, 599, 269, 0), kStakeBox(10)},
    {Piece::box(530, 12, 595, 30, 0), kMarkerFrame(1)},
    {Piece::box(530, 40, 595, 58, 0), kMarkerFrame(1)},
    {Piece::box(531, 13, 594, 29, 0), kMarkerFrame(9)},
    {Piece::box(531, 41, 594, 57, 0), kMarkerFrame(9)},
    {Piece::line(440, 278, 639, 278, 0), kLine},
    {Piece::box(442, 280, 637, 347, 0), kInner},
    {Piece::box(4, 191, 50, 215, 0), kMarkerFrame(8)},  // the computer's marker
    {Piece::box(5, 192, 49, 214, 0), kMarkerFrame(7)},
    {Piece::box(6, 193, 48, 213, 0), kMarkerFrame(15)},
    {Piece::box(4, 159, 50, 183, 0), kMarkerFrame(8)},  // the player's marker
    {Piece::box(5, 160, 49, 182, 0), kMarkerFrame(7)},
    {Piece::box(6, 161, 48, 181, 0), kMarkerFrame(15)},
    {Piece::line(535, 190, 535, 213, 0), kComputerSide},
    {Piece::box(590, 195, 632, 210, 0), {10, kNotDrawn, kNotDrawn, 8}},
    {Piece::circle(563, 78, 17, 0), kMarkerFrame(14)},
    {Piece::circle(563, 78, 18, 0), kMarkerFrame(14)},
    // Only the big payout outlines the whole computer's side of the panel.
    {Piece::box(442, 189, 637, 347, 0), {kNotDrawn, 5, kNotDrawn, kNotDrawn}},
};

// Start, stake and throws; quit; pay and double.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost};
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::NoWin, PanelMode::DoubleLost,
                           PanelMode::Closed};
constexpr ModeSet kWinLit{PanelMode::WinShown, PanelMode::DoubleDecided};
constexpr ModeSet kDrawn = ModeSet::allBut({PanelMode::StakeKey});

constexpr shell::MenuItem kMenu[] = {
    {8, 58, "Käynnistys   [←] "_cp, kPlayLit, kDrawn},
    {9, 58, "Panos        [p] "_cp, kPlayLit, kDrawn},
    {12, 58, "Heitot       [h]"_cp, kPlayLit, kDrawn},
    {10, 58, "Lopetus      [q]"_cp, kQuitLit, kDrawn},
    {11, 58, "Voitonmaksu  [v]"_cp, kWinLit, kDrawn},
    {13, 58, "TUPLAUS      [t]"_cp, kWinLit, kDrawn},
};

constexpr shell::StakeNotes kComputerStakeTones = {"mfmnt200l16o3cp16", "mfmnt200l16o3ep16",
                                                   "mfmnt200l16o3gp16", "mfmnt200l16o3a+p16",
                                                   "mfmnt200l16o4cp16"};

constexpr Piece kDigitThree[] = {
    Piece::filledBox(550, 20, 620, 30, 11),
    Piece::filledBox(610, 20, 620, 110, 11),
    Piece::filledBox(550, 60, 620, 70, 11),
    Piece::filledBox(550, 100, 620, 110, 11),
};
constexpr shell::LogoLook kLogo{{4, 12, 4, 12, 4}, kDigitThree};

constexpr Piece kTitleBoxes[] = {Piece::box(170, 290, 500, 330, 2),
                                 Piece::box(171, 291, 499, 329, 11),
                                 Piece::box(172, 292, 498, 328, 14)};

constexpr shell::Tip kFigureTips[] = {
    {shell::TipKind::LastWin, "Viimeinen voittosi "_cp, 26, ""},
    {shell::TipKind::Count, "Olet tuplannut "_cp, 26, "kertaa."},
};
constexpr shell::Tip kGameTips[] = {
    {shell::TipKind::Text, "Kokeile huijauksia ⌡ + 3 kirjainta"_cp, 21, ""},
    {shell::TipKind::Text, "Pelaa TARNO2:ta ja TARNO1:ta", 23, ""},
    {shell::TipKind::Text, "Pelaa TARNO2:ta ja TARNO1:ta", 23, ""},
};
constexpr shell::TipGroup kTips[] = {{7, kFigureTips}, {10, kGameTips}};

constexpr Piece kNameBoxes[] = {Piece::box(150, 145, 440, 175, 14),
                                Piece::box(151, 146, 439, 174, 10),
                                Piece::box(152, 147, 438, 173, 2)};

constexpr Piece kListFrame[] = {Piece::box(0, 0, 639, 349, 8), Piece::box(1, 1, 638, 348, 7),
                                Piece::box(2, 2, 637, 347, 15)};

constexpr std::string_view kCodes[] = {"xir", "wuf", "jyx", "zev", "qox"};

constexpr shell::ForceKey kPlayerForceKeys[] = {
    {'1', {6, 6, 6}, true}, {'2', {1, 1, 1}, true}, {'3', {6, 6, 0}, true},
    {'4', {6, 5, 4}, true}, {'5', {0, 0, 6}, true},
};
constexpr shell::ForceKey kComputerForceKeys[] = {
    {'6', {6, 6, 6}, false}, {'7', {5, 5, 5}, false}, {'8', {6, 6, 0}, false},
    {'9', {1, 2, 3}, false}, {'0', {0, 0, 6}, false},
};

}  // namespace

const shell::MainScreenTable& mainScreen() {
  static const shell::MainScreenTable table{
      .frame = kFrame,
      .wallet = {.stakeLabel = {6, 58, 9},
                 .stake = {6, 70, 14},
                 .winningsLabel = {2, 58, 12},
                 .winnings = {2, 68, 12},
                 .creditLabel = {4, 58, 12},
                 .credit = {4, 68, 12}},
      .throws = {2, 5, 5},
      .throwsText = "Heittoja:",
      .throwsDrawn = {PanelMode::Idle, PanelMode::Throwing, PanelMode::WinShown, PanelMode::NoWin,
                      PanelMode::DoubleLost},
      .menu = kMenu,
      .litColour = 13,
      .unlitColour = 8,
      .stakeNotes = {"t200l16o4c", "t200l16o4e", "t200l16o4g", "t200l16o4a+", "t200l16o5c"},
  };
  return table;
}

const shell::WalletPlaces& computerWallet() {
  static const shell::WalletPlaces places{.stakeLabel = {15, 69, 11},
                                          .stake = {15, 75, 14},
                                          .winningsLabel = {19, 58, 11},
                                          .winnings = {19, 67, 14},
                                          .creditLabel = {17, 58, 11},
                                          .credit = {17, 67, 14}};
  return places;
}

std::string_view computerStakeTone(shell::Money stake) {
  return shell::stakeNote(kComputerStakeTones, stake);
}

const shell::TitleLook& titleLook() {
  static const shell::TitleLook look{
      .logo = kLogo,
      .dice = {{{190, 220, kPlayerDie}, {290, 220, kComputerDie}, {390, 220, kPlayerDie}}},
      .version = "Versio 1.12",
      .versionPlace = {13, 21, 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "ALKURAHAT",
      .moneyLabelPlace = {11, 34, 14},
      .moneyPrefix = "",
      .moneyPlace = {11, 45, 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{22, 24, 14}, {23, 24, 10}}},
      .helpBoxes = kTitleBoxes,
      // The title tune is played whatever the settings say.
      .tune = "mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..",
      .tuneObeys = shell::Obeys::Nothing,
  };
  return look;
}

const shell::SettingsLook& settingsLook() {
  static const shell::SettingsLook look{
      .title = "TARNON ASETUKSET",
      .outlineColours = {1, 9, 5, 13, 12},
      .lowerLineY = 218,
      // Row 11 (the count speed) deliberately carries the same label as row 12.
      .labels = {"ÄÄNET :   "_cp, "ÄÄNET :   "_cp, "MUSIIKIT :", "TAUSTA :  ", "NOPEUS :  "},
      .loop = shell::OverlayLoop::Polled,
      .minCountSpeed = 0,
      .maxCountSpeed = 5,
      .countSpeedAfterMax = 1,
      .escCloses = true,
      .pauseWrapBlanks = 0,
      .tipDraw = 10,
      .tips = kTips,
  };
  return look;
}

const shell::InstructionsViewerValues& instructionsViewer() {
  static const shell::InstructionsViewerValues values{
      "TARNO3",
      "TARNO 3 PIKA-OHJEET",
      30,
      4,
      {11, 3},
      {Piece::box(260, 300, 390, 330, 4), Piece::box(261, 301, 389, 329, 12),
       Piece::box(262, 302, 388, 328, 14)},
      23,
      15};
  return values;
}

const shell::FarewellLook& farewellLook() {
  static const shell::FarewellLook look{
      .thanks = "   Tämä on suomalainen laatutuote ! "_cp,
      .thanksPlace = {3, 20, 15},
      .stars = " * * * * * * * * * * * * *",
      .starRows = {7, 10},
      .starCol = 25,
      .starColour = 1,
      .sweep = {40, 298, 3, 2000.0, 0.0, shell::Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = shell::Obeys::Music,
  };
  return look;
}

const shell::ShortNameLook& nameLook() {
  static const shell::ShortNameLook look{
      .boxes = kNameBoxes,
      .prompt = "Anna nimesi ►►"_cp,
      .promptPlace = {12, 21, 15},
      .field = {12, 36, 12},
      .fieldBlanks = 15,
      .cursor = "_",
      .cursorColour = 14,
      .maxChars = 10,
      .fullToneHz = 50,
      .fullToneTicks = 1,
      .minChars = 2,
      .nameless = "**NIMETÖN"_cp,
      .finalColour = 14,
      .trailingBlanks = 0,
  };
  return look;
}

const shell::NamePreset& namePreset() {
  static const shell::NamePreset preset{.namelessLimit = -1,
                                        .afterLimit = "",
                                        .replaced = "**NIMETÖN"_cp,
                                        .replacement = "PELAAKIVOA"};
  return preset;
}

const shell::ListScreenLook& listLook() {
  static const shell::ListScreenLook look{
      .title = "TARNON LISTA  10 KÄRKI"_cp,
      .titlePlace = {2, 31, 15},
      .barColour = 1,
      .barCols = {28, 55},
      .barFirstRow = 4,
      .barLastRow = 15,
      .frame = kListFrame,
      .firstRow = 4,
      .placeCol = 23,
      .placeColour = 13,
      .nameCol = 30,
      .resultCol = 43,
      .entryColour = 11,
      .ownColour = 14,
  };
  return look;
}

std::span<const std::string_view> codes() { return kCodes; }
std::span<const shell::ForceKey> playerForceKeys() { return kPlayerForceKeys; }
std::span<const shell::ForceKey> computerForceKeys() { return kComputerForceKeys; }

}  // namespace tarno3
