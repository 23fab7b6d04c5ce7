/*
 * Supplies what the shell's shared mechanisms need to look, sound and read like tarno2: colours,
 * shapes, texts, screen places, tunes and key lists. The constexpr tables in the unnamed namespace
 * are the raw material, and the accessors below gather them into one look per mechanism. Such a
 * look is a local static, built at the first call and then handed to every caller as the same
 * const object, so references to it stay valid. Text with characters beyond ASCII goes through the
 * _cp literal.
 */
#include "games/tarno2/values.h"

#include "platform/cp437.h"

namespace tarno2 {

using namespace platform::literals;
using shell::FramePiece;
using shell::ModeSet;
using shell::Obeys;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// Lines and boxes: normal (8, 7), big win (5, 5), closed (8, 8).
constexpr StyleColours kLines{.normal = 8, .bigWin = 5, .closed = 8};
constexpr StyleColours kBoxes{.normal = 7, .bigWin = 5, .closed = 8};
constexpr StyleColours kBigWinOnly{.bigWin = 5};
constexpr StyleColours kClosedOnly{.closed = 8};
constexpr StyleColours kDarkBlue{.normal = 1, .closed = 8};
constexpr StyleColours kBlue{.normal = 9, .closed = 8};
constexpr StyleColours kYellow{.normal = 14, .closed = 8};

// Later pieces paint over earlier ones, so the order counts where they share pixels. The boxes
// stand two pixels clear of the dividing lines: the line at y 40 has boxes ending at 38 and
// starting at 42. Move a line and its neighbours together.
constexpr FramePiece kFrame[] = {
    // The big win outlines the whole lower right field first.
    {.piece = Piece::box(332, 277, 637, 347, 0), .colours = kBigWinOnly},
    {.piece = Piece::box(0, 0, 639, 349, 0), .colours = kLines},
    {.piece = Piece::line(0, 40, 639, 40, 0), .colours = kLines},
    {.piece = Piece::line(0, 275, 639, 275, 0), .colours = kLines},
    {.piece = Piece::line(205, 0, 205, 40, 0), .colours = kLines},
    {.piece = Piece::line(434, 0, 434, 40, 0), .colours = kLines},
    {.piece = Piece::line(160, 275, 160, 349, 0), .colours = kLines},
    {.piece = Piece::line(330, 275, 330, 349, 0), .colours = kLines},
    {.piece = Piece::box(2, 277, 158, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(2, 42, 637, 273, 0), .colours = kBoxes},
    {.piece = Piece::box(162, 277, 328, 347, 0), .colours = kBoxes},
    // The closed machine wipes the lower right field before its boxes.
    {.piece = Piece::filledBox(332, 277, 637, 347, 0), .colours = {.closed = 0}},
    {.piece = Piece::box(332, 277, 488, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(492, 277, 637, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(2, 2, 203, 38, 0), .colours = kBoxes},
    {.piece = Piece::box(207, 2, 432, 38, 0), .colours = kBoxes},
    {.piece = Piece::box(436, 2, 637, 38, 0), .colours = kBoxes},
    {.piece = Piece::line(490, 277, 490, 347, 0), .colours = kLines},
    {.piece = Piece::box(110, 10, 170, 32, 0), .colours = kDarkBlue},
    {.piece = Piece::box(530, 10, 595, 32, 0), .colours = kDarkBlue},
    {.piece = Piece::box(111, 11, 169, 31, 0), .colours = kBlue},
    {.piece = Piece::box(531, 11, 594, 31, 0), .colours = kBlue},
    {.piece = Piece::circle(308, 21, 17, 0), .colours = kYellow},
    {.piece = Piece::circle(308, 21, 18, 0), .colours = kYellow},
    // The closed machine: the target outlines and a double outline around
    // the lower right field.
    {.piece = Piece::box(240, 52, 370, 75, 0), .colours = kClosedOnly},
    {.piece = Piece::box(241, 53, 369, 74, 0), .colours = kClosedOnly},
    {.piece = Piece::box(332, 277, 637, 347, 0), .colours = kClosedOnly},
    {.piece = Piece::box(334, 279, 635, 345, 0), .colours = kClosedOnly},
};

// Every item is drawn in every mode; in Closed none is lit.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::TripleLost};
// The play modes plus WinShown: quitting stays lit while a win is shown, when the other play items
// go dark.
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::WinShown,
                           PanelMode::NoWin, PanelMode::TripleLost};
constexpr ModeSet kWinLit{PanelMode::WinShown};
constexpr ModeSet kGuessLit{PanelMode::Tripling};
constexpr ModeSet kAll = ModeSet::all();

// Two letters serve twice: [t] is both the target and the triple-up, [p] both the stake and the
// small guess. The lit sets of each pair share no mode, so at most one meaning of a letter is lit
// at a time; keep them apart when changing a set.
constexpr shell::MenuItem kMenu[] = {
    {.row = 21, .col = 3, .text = "Käynnistys   [←] "_cp, .lit = kPlayLit, .drawn = kAll},
    {.row = 22, .col = 3, .text = "Panos        [p] "_cp, .lit = kPlayLit, .drawn = kAll},
    {.row = 23, .col = 3, .text = "Lopetus      [q]"_cp, .lit = kQuitLit, .drawn = kAll},
    {.row = 21, .col = 23, .text = "Voitonmaksu   [v]"_cp, .lit = kWinLit, .drawn = kAll},
    {.row = 22, .col = 23, .text = "Heitot        [h]"_cp, .lit = kPlayLit, .drawn = kAll},
    {.row = 23, .col = 23, .text = "Tavoite       [t]"_cp, .lit = kPlayLit, .drawn = kAll},
    {.row = 21, .col = 44, .text = "TRIPLAUS      [t]"_cp, .lit = kWinLit, .drawn = kAll},
    {.row = 22, .col = 44, .text = "SUURI         [s]"_cp, .lit = kGuessLit, .drawn = kAll},
    {.row = 23, .col = 44, .text = "PIENI         [p]"_cp, .lit = kGuessLit, .drawn = kAll},
};

constexpr std::string_view kRemarks[] = {
    "USKOMATONTA"_cp,     "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp,  "OLET MESTARI-TRIPLAAJA"_cp,
    "MISTÄ TIESIT ??"_cp, "ONNEKAS ARVAUS"_cp,   "SAATANAN HUIJARI"_cp, "MIKÄ PELURI"_cp,
    "OLET TAIDOKAS"_cp,
};

constexpr shell::Tip kMoneyTips[] = {
    {.kind = shell::TipKind::LastWin, .text = "Viimeinen voittosi "_cp, .col = 26, .after = ""},
    {.kind = shell::TipKind::Count,
     .text = "Olet triplannut "_cp,
     .col = 26,
     .after = "kertaa."_cp},
};
// The last two entries are alike, so that text holds two of the group's three places.
constexpr shell::Tip kOtherTips[] = {
    {.kind = shell::TipKind::Text,
     .text = "Kokeile huijauksia ⌡ + 3 kirjainta"_cp,
     .col = 21,
     .after = ""},
    {.kind = shell::TipKind::Text,
     .text = "Pelaa TARNO1:ta ja TARNO3:ta"_cp,
     .col = 23,
     .after = ""},
    {.kind = shell::TipKind::Text,
     .text = "Pelaa TARNO1:ta ja TARNO3:ta"_cp,
     .col = 23,
     .after = ""},
};
// The last limit, 10, equals tipDraw in settingsLook; change the two together so that the groups
// still cover the draw.
constexpr shell::TipGroup kTips[] = {{.upTo = 7, .tips = kMoneyTips},
                                     {.upTo = 10, .tips = kOtherTips}};

// Five bars form the digit: top, upper right, middle, lower left and bottom. The last two overlap
// from y 100 to 110, which does not show as both have colour 11.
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

constexpr shell::ForceKey kForceKeys[] = {{.key = '1', .dice = {6, 6, 6}},
                                          {.key = '3', .dice = {3, 3, 4}}};

}  // namespace

// Labels and amounts of the wallet have separate places on row 2, so an amount can be rewritten
// without its label. The stake notes climb from c to the c an octave higher; each is a sixteenth
// at tempo 200, that is 60 / 200 / 4 = 0.075 seconds.
const shell::MainScreenTable& mainScreen() {
  static const shell::MainScreenTable table{
      .frame = kFrame,
      .wallet = {.stakeLabel = {.row = 2, .col = 30, .colour = 9},
                 .stake = {.row = 2, .col = 38, .colour = 14},
                 .winningsLabel = {.row = 2, .col = 58, .colour = 12},
                 .winnings = {.row = 2, .col = 68, .colour = 12},
                 .creditLabel = {.row = 2, .col = 5, .colour = 12},
                 .credit = {.row = 2, .col = 15, .colour = 12}},
      .throws = {.row = 19, .col = 63, .colour = 5},
      .throwsText = "Heittoja : ",
      .menu = kMenu,
      .litColour = 13,
      .unlitColour = 8,
      .stakeNotes = {"mnt200l16o4c", "mnt200l16o4e", "mnt200l16o4g", "mnt200l16o4a+",
                     "mnt200l16o5c"},
  };
  return table;
}

// The colours rise from 0 through 5 and 13 to 11 in the middle and fall back the same way, so a
// remark fades in and out as its step advances. Half of an odd length is rounded to the even
// neighbour: 11 characters give 5.5 and 13 give 6.5, and both become 6.
const shell::RemarkLook& remarkLook() {
  static const shell::RemarkLook look{.texts = kRemarks,
                                      .stepColours = {0, 0, 5, 13, 11, 13, 5, 0, 0},
                                      .row = 17,
                                      .centreCol = 40,
                                      .centring = shell::Centring::HalfEven};
  return look;
}

// The count speed goes round: after 5 comes 1, so repeated changes from the starting 3 give 4, 5,
// 1, 2. Esc does not close this box.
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
      .section = kInstructions,
      .title = "TARNO 2 OHJEET",
      .titleCol = 35,
      .lineCol = 4,
      .lineColours = {11, 3},
      .closingBox = {Piece::box(260, 305, 390, 325, 4), Piece::box(261, 306, 389, 324, 12)},
      .promptRow = 23,
      .promptColour = 14};
  return values;
}

