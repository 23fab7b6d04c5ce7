// Exact fractions of whole numbers for the odds: a numerator and a positive
// denominator of 128 bits, always in lowest terms. Every operation that would
// not fit throws std::overflow_error, so a figure is exact or not made at all.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace odds {

using Whole = __int128;

class Fraction {
 public:
  constexpr Fraction() = default;
  Fraction(std::int64_t whole) : numerator_(whole) {}  // NOLINT: a whole number is a fraction
  // Throws std::domain_error for a denominator of 0.
  Fraction(Whole numerator, Whole denominator);

  Whole numerator() const { return numerator_; }
  Whole denominator() const { return denominator_; }

  Fraction operator+(const Fraction& other) const;
  Fraction operator-(const Fraction& other) const;
  Fraction operator*(const Fraction& other) const;
  Fraction operator/(const Fraction& other) const;
  Fraction& operator+=(const Fraction& other) { return *this = *this + other; }
  Fraction& operator-=(const Fraction& other) { return *this = *this - other; }
  Fraction& operator*=(const Fraction& other) { return *this = *this * other; }
  Fraction operator-() const;

  bool operator==(const Fraction& other) const = default;
  // Exact for every pair, also where the cross products would not fit.
  std::strong_ordering operator<=>(const Fraction& other) const;

  // "183/216", or "5" for a whole number.
  std::string text() const;
  // The value times 100, rounded half away from zero to `decimals` places:
  // percent(2) of 183/216 is "84.72". `point` separates the decimals.
  std::string percent(int decimals, char point = '.') const;
  // The value rounded half away from zero to `decimals` places.
  std::string decimal(int decimals, char point = '.') const;
  double value() const;

 private:
  Whole numerator_ = 0;
  Whole denominator_ = 1;
};

// The decimal digits of a whole number, "-" first when it is negative.
std::string wholeText(Whole value);
// Greatest common divisor of the magnitudes; gcd(0, 0) is 0.
Whole gcd(Whole a, Whole b);
// a x b and a + b, or std::overflow_error.
Whole checkedMul(Whole a, Whole b);
Whole checkedAdd(Whole a, Whole b);

}  // namespace odds
