/*
 * Converts numbers to and from the game's text forms. Writing uses fixed fmt patterns. Reading
 * skips leading blanks, takes an optional sign, stops at the first character that does not fit,
 * and returns 0 when there are no digits. Case-insensitive comparison lowers only ASCII A to Z.
 */
#include "base/text_format.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

std::string formatFloat(double value) {
  // The # flag keeps the decimal point and trailing zeros with 9 significant digits, so 1.0 is
  // written as 1.00000000.
  return fmt::format("{:#.9g}", value);
}

std::string formatDecimal(double value) {
  return fmt::format("{:.7f}", value);
}

int parseIntText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  bool negative = false;
  // The sign comes before the % or $ prefix, so "-$ff" gives -255 while "$-ff" gives 0.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  int base = 10;
  if (at < text.size() && text[at] == '%') {
    base = 2;
    ++at;
  } else if (at < text.size() && text[at] == '$') {
    base = 16;
    ++at;
  }
  std::int64_t value = 0;
  for (; at < text.size(); ++at) {
    int digit;
    char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      break;
    }
    if (digit >= base) break;
    // Digits past 2^40 are still consumed but no longer added, so long inputs cannot overflow
    // int64; the clamps below then give INT_MAX or INT_MIN.
    if (value < (std::int64_t{1} << 40)) value = value * base + digit;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

double parseFloatText(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  text.remove_prefix(at);
  bool negative = false;
  // The sign is stripped by hand because from_chars does not accept a leading '+'.
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; strtod gives HUGE_VAL or 0.
    bool tiny = false;
    // The last exponent marker before the parse end decides: "1e-999" becomes 0 and "1e999"
    // becomes HUGE_VAL, and the sign is applied afterwards.
    for (const char* p = text.data(); p < result.ptr; ++p)
      if (*p == 'e' || *p == 'E') tiny = p + 1 < result.ptr && p[1] == '-';
    value = tiny ? 0.0 : HUGE_VAL;
  } else if (result.ec != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

std::string toLowerText(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The game never changes the C locale, where only A-Z have lower cases.
  auto lower = [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u + ('a' - 'A')) : u;
  };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
  return true;
}
