#include "games/tarno2/values.h"

#include "platform/cp437.h"

namespace tarno2 {

using namespace platform::literals;
using shell::FramePiece;
using shell::kNotDrawn;
using shell::ModeSet;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// Lines and boxes: normal (8, 7), big win (5, 5), closed (8, 8).
constexpr StyleColours kLines{8, 5, 8};
constexpr StyleColours kBoxes{7, 5, 8};
constexpr StyleColours kBigWinOnly{kNotDrawn, 5, kNotDrawn};
constexpr StyleColours kClosedOnly{kNotDrawn, kNotDrawn, 8};
constexpr StyleColours kDarkBlue{1, kNotDrawn, 8};
constexpr StyleColours kBlue{9, kNotDrawn, 8};
constexpr StyleColours kYellow{14, kNotDrawn, 8};

constexpr FramePiece kFrame[] = {
    // The big win outlines the whole lower right field first.
    {Piece::box(332, 277, 637, 347, 0), kBigWinOnly},
    {Piece::box(0, 0, 639, 349, 0), kLines},
    {Piece::line(0, 40, 639, 40, 0), kLines},
    {Piece::line(0, 275, 639, 275, 0), kLines},
    {Piece::line(205, 0, 205, 40, 0), kLines},
    {Piece::line(434, 0, 434, 40, 0), kLines},
    {Piece::line(160, 275, 160, 349, 0), kLines},
    {Piece::line(330, 275, 330, 349, 0), kLines},
    {Piece::box(2, 277, 158, 347, 0), kBoxes},
    {Piece::box(2, 42, 637, 273, 0), kBoxes},
    {Piece::box(162, 277, 328, 347, 0), kBoxes},
    // The closed machine wipes the lower right field before its boxes.
    {Piece::filledBox(332, 277, 637, 347, 0), {kNotDrawn, kNotDrawn, 0}},
    {Piece::box(332, 277, 488, 347, 0), kBoxes},
    {Piece::box(492, 277, 637, 347, 0), kBoxes},
    {Piece::box(2, 2, 203, 38, 0), kBoxes},
    {Piece::box(207, 2, 432, 38, 0), kBoxes},
    {Piece::box(436, 2, 637, 38, 0), kBoxes},
    {Piece::line(490, 277, 490, 347, 0), kLines},
    {Piece::box(110, 10, 170, 32, 0), kDarkBlue},
    {Piece::box(530, 10, 595, 32, 0), kDarkBlue},
    {Piece::box(111, 11, 169, 31, 0), kBlue},
    {Piece::box(531, 11, 594, 31, 0), kBlue},
    {Piece::circle(308, 21, 17, 0), kYellow},
    {Piece::circle(308, 21, 18, 0), kYellow},
    // The closed machine: the target outlines and a double outline around
    // the lower right field.
    {Piece::box(240, 52, 370, 75, 0), kClosedOnly},
    {Piece::box(241, 53, 369, 74, 0), kClosedOnly},
    {Piece::box(332, 277, 637, 347, 0), kClosedOnly},
    {Piece::box(334, 279, 635, 345, 0), kClosedOnly},
};

// Every item is drawn in every mode; in Closed none is lit.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::TripleLost};
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::WinShown,
                           PanelMode::NoWin, PanelMode::TripleLost};
constexpr ModeSet kWinLit{PanelMode::WinShown};
constexpr ModeSet kGuessLit{PanelMode::Tripling};
constexpr ModeSet kAll = ModeSet::all();

constexpr shell::MenuItem kMenu[] = {
    {21, 3, "Käynnistys   [←] "_cp, kPlayLit, kAll},
    {22, 3, "Panos        [p] "_cp, kPlayLit, kAll},
    {23, 3, "Lopetus      [q]"_cp, kQuitLit, kAll},
    {21, 23, "Voitonmaksu   [v]"_cp, kWinLit, kAll},
    {22, 23, "Heitot        [h]"_cp, kPlayLit, kAll},
    {23, 23, "Tavoite       [t]"_cp, kPlayLit, kAll},
    {21, 44, "TRIPLAUS      [t]"_cp, kWinLit, kAll},
    {22, 44, "SUURI         [s]"_cp, kGuessLit, kAll},
    {23, 44, "PIENI         [p]"_cp, kGuessLit, kAll},
};

constexpr std::string_view kRemarks[] = {
    "USKOMATONTA"_cp,     "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp,  "OLET MESTARI-TRIPLAAJA"_cp,
    "MISTÄ TIESIT ??"_cp, "ONNEKAS ARVAUS"_cp,   "SAATANAN HUIJARI"_cp, "MIKÄ PELURI"_cp,
    "OLET TAIDOKAS"_cp,
};

constexpr shell::Tip kMoneyTips[] = {
    {shell::TipKind::LastWin, "Viimeinen voittosi "_cp, 26, ""},
    {shell::TipKind::Count, "Olet triplannut "_cp, 26, "kertaa."_cp},
};
constexpr shell::Tip kOtherTips[] = {
    {shell::TipKind::Text, "Kokeile huijauksia ⌡ + 3 kirjainta"_cp, 21, ""},
    {shell::TipKind::Text, "Pelaa TARNO1:ta ja TARNO3:ta"_cp, 23, ""},
    {shell::TipKind::Text, "Pelaa TARNO1:ta ja TARNO3:ta"_cp, 23, ""},
};
constexpr shell::TipGroup kTips[] = {{7, kMoneyTips}, {10, kOtherTips}};

