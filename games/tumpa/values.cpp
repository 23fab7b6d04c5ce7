/*
 * Holds the fixed looks and texts of the game as data for the shared cards code. drawKeysBar in
 * screen.cpp passes on kKeysBar, round.cpp gives kDoubleUpStyle to both the double-up and the
 * collection of a win, and title.cpp prints kTitleArt. Texts with letters or blocks outside ASCII
 * go through _cp, because the screen takes CP437.
 */
#include "games/tumpa/values.h"

#include "platform/cp437.h"

namespace tumpa {

using namespace platform::literals;

namespace {

// P stands for both PIENI and PANOS; this works because the two are usable in different
// situations, guessing and before a deal.
constexpr std::array<cards::KeyLabel, 8> kLabels = {{
    {.text = " TUPLAUS ", .col = 6, .hotKey = "T", .hotCol = 7},
    {.text = " SUURI ", .col = 16, .hotKey = "S", .hotCol = 17},
    {.text = " PIENI ", .col = 24, .hotKey = "P", .hotCol = 25},
    {.text = " LISÄÄ "_cp, .col = 32, .hotKey = "L", .hotCol = 33},
    {.text = " RIITTÄÄ "_cp, .col = 40, .hotKey = "R", .hotCol = 41},
    {.text = " VOITMAKSU ", .col = 50, .hotKey = "V", .hotCol = 51},
    {.text = " PANOS ", .col = 62, .hotKey = "P", .hotCol = 63},
    {.text = " JAKO  ", .col = 70, .hotKey = "\x1b", .hotCol = 75},
}};
// Stops the build when a label is added without its BarLabel or the reverse. It checks the count,
// not the order, so two swapped entries would pass.
static_assert(kLabels.size() == static_cast<std::size_t>(BarLabel::Deal) + 1);

// The remarks are centred on column 38 and erased from column 28, so one longer than about 20
// characters would leave remains on the left.
constexpr std::array<std::string_view, 5> kRemarks = {
    "SAATANAN HUIJARI", "MEE KASINOON", "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp, "MAHDOTONTA"};

}  // namespace

// The two blink texts are both 11 wide at column 30, so each blanks the other's word; wonBig and
// wonSmall reuse the places of those words, 30 and 36. The nine stepColours belong to steps 1-9 of
// Session::remarkColourStep and begin and end with 0, the background of the erased area. lostTune
// has the same sweep as a bust in playRound.
const cards::DoubleUpStyle kDoubleUpStyle{
    .card = kCardPlace,
    .backSlide = {},
    .afterBack = {},
    .scroll =
        cards::GuessScroll{
            .text = "                     PIENI A, 1, 2, 3, 4, 5, 6 VAI SUURI 8, 9, 10, J, Q, K ",
            .row = 21,
            .col = 55,
            .width = 23,
            .fg = 12,
            .bg = 5,
            .start = 20,
            .wrapAbove = 75,
            .blinkFirst = {.text = "SUURI      ", .row = 21, .col = 30, .fg = 14, .bg = 5},
            .blinkSecond = {.text = "      PIENI", .row = 21, .col = 30, .fg = 14, .bg = 5},
            .tickPause = "mft70p32",
        },
    .clearOnTurn = {.row = 21, .fromCol = 30, .toCol = 74, .bg = 5},
    .wonSmall = {.text = "PIENI", .row = 21, .col = 36, .fg = 14, .bg = 5},
    .wonBig = {.text = "SUURI", .row = 21, .col = 30, .fg = 14, .bg = 5},
    .wonTune = {.music = "mfmno1t200 l16ceg >l8c.", .sweep = {}},
    .lostTune = {.music = "", .sweep = kFallingRumble},
    .remarks =
        {
            .look =
                {
                    .texts = kRemarks,
                    .stepColours = {0, 8, 5, 13, 15, 13, 5, 8, 0},
                    .row = 19,
                    .centreCol = 38,
                    .centring = shell::Centring::HalfEven,
                },
            .erase = {.row = 19, .fromCol = 28, .toCol = 51, .bg = 0},
        },
    .suits = kSuits,
};

const cards::KeysBarLook kKeysBar{
    .labels = kLabels, .bg = 5, .usableFg = 15, .unusableFg = 13, .hotKeyFg = 7};

// Each row is 48 columns wide. drawTitle prints exactly six rows from row 2, so a change in their
// number must be made there too.
const std::array<std::string_view, 6> kTitleArt = {
    "████████  ██    ██  ██▄  ▄██  ███████▄    ▄██▄  "_cp,
    "   ██     ██    ██  ██▀██▀██  ██    ██   ██  ██ "_cp,
    "   ██     ██    ██  ██ ▀▀ ██  ███████▀  ██    ██"_cp,
    "   ██     ██    ██  ██    ██  ██        ████████"_cp,
    "   ██     ██▄▄▄▄██  ██    ██  ██        ██    ██"_cp,
    "   ▀▀      ▀▀▀▀▀▀   ▀▀    ▀▀  ▀▀        ▀▀    ▀▀"_cp,
};

}  // namespace tumpa
