#pragma once
// Files as the game reads and writes them. Every write is whole or nothing:
// a temporary file beside the target, flushed and synced, then renamed over
// it, so a failed write never destroys the previous file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Writes the bytes to `path` whole or not at all. False when anything failed
// (the old file, if any, is then untouched).
bool writeFileWhole(const std::string& path, std::string_view bytes);

// Writes text lines with CR LF line ends, whole or not at all.
bool writeTextLinesWhole(const std::string& path, const std::vector<std::string>& lines);

// Reads a whole file; nothing when it cannot be opened or read. Files larger
// than `limit` bytes are refused.
std::optional<std::string> readFileBytes(const std::string& path,
                                         std::size_t limit = 256u * 1024u * 1024u);

// Splits 8-bit text into lines: each line ends at LF, a CR before it is dropped.
std::vector<std::string> splitTextLines(std::string_view text);

// Reads a text file as lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::string& path);

bool fileExists(const std::string& path);
bool directoryExists(const std::string& path);
bool createDirectory(const std::string& path);
bool deleteFile(const std::string& path);

// Names of the entries of a directory (no "." or ".."), sorted; empty when the
// directory cannot be read.
std::vector<std::string> listDirectory(const std::string& path);

// The one check for a name that becomes part of a path (player-typed names,
// names from maps, saves, configurations, scripts or peers): not empty, at
// most `maxFileNameLength` bytes, no separators, no "..", no control bytes,
// no drive or absolute prefix.
constexpr std::size_t maxFileNameLength = 128;
bool isSafeFileName(std::string_view name);

// Joins a checked name to a data directory ending in "/". Nothing when the
// name fails isSafeFileName.
std::optional<std::string> dataPath(const std::string& directory, std::string_view name);

// Moves a file the game could not read out of the way of later writes, so
// that nothing is ever written over it: renamed to path + ".damaged" (or
// ".damaged2", ".damaged3", ... when older ones are there). The new path, or
// nothing when there is no such file or it could not be moved.
std::optional<std::string> keepDamagedFile(const std::string& path);

// Deletes what interrupted whole-file writes left in a directory (ending in
// "/"): files named X + ".tmp" + the id of a process that no longer runs.
// The names removed.
std::vector<std::string> removeStaleTemporaryFiles(const std::string& directory);

// The current working directory with forward slashes and no trailing slash.
std::string currentDirectory();
