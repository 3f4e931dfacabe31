/*
 * Reads and writes the game's files through POSIX calls. writeFileWhole writes to path + ".tmp" +
 * process id, syncs it, renames it over the target and then syncs the directory.
 * removeStaleTemporaryFiles later deletes such leftovers whose process no longer runs, so the two
 * share temporarySuffix and the name layout. Reads accept only regular files under a size limit. A
 * name from outside is meant to pass isSafeFileName before dataPath joins it to a directory.
 */
#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// A write may take fewer bytes than asked, so it loops on the rest. EINTR is retried and any other
// error gives false.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// "saves/a.txt" gives "saves", "a.txt" gives "." and "/a.txt" gives "/".
std::string directoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

constexpr std::string_view temporarySuffix = ".tmp";

bool writeFileWhole(const std::string& path, std::string_view bytes) {
  // With the process id in the name, two games writing one target never share a temporary. For
  // example, pid 4321 writing "opts.ini" uses "opts.ini.tmp4321".
  std::string temporary = path + std::string(temporarySuffix) + std::to_string(::getpid());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close is evaluated first, so the descriptor is closed even after a failed write, and a failed
  // close also fails the write.
  ok = (::close(fd) == 0) && ok;
  // The rename happens only after every earlier step succeeded, so on failure the target is
  // untouched and the temporary is removed.
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failing to open or sync the directory does not fail the write, because the rename has already
  // taken place.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool writeTextLinesWhole(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    // Every line, the last included, gets CR LF, and splitTextLines reads such text back with no
    // extra empty line.
    text += "\r\n";
  }
  return writeFileWhole(path, text);
}

std::optional<std::string> readFileBytes(const std::string& path, std::size_t limit) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    // The check comes before appending, so memory never exceeds the limit. With a limit of 10, a
    // 10-byte file is read and an 11-byte file gives nothing.
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

std::vector<std::string> splitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  // "a\r\nb" gives ["a","b"], "a\n" gives ["a"], "a\n\nb" gives ["a","","b"], and empty text gives
  // no lines.
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return std::nullopt;
  return splitTextLines(*bytes);
}

bool fileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool directoryExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool createDirectory(const std::string& path) {
  // A failed mkdir still counts when a directory already stands at the path.
  return ::mkdir(path.c_str(), 0755) == 0 || directoryExists(path);
}

bool deleteFile(const std::string& path) {
  return ::unlink(path.c_str()) == 0;
}

std::vector<std::string> listDirectory(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(dir);
  // Sorting makes the order independent of the filesystem's own order.
  std::sort(names.begin(), names.end());
  return names;
}

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > maxFileNameLength) return false;
  if (name == "." || name == "..") return false;
  // Any "..", even inside a name such as "a..b", is refused.
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name) {
    auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte == 127 || c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}

std::optional<std::string> dataPath(const std::string& directory, std::string_view name) {
  if (!isSafeFileName(name)) return std::nullopt;
  // The directory is joined as given, so it must end in "/".
  return directory + std::string(name);
}

std::optional<std::string> keepDamagedFile(const std::string& path) {
  if (!fileExists(path)) return std::nullopt;
  // Tries ".damaged", then ".damaged2" up to ".damaged99"; after that it gives up.
  for (int copy = 1; copy <= 99; ++copy) {
    std::string aside = path + ".damaged" + (copy == 1 ? std::string() : std::to_string(copy));
    struct stat info {};
    // lstat counts any entry, a symbolic link included, as a taken name.
    if (::lstat(aside.c_str(), &info) == 0) continue;  // an older one is kept too
    if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
    return std::nullopt;
  }
  return std::nullopt;
}

std::vector<std::string> removeStaleTemporaryFiles(const std::string& directory) {
  std::vector<std::string> removed;
  for (const std::string& name : listDirectory(directory)) {
    // Takes the last ".tmp"; a name that starts with it, such as ".tmp12", has no target and is
    // skipped.
    std::size_t at = name.rfind(temporarySuffix);
    if (at == std::string::npos || at == 0) continue;
    std::string_view digits = std::string_view(name).substr(at + temporarySuffix.size());
    // At most nine digits, so the value fits any long.
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
      continue;
    long pid = std::stol(std::string(digits));
    // A write of this very process, or of another game still running here,
    // is under way: its file is not stale.
    bool writerRuns = pid == ::getpid() ||
                      (pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM));
    if (writerRuns) continue;
    std::string path = directory + name;
    // fileExists keeps directories and other non-regular entries from being deleted.
    if (fileExists(path) && deleteFile(path)) removed.push_back(name);
  }
  return removed;
}

std::string currentDirectory() {
  std::error_code error;
  // The error_code form throws nothing; on failure the result is an empty string.
  std::string path = std::filesystem::current_path(error).generic_string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
