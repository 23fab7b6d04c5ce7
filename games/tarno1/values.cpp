#include "games/tarno1/values.h"

#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;
using shell::FramePiece;
using shell::ModeSet;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// Lines and boxes of the frame: normal (8, 7), big win (5, 5), closed (8, 8).
constexpr StyleColours kLines{8, 5, 8};
constexpr StyleColours kBoxes{7, 5, 8};

constexpr FramePiece kFrame[] = {
    {Piece::box(0, 0, 639, 349, 0), kLines},
    {Piece::line(0, 40, 639, 40, 0), kLines},
    {Piece::line(0, 275, 639, 275, 0), kLines},
    {Piece::line(205, 0, 205, 40, 0), kLines},
    {Piece::line(434, 0, 434, 40, 0), kLines},
    {Piece::line(160, 275, 160, 349, 0), kLines},
    {Piece::line(330, 275, 330, 349, 0), kLines},
    {Piece::box(2, 2, 203, 38, 0), kBoxes},
    {Piece::box(207, 2, 432, 38, 0), kBoxes},
    {Piece::box(436, 2, 637, 38, 0), kBoxes},
    {Piece::box(2, 42, 637, 273, 0), kBoxes},
    {Piece::box(2, 277, 158, 347, 0), kBoxes},
    {Piece::box(162, 277, 328, 347, 0), kBoxes},
    {Piece::box(332, 277, 637, 347, 0), kBoxes},
    {Piece::box(110, 10, 170, 32, 0), StyleColours::always(1)},
    {Piece::box(111, 11, 169, 31, 0), StyleColours::always(9)},
    {Piece::box(530, 10, 595, 32, 0), StyleColours::always(1)},
    {Piece::box(531, 11, 594, 31, 0), StyleColours::always(9)},
    {Piece::circle(308, 21, 17, 0), StyleColours::always(14)},
    {Piece::circle(308, 21, 18, 0), StyleColours::always(14)},
};

// Start, stake and throws; quit; pay and double.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost};
constexpr ModeSet kPlayDrawn = ModeSet::allBut({PanelMode::DoubleDecided});
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost, PanelMode::Closed};
constexpr ModeSet kQuitDrawn = ModeSet::allBut({PanelMode::WinShown, PanelMode::DoubleDecided});
constexpr ModeSet kCollectLit{PanelMode::WinShown};
constexpr ModeSet kCollectDrawn = ModeSet::allBut({PanelMode::Closed, PanelMode::DoubleDecided});

constexpr shell::MenuItem kMenu[] = {
    {21, 3, "Käynnistys   [←] "_cp, kPlayLit, kPlayDrawn},
    {22, 3, "Panos        [p] "_cp, kPlayLit, kPlayDrawn},
    {23, 3, "Lopetus      [q]"_cp, kQuitLit, kQuitDrawn},
    {21, 23, "Voitonmaksu  [v]"_cp, kCollectLit, kCollectDrawn},
    {22, 23, "Heitot       [h]"_cp, kPlayLit, kPlayDrawn},
    {23, 23, "TUPLAUS      [t]"_cp, kCollectLit, kCollectDrawn},
};

constexpr Piece kWinBoxes[] = {
    Piece::box(159, 244, 491, 271, 6),  Piece::box(160, 245, 490, 270, 12),
    Piece::box(161, 246, 489, 269, 14), Piece::box(228, 248, 280, 268, 1),
    Piece::box(229, 249, 279, 267, 9),  Piece::box(230, 250, 278, 266, 11),
};
constexpr Piece kClearAtStart[] = {Piece::filledBox(210, 95, 495, 170, 0),
                                   Piece::filledBox(208, 175, 445, 200, 0)};
constexpr Piece kClearFromOffer[] = {Piece::filledBox(210, 100, 495, 180, 0)};
// The win table, the marquee row and the offer.
constexpr shell::Blanks kBlanksAtStart[] = {{5, 5, 30}, {6, 5, 30},  {7, 5, 30},  {8, 5, 30},
                                            {9, 5, 30}, {6, 28, 30}, {19, 46, 15}};
constexpr Piece kClearAfterPayout[] = {Piece::filledBox(208, 175, 445, 200, 0),
                                       Piece::filledBox(159, 243, 492, 272, 0)};
constexpr shell::Blanks kBlanksAfterPayout[] = {{6, 28, 30}, {19, 46, 15}};

