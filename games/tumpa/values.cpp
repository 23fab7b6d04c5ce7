/*
 * Defines the constant data too large for the header: the full description of the double-up and
 * the title lettering. There is no logic here; other code reads these objects through their extern
 * declarations. The double-up style builds on the small constants of the header, so a changed card
 * place, suit set or rumble carries over to it.
 */
#include "games/tumpa/values.h"

#include "platform/cp437.h"

namespace tumpa {

using namespace platform::literals;

namespace {

constexpr std::array<std::string_view, 5> kRemarks = {
    "SAATANAN HUIJARI", "MEE KASINOON", "PELI EPÄKUNNOSSA"_cp, "OLEN IHMEISSÄNI"_cp, "MAHDOTONTA"};

}  // namespace

// Both blinking texts are 11 characters wide and start at column 30, so each wipes the other.
// PIENI has six blanks before it and thus stands at column 36, the same place wonSmall uses. A win
// has a tune and no sweep, a loss the sweep and no tune.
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

// Each row is 48 characters wide, blanks included. The title screen prints them from column 15, so
// they reach column 62.
const std::array<std::string_view, 6> kTitleArt = {
    "████████  ██    ██  ██▄  ▄██  ███████▄    ▄██▄  "_cp,
    "   ██     ██    ██  ██▀██▀██  ██    ██   ██  ██ "_cp,
    "   ██     ██    ██  ██ ▀▀ ██  ███████▀  ██    ██"_cp,
    "   ██     ██    ██  ██    ██  ██        ████████"_cp,
    "   ██     ██▄▄▄▄██  ██    ██  ██        ██    ██"_cp,
    "   ▀▀      ▀▀▀▀▀▀   ▀▀    ▀▀  ▀▀        ▀▀    ▀▀"_cp,
};

}  // namespace tumpa
