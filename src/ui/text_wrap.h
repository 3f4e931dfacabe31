#pragma once
// Text wrapping for dialogue boxes, message boxes and briefings: a text is cut
// into at most 32 lines of a fixed number of characters (the box width over
// the width of "X" in the current font), each line ending at the last space
// that fits. Text is 8-bit: one byte is one character of the font.

#include <array>
#include <string>
#include <string_view>

// The wrapped lines of a text; entries after the last line are empty.
using WrappedText = std::array<std::string, 32>;

// Wraps to at most `columns` characters per line. A word longer than a whole
// line is broken inside the word, so no text is ever lost from view; text that
// does not fit in 32 lines is cut and logged.
WrappedText wrapTextToColumns(std::string_view text, int columns);

// Number of non-empty lines of a wrapped text.
int countWrappedLines(const WrappedText& lines);
