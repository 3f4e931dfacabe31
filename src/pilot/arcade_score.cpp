/*
 * Reads, checks and writes a pilot's best arcade run as a three-line text file. decodeArcadeRecord
 * accepts only exactly a "best", a "wave" and a "check" line whose check value matches.
 * readArcadeRecord maps the file to missing, read or damaged. recordArcadeRun writes a whole new
 * file only when that read finds no damage and the score beats the stored best.
 */
#include "pilot/arcade_score.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "base/files.h"
#include "base/log.h"
#include "shell/data_directories.h"

namespace {

// Decoding refuses text longer than this and reading stops at it, so an oversized file counts as
// damaged.
constexpr std::size_t mostFileBytes = 256;

// Example: best 100 at wave 5 gives (3100 + 35 + 4099) % 1000003 = 7234. Long long keeps the
// products from overflowing for any int inputs.
long long checkOf(const ArcadeRecord& record) {
  return (static_cast<long long>(record.best) * 31 + static_cast<long long>(record.wave) * 7 +
          4099) %
         1000003;
}

// "<key> <non-negative integer>" exactly.
std::optional<long long> keyedNumber(const std::string& line, std::string_view key) {
  // Needs one space and at least one character after the key: "best" alone fails, and so does
  // "best  5", because from_chars rejects the leading space.
  if (line.size() <= key.size() + 1 || line.compare(0, key.size(), key) != 0 ||
      line[key.size()] != ' ')
    return std::nullopt;
  const char* first = line.data() + key.size() + 1;
  const char* last = line.data() + line.size();
  long long value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // Trailing text, a negative value or one above the int maximum makes the line invalid, so the
  // later cast to int is exact.
  if (error != std::errc() || end != last || value < 0 || value > 2147483647) return std::nullopt;
  return value;
}

std::optional<std::string> recordPath(const std::string& pilotName) {
  return dataPath(dataDirectories.pilotsDir, pilotName + ".arcade");
}

}  // namespace

std::optional<ArcadeRecord> decodeArcadeRecord(std::string_view text) {
  if (text.size() > mostFileBytes) return std::nullopt;
  std::vector<std::string> lines = splitTextLines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (lines.size() != 3) return std::nullopt;
  auto best = keyedNumber(lines[0], "best");
  auto wave = keyedNumber(lines[1], "wave");
  auto check = keyedNumber(lines[2], "check");
  if (!best || !wave || !check) return std::nullopt;
  ArcadeRecord record{static_cast<int>(*best), static_cast<int>(*wave)};
  if (*check != checkOf(record)) return std::nullopt;
  return record;
}

std::string encodeArcadeRecord(const ArcadeRecord& record) {
  return "best " + std::to_string(record.best) + "\r\nwave " + std::to_string(record.wave) +
         "\r\ncheck " + std::to_string(checkOf(record)) + "\r\n";
}

ArcadeFile readArcadeRecord(const std::string& pilotName, ArcadeRecord& record) {
  // Zeroed first, so a missing or damaged file leaves the caller a zero best.
  record = {};
  std::optional<std::string> path = recordPath(pilotName);
  if (!path || !fileExists(*path)) return ArcadeFile::missing;
  std::optional<std::string> bytes = readFileBytes(*path, mostFileBytes);
  std::optional<ArcadeRecord> read = bytes ? decodeArcadeRecord(*bytes) : std::nullopt;
  if (!read) {
    printLog("arcade score file " + *path + " is damaged; it is kept as it is and not used");
    return ArcadeFile::damaged;
  }
  record = *read;
  return ArcadeFile::read;
}

bool recordArcadeRun(const std::string& pilotName, int score, int wave) {
  std::optional<std::string> path = recordPath(pilotName);
  if (!path) return false;
  ArcadeRecord best;
  ArcadeFile file = readArcadeRecord(pilotName, best);
  // With a missing file the best is 0, so only a positive score is saved; a negative wave is
  // stored as 0.
  if (file == ArcadeFile::damaged || score <= best.best) return false;
  ArcadeRecord better{score, std::max(wave, 0)};
  if (!writeFileWhole(*path, encodeArcadeRecord(better))) {
    printLog("arcade score file " + *path + " could not be written; the old one is kept");
    return false;
  }
  printLog("arcade: new best " + std::to_string(score) + " (wave " + std::to_string(better.wave) +
           ") for " + pilotName);
  return true;
}