constexpr std::string_view kRemarks[] = {
    "USKOMATONTA"_cp,     "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp,  "OLET MESTARI-TUPLAAJA"_cp,
    "MISTÄ TIESIT ??"_cp, "ONNEKAS ARVAUS"_cp,   "SAATANAN HUIJARI"_cp, "JUMANKEKKULI"_cp,
    "OOOOOOOH"_cp,        "NERO TUPLAAJA"_cp,
};

constexpr Piece kDigitOne[] = {
    Piece::filledBox(590, 20, 600, 110, 11),
    Piece::line(590, 20, 570, 40, 11),
    Piece::line(570, 40, 600, 40, 11),
    Piece::paint(580, 35, 11, 11),
};

constexpr shell::Tip kNoTip[] = {{shell::TipKind::Nothing, "", 22, ""}};
constexpr shell::Tip kLastWinTip[] = {{shell::TipKind::LastWin, "Viimeinen voittosi "_cp, 22, ""}};
constexpr shell::Tip kDoubledTip[] = {
    {shell::TipKind::Count, "Olet tuplannut "_cp, 22, "kertaa."_cp}};
constexpr shell::Tip kKivoTip[] = {{shell::TipKind::Text, "Pelaa Kivoa ja Zodudo"_cp, 22, ""}};
constexpr shell::Tip kDuelTip[] = {
    {shell::TipKind::Text, "Tarno 3:ssa pelaat konetta vastaan"_cp, 22, ""}};
constexpr shell::Tip kTripleTip[] = {
    {shell::TipKind::Text, "Tarno 2:ssa voit triplata"_cp, 22, ""}};
constexpr shell::Tip kClockTip[] = {{shell::TipKind::Clock, "Koneen kello on "_cp, 22, ""}};
constexpr shell::Tip kCardsTip[] = {
    {shell::TipKind::Text, "Kivo ja Tumpa on myös Rivoriza"_cp, 22, ""}};
constexpr shell::TipGroup kTips[] = {
    {1, kNoTip},   {2, kLastWinTip}, {3, kDoubledTip}, {4, kKivoTip},
    {5, kDuelTip}, {6, kTripleTip},  {7, kClockTip},   {8, kCardsTip},
};

constexpr Piece kTitleBoxes[] = {Piece::box(170, 290, 500, 330, 4),
                                 Piece::box(171, 291, 499, 329, 12)};

constexpr shell::ForceKey kForceKeys[] = {
    {'1', {6, 6, 6}}, {'2', {2, 2, 2}}, {'3', {6, 6, 0}}, {'7', {3, 2, 1}}, {'9', {0, 0, 6}},
};

}  // namespace

const shell::MainScreenTable& mainScreen() {
  static const shell::MainScreenTable table{
      .frame = kFrame,
      .wallet = {.stakeLabel = {2, 30, 9},
                 .stake = {2, 38, 14},
                 .winningsLabel = {2, 58, 12},
                 .winnings = {2, 68, 12},
                 .creditLabel = {2, 5, 12},
                 .credit = {2, 15, 12}},
      .throws = {19, 63, 5},
      .throwsText = "Heittoja : ",
      .menu = kMenu,
      .litColour = 13,
      .unlitColour = 8,
      .stakeNotes = {"t200l16o4c", "t200l16o4e", "t200l16o4g", "t200l16o4a+", "t200l16o5c"},
  };
  return table;
}

