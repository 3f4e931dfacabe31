#pragma once
// The type of a script-visible value as the registry records it: the kind a
// field, parameter or result has (int, short, byte, long, float, double,
// string, object of a class, or a container of such values), so the bridge
// knows how to convert it and `vantrel --script-api` can print it.

#include <cstddef>
#include <string>
#include <typeinfo>

enum class ScriptTypeKind {
  none,          // a method that returns nothing
  integer,       // "int": 32-bit signed
  shortInteger,  // "short": 16-bit
  byteInteger,   // "byte": 8-bit
  longInteger,   // "long": 64-bit signed
  floatNumber,   // "float"
  doubleNumber,  // "double"
  boolean,       // "boolean": a Lua true or false (isNull's answer)
  string,        // "string"
  object,        // an object of a registered class (or a subclass)
  array,         // fixed or run-time sized, indexed from 0; 2-D arrays nest
  list,          // ordered list
  map,           // ordered map from string keys
};

struct ScriptType {
  ScriptTypeKind kind = ScriptTypeKind::none;
  const std::type_info* objectClass = nullptr;  // object: its C++ class
  const ScriptType* element = nullptr;          // containers: the element type
  std::size_t length = 0;                       // arrays: fixed length (0 = sized at run time)
};

// The type as modders read it: "int", "Timer", "array[3] of int", "list of Timer"...
std::string scriptTypeName(const ScriptType& type);
