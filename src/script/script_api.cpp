/*
 * Walks the script registry in its stored order and prints each class with its members, then the
 * global functions, using the type names the registry supplies.
 */
#include "script/script_api.h"

#include <ostream>

#include "script/script_registry.h"

namespace {

void printSignature(std::ostream& out, const ScriptMember& member) {
  out << member.name << '(';
  for (std::size_t i = 0; i < member.parameters.size(); ++i)
    out << (i ? ", " : "") << scriptTypeName(*member.parameters[i]);
  out << ") -> " << scriptTypeName(*member.type);
}

}  // namespace

void printScriptApi(std::ostream& out) {
  const ScriptRegistry& registry = scriptRegistry();
  for (const ScriptClass& scriptClass : registry.classes()) {
    out << "class " << scriptClass.name;
    if (scriptClass.base) out << " : " << scriptClass.base->name;
    out << '\n';
    for (const ScriptMember& member : scriptClass.members) {
      if (member.isMethod) {
        out << "  method ";
        printSignature(out, member);
      } else {
        out << "  field " << member.name << ' ' << scriptTypeName(*member.type);
        // Only kinds ordered before array can get the read-only mark; container fields are never
        // marked, whatever their writable flag says.
        if (!member.writable && member.type->kind < ScriptTypeKind::array) out << " (read-only)";
      }
      out << '\n';
    }
  }
  for (const ScriptMember& function : registry.functions()) {
    out << "function ";
    printSignature(out, function);
    out << '\n';
  }
}
