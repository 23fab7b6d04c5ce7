/*
 * Does the checked 128-bit arithmetic behind the exact fractions and writes them as text. The
 * constructor moves the sign to the numerator and divides out the greatest common divisor, and the
 * comparisons depend on that: equality compares the two parts as they stand, and ordering expects
 * positive denominators. Ordering goes by continued fractions instead of cross products, and the
 * text functions round on whole numbers without floating point.
 */
#include "tools/odds/fraction.h"

#include <algorithm>
#include <stdexcept>

namespace odds {

namespace {

// This is -2^127. The shift is made unsigned because 2^127 does not fit the signed type.
constexpr Whole kLeast = static_cast<Whole>(static_cast<unsigned __int128>(1) << 127);

Whole magnitude(Whole value) {
  // The least value has no magnitude of its own type.
  if (value == kLeast) throw std::overflow_error("fraction: overflow");
  return value < 0 ? -value : value;
}

// The floor of a / b for b > 0.
Whole floorDiv(Whole a, Whole b) {
  // Division cuts toward zero: -7 / 2 gives -3 with remainder -1, and one less makes the floor,
  // -4.
  Whole q = a / b;
  if (a % b != 0 && a < 0) --q;
  return q;
}

// Compares a/b with c/d for b, d > 0 by their continued fractions: the whole
// parts first, then the inverted remainders. No product is ever formed.
std::strong_ordering compareRatios(Whole a, Whole b, Whole c, Whole d) {
  bool flipped = false;
  // Each inversion reverses the order, so after an odd number of them the smaller part belongs to
  // the greater ratio.
  const auto result = [&flipped](bool less) {
    return less != flipped ? std::strong_ordering::less : std::strong_ordering::greater;
  };
  for (;;) {
    // For 7/3 and 5/2 both whole parts are 2, leaving 1/3 and 1/2. Inverted, 3/1 meets 2/1, and 3
    // > 2 with the order flipped means 7/3 is less.
    const Whole p = floorDiv(a, b), q = floorDiv(c, d);
    if (p != q) return result(p < q);
    const Whole r = a - p * b, s = c - q * d;  // 0 <= r < b, 0 <= s < d
    if (r == 0 && s == 0) return std::strong_ordering::equal;
    if (r == 0 || s == 0) return result(r == 0);
    // r/b < s/d exactly when b/r > d/s.
    const Whole nextA = b, nextB = r, nextC = d, nextD = s;
    a = nextA;
    b = nextB;
    c = nextC;
    d = nextD;
    flipped = !flipped;
  }
}

}  // namespace

Whole gcd(Whole a, Whole b) {
  a = magnitude(a);
  b = magnitude(b);
  while (b != 0) {
    const Whole t = a % b;
    a = b;
    b = t;
  }
  return a;
}

Whole checkedMul(Whole a, Whole b) {
  Whole product = 0;
  if (__builtin_mul_overflow(a, b, &product)) throw std::overflow_error("fraction: overflow");
  return product;
}

Whole checkedAdd(Whole a, Whole b) {
  Whole sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) throw std::overflow_error("fraction: overflow");
  return sum;
}

Fraction::Fraction(Whole numerator, Whole denominator) {
  if (denominator == 0) throw std::domain_error("fraction: denominator 0");
  if (denominator < 0) {
    numerator = checkedMul(numerator, -1);
    denominator = checkedMul(denominator, -1);
  }
  // A numerator of 0 makes g the denominator itself, so every zero is stored as 0/1.
  const Whole g = gcd(numerator, denominator);
  numerator_ = numerator / g;
  denominator_ = denominator / g;
}

Fraction Fraction::operator+(const Fraction& other) const {
  // Dividing by g first keeps the products small: 1/6 + 1/4 has g = 2 and becomes (2 + 3)/12, not
  // 10/24.
  const Whole g = gcd(denominator_, other.denominator_);
  const Whole left = checkedMul(numerator_, other.denominator_ / g);
  const Whole right = checkedMul(other.numerator_, denominator_ / g);
  return Fraction(checkedAdd(left, right), checkedMul(denominator_ / g, other.denominator_));
}

Fraction Fraction::operator-() const {
  Fraction negated;
  negated.numerator_ = checkedMul(numerator_, -1);
  negated.denominator_ = denominator_;
  return negated;
}

Fraction Fraction::operator-(const Fraction& other) const { return *this + -other; }

Fraction Fraction::operator*(const Fraction& other) const {
  // Common factors are cancelled crosswise before multiplying, so fewer products overflow: 3/4 x
  // 2/9 has g1 = 3 and g2 = 2 and multiplies only 1/2 x 1/3.
  const Whole g1 = std::max<Whole>(gcd(numerator_, other.denominator_), 1);
  const Whole g2 = std::max<Whole>(gcd(other.numerator_, denominator_), 1);
  return Fraction(checkedMul(numerator_ / g1, other.numerator_ / g2),
                  checkedMul(denominator_ / g2, other.denominator_ / g1));
}

Fraction Fraction::operator/(const Fraction& other) const {
  if (other.numerator_ == 0) throw std::domain_error("fraction: division by 0");
  // A negative divisor gives a negative denominator here, which the constructor turns round.
  return *this * Fraction(other.denominator_, other.numerator_);
}

std::strong_ordering Fraction::operator<=>(const Fraction& other) const {
  return compareRatios(numerator_, denominator_, other.numerator_, other.denominator_);
}

std::string wholeText(Whole value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  Whole rest = magnitude(value);
  std::string digits;
  // The digits come out last one first, so the sign is added at the end and the whole text
  // reversed.
  while (rest > 0) {
    digits += static_cast<char>('0' + static_cast<int>(rest % 10));
    rest /= 10;
  }
  if (negative) digits += '-';
  std::reverse(digits.begin(), digits.end());
  return digits;
}

std::string Fraction::text() const {
  if (denominator_ == 1) return wholeText(numerator_);
  return wholeText(numerator_) + "/" + wholeText(denominator_);
}

std::string Fraction::decimal(int decimals, char point) const {
  Whole scale = 1;
  for (int i = 0; i < decimals; ++i) scale = checkedMul(scale, 10);
  const bool negative = numerator_ < 0;
  const Whole scaled = checkedMul(magnitude(numerator_), scale);
  // Half away from zero: (2 n + d) div 2 d.
  const Whole rounded =
      checkedAdd(checkedMul(scaled, 2), denominator_) / checkedMul(denominator_, 2);
  std::string digits = wholeText(rounded);
  if (decimals > 0) {
    // Zeros in front leave a digit before the point: 1/8 to two places rounds to 13, becomes 013
    // and then 0.13.
    if (static_cast<int>(digits.size()) <= decimals)
      digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(decimals), 1, point);
  }
  // A negative value that rounds to 0 loses its sign: -1/1000 to two places is 0.00.
  return negative && rounded != 0 ? "-" + digits : digits;
}

std::string Fraction::percent(int decimals, char point) const {
  return (*this * Fraction(100)).decimal(decimals, point);
}

double Fraction::value() const {
  return static_cast<double>(numerator_) / static_cast<double>(denominator_);
}

}  // namespace odds
