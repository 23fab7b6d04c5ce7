/*
 * Holds the constant tables that give the shared shell screens and sounds their tarno3 look:
 * places, colours, texts, tunes, cheat codes and force keys. The namespace-scope tables are
 * constexpr, and the accessors below hand them out as spans or gather them into larger tables.
 * Each table accessor returns a reference to a function-local static that is built on the first
 * call and then stays unchanged, so a caller may keep the reference for the rest of the run. There
 * is no mutable state and no required order of calls. Several values must agree across tables,
 * such as the frame boxes with the text places inside them.
 */
#include "games/tarno3/values.h"

#include "platform/cp437.h"
#include "shell/wallet.h"

namespace tarno3 {

using namespace platform::literals;
using shell::FramePiece;
using shell::ModeSet;
using shell::Obeys;
using shell::PanelMode;
using shell::Piece;
using shell::StyleColours;

namespace {

// The colours of a piece in the normal, big-payout, lost-game and won-game frames.
constexpr StyleColours kLine{.normal = 8, .bigWin = 5, .closed = 8};
// Differs from kLine only in the normal frame, 7 against 8; the big payout and the lost game give
// both the same colour.
constexpr StyleColours kInner{.normal = 7, .bigWin = 5, .closed = 8};
// The won colour is what sets this apart from kInner: winning the game greys the computer's side
// to 8, while kInner leaves that style unset.
constexpr StyleColours kComputerSide{.normal = 7, .bigWin = 5, .closed = 8, .won = 8};
// Marker and box edges have a colour of their own in the normal frame and turn 8 when the game is
// lost. The big-payout and won styles stay unset.
constexpr StyleColours kMarkerFrame(int normal) { return {.normal = normal, .closed = 8}; }
// The computer's amount boxes keep their own colour through a lost game and grey to 8 when the
// game is won, the reverse of kMarkerFrame.
constexpr StyleColours kStakeBox(int own) { return {.normal = own, .closed = own, .won = 8}; }

// The last argument of every piece is 0, because the colour depends on the frame style and comes
// from .colours. Boxes one pixel inside each other form shaded edges, such as 525,220 to 600,240
// in colour 2 around 526,221 to 599,239 in colour 10. The two markers have the same shape 32
// pixels apart (191 and 159), so a change to one belongs in the other too.
constexpr FramePiece kFrame[] = {
    {.piece = Piece::box(0, 0, 639, 349, 0), .colours = kLine},
    {.piece = Piece::box(440, 0, 639, 349, 0), .colours = kLine},
    {.piece = Piece::box(440, 35, 639, 61, 0), .colours = kLine},
    {.piece = Piece::box(442, 63, 637, 93, 0), .colours = kInner},
    {.piece = Piece::box(442, 37, 637, 59, 0), .colours = kInner},
    {.piece = Piece::box(442, 97, 637, 185, 0), .colours = kInner},
    {.piece = Piece::box(442, 2, 637, 33, 0), .colours = kInner},
    {.piece = Piece::line(440, 95, 639, 95, 0), .colours = kLine},
    {.piece = Piece::line(0, 187, 639, 187, 0), .colours = kLine},
    {.piece = Piece::box(2, 2, 438, 185, 0), .colours = kInner},    // the player's area
    {.piece = Piece::box(2, 189, 438, 347, 0), .colours = kInner},  // the computer's area
    {.piece = Piece::box(442, 189, 637, 276, 0), .colours = kComputerSide},
    {.piece = Piece::line(442, 213, 637, 213, 0), .colours = kComputerSide},
    {.piece = Piece::line(442, 245, 637, 245, 0), .colours = kInner},
    {.piece = Piece::box(525, 220, 600, 240, 0), .colours = kStakeBox(2)},
    {.piece = Piece::box(525, 250, 600, 270, 0), .colours = kStakeBox(2)},
    {.piece = Piece::box(526, 221, 599, 239, 0), .colours = kStakeBox(10)},
    {.piece = Piece::box(526, 251, 599, 269, 0), .colours = kStakeBox(10)},
    {.piece = Piece::box(530, 12, 595, 30, 0), .colours = kMarkerFrame(1)},
    {.piece = Piece::box(530, 40, 595, 58, 0), .colours = kMarkerFrame(1)},
    {.piece = Piece::box(531, 13, 594, 29, 0), .colours = kMarkerFrame(9)},
    {.piece = Piece::box(531, 41, 594, 57, 0), .colours = kMarkerFrame(9)},
    {.piece = Piece::line(440, 278, 639, 278, 0), .colours = kLine},
    {.piece = Piece::box(442, 280, 637, 347, 0), .colours = kInner},
    {.piece = Piece::box(4, 191, 50, 215, 0), .colours = kMarkerFrame(8)},  // the computer's marker
    {.piece = Piece::box(5, 192, 49, 214, 0), .colours = kMarkerFrame(7)},
    {.piece = Piece::box(6, 193, 48, 213, 0), .colours = kMarkerFrame(15)},
    {.piece = Piece::box(4, 159, 50, 183, 0), .colours = kMarkerFrame(8)},  // the player's marker
    {.piece = Piece::box(5, 160, 49, 182, 0), .colours = kMarkerFrame(7)},
    {.piece = Piece::box(6, 161, 48, 181, 0), .colours = kMarkerFrame(15)},
    {.piece = Piece::line(535, 190, 535, 213, 0), .colours = kComputerSide},
    {.piece = Piece::box(590, 195, 632, 210, 0), .colours = {.normal = 10, .won = 8}},
    {.piece = Piece::circle(563, 78, 17, 0), .colours = kMarkerFrame(14)},
    {.piece = Piece::circle(563, 78, 18, 0), .colours = kMarkerFrame(14)},
    // Only the big payout outlines the whole computer's side of the panel.
    {.piece = Piece::box(442, 189, 637, 347, 0), .colours = {.bigWin = 5}},
};

// Start, stake and throws; quit; pay and double.
constexpr ModeSet kPlayLit{PanelMode::Idle, PanelMode::Throwing, PanelMode::NoWin,
                           PanelMode::DoubleLost};
// Differs from kPlayLit in two modes: quitting is unlit while throws are under way, and it is the
// one menu item still lit once the game is closed.
constexpr ModeSet kQuitLit{PanelMode::Idle, PanelMode::NoWin, PanelMode::DoubleLost,
                           PanelMode::Closed};
// Shares no mode with kPlayLit or kQuitLit, so the pay and double items are never lit together
// with the start, stake, throws or quit items.
constexpr ModeSet kWinLit{PanelMode::WinShown, PanelMode::DoubleDecided};
// During the stake key the menu is not drawn in either colour.
constexpr ModeSet kDrawn = ModeSet::allBut({PanelMode::StakeKey});

// The entries do not follow screen order: the throws item on row 12 stands before rows 10 and 11.
// The position on screen comes from .row alone.
constexpr shell::MenuItem kMenu[] = {
    {.row = 8, .col = 58, .text = "Käynnistys   [←] "_cp, .lit = kPlayLit, .drawn = kDrawn},
    {.row = 9, .col = 58, .text = "Panos        [p] "_cp, .lit = kPlayLit, .drawn = kDrawn},
    {.row = 12, .col = 58, .text = "Heitot       [h]"_cp, .lit = kPlayLit, .drawn = kDrawn},
    {.row = 10, .col = 58, .text = "Lopetus      [q]"_cp, .lit = kQuitLit, .drawn = kDrawn},
    {.row = 11, .col = 58, .text = "Voitonmaksu  [v]"_cp, .lit = kWinLit, .drawn = kDrawn},
    {.row = 13, .col = 58, .text = "TUPLAUS      [t]"_cp, .lit = kWinLit, .drawn = kDrawn},
};

// The same five notes as the player's stake notes in mainScreen(), one octave lower: o3 up to o4
// against o4 up to o5. In the PLAY notation mf makes the program wait for the tone, and p16 adds a
// rest as long as the note. At tempo 200 a sixteenth lasts 60 / 200 / 4 = 0.075 s, so a step takes
// 0.15 s.
constexpr shell::StakeNotes kComputerStakeTones = {"mfmnt200l16o3cp16", "mfmnt200l16o3ep16",
                                                   "mfmnt200l16o3gp16", "mfmnt200l16o3a+p16",
                                                   "mfmnt200l16o4cp16"};

// The digit is three bars 40 pixels apart, joined by an upright along their right ends; the
// overlapping corners share colour 11 and so do not show.
constexpr Piece kDigitThree[] = {
    Piece::filledBox(550, 20, 620, 30, 11),
    Piece::filledBox(610, 20, 620, 110, 11),
    Piece::filledBox(550, 60, 620, 70, 11),
    Piece::filledBox(550, 100, 620, 110, 11),
};
constexpr shell::LogoLook kLogo{.letterColours = {4, 12, 4, 12, 4}, .digit = kDigitThree};

// Frames the two help lines of titleLook() on rows 22 and 23; moving the lines means moving these
// boxes.
constexpr Piece kTitleBoxes[] = {Piece::box(170, 290, 500, 330, 2),
                                 Piece::box(171, 291, 499, 329, 11),
                                 Piece::box(172, 292, 498, 328, 14)};

constexpr shell::Tip kFigureTips[] = {
    {.kind = shell::TipKind::LastWin, .text = "Viimeinen voittosi "_cp, .col = 26, .after = ""},
    {.kind = shell::TipKind::Count, .text = "Olet tuplannut "_cp, .col = 26, .after = "kertaa."},
};
// The sign ⌡ is character 245 in code page 437, the key that comes before a typed code, and the
// three letters are the length of every entry in kCodes.
constexpr shell::Tip kGameTips[] = {
    {.kind = shell::TipKind::Text,
     .text = "Kokeile huijauksia ⌡ + 3 kirjainta"_cp,
     .col = 21,
     .after = ""},
    {.kind = shell::TipKind::Text, .text = "Pelaa TARNO2:ta ja TARNO1:ta", .col = 23, .after = ""},
    {.kind = shell::TipKind::Text, .text = "Pelaa TARNO2:ta ja TARNO1:ta", .col = 23, .after = ""},
};
// The bounds rise from 7 to 10, and the last one equals tipDraw in settingsLook(); change the two
// together.
constexpr shell::TipGroup kTips[] = {{.upTo = 7, .tips = kFigureTips},
                                     {.upTo = 10, .tips = kGameTips}};

constexpr Piece kNameBoxes[] = {Piece::box(150, 145, 440, 175, 14),
                                Piece::box(151, 146, 439, 174, 10),
                                Piece::box(152, 147, 438, 173, 2)};

constexpr Piece kListFrame[] = {Piece::box(0, 0, 639, 349, 8), Piece::box(1, 1, 638, 348, 7),
                                Piece::box(2, 2, 637, 347, 15)};

// The order must match enum Code in the header, since a code has no other link to its meaning:
// index 2, "jyx", stands for Code::Throws.
constexpr std::string_view kCodes[] = {"xir", "wuf", "jyx", "zev", "qox"};

// A 0 is not a die face: {6, 6, 0} and {0, 0, 6} correspond to the sixSixAny and anyAnySix
// combinations of kPatternSounds, where the other dice do not matter.
constexpr shell::ForceKey kPlayerForceKeys[] = {
    {.key = '1', .dice = {6, 6, 6}, .setsCheatFlag = true},
    {.key = '2', .dice = {1, 1, 1}, .setsCheatFlag = true},
    {.key = '3', .dice = {6, 6, 0}, .setsCheatFlag = true},
    {.key = '4', .dice = {6, 5, 4}, .setsCheatFlag = true},
    {.key = '5', .dice = {0, 0, 6}, .setsCheatFlag = true},
};
// Uses the digits that the player's list leaves free, so one key press can match an entry in only
// one of the two lists.
constexpr shell::ForceKey kComputerForceKeys[] = {
    {.key = '6', .dice = {6, 6, 6}, .setsCheatFlag = false},
    {.key = '7', .dice = {5, 5, 5}, .setsCheatFlag = false},
    {.key = '8', .dice = {6, 6, 0}, .setsCheatFlag = false},
    {.key = '9', .dice = {1, 2, 3}, .setsCheatFlag = false},
    {.key = '0', .dice = {0, 0, 6}, .setsCheatFlag = false},
};

}  // namespace

const shell::MainScreenTable& mainScreen() {
  // The throws text is left out in DoubleDecided and Closed, although the menu is still drawn in
  // those modes.
  static const shell::MainScreenTable table{
      .frame = kFrame,
      .wallet = {.stakeLabel = {.row = 6, .col = 58, .colour = 9},
                 .stake = {.row = 6, .col = 70, .colour = 14},
                 .winningsLabel = {.row = 2, .col = 58, .colour = 12},
                 .winnings = {.row = 2, .col = 68, .colour = 12},
                 .creditLabel = {.row = 4, .col = 58, .colour = 12},
                 .credit = {.row = 4, .col = 68, .colour = 12}},
      .throws = {.row = 2, .col = 5, .colour = 5},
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
  // The places must fall inside boxes of kFrame. With character cells of 8 by 14 pixels, row 15,
  // column 75 starts at x = 74 * 8 = 592, y = 14 * 14 = 196, just inside the box from 590,195 to
  // 632,210. Rows 17 and 19 fall in the two boxes that start at y = 220 and y = 250 in the same
  // way.
  static const shell::WalletPlaces places{.stakeLabel = {.row = 15, .col = 69, .colour = 11},
                                          .stake = {.row = 15, .col = 75, .colour = 14},
                                          .winningsLabel = {.row = 19, .col = 58, .colour = 11},
                                          .winnings = {.row = 19, .col = 67, .colour = 14},
                                          .creditLabel = {.row = 17, .col = 58, .colour = 11},
                                          .credit = {.row = 17, .col = 67, .colour = 14}};
  return places;
}

// The player's tones do not come through here but from stakeNotes in mainScreen().
std::string_view computerStakeTone(shell::Money stake) {
  return shell::stakeNote(kComputerStakeTones, stake);
}

const shell::TitleLook& titleLook() {
  // The middle die has the computer's colours and the outer two the player's. The tune starts with
  // mb, which plays it in the background so that the screen need not wait for it.
  static const shell::TitleLook look{
      .logo = kLogo,
      .dice = {{{.x = 190, .y = 220, .colours = kPlayerDie},
                {.x = 290, .y = 220, .colours = kComputerDie},
                {.x = 390, .y = 220, .colours = kPlayerDie}}},
      .version = kVersionText,
      .versionPlace = {.row = 13, .col = 21, .colour = 3},
      .frameRow = 10,
      .frameCol = 31,
      .frameColour = 11,
      .moneyLabel = "ALKURAHAT",
      .moneyLabelPlace = {.row = 11, .col = 34, .colour = 14},
      .moneyPrefix = "",
      .moneyPlace = {.row = 11, .col = 45, .colour = 14},
      .help = {"Rahoja saat muuteltua ◄ ► näppäimistä."_cp,
               "Jos haluat nähdä ohjeet niin paina [o]"_cp},
      .helpPlaces = {{{.row = 22, .col = 24, .colour = 14}, {.row = 23, .col = 24, .colour = 10}}},
      .helpBoxes = kTitleBoxes,
      // The title tune is played whatever the settings say.
      .tune = "mbmnt250o0l8ffaaa+a+bbl4o1c.l16o0a+bl4o1c..",
      .tuneObeys = Obeys::Nothing,
  };
  return look;
}

const shell::SettingsLook& settingsLook() {
  // The count speed can be 0, but stepping on from 5 leads to 1 and not to 0. All five labels are
  // padded to 10 characters, so the values after them line up.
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
  // The prompt on row 23 belongs inside closingBox, so the row and the three boxes have to move
  // together.
  static const shell::InstructionsViewerValues values{
      .section = kInstructions,
      .title = "TARNO 3 PIKA-OHJEET",
      .titleCol = 30,
      .lineCol = 4,
      .lineColours = {11, 3},
      .closingBox = {Piece::box(260, 300, 390, 330, 4), Piece::box(261, 301, 389, 329, 12),
                     Piece::box(262, 302, 388, 328, 14)},
      .promptRow = 23,
      .promptColour = 15};
  return values;
}

const shell::FarewellLook& farewellLook() {
  // The sweep obeys the sounds setting and the tune the music setting, so either can be silent
  // while the other plays. Steps of 3 from 40 land exactly on 298 after 86 steps.
  static const shell::FarewellLook look{
      .thanks = "   Tämä on suomalainen laatutuote ! "_cp,
      .thanksPlace = {.row = 3, .col = 20, .colour = 15},
      .stars = " * * * * * * * * * * * * *",
      .starRows = {7, 10},
      .starCol = 25,
      .starColour = 1,
      .sweep = {.from = 40, .to = 298, .step = 3, .divisor = 2000.0, .obeys = Obeys::Sounds},
      .tune = "mbmnt250o1l4ffaaa+a+bbl2o2c.l8o1a+bl2o2c..",
      .tuneObeys = Obeys::Music,
  };
  return look;
}

const shell::ShortNameLook& nameLook() {
  // The limit of 10 characters equals kRecordNameChars, the name width of the ten-best list. The
  // 15 blanks of the field cover a full name plus its cursor and still end inside kNameBoxes.
  static const shell::ShortNameLook look{
      .boxes = kNameBoxes,
      .prompt = "Anna nimesi ►►"_cp,
      .promptPlace = {.row = 12, .col = 21, .colour = 15},
      .field = {.row = 12, .col = 36, .colour = 12},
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

// The replaced text is the same as the nameless text of nameLook(); if one is changed alone, the
// preset no longer matches what the name entry gives. The replacement is exactly 10 characters
// long, the most a name may have.
const shell::NamePreset& namePreset() {
  static const shell::NamePreset preset{.namelessLimit = -1,
                                        .afterLimit = "",
                                        .replaced = "**NIMETÖN"_cp,
                                        .replacement = "PELAAKIVOA"};
  return preset;
}

const shell::ListScreenLook& listLook() {
  // A name of 10 characters from column 30 ends in column 39, clear of the result at column 43.
  // The bars in columns 28 and 55 enclose both, with the place number to their left.
  static const shell::ListScreenLook look{
      .title = "TARNON LISTA  10 KÄRKI"_cp,
      .titlePlace = {.row = 2, .col = 31, .colour = 15},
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

// The three spans refer to constexpr arrays at namespace scope, so they stay valid for the whole
// run and the caller owns nothing.
std::span<const std::string_view> codes() { return kCodes; }
std::span<const shell::ForceKey> playerForceKeys() { return kPlayerForceKeys; }
std::span<const shell::ForceKey> computerForceKeys() { return kComputerForceKeys; }

}  // namespace tarno3
