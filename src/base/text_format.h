#pragma once
// Number text the game reads and writes: floats in files use "%#.9g", read
// back locale-free; integers follow the platform's text-to-integer rule.

#include <string>
#include <string_view>

// A float as the game writes it in files: "%#.9g" (always a decimal point).
std::string formatFloat(double value);

// Decimal text of a float as the game shows it in log lines ("16.6666670").
std::string formatDecimal(double value);

// The platform's text-to-integer rule: leading blanks skipped, optional sign,
// digits up to the first non-digit; "%" reads base 2 and "$" base 16; no
// digits gives 0. Saturates instead of overflowing.
int parseIntText(std::string_view text);

// The C library's text-to-double rule (leading number, 0 when none), locale-free.
double parseFloatText(std::string_view text);

// Lower-case copy of ASCII text.
std::string toLowerText(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
