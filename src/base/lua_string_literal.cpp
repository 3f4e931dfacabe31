#include "base/lua_string_literal.h"

#include <cstdio>

std::string luaStringLiteral(std::string_view text) {
  std::string literal = "'";
  for (unsigned char c : text) {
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
