#pragma once
// A pilot's best arcade run, kept beside the pilot files as
// "<pilot name>.arcade": three text lines, "best <score>", "wave <wave>" and
// "check <number>" (a sum of the two, so a file cut short or edited by hand
// reads as damaged, not as a lower score). The file is written whole or not
// at all; a damaged one is refused with a log line and never overwritten, so
// a player can mend or remove it by hand.

#include <optional>
#include <string>
#include <string_view>

struct ArcadeRecord {
  int best = 0;  // the score
  int wave = 0;  // the wave the run reached
};

// The record in the file's text; nothing when the text is damaged.
std::optional<ArcadeRecord> decodeArcadeRecord(std::string_view text);
std::string encodeArcadeRecord(const ArcadeRecord& record);

enum class ArcadeFile { missing, read, damaged };

// Reads the pilot's record from the pilots folder into `record` (zeroes when
// missing or damaged; a damaged file is logged).
ArcadeFile readArcadeRecord(const std::string& pilotName, ArcadeRecord& record);

// A run ended with `score` at `wave`: a better score than the pilot's best is
// saved and logged ("arcade: new best <score> (wave <wave>) for <pilot>").
// True when the file now holds the better run. A damaged file is kept as it
// is and nothing is saved; so is a pilot name that cannot be a file name.
bool recordArcadeRun(const std::string& pilotName, int score, int wave);
