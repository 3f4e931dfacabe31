#include "base/lua_string_literal.h"

#include <cstdio>

std::string luaStringLiteral(std::string_view text) {
  std::string literal = "'";
  unsigned char previous = 0;
  for (unsigned char c : text) {
    // The game's script reader cuts every line at "--", inside strings too:
    // a second dash in a row is written as a decimal escape.
    if (c == '-' && previous == '-') {
      literal += "\\045";
      previous = 0;
      continue;
    }
    previous = c;
    switch (c) {
      case '\'':
        literal += "\\'";
        break;
      case '"':
        literal += "\\\"";
        break;
      case '\\':
        literal += "\\\\";
        break;
      case '\n':
        literal += "\\n";
        break;
      case '\r':
        literal += "\\r";
        break;
      case '\t':
        literal += "\\t";
        break;
      default:
        if (c < 32 || c == 127) {
          char escaped[8];
          // Three digits, so a following digit cannot extend the escape.
          std::snprintf(escaped, sizeof escaped, "\\%03u", static_cast<unsigned>(c));
          literal += escaped;
        } else {
          literal.push_back(static_cast<char>(c));
        }
    }
  }
  literal.push_back('\'');
  return literal;
}
