/*
 * Exposes VarArray to scripts and keeps each variable as a name and its formatted text in one of
 * the 16 rows. Writes reuse the name's row or take the first free one, and reads parse the text
 * back.
 */
#include "script/var_array.h"

#include <array>
#include <bit>
#include <cstdint>

#include "base/fatal_error.h"
#include "base/text_format.h"
#include "script/script_class.h"

VANTREL_SCRIPT_CLASS(VarArray, Object) {
  script.field("vars", &VarArray::vars);
  script.method("init", &VarArray::init);
  script.method("set", &VarArray::set);
  script.method("myset", &VarArray::myset);
  script.method("get", &VarArray::get);
}

namespace {

// The text of a value: the same as formatting it, from a small table of the
// values formatted lately (behaviours write the same few values every frame).
const std::string& valueText(float value) {
  struct Entry {
    std::uint32_t bits = 0;
    bool used = false;
    std::string text;
  };
  static std::array<Entry, 256> recent;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // XOR-folds the four bytes of the float's bit pattern into an index 0..255; a clash just
  // reformats the value and replaces that entry.
  Entry& entry = recent[(bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits >> 24)) & 0xFF];
  if (!entry.used || entry.bits != bits) {
    entry.text = formatFloat(value);
    entry.bits = bits;
    entry.used = true;
  }
  return entry.text;
}

}  // namespace

int VarArray::rowOf(const std::string& name) const {
  for (int row = 0; row < rows; ++row)
    if (vars[row][0] == name) return row;
  return -1;
}

int VarArray::init(const std::string& name, float value) {
  if (rowOf(name) >= 0) return 0;
  return myset(name, value, -1);
}

int VarArray::set(const std::string& name, float value) {
  return myset(name, value, -1);
}

int VarArray::myset(const std::string& name, float value, int row) {
  if (row < 0) {
    row = rowOf(name);
    // A name not yet stored takes the lowest free row.
    if (row < 0) row = rowOf("");
  }
  if (row < 0 || row >= rows) throw FatalError("VARARRAY EXCEEDS MAXIMUM NUMBER OF VARIABLES");
  // An explicit row overwrites whatever name it held, so another row may hold the same name; rowOf
  // then finds the lower row.
  vars[row][0] = name;
  vars[row][1] = valueText(value);
  return 1;
}

float VarArray::get(const std::string& name) {
  int row = rowOf(name);
  if (row < 0) return 0.0f;
  // A stored text that parses to a non-finite value reads as 0.
  return finiteOrZero(parseFloatText(vars[row][1]));
}
