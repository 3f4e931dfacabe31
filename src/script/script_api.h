#pragma once
// The modder's reference, printed from the registry itself by
// `vantrel --script-api`: one line "class NAME : BASE" per class, then one
// line per member in registration order, "  field NAME TYPE" or
// "  method NAME(TYPE, ...) -> TYPE"; then the global functions as
// "function NAME(TYPE, ...) -> TYPE".

#include <iosfwd>

void printScriptApi(std::ostream& out);
