/*
 * Scans script text by hand, without a Lua parser. Quoted strings are skipped whole, from the
 * quote that opens them to the same quote closing them. A dot or colon followed directly by an
 * identifier and '(' starts a call, whose arguments are split at top-level commas. Calls nested
 * inside arguments are found as well, after the call that holds them, because the scan resumes one
 * character past each dot.
 */
#include "script/script_calls.h"

#include <cctype>

namespace {

// Reads one quoted string starting at `at` (the quote); moves past it.
std::string readQuoted(std::string_view text, std::size_t& at) {
  // A backslash keeps the next character as written, so an escaped quote stays inside the string.
  // An unterminated string runs to the end and leaves at one past the text's size, which each
  // caller's loop condition stops on.
  char quote = text[at++];
  std::string value;
  while (at < text.size() && text[at] != quote) {
    if (text[at] == '\\' && at + 1 < text.size()) ++at;
    value.push_back(text[at++]);
  }
  ++at;
  return value;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool identifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

std::vector<ScriptCall> findScriptCalls(std::string_view text) {
  std::vector<ScriptCall> calls;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\'' || text[at] == '"') {
      readQuoted(text, at);
      // readQuoted leaves at past the closing quote; stepping back cancels the loop's own
      // increment.
      --at;
      continue;
    }
    if (text[at] != '.' && text[at] != ':') continue;
    std::size_t nameEnd = at + 1;
    while (nameEnd < text.size() && identifierChar(text[nameEnd])) ++nameEnd;
    // An empty name or a space before '(' means no call, so "x.f (1)" and "x.(1)" are skipped.
    if (nameEnd == at + 1 || nameEnd >= text.size() || text[nameEnd] != '(') continue;
    ScriptCall call;
    call.name = std::string(text.substr(at + 1, nameEnd - at - 1));
    // Split the arguments at the commas outside strings and brackets.
    std::size_t pos = nameEnd + 1;
    int depth = 0;
    std::size_t argumentStart = pos;
    auto endArgument = [&](std::size_t argumentEnd) {
      std::string_view written = text.substr(argumentStart, argumentEnd - argumentStart);
      std::size_t first = written.find_first_not_of(" \t\n");
      std::size_t last = written.find_last_not_of(" \t\n");
      written = first == std::string_view::npos ? std::string_view()
                                                : written.substr(first, last - first + 1);
      std::optional<std::string> literal;
      if (!written.empty() && (written[0] == '\'' || written[0] == '"')) {
        std::size_t end = 0;
        std::string value = readQuoted(written, end);
        // The text is kept only when the literal spans the whole trimmed argument, so an argument
        // such as "a" .. b gives none.
        if (end == written.size()) literal = value;
      }
      call.written.emplace_back(written);
      call.strings.push_back(literal);
    };
    while (pos < text.size()) {
      char c = text[pos];
      if (c == '\'' || c == '"') {
        readQuoted(text, pos);
        continue;
      }
      // Depth counts all bracket kinds together, and a closing bracket at depth 0 ends the call.
      // For f("a", {1, 2}), the comma inside the braces is at depth 1, giving the arguments "a"
      // and {1, 2}, with strings a and none. An empty list f() still records one empty argument.
      if (c == '(' || c == '{' || c == '[') ++depth;
      if (c == ')' || c == '}' || c == ']') {
        if (depth == 0) {
          endArgument(pos);
          break;
        }
        --depth;
      }
      if (c == ',' && depth == 0) {
        endArgument(pos);
        argumentStart = pos + 1;
      }
      ++pos;
    }
    // When the text ends before the closing bracket, the call is kept with only the arguments that
    // commas closed.
    calls.push_back(std::move(call));
  }
  return calls;
}

std::vector<std::string> quotedMediaNames(std::string_view text) {
  std::vector<std::string> names;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '\'' && text[at] != '"') {
      ++at;
      continue;
    }
    std::string value = readQuoted(text, at);
    // The suffixes compare with case, so "A.PNG" is not listed.
    if (endsWith(value, ".png") || endsWith(value, ".wav") || endsWith(value, ".ogg"))
      names.push_back(value);
  }
  return names;
}