constexpr Piece kDigitTwo[] = {
    Piece::filledBox(550, 20, 620, 30, 11),   Piece::filledBox(610, 30, 620, 60, 11),
    Piece::filledBox(550, 60, 620, 70, 11),   Piece::filledBox(550, 70, 560, 110, 11),
    Piece::filledBox(550, 100, 620, 110, 11),
};
constexpr Piece kTitleBoxes[] = {Piece::box(170, 290, 500, 330, 3),
                                 Piece::box(171, 291, 499, 329, 11)};

constexpr Piece kNameBoxes[] = {Piece::box(150, 145, 440, 175, 1),
                                Piece::box(151, 146, 439, 174, 3),
                                Piece::box(152, 147, 438, 173, 13)};

constexpr Piece kListFrame[] = {Piece::box(0, 0, 639, 349, 8), Piece::box(1, 1, 638, 348, 7),
                                Piece::box(2, 2, 637, 347, 15)};

constexpr shell::ForceKey kForceKeys[] = {{'1', {6, 6, 6}}, {'3', {3, 3, 4}}};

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
      .stakeNotes = {"mnt200l16o4c", "mnt200l16o4e", "mnt200l16o4g", "mnt200l16o4a+",
                     "mnt200l16o5c"},
  };
  return table;
}

const shell::RemarkLook& remarkLook() {
  static const shell::RemarkLook look{.texts = kRemarks,
                                      .stepColours = {0, 0, 5, 13, 11, 13, 5, 0, 0},
                                      .row = 17,
                                      .centreCol = 40,
                                      .centring = shell::Centring::HalfEven};
  return look;
}

const shell::SettingsLook& settingsLook() {
  static const shell::SettingsLook look{
      .title = "TARNON ASETUKSET",
      .outlineColours = {2, 3, 10, 11, 14},
      .lowerLineY = 218,
      // Row 11 (the count speed) deliberately carries the same label as the
      // sounds on row 12.
      .labels = {"ÄÄNET :   "_cp, "ÄÄNET :   "_cp, "MUSIIKIT :", "TAUSTA :  ", "NOPEUS :  "},
      .loop = shell::OverlayLoop::Polled,
      .minCountSpeed = 1,
      .maxCountSpeed = 5,
      .countSpeedAfterMax = 1,
      .escCloses = false,
      .pauseWrapBlanks = 7,
      .tipDraw = 10,
      .tips = kTips,
  };
  return look;
}

const shell::InstructionsViewerValues& instructionsViewer() {
  static const shell::InstructionsViewerValues values{
      "TARNO2", "TARNO 2 OHJEET",
      35,       4,
      {11, 3},  {Piece::box(260, 305, 390, 325, 4), Piece::box(261, 306, 389, 324, 12)},
      23,       14};
  return values;
}

const shell::TitleLook& titleLook() {
  static const shell::TitleLook look{
      .logo = {{1, 9, 1, 9, 1}, kDigitTwo},
      .dice = {{{200, 220, kDieColours}, {300, 220, kDieColours}, {400, 220, kDieColours}}},
      .version = "Versio 1.11",
      .versionPlace = {13, 20, 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "",
      .moneyLabelPlace = {},
      .moneyPrefix = "RAHAT  ",
      .moneyPlace = {11, 35, 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{22, 24, 15}, {23, 24, 7}}},
      .helpBoxes = kTitleBoxes,
      .tune = "",  // tarno2's title is silent
      .tuneObeys = shell::Obeys::Music,
  };
  return look;
}

const shell::ShortNameLook& nameLook() {
  static const shell::ShortNameLook look{
      .boxes = kNameBoxes,
      .prompt = "Anna nimesi ►► "_cp,
      .promptPlace = {12, 21, 15},
      .field = {12, 36, 12},
      .fieldBlanks = 15,
      .cursor = "▄"_cp,
      .cursorColour = 14,
      .maxChars = 10,
      .fullToneHz = 50,
      .fullToneTicks = 1,
      .minChars = 2,
      .nameless = "**NIMETÖN"_cp,
      .finalColour = 14,
      .trailingBlanks = 5,
  };
  return look;
}

const shell::NamePreset& namePreset() {
  static const shell::NamePreset preset{
      .namelessLimit = 6, .afterLimit = "VSoft=Hyvä"_cp, .replaced = "", .replacement = ""};
  return preset;
}

const shell::ListScreenLook& listScreenLook() {
  static const shell::ListScreenLook look{
      .title = "TARNON LISTA   10. KÄRKI "_cp,
      .titlePlace = {2, 30, 15},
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

const shell::FarewellLook& farewellLook() {
  static const shell::FarewellLook look{
      .thanks = "Tämä on suomalainen laatupeli."_cp,
      .thanksPlace = {3, 23, 15},
      .stars = " * * * * * * * * * * * * *",
      .starRows = {7, 10},
      .starCol = 25,
      .starColour = 1,
      .sweep = {40, 298, 3, 2000.0, 0.0, shell::Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = shell::Obeys::Nothing,
  };
  return look;
}

std::span<const shell::ForceKey> forceKeys() { return kForceKeys; }

}  // namespace tarno2
