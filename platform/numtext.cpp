#include "platform/numtext.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace platform {

namespace {

// The digits of a single-precision value in the shortest form (at most 7
// significant digits) that reads back as the same value: digits "d1d2...dn"
// and exponent e so that |value| = 0.d1d2...dn x 10^e.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

Decimal shortestDigits(double magnitude) {
  char buf[64] = {};
  for (int precision = 1; precision <= 7; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, magnitude);
    const float readBack = std::strtof(buf, nullptr);
    if (precision == 7 || (std::isfinite(readBack) && readBack == static_cast<float>(magnitude)))
      break;
  }
  // buf is "d.ddddde+XX"
  Decimal out;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') out.digits += *p;
  out.exponent = std::atoi(p + 1) + 1;
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

// The number without its leading blank or trailing blank; "-" for negatives.
// Whole values below 10^7 are written as integers; a value is written in
// fixed form when that takes at most 7 digits, otherwise as mantissa and
// exponent ("1E+07", "3.333333E-04").
std::string bareText(double value) {
  if (!std::isfinite(value)) return "0";
  const float single = static_cast<float>(value);
  if (single == 0.0f) return "0";
  // Beyond the single-precision range the value keeps its own 7 digits.
  const double magnitude = std::isfinite(single) ? std::fabs(double{single}) : std::fabs(value);
  const std::string sign = value < 0 ? "-" : "";
  const Decimal d = shortestDigits(magnitude);
  const int n = static_cast<int>(d.digits.size());
  const int e = d.exponent;
  std::string text;
  if (e >= 1 && e <= 7 && n <= e) {  // a whole number
    text = d.digits + std::string(static_cast<std::size_t>(e - n), '0');
  } else if (e >= 1 && e <= 7) {  // digits on both sides of the point
    text = d.digits.substr(0, static_cast<std::size_t>(e)) + "." +
           d.digits.substr(static_cast<std::size_t>(e));
  } else if (e <= 0 && n - e <= 7) {  // a fraction without a leading zero
    text = "." + std::string(static_cast<std::size_t>(-e), '0') + d.digits;
  } else {
    text = d.digits.substr(0, 1);
    if (n > 1) text += "." + d.digits.substr(1);
    char exponent[16] = {};
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e - 1 < 0 ? '-' : '+', std::abs(e - 1));
    text += exponent;
  }
  return sign + text;
}

std::string integerText(std::int64_t value) {
  if (value < 0) return "-" + std::to_string(-static_cast<std::uint64_t>(value));
  return " " + std::to_string(value);
}

}  // namespace

std::string numText(std::int64_t value) { return integerText(value) + " "; }

std::string strText(std::int64_t value) { return integerText(value); }

std::string strText(double value) {
  // Whole doubles below 10^7 print as integers, with all their digits.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e7)
    return integerText(static_cast<std::int64_t>(value));
  const std::string bare = bareText(value);
  return bare[0] == '-' ? bare : " " + bare;
}

std::string numText(double value) { return strText(value) + " "; }

std::string usingText(double value, std::string_view format) {
  // The field is the first run of "#" with at most one ".".
  const std::size_t start = format.find_first_of("#.");
  if (start == std::string_view::npos || !std::isfinite(value)) return std::string(format);
  std::size_t end = start;
  int intPlaces = 0, decimals = 0;
  bool point = false;
  while (end < format.size()) {
    const char c = format[end];
    if (c == '#') {
      (point ? decimals : intPlaces) += 1;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
    ++end;
  }
  if (intPlaces == 0 && decimals == 0) return std::string(format);

  // Round half away from zero to the decimals. The scaled value is first
  // read at 15 significant digits, so that 3.05 counts as the half it is
  // written as, not as the binary 30.4999... it becomes.
  const double scale = std::pow(10.0, decimals);
  char exact[64] = {};
  std::snprintf(exact, sizeof exact, "%.15g", std::fabs(value) * scale);
  const double scaled = std::round(std::strtod(exact, nullptr));
  if (!std::isfinite(scaled))  // far too wide for any field
    return std::string(format.substr(0, start)) + "%" + bareText(value) +
           std::string(format.substr(end));
  const bool negative = value < 0 && scaled != 0;
  char buf[400] = {};
  std::snprintf(buf, sizeof buf, "%.0f", scaled);
  std::string digits = buf;
  if (digits.size() <= static_cast<std::size_t>(decimals))
    digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  const std::string fraction = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  if (intPlaces == 0 && whole == "0") whole.clear();  // ".##" writes no leading zero
  const std::size_t width = static_cast<std::size_t>(intPlaces + (point ? 1 + decimals : 0));
  std::string number = (negative ? "-" : "") + whole + (point ? "." + fraction : "");
  if (number.size() > width && whole == "0")  // a leading zero gives way to the sign
    number = (negative ? "-" : "") + (point ? "." + fraction : "");
  if (number.size() > width)
    number = "%" + number;  // too wide for its field
  else
    number.insert(0, width - number.size(), ' ');
  return std::string(format.substr(0, start)) + number + std::string(format.substr(end));
}

std::int64_t basicInt(double value) {
  if (std::isnan(value)) return 0;
  const double f = std::floor(value);
  if (f <= static_cast<double>(std::numeric_limits<std::int64_t>::min()))
    return std::numeric_limits<std::int64_t>::min();
  if (f >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
    return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(f);
}

std::int64_t cint(double value) {
  if (std::isnan(value)) return 0;
  // Round to nearest with ties to even, independent of the current FP mode.
  double r = std::round(value);
  if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(r, 2.0) != 0)
    r -= std::copysign(1.0, value);
  return basicInt(r);
}

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string digits;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) digits += text[i++];
  bool any = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    digits += text[i++];
    any = true;
  }
  if (i < text.size() && text[i] == '.') {
    digits += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      digits += text[i++];
      any = true;
    }
  }
  if (!any) return 0.0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) exponent += text[j++];
    bool expDigits = false;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
      exponent += text[j++];
      expDigits = true;
    }
    if (expDigits) digits += exponent;
  }
  return std::strtod(digits.c_str(), nullptr);
}

}  // namespace platform
