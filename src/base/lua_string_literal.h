#pragma once
// The one way a string is embedded in generated Lua source: a quoted literal
// in which quotes, backslashes, line ends, control bytes and anything that
// could close the literal early are escaped, so text from players, files or
// peers can never become code. No literal holds "--", which the game's script
// reader would take for a comment.

#include <string>
#include <string_view>

// The text as a single-quoted Lua 5.1 literal ("it's" gives 'it\'s').
std::string luaStringLiteral(std::string_view text);
