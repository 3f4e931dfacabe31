/*
 * Breaks a text into fixed-column lines for the 32-entry array. Each pass strips leading spaces
 * and either keeps the rest whole, cuts at the last space within columns + 1 characters, or cuts
 * mid-word when no space fits. Text left over after 32 lines is logged with its first 40
 * characters.
 */
#include "ui/text_wrap.h"

#include <algorithm>

#include "base/log.h"

WrappedText wrapTextToColumns(std::string_view text, int columns) {
  WrappedText lines;
  if (columns <= 0 || text.empty()) return lines;
  std::string_view rest = text;
  std::size_t line = 0;
  while (line < lines.size()) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);  // no line starts blank
    if (rest.empty()) return lines;
    // With columns 5, "hello worlds" checks "hello " and cuts at its space, giving "hello". The
    // next pass finds no space in "worlds", so it cuts "world" and leaves "s".
    std::size_t fits = std::min(rest.size(), static_cast<std::size_t>(columns));
    if (fits >= rest.size()) {
      lines[line] = std::string(rest);
      return lines;
    }
    // The last space that fits, counting a space right after the last column.
    std::size_t space = rest.substr(0, fits + 1).rfind(' ');
    if (space != std::string_view::npos) {
      std::string_view kept = rest.substr(0, space);
      while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
      lines[line++] = std::string(kept);
      rest.remove_prefix(space + 1);
    } else {
      lines[line++] = std::string(rest.substr(0, fits));
      rest.remove_prefix(fits);
    }
  }
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return lines;
  printLog("wrapText: text longer than 32 lines was cut: " + std::string(text.substr(0, 40)));
  return lines;
}

int countWrappedLines(const WrappedText& lines) {
  int count = 0;
  for (const std::string& line : lines)
    if (!line.empty()) ++count;
  return count;
}
