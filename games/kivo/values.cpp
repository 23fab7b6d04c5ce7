/*
 * Holds the fixed look of the game as data: the double-up's places, texts and tunes, the keys
 * bar's labels and colours, and the title lettering. The shared card code gets the style and the
 * bar from round.cpp and screen.cpp, while title.cpp prints the lettering itself.
 */
#include "games/kivo/values.h"

#include "games/kivo/rules.h"
#include "platform/cp437.h"

namespace kivo {

using namespace platform::literals;

namespace {

// The back's top-left corners: (7,14), (8,19), (9,24), (10,29), (11,34).
constexpr std::array<cards::CardPlace, 5> kBackSlide = {{{.rowAbove = 6, .col = 14},
                                                         {.rowAbove = 7, .col = 19},
                                                         {.rowAbove = 8, .col = 24},
                                                         {.rowAbove = 9, .col = 29},
                                                         {.rowAbove = 10, .col = 34}}};

// Keep the entries in the order of BarLabel, by which screen.cpp names them. Each label starts one
// free column after the last ends: the first fills columns 5-13, the next starts at 15, so a
// longer text shifts those to its right.
constexpr std::array<cards::KeyLabel, 8> kLabels = {{
    {.text = " TUPLAUS ", .col = 5},
    {.text = " SUURI ", .col = 15},
    {.text = " PIENI ", .col = 23},
    {.text = " VALINTA ", .col = 31},
    {.text = " PERUUTUS ", .col = 41},
    {.text = " VOITMAKSU ", .col = 52},
    {.text = " PANOS ", .col = 64},
    {.text = " JAKO ", .col = 72},
}};
// Checks the count only, with Deal as the last label; two swapped entries would still pass.
static_assert(kLabels.size() == static_cast<std::size_t>(BarLabel::Deal) + 1);

}  // namespace

// The card's place equals the last stop of the back's slide. clearBeforeDraw in round.cpp clears
// rows 11-17, columns 34-40 for it, so move both together.
const cards::DoubleUpStyle kDoubleUpStyle{
    .card = {.rowAbove = 10, .col = 34},
    .backSlide = kBackSlide,
    .afterBack =
        {.text = "PIENI A,1,2,3,4,5,6 SUURI 8,9,10,J,Q,K", .row = 21, .col = 40, .fg = 7, .bg = 5},
    .scroll = std::nullopt,
    .clearOnTurn = {},
    .wonSmall = {},
    .wonBig = {},
    .wonTune = {.music = "", .sweep = {.from = 400, .to = 3500, .step = 400, .divisor = 5000.0}},
    .lostTune = {.music = "", .sweep = {.from = 80, .to = 40, .step = -1, .divisor = 400.0}},
    .remarks = {},
    .suits = kSuits,
};

const cards::KeysBarLook kKeysBar{
    .labels = kLabels, .bg = 1, .usableFg = 15, .unusableFg = 9, .hotKeyFg = 7};

// Each row is 32 characters, padded with spaces where needed.
const std::array<std::string_view, 7> kTitleArt = {
    "██   ▄██  ██  ██    ██   ▄████▄ "_cp, "██  ▄██▀  ██  ██    ██  ██▀  ▀██"_cp,
    "██▄██▀    ██  ██    ██  ██    ██"_cp, "████▄     ██  ▀██  ██▀  ██    ██"_cp,
    "██ ▀██▄   ██   ██  ██   ██    ██"_cp, "██   ▀██  ██    ████    ▀██▄▄██▀"_cp,
    "▀▀    ▀▀  ▀▀     ▀▀       ▀▀▀▀  "_cp,
};

}  // namespace kivo
