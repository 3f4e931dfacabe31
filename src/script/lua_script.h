#pragma once
// Script classes and script objects. A TLuaClass is compiled script source; a
// TLuaObject is one instance of it with its own environment: `self` is the
// environment itself, `super` the host object (the null handle when none); a
// name missing from the environment is looked up on the host's fields and
// methods, then among the globals; assigning a new name stores it in the
// environment. The game calls the object's functions by name with Invoke.
// The environment holds a handle on the host, so a host that keeps its own
// script object must drop it when the host is removed (or neither is freed).

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/object.h"

// A value the game passes to a script function, converted by its run-time
// type: nothing (nil), a number, a text, an object (its handle), or an array
// (a table keyed from 0).
struct ScriptArgument {
  ScriptArgument() = default;
  ScriptArgument(int number) : value(static_cast<double>(number)) {}
  ScriptArgument(double number) : value(number) {}
  ScriptArgument(const char* text) : value(std::string(text)) {}
  ScriptArgument(std::string text) : value(std::move(text)) {}
  ScriptArgument(Ref<Object> object) : value(std::move(object)) {}
  ScriptArgument(std::vector<ScriptArgument> array) : value(std::move(array)) {}

  std::variant<std::monostate, double, std::string, Ref<Object>, std::vector<ScriptArgument>> value;
};

class TLuaClass : public Object {
 public:
  // Compiles the source. A compile error writes "Error loading script :\n" +
  // the engine's message + "\n" to standard error and gives null. The chunk
  // name shows in error messages ("name:line: message").
  static Ref<TLuaClass> Create(std::string_view source, std::string_view chunkName = "script");
  ~TLuaClass() override;

  const std::string& chunkName() const { return chunkName_; }
  int chunkReference() const { return chunk_; }
  bool usable() const;

 private:
  TLuaClass() = default;
  int chunk_ = -2;  // LUA_NOREF
  unsigned generation_ = 0;
  std::string chunkName_;
};

class TLuaObject : public Object {
 public:
  // Makes the environment and runs the class's top level in it once. A
  // run-time error writes "ERROR\n" + the message to standard error, and the
  // object is still made. Null when the class is null.
  static Ref<TLuaObject> Create(TLuaClass* scriptClass, Object* host = nullptr);
  ~TLuaObject() override;

  // Calls the named function of the environment with these arguments. Null
  // when there is none, it fails (reported like Create) or it returns nil;
  // else the result's text ("" when it has none). Throws FatalError when the
  // script made a fatal error.
  std::optional<std::string> Invoke(std::string_view function,
                                    const std::vector<ScriptArgument>& arguments = {});

  // Pushes the environment table on the engine's stack (for the bridge and tests).
  void pushEnvironment() const;

 private:
  TLuaObject() = default;
  int environment_ = -2;  // LUA_NOREF
  unsigned generation_ = 0;
};
