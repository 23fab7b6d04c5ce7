// The counting tune: the tick and the pause played at every step of a count
// of money on screen. The pause paces the count: small amounts count slowly,
// a higher count speed raises the tempo and drops rests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "shell/settings.h"

namespace shell {

// The pause is "mfmst", the tempo (baseTempo + tempoPerSpeed x count speed,
// as number text with its leading blank or as bare digits), firstRest, and
// the extra rests "p64" k times. For example {.tick = "mfmst250o4l64 f",
// .baseTempo = 200, .tempoPerSpeed = 10, .tempoAsNumberText = true,
// .firstRest = " p64", .numerator = 90}.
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

inline constexpr int kMaxExtraRests = 75;

// The extra rests of the pause: round(numerator / amount) - count speed,
// limited to 0-75. An amount of 0 or less is never counted; it gets the
// slowest pause.
int countingExtraRests(const CountingStyle& style, std::int64_t amount, int countSpeed);

CountingTune buildCountingTune(const CountingStyle& style, std::int64_t amount, int countSpeed);

// One step of a count, built when the count starts from the amount and the
// settings of that moment: the tick when sounds are on, then always the pause.
class CountStep {
 public:
  CountStep(platform::Machine& machine, const CountingStyle& style, std::int64_t amount,
            const Settings& settings);
  void operator()() const;
  // The two halves, for a count that writes its step between them.
  void tick() const;
  void pause() const;

 private:
  platform::Machine& machine_;
  bool sounds_ = true;
  CountingTune tune_;
};

}  // namespace shell
