#include "games/kivo/values.h"

#include "games/kivo/rules.h"
#include "platform/cp437.h"

namespace kivo {

using namespace platform::literals;

namespace {

// The back's top-left corners: (7,14), (8,19), (9,24), (10,29), (11,34).
constexpr std::array<cards::CardPlace, 5> kBackSlide = {
    {{6, 14}, {7, 19}, {8, 24}, {9, 29}, {10, 34}}};

constexpr std::array<cards::KeyLabel, 8> kLabels = {{
    {" TUPLAUS ", 5},
    {" SUURI ", 15},
    {" PIENI ", 23},
    {" VALINTA ", 31},
    {" PERUUTUS ", 41},
    {" VOITMAKSU ", 52},
    {" PANOS ", 64},
    {" JAKO ", 72},
}};
static_assert(kLabels.size() == static_cast<std::size_t>(BarLabel::Deal) + 1);

}  // namespace

const cards::DoubleUpStyle kDoubleUpStyle{
    .card = {10, 34},
    .backSlide = kBackSlide,
    .afterBack = {"PIENI A,1,2,3,4,5,6 SUURI 8,9,10,J,Q,K", 21, 40, 7, 5},
    .scroll = std::nullopt,
    .clearOnTurn = {},
    .wonSmall = {},
    .wonBig = {},
    .wonTune = {"", {400, 3500, 400, 5000.0}},
    .lostTune = {"", {80, 40, -1, 400.0}},
    .remarks = {},
    .suits = kSuits,
};

const cards::KeysBarLook kKeysBar{kLabels, 1, 15, 9, 7};

const std::array<std::string_view, 7> kTitleArt = {
    "██   ▄██  ██  ██    ██   ▄████▄ "_cp, "██  ▄██▀  ██  ██    ██  ██▀  ▀██"_cp,
    "██▄██▀    ██  ██    ██  ██    ██"_cp, "████▄     ██  ▀██  ██▀  ██    ██"_cp,
    "██ ▀██▄   ██   ██  ██   ██    ██"_cp, "██   ▀██  ██    ████    ▀██▄▄██▀"_cp,
    "▀▀    ▀▀  ▀▀     ▀▀       ▀▀▀▀  "_cp,
};

}  // namespace kivo
