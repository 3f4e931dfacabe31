#pragma once
// The text forms of the starmap's objects, which the campaign save is made
// of. A form is a row of fields, each followed by its separator; lists nest
// inside with their own separators:
//
//   node "|", node links ":" and ",", node actors "/", actor fields "$",
//   actor lists "&", wave and event fields "@"; the save file adds "*" (actor
//   lists), "%" (the node list) and "|" (name lists).
//
// A text value may hold any of these characters: on writing, every separator
// a text can stand inside (all but the links' ":" and ","), line breaks and
// the escape byte itself become the escape byte 0x1B followed by two
// hexadecimal digits, and reading turns them back. No plain form holds
// the escape byte, so a form without escapes reads exactly as it is written.
// Reading splits at the separator and drops whatever follows the last one; a
// missing field reads as "" and is logged.

#include <list>
#include <string>
#include <string_view>
#include <vector>

// The separators, by what they separate.
namespace starmap_separator {
constexpr char node = '|';
constexpr char link = ':';
constexpr char linkAxis = ',';
constexpr char nodeActor = '/';
constexpr char actorField = '$';
constexpr char actorList = '&';
constexpr char part = '@';  // wave and event fields
constexpr char saveActor = '*';
constexpr char saveNode = '%';
constexpr char saveName = '|';
}  // namespace starmap_separator

// A text value made safe to stand between separators, and back.
std::string escapeStarmapText(std::string_view text);
std::string unescapeStarmapText(std::string_view text);

// The items of a list whose items each end with `separator`; what follows
// the last separator is dropped. "" gives no items.
std::vector<std::string> splitStarmapItems(std::string_view text, char separator);

// Appends one item and its separator.
void appendStarmapItem(std::string& out, std::string_view item, char separator);
void appendStarmapText(std::string& out, std::string_view text, char separator);  // escaped
void appendStarmapInt(std::string& out, int value, char separator);
void appendStarmapFloat(std::string& out, float value, char separator);  // "%#.9g"

// Reads the fields of one form in order. A field past the end reads as ""
// (or 0) and logs "tried to pop null string value from a list".
class StarmapFields {
 public:
  explicit StarmapFields(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  StarmapFields(std::string_view text, char separator)
      : fields_(splitStarmapItems(text, separator)) {}

  // The field as written (nested forms are read this way).
  std::string raw();
  // The field as a text value (escapes undone).
  std::string text();
  int integer();
  // A float; a value that is not finite reads as `fallback`.
  float real(float fallback);
  // Whether a field read so far was missing.
  bool missed() const { return missed_; }

 private:
  std::vector<std::string> fields_;
  std::size_t at_ = 0;
  bool missed_ = false;
};

// The tokens a script's fromString gets, as a vector.
std::vector<std::string> tokensOf(const std::list<std::string>& tokens);
