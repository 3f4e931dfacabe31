#pragma once
// Running one content script's `init` for a loader (components, chassis):
// the script is loaded into a slot of its table under its file name, the
// object is bound to the script's global name and `init` is called. What
// went wrong is given back as text for the loader's log line: the script did
// not compile, it has no `init`, or `init` stopped with an error.

#include <string>

#include "script/script_index.h"

class Object;

// True when `init` ran to its end. On false, `problem` says why. The file
// must exist (the loaders call this for files they listed).
bool runContentScriptInit(scriptIndex& table, const std::string& fileName, const std::string& path,
                          Object* object, const std::string& globalName, std::string* problem);

// True when the text contains a character the component text form and the
// configuration files use as structure ("[", "]", "{", "}").
bool hasStructureCharacters(const std::string& text);
