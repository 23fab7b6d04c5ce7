// The counting tune: the tick and the pause played at every step of a count
// of money on screen. The pause paces the count: small amounts count slowly,
// a higher count speed raises the tempo and drops rests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace shell {

struct CountingStyle {
  std::string_view tick;                // played as given, when sounds are on
  int baseTempo = 200;                  // tempo of the pause at count speed 0
  int tempoPerSpeed = 10;               // added to the tempo for each step of count speed
  bool tempoAsNumberText = true;        // written with the leading blank of number text
  std::string_view firstRest = " p64";  // what follows the tempo before the extra rests
  int numerator = 90;                   // extra rests = round(numerator / amount) - count speed
};

struct CountingTune {
  std::string tick;
  std::string pause;
};

// The tarno1 count (and the dice shell's win presentation and payout).
inline constexpr CountingStyle kTarno1Counting{"mfmst250o4l64 f", 200, 10, true, " p64", 90};
// tarno2: a fixed tempo, rests from 100 / amount.
inline constexpr CountingStyle kTarno2Counting{"mfmst250o4l64 f", 200, 0, false, " p64", 100};
// tarno3: the player's side and the computer's side.
inline constexpr CountingStyle kTarno3PlayerCounting{"mfmst250o4l64 f", 200, 0, false, " p64", 90};
inline constexpr CountingStyle kTarno3ComputerCounting{
    "mfmst250o4l64 c", 210, 0, false, " p64", 90};

inline constexpr int kMaxExtraRests = 75;

// The extra rests of the pause: round(numerator / amount) - count speed,
// limited to 0-75. An amount of 0 or less is never counted; it gets the
// slowest pause.
int countingExtraRests(const CountingStyle& style, std::int64_t amount, int countSpeed);

CountingTune buildCountingTune(const CountingStyle& style, std::int64_t amount, int countSpeed);

}  // namespace shell
