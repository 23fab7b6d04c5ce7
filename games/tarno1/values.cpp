/*
 * Holds the tables that give the shared shell code tarno1's look and sound: frame, menu,
 * double-up, tips, title and farewell. The constexpr arrays come first, and the accessor functions
 * at the end gather them into constant tables. The turn loop hands mainScreen(), doubleUpLook(),
 * settingsLook() and forceKeys() to the shell, which does the drawing and playing. Many of the
 * numbers depend on each other: graphics pieces are placed in pixels and texts in rows and
 * columns, so a box, the text inside it and the fill that erases it must be moved together.
 */
#include "games/tarno1/values.h"

#include "platform/cp437.h"

namespace tarno1 {

using namespace platform::literals;
using shell::FramePiece;
using shell::ModeSet;
using shell::Obeys;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// Lines and boxes of the frame: normal (8, 7), big win (5, 5), closed (8, 8).
constexpr StyleColours kLines{.normal = 8, .bigWin = 5, .closed = 8};
constexpr StyleColours kBoxes{.normal = 7, .bigWin = 5, .closed = 8};

// The dividing lines and the boxes beside them keep one free pixel between them: the line at x =
// 205 has boxes ending at 203 and starting at 207, and the line at y = 40 has boxes at 38 and 42.
// Moving a line therefore means moving its neighbours too. The small boxes around the two amounts
// and the circles use always(), so they look the same in every frame style.
constexpr FramePiece kFrame[] = {
    {.piece = Piece::box(0, 0, 639, 349, 0), .colours = kLines},
    {.piece = Piece::line(0, 40, 639, 40, 0), .colours = kLines},
    {.piece = Piece::line(0, 275, 639, 275, 0), .colours = kLines},
    {.piece = Piece::line(205, 0, 205, 40, 0), .colours = kLines},
    {.piece = Piece::line(434, 0, 434, 40, 0), .colours = kLines},
    {.piece = Piece::line(160, 275, 160, 349, 0), .colours = kLines},
    {.piece = Piece::line(330, 275, 330, 349, 0), .colours = kLines},
    {.piece = Piece::box(2, 2, 203, 38, 0), .colours = kBoxes},
    {.piece = Piece::box(207, 2, 432, 38, 0), .colours = kBoxes},
    {.piece = Piece::box(436, 2, 637, 38, 0), .colours = kBoxes},
    {.piece = Piece::box(2, 42, 637, 273, 0), .colours = kBoxes},
    {.piece = Piece::box(2, 277, 158, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(162, 277, 328, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(332, 277, 637, 347, 0), .colours = kBoxes},
    {.piece = Piece::box(110, 10, 170, 32, 0), .colours = StyleColours::always(1)},
    {.piece = Piece::box(111, 11, 169, 31, 0), .colours = StyleColours::always(9)},
    {.piece = Piece::box(530, 10, 595, 32, 0), .colours = StyleColours::always(1)},
    {.piece = Piece::box(531, 11, 594, 31, 0), .colours = StyleColours::always(9)},
    {.piece = Piece::circle(308, 21, 17, 0), .colours = StyleColours::always(14)},
    {.piece = Piece::circle(308, 21, 18, 0), .colours = StyleColours::always(14)},
};

// Start, stake and throws; quit; pay and double.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost};
// Wider than kPlayLit: in a mode that is here but not there, such as WinShown or Closed, the item
// is drawn in the unlit colour 8 instead of 13.
constexpr ModeSet kPlayDrawn = ModeSet::allBut({PanelMode::DoubleDecided});
// Closed is added to the play modes, which leaves quitting as the only lit item once the machine
// has closed.
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost, PanelMode::Closed};
// WinShown is left out as well, so the quit line is not drawn while a win waits to be paid or
// doubled.
constexpr ModeSet kQuitDrawn = ModeSet::allBut({PanelMode::WinShown, PanelMode::DoubleDecided});
constexpr ModeSet kCollectLit{PanelMode::WinShown};
// DoubleDecided is missing from all three drawn sets, so no menu item is drawn in that mode. A new
// item that should follow the same pattern needs the same exception.
constexpr ModeSet kCollectDrawn = ModeSet::allBut({PanelMode::Closed, PanelMode::DoubleDecided});

// The letters in brackets are only text. commandKeys in turn.cpp compares Enter, p, h and q by
// itself, so changing a key means changing both places. Rows 21 to 23 lie inside the two lower
// left boxes of kFrame.
constexpr shell::MenuItem kMenu[] = {
    {.row = 21, .col = 3, .text = "Käynnistys   [←] "_cp, .lit = kPlayLit, .drawn = kPlayDrawn},
    {.row = 22, .col = 3, .text = "Panos        [p] "_cp, .lit = kPlayLit, .drawn = kPlayDrawn},
    {.row = 23, .col = 3, .text = "Lopetus      [q]"_cp, .lit = kQuitLit, .drawn = kQuitDrawn},
    {.row = 21,
     .col = 23,
     .text = "Voitonmaksu  [v]"_cp,
     .lit = kCollectLit,
     .drawn = kCollectDrawn},
    {.row = 22, .col = 23, .text = "Heitot       [h]"_cp, .lit = kPlayLit, .drawn = kPlayDrawn},
    {.row = 23,
     .col = 23,
     .text = "TUPLAUS      [t]"_cp,
     .lit = kCollectLit,
     .drawn = kCollectDrawn},
};

// Two nests of three outlines, each one pixel inside the last: the wide one around the whole win
// line, the narrow one around the amount. The outermost reaches from (159, 244) to (491, 271), and
// the fills in kClearAfterPayout and clearOnLoss reach from (159, 243) to (492, 272). If the boxes
// grow, those fills must grow too or edges stay on the screen.
constexpr Piece kWinBoxes[] = {
    Piece::box(159, 244, 491, 271, 6),  Piece::box(160, 245, 490, 270, 12),
    Piece::box(161, 246, 489, 269, 14), Piece::box(228, 248, 280, 268, 1),
    Piece::box(229, 249, 279, 267, 9),  Piece::box(230, 250, 278, 266, 11),
};
// The second fill spans exactly the two guess boxes of doubleUpLook(), 208 to 308 and 345 to 445
// across and 175 to 200 down.
constexpr Piece kClearAtStart[] = {Piece::filledBox(210, 95, 495, 170, 0),
                                   Piece::filledBox(208, 175, 445, 200, 0)};
constexpr Piece kClearFromOffer[] = {Piece::filledBox(210, 100, 495, 180, 0)};
// The win table, the marquee row and the offer.
constexpr shell::Blanks kBlanksAtStart[] = {
    {.row = 5, .col = 5, .count = 30},  {.row = 6, .col = 5, .count = 30},
    {.row = 7, .col = 5, .count = 30},  {.row = 8, .col = 5, .count = 30},
    {.row = 9, .col = 5, .count = 30},  {.row = 6, .col = 28, .count = 30},
    {.row = 19, .col = 46, .count = 15}};
constexpr Piece kClearAfterPayout[] = {Piece::filledBox(208, 175, 445, 200, 0),
                                       Piece::filledBox(159, 243, 492, 272, 0)};
// The offer text has 11 characters from column 46, so 15 blanks cover it. The rows of the win
// table are not blanked here: a collected win leads to the Idle wait, which writes the table
// again.
constexpr shell::Blanks kBlanksAfterPayout[] = {{.row = 6, .col = 28, .count = 30},
                                                {.row = 19, .col = 46, .count = 15}};

// The longest remark has 21 characters and, centred on column 40, takes columns 30 to 50. playTurn
// blanks row 17 from column 30 on, so a longer remark would start to the left of what is cleared.
constexpr std::string_view kRemarks[] = {
    "USKOMATONTA"_cp,     "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp,  "OLET MESTARI-TUPLAAJA"_cp,
    "MISTÄ TIESIT ??"_cp, "ONNEKAS ARVAUS"_cp,   "SAATANAN HUIJARI"_cp, "JUMANKEKKULI"_cp,
    "OOOOOOOH"_cp,        "NERO TUPLAAJA"_cp,
};

// The order matters: the upright bar and the two lines must close the triangle before paint floods
// it from (580, 35), or the colour would run out over the screen. At y = 35 the slanted line is at
// x = 575 and the bar starts at 590, so the seed point is inside.
constexpr Piece kDigitOne[] = {
    Piece::filledBox(590, 20, 600, 110, 11),
    Piece::line(590, 20, 570, 40, 11),
    Piece::line(570, 40, 600, 40, 11),
    Piece::paint(580, 35, 11, 11),
};

constexpr shell::Tip kNoTip[] = {
    {.kind = shell::TipKind::Nothing, .text = "", .col = 22, .after = ""}};
// The amount comes from game.lastWin, which playTurn sets to the win of a single throw, not the
// sum of the turn: throws winning 5, 0 and 10 leave 10.
constexpr shell::Tip kLastWinTip[] = {
    {.kind = shell::TipKind::LastWin, .text = "Viimeinen voittosi "_cp, .col = 22, .after = ""}};
// The number is session.stats.doubleUpsStarted, so it counts double-ups that were begun, lost ones
// included.
constexpr shell::Tip kDoubledTip[] = {{.kind = shell::TipKind::Count,
                                       .text = "Olet tuplannut "_cp,
                                       .col = 22,
                                       .after = "kertaa."_cp}};
constexpr shell::Tip kKivoTip[] = {
    {.kind = shell::TipKind::Text, .text = "Pelaa Kivoa ja Zodudo"_cp, .col = 22, .after = ""}};
constexpr shell::Tip kDuelTip[] = {{.kind = shell::TipKind::Text,
                                    .text = "Tarno 3:ssa pelaat konetta vastaan"_cp,
                                    .col = 22,
                                    .after = ""}};
constexpr shell::Tip kTripleTip[] = {
    {.kind = shell::TipKind::Text, .text = "Tarno 2:ssa voit triplata"_cp, .col = 22, .after = ""}};
constexpr shell::Tip kClockTip[] = {
    {.kind = shell::TipKind::Clock, .text = "Koneen kello on "_cp, .col = 22, .after = ""}};
constexpr shell::Tip kCardsTip[] = {{.kind = shell::TipKind::Text,
                                     .text = "Kivo ja Tumpa on myös Rivoriza"_cp,
                                     .col = 22,
                                     .after = ""}};
// The limits rise by one per group up to 8, the same number as tipDraw in settingsLook(). When a
// group is added or removed, keep the limits rising and change tipDraw with them.
constexpr shell::TipGroup kTips[] = {
    {.upTo = 1, .tips = kNoTip},      {.upTo = 2, .tips = kLastWinTip},
    {.upTo = 3, .tips = kDoubledTip}, {.upTo = 4, .tips = kKivoTip},
    {.upTo = 5, .tips = kDuelTip},    {.upTo = 6, .tips = kTripleTip},
    {.upTo = 7, .tips = kClockTip},   {.upTo = 8, .tips = kCardsTip},
};

constexpr Piece kTitleBoxes[] = {Piece::box(170, 290, 500, 330, 4),
                                 Piece::box(171, 291, 499, 329, 12)};

// One key for each of the five winning patterns in kPatternSounds; the zeros stand where the
// pattern's name allows any value. playTurn applies the key after the dice are thrown and before
// they are drawn and judged, so the forced dice are the ones shown and paid.
constexpr shell::ForceKey kForceKeys[] = {
    {.key = '1', .dice = {6, 6, 6}}, {.key = '2', .dice = {2, 2, 2}},
    {.key = '3', .dice = {6, 6, 0}}, {.key = '7', .dice = {3, 2, 1}},
    {.key = '9', .dice = {0, 0, 6}},
};

}  // namespace

// The table is a function-local static, built at the first call and kept to the end of the
// program, so callers may hold the reference. The amounts sit inside boxes of kFrame: with
// character cells of 8 by 14 pixels counted from 1, the credit at row 2, column 15 starts at (112,
// 14), within the box from (110, 10) to (170, 32).
const shell::MainScreenTable& mainScreen() {
  // Designated initialisers must stay in the order in which the struct declares its fields, or the
  // code does not compile. This holds for the other tables below too.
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
      .stakeNotes = {"t200l16o4c", "t200l16o4e", "t200l16o4g", "t200l16o4a+", "t200l16o5c"},
  };
  return table;
}

