#pragma once
// The bridge's one Lua 5.1 engine state and the handles scripts hold on game
// objects. A handle is one userdata per object holding a reference, so `==`
// and table keys work and the object lives while a script holds it; a null
// object is the one shared null handle, on which every name reads nil.
// Reading `handle.name` gives a method bound to the object (dot form, cached
// per object), else the field's value by its declared type, else nil.
//
// C++ exceptions never unwind through Lua frames: every function the bridge
// hands to Lua catches at its edge and raises a Lua error instead; a fatal
// game error is rethrown as FatalError once the protected call returns.
// Scripts get the base, string, table and math libraries only.

#include <cstddef>
#include <string>
#include <typeinfo>

struct lua_State;
class Object;
struct ContainerViewOps;

// The engine state, created (with the registered classes and functions) on first use.
lua_State* scriptState();

// Closes the state and drops every handle; the next use makes a fresh one.
// For tests: script classes and objects made before stay inert.
void resetScriptEngine();

// A number that changes with every reset (script classes and objects check it).
unsigned scriptEngineGeneration();

// Binds a handle on the object (or the null handle) to a global name: the
// name keeps this binding for every script until it is rebound.
void registerObject(Object* object, const std::string& name);

// The most VM instructions one call from the game may run (a script caught in
// an endless loop is ended with an error); 0 turns the guard off.
void setScriptInstructionLimit(long instructions);
long scriptInstructionLimit();
constexpr long defaultScriptInstructionLimit = 100'000'000;

// The most memory the engine may hold; past it allocations fail and the
// script gets the error "not enough memory".
void setScriptMemoryLimit(std::size_t bytes);
constexpr std::size_t defaultScriptMemoryLimit = std::size_t{1} << 30;

// Calls the function under the arguments on the stack as one call from the
// game: instruction guard, protected. Returns 0 or the Lua error status (the
// message is then on the stack). Throws FatalError when a fatal game error
// happened inside, even one the script caught with pcall.
int callScriptProtected(lua_State* state, int argumentCount, int resultCount);

// Writes a run-time script error to standard error as "ERROR\n" + message.
void reportScriptError(const std::string& message);

// Writes a compile error to standard error as "Error loading script :\n" + message + "\n".
void reportScriptCompileError(const std::string& message);

// Silences both reports (the fuzzers, which feed broken scripts by the million).
void muteScriptErrors(bool muted);

// ---- For the conversions in script_values.h ----

// Pushes the handle of an object (null pushes the null handle). The handle's
// class is the object's own registered class, else the declared one.
void pushScriptObject(lua_State* state, Object* object, const std::type_info& declared);

// The object of the handle at the index; null for the null handle and for any
// value that is not a handle.
Object* toScriptObject(lua_State* state, int index);

// Pushes a live view of a container field (array, list or map) of `owner`.
void pushContainerView(lua_State* state, Object* owner, void* container,
                       const ContainerViewOps& ops);

// The container of the view at the index when it is a view with these ops; else null.
void* toContainerView(lua_State* state, int index, const ContainerViewOps& ops);

// Raises a Lua error with this message (the game goes on once the call returns).
[[noreturn]] void raiseScriptError(lua_State* state, const std::string& message);

// Raises a Lua error that ends the program once the protected call returns.
[[noreturn]] void raiseFatalScriptError(lua_State* state, const std::string& message);

// Runs body() at the edge between Lua and C++: a FatalError or other C++
// exception becomes a Lua error (the fatal one rethrown after the call).
template <class Body>
int scriptEdge(lua_State* state, Body&& body);

// ---- implementation of scriptEdge ----
void noteFatalScriptError(const std::string& message);
[[noreturn]] void raiseScriptErrorText(lua_State* state, const char* message, std::size_t length);

#include "base/fatal_error.h"

template <class Body>
int scriptEdge(lua_State* state, Body&& body) {
  std::string message;
  try {
    return body();
  } catch (const FatalError& error) {
    noteFatalScriptError(error.what());
    message = error.what();
  } catch (const std::exception& error) {
    message = error.what();
  }
  raiseScriptErrorText(state, message.data(), message.size());
}