const shell::DoubleUpLook& doubleUpLook() {
  static const shell::DoubleUpLook look{
      .counting = kCounting,
      .offerLimit = 100,
      .absoluteLimit = 50000,
      .winRow = 19,
      .labelCol = 22,
      .amountCol = 30,
      .unitCol = 38,
      .labelColour = 11,
      .amountColour = 15,
      .wonLabel = "VOITIT",
      .stakeLabel = "PANOS ",
      .unit = "MK",
      .winShownText = "VOITIT          MK",
      .winBoxes = kWinBoxes,
      .offerText = "TUPLAATKO ?",
      .offer = {19, 46, 13},
      .offerAnsweredColour = 9,
      .clearAtStart = kClearAtStart,
      .clearFromOffer = kClearFromOffer,
      .blanksAtStart = kBlanksAtStart,
      .startSweep = {100, 900, 200, 1000.0, 0.0, shell::Obeys::Music},
      .big = {"SUURI  [s]", 14, 29, Piece::box(208, 175, 308, 200, 12),
              Piece::box(209, 176, 307, 199, 14)},
      .small = {"PIENI  [p]", 14, 46, Piece::box(345, 175, 445, 200, 12),
                Piece::box(346, 176, 444, 199, 14)},
      .guessColour = 14,
      .guessDimColour = 6,
      .blinkHalf = 10,
      .marquee = "                     PIENI 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, 11, 12 ",
      .marqueePlace = {6, 30, 14},
      .marqueeStart = 20,
      .loopPause = "mft80p32",
      .shownDice = {10, 2, 8},
      .dieBacks = {Piece::filledBox(230, 110, 300, 170, 4),
                   Piece::filledBox(330, 110, 400, 170, 4)},
      .dieX = {230, 330},
      .dieY = {110, 110},
      .dieColours = kDieColours,
      .wonSweep = {400, 3500, 400, 5000.0, 0.0, shell::Obeys::Music},
      .lostSweep = {80, 40, -1, 400.0, 0.0, shell::Obeys::Music},
      .clearOnLoss = Piece::filledBox(159, 243, 492, 272, 0),
      .cheaterText = "HUIJARI HUIJARI HUIJARI",
      .cheater = {17, 30, 15},
      .payoutBlank = {17, 30, 24},
      .winningsLabel = {2, 58, 15},
      .winnings = {2, 68, 15},
      .winningsText = "VOITOT",
      .remark = {.texts = kRemarks,
                 .stepColours = {0, 4, 6, 12, 14, 12, 6, 4, 0},
                 .row = 17,
                 .centreCol = 40,
                 .centring = shell::Centring::HalfEven},
      .clearAfterPayout = kClearAfterPayout,
      .blanksAfterPayout = kBlanksAfterPayout,
  };
  return look;
}

const shell::SettingsLook& settingsLook() {
  static const shell::SettingsLook look{
      .title = "TARNON ASETUKSET",
      .outlineColours = {1, 9, 3, 11, 15},
      .lowerLineY = 215,
      // Row 11 (the count speed) deliberately carries the same label as row
      // 12, as players of the original know it.
      .labels = {"ÄÄNET:"_cp, "ÄÄNET:"_cp, "MUSIIKIT:", "TAUSTA:", "NOPEUS:"},
      .loop = shell::OverlayLoop::Waited,
      .minCountSpeed = 1,
      .maxCountSpeed = 5,
      .countSpeedAfterMax = 1,
      .escCloses = false,
      .pauseWrapBlanks = 10,
      .tipDraw = 8,
      .tips = kTips,
  };
  return look;
}

const shell::InstructionsViewerValues& instructionsViewer() {
  static const shell::InstructionsViewerValues values{
      "TARNO1", "TARNO 1 OHJEET",
      35,       8,
      {11},     {Piece::box(260, 285, 390, 315, 4), Piece::box(261, 286, 389, 314, 12)},
      22,       14};
  return values;
}

const shell::LogoLook& logoLook() {
  static const shell::LogoLook look{{4, 12, 4, 12, 4}, kDigitOne};
  return look;
}

const shell::TitleLook& titleLook() {
  static const shell::TitleLook look{
      .logo = logoLook(),
      .dice = {{{190, 220, kDieColours}, {290, 220, kDieColours}, {390, 220, kDieColours}}},
      .version = "Versio 1.25",
      .versionPlace = {13, 20, 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "",
      .moneyLabelPlace = {},
      .moneyPrefix = "ALKURAHAT ",
      .moneyPlace = {11, 34, 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{22, 24, 14}, {23, 24, 14}}},
      .helpBoxes = kTitleBoxes,
      .tune = "mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..",
      .tuneObeys = shell::Obeys::Music,
  };
  return look;
}

const shell::FarewellLook& farewellLook() {
  static const shell::FarewellLook look{
      .thanks = "Tämä on suomalainen laatutuote !"_cp,
      .thanksPlace = {3, 20, 15},
      .stars = "* * * * * * * * * * * * *",
      .starRows = {7, 12},
      .starCol = 25,
      .starColour = 1,
      .sweep = {40, 300, 3, 2000.0, 0.0, shell::Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = shell::Obeys::Music,
  };
  return look;
}

std::span<const shell::ForceKey> forceKeys() { return kForceKeys; }

std::string_view emptyPlaceName() { return "Varkonus Softus"; }

}  // namespace tarno1