// The version text is shared with values.h, where kVersion drops its first 7 characters, the
// length of "Versio "; another prefix would need another count there. The entries of help and
// helpPlaces belong together by position.
const shell::TitleLook& titleLook() {
  static const shell::TitleLook look{
      .logo = {.letterColours = {1, 9, 1, 9, 1}, .digit = kDigitTwo},
      .dice = {{{.x = 200, .y = 220, .colours = kDieColours},
                {.x = 300, .y = 220, .colours = kDieColours},
                {.x = 400, .y = 220, .colours = kDieColours}}},
      .version = kVersionText,
      .versionPlace = {.row = 13, .col = 20, .colour = 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "",
      .moneyLabelPlace = {},
      .moneyPrefix = "RAHAT  ",
      .moneyPlace = {.row = 11, .col = 35, .colour = 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{.row = 22, .col = 24, .colour = 15}, {.row = 23, .col = 24, .colour = 7}}},
      .helpBoxes = kTitleBoxes,
      .tune = "",  // tarno2's title is silent
      .tuneObeys = Obeys::Music,
  };
  return look;
}

// The field follows straight on the prompt: 15 characters from column 21 end at column 35, and
// typing starts at 36, so a longer prompt must move the field. maxChars equals kRecordNameChars,
// so a full name of 10 characters survives being read back from the list.
const shell::ShortNameLook& nameLook() {
  static const shell::ShortNameLook look{
      .boxes = kNameBoxes,
      .prompt = "Anna nimesi ►► "_cp,
      .promptPlace = {.row = 12, .col = 21, .colour = 15},
      .field = {.row = 12, .col = 36, .colour = 12},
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

// An entered name has at most 10 characters, so from column 30 it ends by column 39, clear of the
// results at 43. Both lie between the bar columns 28 and 55, with the place numbers to the left.
// The 10 in the title goes with kRecordPlaces.
const shell::ListScreenLook& listScreenLook() {
  static const shell::ListScreenLook look{
      .title = "TARNON LISTA   10. KÄRKI "_cp,
      .titlePlace = {.row = 2, .col = 30, .colour = 15},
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

// The sweep climbs from 40 to 298 in steps of 3, which is 86 steps and meets the end exactly. It
// follows the sounds setting, while the closing tune obeys none.
const shell::FarewellLook& farewellLook() {
  static const shell::FarewellLook look{
      .thanks = "Tämä on suomalainen laatupeli."_cp,
      .thanksPlace = {.row = 3, .col = 23, .colour = 15},
      .stars = " * * * * * * * * * * * * *",
      .starRows = {7, 10},
      .starCol = 25,
      .starColour = 1,
      .sweep = {.from = 40, .to = 298, .step = 3, .divisor = 2000.0, .obeys = Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = Obeys::Nothing,
  };
  return look;
}

// A view of the static table, not a copy, so it may be kept as long as the program runs.
std::span<const shell::ForceKey> forceKeys() { return kForceKeys; }

}  // namespace tarno2
