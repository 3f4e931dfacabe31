#pragma once
// Reading a content script's text for the names it hands to the game: every
// method call written as ".name(" or ":name(" with its arguments (a string
// argument written out as one literal is kept as text), and the quoted file
// names of images and sounds. The content check resolves what these find. The
// text is outside input: anything may come in, and nothing is read past its end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One call found in a script: its name and each argument as written, with
// the text of the string when the argument is exactly one string literal.
struct ScriptCall {
  std::string name;
  std::vector<std::optional<std::string>> strings;
  std::vector<std::string> written;
};

// Every method call in the text, in order, with its arguments.
std::vector<ScriptCall> findScriptCalls(std::string_view text);

// The quoted strings in the text that end in ".png", ".wav" or ".ogg".
std::vector<std::string> quotedMediaNames(std::string_view text);
