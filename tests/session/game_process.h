#pragma once
// Runs the game program as a separate process for the LAN tests: a game
// directory of its own (the game's content and the test missions, a pilots
// folder), the command line given, its log in a file the test reads while it
// runs. Waiting on another process is the one place these tests wait for
// real time, always bounded.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// A game directory in the temporary folder: the content linked, the
// configurations copied, the test missions as the mission folder.
inline std::filesystem::path makeGameDirectory(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "code");
  fs::create_directories(root / "pilots");
  fs::path data = VANTREL_DATA_DIR;
  for (const char* folder : {"gfx", "sfx"})
    fs::create_directory_symlink(data / folder, root / folder);
  if (fs::exists(data / "credits.txt")) fs::copy(data / "credits.txt", root / "credits.txt");
  for (const auto& entry : fs::directory_iterator(data / "code")) {
    std::string folder = entry.path().filename().string();
    if (folder == "missionSource") continue;  // the tests' own missions stand in
    if (folder == "configSource")
      fs::copy(entry.path(), root / "code" / folder, fs::copy_options::recursive);
    else
      fs::create_directory_symlink(entry.path(), root / "code" / folder);
  }
  fs::create_directory_symlink(fs::path(VANTREL_FIXTURES_DIR) / "missionSource",
                               root / "code" / "missionSource");
  return root;
}

class GameProcess {
 public:
  // Starts `prefix` (e.g. "ip netns exec x", may be empty) + the game with these arguments.
  GameProcess(const std::vector<std::string>& prefix, const std::vector<std::string>& arguments,
              const std::filesystem::path& logFile)
      : logFile_(logFile) {
    std::vector<std::string> all = prefix;
    all.push_back(VANTREL_GAME_BINARY);
    all.insert(all.end(), arguments.begin(), arguments.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      FILE* out = std::freopen(logFile.c_str(), "w", stdout);
      if (!out) ::_exit(127);
      ::dup2(::fileno(stdout), 2);
      std::vector<char*> argv;
      for (std::string& argument : all) argv.push_back(argument.data());
      argv.push_back(nullptr);
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
  }
  ~GameProcess() {
    if (pid_ > 0 && !exitCode_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  // What the game wrote: its standard output, then "log.txt" beside it (the
  // options may divert the log there).
  std::string log() const {
    std::stringstream text;
    for (const std::filesystem::path& file : {logFile_, logFile_.parent_path() / "log.txt"}) {
      std::ifstream in(file);
      if (in) text << in.rdbuf();
    }
    return text.str();
  }

  // Waits up to `seconds` for a line of the log starting with `start`; the rest of it.
  std::optional<std::string> waitForLine(const std::string& start, int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      std::string text = log();
      std::size_t at = text.find(start);
      if (at != std::string::npos) {
        std::size_t end = text.find('\n', at);
        if (end != std::string::npos)
          return text.substr(at + start.size(), end - at - start.size());
      }
      if (finished(0)) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
  }

  // Waits up to `seconds` for the process to end; its exit code, or nothing.
  std::optional<int> finished(int seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
      if (exitCode_) return exitCode_;
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
      }
      if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  pid_t pid_ = -1;
  std::filesystem::path logFile_;
  std::optional<int> exitCode_;
};

// The lines of a log that start with `start`.
inline std::vector<std::string> linesStartingWith(const std::string& log,
                                                  const std::string& start) {
  std::vector<std::string> lines;
  std::stringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.rfind(start, 0) == 0) lines.push_back(line);
  return lines;
}
