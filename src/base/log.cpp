/*
 * Keeps an optional log file that replaces stdout, a capture buffer and one watcher. printLog
 * writes to the file or stdout, then the capture, then the watcher.
 */
#include "base/log.h"

#include <cstdio>
#include <utility>

namespace {
std::FILE* logFile = nullptr;
bool capturing = false;
std::string captured;
LogWatcher watcher = nullptr;
}  // namespace

void printLog(std::string_view line) {
  std::FILE* out = logFile ? logFile : stdout;
  std::fwrite(line.data(), 1, line.size(), out);
  std::fputc('\n', out);
  std::fflush(out);
  if (capturing) {
    captured.append(line);
    captured.push_back('\n');
  }
  if (watcher) watcher(line);
}

bool divertLogToFile(const std::string& path) {
  // The new file opens before the old one closes, so a failed open keeps the current log.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  closeLogFile();
  logFile = file;
  return true;
}

void closeLogFile() {
  if (logFile) std::fclose(logFile);
  logFile = nullptr;
}

void startLogCapture() {
  capturing = true;
  captured.clear();
}

std::string stopLogCapture() {
  capturing = false;
  // Returns the captured text and leaves the buffer empty for the next capture.
  return std::exchange(captured, std::string());
}

void setLogWatcher(LogWatcher newWatcher) {
  watcher = newWatcher;
}
