/*
 * Records the script-visible classes and global functions and answers lookups by C++ type or by
 * script name. addClass only stores each class's base type_info and marks the bases unresolved.
 * The first lookup after that links every class's base pointer, so a derived class may register
 * before its base. Classes sit in a deque, so the references returned by addClass and the pointers
 * kept in byType_ stay valid as more classes are added.
 */
#include "script/script_registry.h"

#include "base/object.h"

const ScriptMember* ScriptClass::findMember(const std::string& memberName) const {
  // Own members are checked before the base chain, so if a class and its base both define "x", the
  // class's own "x" is returned.
  for (const ScriptClass* c = this; c; c = c->base)
    for (const ScriptMember& member : c->members)
      if (member.name == memberName) return &member;
  return nullptr;
}

bool ScriptClass::isA(const ScriptClass* other) const {
  for (const ScriptClass* c = this; c; c = c->base)
    if (c == other) return true;
  return false;
}

ScriptClass& ScriptRegistry::addClass(const std::string& name, const std::type_info& cppType,
                                      const std::type_info* baseType) {
  // Registering the same C++ type again returns the existing class unchanged, and the new name and
  // base are ignored.
  auto found = byType_.find(std::type_index(cppType));
  if (found != byType_.end()) return *found->second;
  ScriptClass& added = classes_.emplace_back();
  added.name = name;
  added.cppType = &cppType;
  added.baseType = baseType;
  byType_[std::type_index(cppType)] = &added;
  // A new class may be the missing base of one already added, so the next lookup relinks every
  // class.
  resolved_ = false;
  return added;
}

ScriptMember& ScriptRegistry::addFunction(ScriptMember function) {
  return functions_.emplace_back(std::move(function));
}

const ScriptClass* ScriptRegistry::find(const std::type_info& cppType) const {
  resolveBases();
  auto found = byType_.find(std::type_index(cppType));
  return found == byType_.end() ? nullptr : found->second;
}

// This is a linear scan: if two classes share a name, the one registered first is returned.
const ScriptClass* ScriptRegistry::findByName(const std::string& name) const {
  resolveBases();
  for (const ScriptClass& c : classes_)
    if (c.name == name) return &c;
  return nullptr;
}

const std::deque<ScriptClass>& ScriptRegistry::classes() const {
  resolveBases();
  return classes_;
}

void ScriptRegistry::resolveBases() const {
  if (resolved_) return;
  for (ScriptClass& c : classes_) {
    c.base = nullptr;
    if (!c.baseType) continue;
    auto found = byType_.find(std::type_index(*c.baseType));
    // A base type that was never registered leaves base null, so that class acts as a root. A
    // class naming its own type as base also gets no base, which keeps the findMember and isA
    // walks finite.
    if (found != byType_.end() && found->second != &c) c.base = found->second;
  }
  resolved_ = true;
}

ScriptRegistry& scriptRegistry() {
  // A function-local static is built on its first call, so registrations run from other files'
  // static initialisers find it ready whatever their order.
  static ScriptRegistry registry;
  return registry;
}

std::string scriptClassName(const std::type_info& cppType) {
  const ScriptClass* found = scriptRegistry().find(cppType);
  return found ? found->name : "Object";
}

std::string scriptTypeName(const ScriptType& type) {
  switch (type.kind) {
    case ScriptTypeKind::none:
      return "void";
    case ScriptTypeKind::integer:
      return "int";
    case ScriptTypeKind::shortInteger:
      return "short";
    case ScriptTypeKind::byteInteger:
      return "byte";
    case ScriptTypeKind::longInteger:
      return "long";
    case ScriptTypeKind::floatNumber:
      return "float";
    case ScriptTypeKind::doubleNumber:
      return "double";
    case ScriptTypeKind::boolean:
      return "boolean";
    case ScriptTypeKind::string:
      return "string";
    case ScriptTypeKind::object:
      // A null objectClass, or a class that was never registered, prints as "Object".
      return type.objectClass ? scriptClassName(*type.objectClass) : "Object";
    case ScriptTypeKind::array:
      // For example, a length of 3 with int elements prints "array[3] of int", and a length of 0
      // prints "array of int". Nesting recurses through element.
      return (type.length ? "array[" + std::to_string(type.length) + "]" : std::string("array")) +
             " of " + scriptTypeName(*type.element);
    case ScriptTypeKind::list:
      return "list of " + scriptTypeName(*type.element);
    case ScriptTypeKind::map:
      return "map of string to " + scriptTypeName(*type.element);
  }
  // Reached only for a kind value outside the listed enumerators.
  return "?";
}

namespace {
// The root class: every handle resolves at least to it.
const bool objectRegistered = (scriptRegistry().addClass("Object", typeid(Object), nullptr), true);
}  // namespace
