// Numbers written the way the original runtime wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// PRINT form: a leading blank (or "-"), the digits, a trailing blank.
//   numText(50) == " 50 ", numText(-5) == "-5 ", numText(2.5) == " 2.5 "
std::string numText(std::int64_t value);
// Fractions in the shortest form of at most 7 significant digits, as a
// single-precision value prints: numText(0.5) == " .5 ", numText(33.33) == " 33.33 ".
std::string numText(double value);
// STR$ form: as numText without the trailing blank (" 220").
std::string strText(std::int64_t value);
std::string strText(double value);
// PRINT USING with a "#" format such as "#.##" or "##.#": right-aligned to the
// digit places, rounded to the decimals. A value too wide gets a leading "%".
std::string usingText(double value, std::string_view format);

// INT: the largest whole number not above the value.
std::int64_t basicInt(double value);
// CINT: the nearest whole number, halves to the even neighbour.
std::int64_t cint(double value);

// VAL: the number a text starts with: blanks skipped, a sign, digits, a
// decimal part and an exponent (E or D); 0 when there is no number.
double leadingNumber(std::string_view text);

}  // namespace platform
