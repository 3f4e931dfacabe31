#pragma once
// The game's log: every notable step and failure is one line, written with a
// line end and flushed, to standard output or, once diverted, to "log.txt".

#include <string>
#include <string_view>

// Writes one line to the log and flushes it.
void printLog(std::string_view line);

// Sends the log to this file from now on (replacing an existing file).
// Returns false and keeps the current stream when the file cannot be opened.
bool divertLogToFile(const std::string& path);

// Closes a diverted log and returns to standard output.
void closeLogFile();

// Tests capture the log: every line also goes to the capture while it is on.
void startLogCapture();
std::string stopLogCapture();

// One watcher sees every line as it is written (the scripted input waits on
// lines this way); nullptr removes it. The watcher must not write to the log.
using LogWatcher = void (*)(std::string_view line);
void setLogWatcher(LogWatcher watcher);
