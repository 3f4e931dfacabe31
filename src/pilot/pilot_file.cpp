/*
 * Turns a Profile into the pilot file's bytes and back. The encoder writes the name line, points
 * and pixels, two flag bytes, then the colour, slot and map lists and the arsenal, each list
 * followed by its terminator. The decoder reads the same order and checks `in.ok()` after every
 * counted string, so a short file fails at the first list read. Decoding appends to the Profile's
 * lists and fills the arsenal from cell 0.
 */
#include "pilot/pilot_file.h"

#include <algorithm>

#include "base/log.h"
#include "base/packed_reader.h"
#include "base/text_format.h"
#include "pilot/pilot_names.h"
#include "pilot/profile.h"

namespace {

constexpr std::size_t maxNameLineLength = 255;

// Appends one counted string; false (nothing written) when it is too long.
bool writeCounted(PackedWriter& out, const std::string& text, std::string_view what) {
  // The check comes before the cast: 256 characters would wrap to a length byte of 0 and
  // desynchronise the reader.
  if (text.size() > maxCountedStringLength) {
    printLog("pilot file: leaving out " + std::string(what) + " '" + text.substr(0, 40) +
             "...', longer than " + std::to_string(maxCountedStringLength) + " characters");
    return false;
  }
  out.u8(static_cast<std::uint8_t>(text.size()));
  for (char c : text) out.u8(static_cast<std::uint8_t>(c));
  return true;
}

void writeList(PackedWriter& out, const std::list<std::string>& list, std::string_view terminator,
               std::string_view what) {
  // An over-long entry is dropped and the list goes on. Empty entries are written with length 0
  // and read back as entries, because they never equal a terminator.
  for (const std::string& entry : list) writeCounted(out, entry, what);
  writeCounted(out, std::string(terminator), what);
}

// A flag stored in one byte: values outside 0..255 are written as the
// nearest end, with a log line, never wrapped.
std::uint8_t flagByte(int value, std::string_view what) {
  // For example, 300 is stored as 255 and -1 as 0.
  if (value >= 0 && value <= 255) return static_cast<std::uint8_t>(value);
  printLog("pilot file: " + std::string(what) + " " + std::to_string(value) +
           " does not fit in one byte; storing " + (value < 0 ? "0" : "255"));
  return value < 0 ? 0 : 255;
}

// The name line: up to LF or a zero byte, every CR dropped.
std::optional<std::string> readNameLine(PackedReader& in) {
  std::string line;
  // At most 257 bytes are read, so a line can hold up to 256 characters before its LF or zero
  // byte. A longer line, or a file with no terminator, returns nullopt.
  for (std::size_t read = 0; read <= maxNameLineLength + 1; ++read) {
    std::uint8_t byte = in.u8();
    if (!in.ok()) return std::nullopt;
    if (byte == '\n' || byte == 0) return line;
    if (byte != '\r') line.push_back(static_cast<char>(byte));
  }
  return std::nullopt;
}

// The length comes from one byte, so a string is at most 255 characters. The loop stops when the
// reader fails, and the caller checks `in.ok()` afterwards.
std::string readCounted(PackedReader& in) {
  std::size_t length = in.u8();
  std::string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length && in.ok(); ++i) text.push_back(static_cast<char>(in.u8()));
  return text;
}

}  // namespace

std::string encodePilotFile(const Profile& pilot) {
  PackedWriter out;
  for (char c : pilot.name) out.u8(static_cast<std::uint8_t>(c));
  // CR LF ends the name: the reader drops the CR and stops at the LF.
  out.u8('\r');
  out.u8('\n');
  out.i32(pilot.points);
  out.i32(pilot.pixels);
  out.u8(flagByte(pilot.hangarUnlocked, "hangarUnlocked"));
  out.u8(flagByte(pilot.reservedFlag, "reservedFlag"));
  writeList(out, pilot.colorList, "</colors>", "colour scheme");
  writeList(out, pilot.slotList, "</slots>", "save slot");
  writeList(out, pilot.mapList, "</maps>", "map");
  // Empty arsenal cells are skipped, so gaps close up on reading. {"", "laser"} comes back with
  // "laser" in cell 0.
  for (const std::string& component : pilot.arsenal)
    if (!component.empty()) writeCounted(out, component, "component");
  writeCounted(out, "</comps>", "component");
  return out.take();
}

bool decodePilotFile(std::string_view bytes, Profile& pilot) {
  // The size is checked before any parsing starts.
  if (bytes.size() > maxPilotFileBytes) {
    printLog("pilot file refused: larger than " + std::to_string(maxPilotFileBytes) + " bytes");
    return false;
  }
  PackedReader in(bytes);
  std::optional<std::string> name = readNameLine(in);
  // A first line naming "base", or longer than 16 characters, is refused here.
  if (!name || !isWellFormedPilotName(*name)) {
    printLog("pilot file refused: it does not start with a pilot name");
    return false;
  }
  pilot.name = *name;
  pilot.points = in.i32();
  pilot.pixels = in.i32();
  pilot.hangarUnlocked = in.u8();
  pilot.reservedFlag = in.u8();

  // Reads counted strings up to the terminator; false when the data ends first.
  auto readList = [&](std::string_view terminator, auto&& take) {
    for (;;) {
      std::string text = readCounted(in);
      if (!in.ok()) return false;
      // Terminators match ignoring case, so "</COLORS>" also closes the colour list.
      if (equalsIgnoringCase(text, terminator)) return true;
      take(std::move(text));
    }
  };
  // `&&` means the slot list is read only once the colour list has closed.
  bool complete =
      readList("</colors>",
               [&](std::string text) { pilot.colorList.push_back(std::move(text)); }) &&
      readList("</slots>", [&](std::string text) { pilot.slotList.push_back(std::move(text)); });
  if (complete) {
    printLog("loading pilot maps");
    for (;;) {
      std::string text = readCounted(in);
      if (!in.ok()) {
        complete = false;
        break;
      }
      printLog("   map " + text);
      if (equalsIgnoringCase(text, "</maps>")) break;
      // Keys are lower-cased so they match `unlockMap` and `isMapUnlocked`, which compare
      // lower-cased text exactly.
      pilot.mapList.push_back(toLowerText(text));
    }
  }
  if (complete) {
    std::size_t cell = 0;
    bool fullLogged = false;
    for (;;) {
      printLog("loading comp " + std::to_string(cell));
      std::string text = readCounted(in);
      if (!in.ok()) {
        complete = false;
        break;
      }
      if (equalsIgnoringCase(text, "</comps>")) break;
      // Names beyond the arsenal's size are still read and discarded, so the terminator is found,
      // and the skip is logged once.
      if (cell < pilot.arsenal.size()) {
        pilot.arsenal[cell++] = std::move(text);
      } else if (!fullLogged) {
        printLog("pilot file: the arsenal holds " + std::to_string(pilot.arsenal.size()) +
                 " names; the rest are skipped");
        fullLogged = true;
      }
    }
  }
  if (!complete) {
    printLog("pilot file refused: it ends before its lists are closed");
    return false;
  }
  return true;
}
