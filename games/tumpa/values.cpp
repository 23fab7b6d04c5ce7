#include "games/tumpa/values.h"

#include "platform/cp437.h"

namespace tumpa {

using namespace platform::literals;

namespace {

constexpr std::array<cards::KeyLabel, 8> kLabels = {{
    {" TUPLAUS ", 6, "T", 7},
    {" SUURI ", 16, "S", 17},
    {" PIENI ", 24, "P", 25},
    {" LISÄÄ "_cp, 32, "L", 33},
    {" RIITTÄÄ "_cp, 40, "R", 41},
    {" VOITMAKSU ", 50, "V", 51},
    {" PANOS ", 62, "P", 63},
    {" JAKO  ", 70, "\x1b", 75},
}};
static_assert(kLabels.size() == static_cast<std::size_t>(BarLabel::Deal) + 1);

constexpr std::array<std::string_view, 5> kRemarks = {
    "SAATANAN HUIJARI", "MEE KASINOON", "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp, "MAHDOTONTA"};

}  // namespace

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
            .blinkFirst = {"SUURI      ", 21, 30, 14, 5},
            .blinkSecond = {"      PIENI", 21, 30, 14, 5},
            .tickPause = "mft70p32",
        },
    .clearOnTurn = {21, 30, 74, 5},
    .wonSmall = {"PIENI", 21, 36, 14, 5},
    .wonBig = {"SUURI", 21, 30, 14, 5},
    .wonTune = {"mfmno1t200 l16ceg >l8c.", {}},
    .lostTune = {"", kFallingRumble},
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
            .erase = {19, 28, 51, 0},
        },
    .suits = kSuits,
};

const cards::KeysBarLook kKeysBar{kLabels, 5, 15, 13, 7};

const std::array<std::string_view, 6> kTitleArt = {
    "████████  ██    ██  ██▄  ▄██  ███████▄    ▄██▄  "_cp,
    "   ██     ██    ██  ██▀██▀██  ██    ██   ██  ██ "_cp,
    "   ██     ██    ██  ██ ▀▀ ██  ███████▀  ██    ██"_cp,
    "   ██     ██    ██  ██    ██  ██        ████████"_cp,
    "   ██     ██▄▄▄▄██  ██    ██  ██        ██    ██"_cp,
    "   ▀▀      ▀▀▀▀▀▀   ▀▀    ▀▀  ▀▀        ▀▀    ▀▀"_cp,
};

}  // namespace tumpa
