/*
 * Converts starmap values to and from their separated text forms. Writers append each field
 * followed by its separator, and text fields are escaped on the way in. Readers split a form into
 * items with splitStarmapItems. StarmapFields then hands those items out in order, either raw,
 * unescaped, or parsed as a number.
 */
#include "campaign/starmap_text.h"

#include <cmath>
#include <string_view>

#include "base/log.h"
#include "base/text_format.h"

namespace {

// Each escaped byte becomes this byte followed by two upper-case hex digits; for example '|'
// (0x7C) is written as escape, '7', 'C'.
constexpr char escapeByte = '\x1B';
// Every separator a text value can stand inside (links hold numbers only,
// so ":" and "," need no escape), line breaks and the escape byte itself.
constexpr std::string_view escapedBytes = "|/$&@*%\r\n\x1B";
// Indexed by a 4-bit nibble, so every index from 0 to 15 is valid.
constexpr char hexDigits[] = "0123456789ABCDEF";

// Gives -1 for a non-hex character; that is how unescaping tells a real escape from a stray byte.
// Both letter cases are accepted.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string escapeStarmapText(std::string_view text) {
  // With nothing to escape, the text is returned unchanged and no per-byte work is done.
  if (text.find_first_of(escapedBytes) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (escapedBytes.find(c) == std::string_view::npos) {
      out.push_back(c);
      continue;
    }
    // Going through unsigned char keeps the shift and mask working on the byte value 0–255.
    auto byte = static_cast<unsigned char>(c);
    out.push_back(escapeByte);
    out.push_back(hexDigits[byte >> 4]);
    out.push_back(hexDigits[byte & 15]);
  }
  return out;
}

std::string unescapeStarmapText(std::string_view text) {
  if (text.find(escapeByte) == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The test i + 2 < size makes sure both digits exist. A trailing escape followed by only "7"
    // drops the escape byte and keeps the "7" as plain text.
    if (text[i] == escapeByte && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      // Skips the two digits just decoded.
      i += 2;
    } else if (text[i] != escapeByte) {
      out.push_back(text[i]);
    }
    // A stray escape byte (a damaged form) is dropped.
  }
  return out;
}

// Empty items are kept; "a|b||c" split on '|' gives "a", "b", "", and the unterminated "c" is
// dropped.
std::vector<std::string> splitStarmapItems(std::string_view text, char separator) {
  std::vector<std::string> items;
  for (std::size_t end = text.find(separator); end != std::string_view::npos;
       end = text.find(separator)) {
    items.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  return items;
}

void appendStarmapItem(std::string& out, std::string_view item, char separator) {
  out += item;
  out.push_back(separator);
}

void appendStarmapText(std::string& out, std::string_view text, char separator) {
  appendStarmapItem(out, escapeStarmapText(text), separator);
}

void appendStarmapInt(std::string& out, int value, char separator) {
  appendStarmapItem(out, std::to_string(value), separator);
}

void appendStarmapFloat(std::string& out, float value, char separator) {
  appendStarmapItem(out, formatFloat(value), separator);
}

std::string StarmapFields::raw() {
  if (at_ >= fields_.size()) {
    // The log line is written only for the first missing field of a reader; missed_ stays set
    // afterwards.
    if (!missed_) printLog("tried to pop null string value from a list");
    missed_ = true;
    return "";
  }
  // The field is moved out and at_ advances, so each field is handed out once, in order.
  return std::move(fields_[at_++]);
}

std::string StarmapFields::text() {
  return unescapeStarmapText(raw());
}

int StarmapFields::integer() {
  return parseIntText(raw());
}

float StarmapFields::real(float fallback) {
  auto value = static_cast<float>(parseFloatText(raw()));
  // NaN and infinity become the caller's fallback.
  return std::isfinite(value) ? value : fallback;
}

std::vector<std::string> tokensOf(const std::list<std::string>& tokens) {
  return {tokens.begin(), tokens.end()};
}
