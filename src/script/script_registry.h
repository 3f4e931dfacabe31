#pragma once
// The reflection registry: every script-visible class, with its base, its
// fields and its methods, and the global functions scripts may call. Classes
// register themselves beside their own code (see script_class.h); the Lua
// bridge reads the registry to let scripts reach objects by name, and
// `vantrel --script-api` prints it.

#include <cstddef>
#include <deque>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "script/script_type.h"

struct lua_State;
class Object;
struct ScriptMember;

// Pushes a field's value (the object is of the member's class).
using ScriptGetter = void (*)(lua_State* state, Object* object, const ScriptMember& member);
// Converts the Lua value at `valueIndex` to the field's type and stores it.
using ScriptSetter = void (*)(lua_State* state, Object* object, const ScriptMember& member,
                              int valueIndex);
// Calls a method (object set) or a global function (object null) with the Lua
// arguments from index 1 on; returns the number of results pushed.
using ScriptCaller = int (*)(lua_State* state, Object* object, const void* callee);

// Room for a pointer to member, member function or function.
struct ScriptCallee {
  alignas(alignof(std::max_align_t)) unsigned char bytes[32] = {};
};

// One field or method of a class, or one global function.
struct ScriptMember {
  std::string name;
  bool isMethod = false;
  bool writable = false;                      // fields: scripts may assign it
  const ScriptType* type = nullptr;           // field type or result type
  std::vector<const ScriptType*> parameters;  // methods and functions
  ScriptGetter get = nullptr;
  ScriptSetter set = nullptr;
  ScriptCaller call = nullptr;
  ScriptCallee callee;                        // what get, set and call act on
  const struct ScriptClass* owner = nullptr;  // null for global functions
};

struct ScriptClass {
  std::string name;
  const std::type_info* cppType = nullptr;
  const std::type_info* baseType = nullptr;  // null for the root
  const ScriptClass* base = nullptr;         // resolved by the registry
  std::deque<ScriptMember> members;          // own members, in registration order

  // The member of this name on this class or its bases (the nearest wins).
  const ScriptMember* findMember(const std::string& memberName) const;
  // True when this class is `other` or derives from it.
  bool isA(const ScriptClass* other) const;
};

class ScriptRegistry {
 public:
  // Adds a class (or returns the one already registered for this C++ type).
  ScriptClass& addClass(const std::string& name, const std::type_info& cppType,
                        const std::type_info* baseType);
  ScriptMember& addFunction(ScriptMember function);

  // The class registered for this C++ type; null when none.
  const ScriptClass* find(const std::type_info& cppType) const;
  const ScriptClass* findByName(const std::string& name) const;
  // Classes and functions in registration order, bases resolved.
  const std::deque<ScriptClass>& classes() const;
  const std::deque<ScriptMember>& functions() const { return functions_; }

 private:
  void resolveBases() const;

  mutable std::deque<ScriptClass> classes_;
  std::deque<ScriptMember> functions_;
  std::unordered_map<std::type_index, ScriptClass*> byType_;
  mutable bool resolved_ = false;
};

// The one registry of the game (filled while the program starts).
ScriptRegistry& scriptRegistry();

// The class name scripts know for a C++ class ("Object" when unregistered).
std::string scriptClassName(const std::type_info& cppType);
