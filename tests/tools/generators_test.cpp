// Our art and sound generators rebuild the committed images and sounds byte
// for byte, so data/ always holds exactly what tools/ makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "shell/files.h"

namespace {

namespace fs = std::filesystem;

// Every regular file under `root`, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path& root, const std::vector<std::string>& folders) {
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::directory_iterator(root / folder))
      if (entry.is_regular_file()) files.push_back(folder + "/" + entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Generators, RebuildTheCommittedContentByteForByte) {
  fs::path out = fs::temp_directory_path() / ("vantrel-generated-" + std::to_string(::getpid()));
  fs::remove_all(out);
  for (const char* tool : {"make_art", "make_sounds"}) {
    std::string command = std::string(VANTREL_TOOLS_DIR "/") + tool + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const std::vector<std::string> folders{"gfx/hudGraphics", "gfx/effectGraphics", "sfx"};
  std::vector<std::string> made = filesUnder(out, folders);
  ASSERT_FALSE(made.empty());
  for (const std::string& file : made) {
    std::optional<std::string> fresh = readFileBytes((out / file).string());
    std::optional<std::string> committed = readFileBytes(std::string(VANTREL_DATA_DIR "/") + file);
    ASSERT_TRUE(committed) << file << " is made by the generators but not committed under data/";
    EXPECT_TRUE(fresh == committed) << file << " differs from what the generators make now";
  }
  fs::remove_all(out);
}

}  // namespace
