#pragma once
// Up to 16 named numbers of one game object (a script's per-object state,
// since script objects are shared). Values are floats kept as text with nine
// significant digits; names are compared exactly.

#include <array>
#include <string>

#include "base/object.h"

class VarArray : public Object {
 public:
  static constexpr int rows = 16;

  // Creates the variable only if no variable of that name exists (the old value stays).
  int init(const std::string& name, float value);
  // Stores the value under the name: myset(name, value, -1).
  int set(const std::string& name, float value);
  // row >= 0: writes name and value into that row (0..15). row < 0: the row
  // holding the name, else the first free one. Raises the fatal error
  // "VARARRAY EXCEEDS MAXIMUM NUMBER OF VARIABLES" when there is none or the
  // row is past the table.
  int myset(const std::string& name, float value, int row);
  // The variable's value; 0 when there is no such variable.
  float get(const std::string& name);

  // Column 0 the name ("" for a free row), column 1 the value as text.
  std::array<std::array<std::string, 2>, rows> vars;

 private:
  int rowOf(const std::string& name) const;
};