// Several places are tied together. The two die backs start at (230, 110) and (330, 110), the same
// points as dieX and dieY. winShownText is six letters, ten spaces and MK, so from labelCol 22 its
// unit falls on column 38, which is unitCol, and the gap spans amountCol. The stake label is
// padded to six characters so that it covers the win label completely. The winnings use the places
// of mainScreen() in colour 15 instead of 12.
const shell::DoubleUpLook& doubleUpLook() {
  // In the PLAY language of BASIC the loopPause string is a foreground rest, so it sets the pace
  // of the loop: at tempo 80 a quarter note lasts 0.75 seconds and a 32nd rest about 0.09.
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
      .offer = {.row = 19, .col = 46, .colour = 13},
      .offerAnsweredColour = 9,
      .clearAtStart = kClearAtStart,
      .clearFromOffer = kClearFromOffer,
      .blanksAtStart = kBlanksAtStart,
      .startSweep = {.from = 100, .to = 900, .step = 200, .divisor = 1000.0, .obeys = Obeys::Music},
      .big = {.text = "SUURI  [s]",
              .row = 14,
              .col = 29,
              .box = Piece::box(208, 175, 308, 200, 12),
              .innerBox = Piece::box(209, 176, 307, 199, 14)},
      .small = {.text = "PIENI  [p]",
                .row = 14,
                .col = 46,
                .box = Piece::box(345, 175, 445, 200, 12),
                .innerBox = Piece::box(346, 176, 444, 199, 14)},
      .guessColour = 14,
      .guessDimColour = 6,
      .blinkHalf = 10,
      .marquee = "                     PIENI 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, 11, 12 ",
      .marqueePlace = {.row = 6, .col = 30, .colour = 14},
      .marqueeStart = 20,
      .loopPause = "mft80p32",
      .shownDice = {.row = 10, .col = 2, .colour = 8},
      .dieBacks = {Piece::filledBox(230, 110, 300, 170, 4),
                   Piece::filledBox(330, 110, 400, 170, 4)},
      .dieX = {230, 330},
      .dieY = {110, 110},
      .dieColours = kDieColours,
      .wonSweep = {.from = 400, .to = 3500, .step = 400, .divisor = 5000.0, .obeys = Obeys::Music},
      .lostSweep = {.from = 80, .to = 40, .step = -1, .divisor = 400.0, .obeys = Obeys::Music},
      .clearOnLoss = Piece::filledBox(159, 243, 492, 272, 0),
      .cheaterText = "HUIJARI HUIJARI HUIJARI",
      .cheater = {.row = 17, .col = 30, .colour = 15},
      .payoutBlank = {.row = 17, .col = 30, .count = 24},
      .winningsLabel = {.row = 2, .col = 58, .colour = 15},
      .winnings = {.row = 2, .col = 68, .colour = 15},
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

// The count speed runs from 1 to 5 and then starts over at countSpeedAfterMax, so 4 is followed by
// 5 and 5 by 1.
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

// The closing box surrounds promptRow; move the two together.
const shell::InstructionsViewerValues& instructionsViewer() {
  static const shell::InstructionsViewerValues values{
      .section = kInstructions,
      .title = "TARNO 1 OHJEET",
      .titleCol = 35,
      .lineCol = 8,
      .lineColours = {11},
      .closingBox = {Piece::box(260, 285, 390, 315, 4), Piece::box(261, 286, 389, 314, 12)},
      .promptRow = 22,
      .promptColour = 14};
  return values;
}

const shell::LogoLook& logoLook() {
  static const shell::LogoLook look{.letterColours = {4, 12, 4, 12, 4}, .digit = kDigitOne};
  return look;
}

// Calling logoLook() here builds the logo table first if nobody has asked for it yet, so the
// accessors can be called in any order. The help lines on rows 22 and 23 lie inside kTitleBoxes.
const shell::TitleLook& titleLook() {
  static const shell::TitleLook look{
      .logo = logoLook(),
      .dice = {{{.x = 190, .y = 220, .colours = kDieColours},
                {.x = 290, .y = 220, .colours = kDieColours},
                {.x = 390, .y = 220, .colours = kDieColours}}},
      .version = kVersionText,
      .versionPlace = {.row = 13, .col = 20, .colour = 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "",
      .moneyLabelPlace = {},
      .moneyPrefix = "ALKURAHAT ",
      .moneyPlace = {.row = 11, .col = 34, .colour = 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{.row = 22, .col = 24, .colour = 14}, {.row = 23, .col = 24, .colour = 14}}},
      .helpBoxes = kTitleBoxes,
      .tune = "mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..",
      .tuneObeys = Obeys::Music,
  };
  return look;
}

// The sweep obeys the sounds setting and the tune the music setting, so either can be heard
// without the other.
const shell::FarewellLook& farewellLook() {
  static const shell::FarewellLook look{
      .thanks = "Tämä on suomalainen laatutuote !"_cp,
      .thanksPlace = {.row = 3, .col = 20, .colour = 15},
      .stars = "* * * * * * * * * * * * *",
      .starRows = {7, 12},
      .starCol = 25,
      .starColour = 1,
      .sweep = {.from = 40, .to = 300, .step = 3, .divisor = 2000.0, .obeys = Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = Obeys::Music,
  };
  return look;
}

// The span points into a constexpr array with static storage, so it stays valid after the return.
std::span<const shell::ForceKey> forceKeys() { return kForceKeys; }

std::string_view emptyPlaceName() { return "Varkonus Softus"; }

}  // namespace tarno1
