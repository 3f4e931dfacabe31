// Our art and sound generators rebuild the committed images and sounds byte
// for byte, so data/ always holds exactly what tools/ makes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.h"
#include "platform/image.h"
#include "platform/sound.h"

namespace {

namespace fs = std::filesystem;

// Every regular file under `root`, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path& root, const std::vector<std::string>& folders) {
  // Each path is built as "folder/name" with a forward slash, so the same string can be appended
  // to both the temporary output root and the data directory. directory_iterator lists one level
  // only, so subfolders are not descended into. A folder the tools did not create adds nothing.
  std::vector<std::string> files;
  for (const std::string& folder : folders) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::directory_iterator(root / folder))
      if (entry.is_regular_file()) files.push_back(folder + "/" + entry.path().filename().string());
  }
  // Sorting removes any dependence on directory iteration order, so failures are reported in a
  // stable order.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Generators, RebuildTheCommittedContentByteForByte) {
  // The process id in the folder name keeps two runs of the test from writing to the same folder.
  // remove_all then clears anything an earlier run with the same id left behind.
  fs::path out = fs::temp_directory_path() / ("vantrel-generated-" + std::to_string(::getpid()));
  fs::remove_all(out);
  for (const char* tool : {"make_art", "make_sounds"}) {
    // Each tool gets the output folder as its only argument. A nonzero exit status from
    // std::system stops the test before any file is compared.
    std::string command = std::string(VANTREL_TOOLS_DIR "/") + tool + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  const std::vector<std::string> folders{"gfx/hudGraphics", "gfx/effectGraphics",
                                         "gfx/shipGraphics", "code/shipSource", "sfx"};
  std::vector<std::string> made = filesUnder(out, folders);
  // Without this check, the loop below would pass vacuously if the tools wrote nothing into the
  // listed folders.
  ASSERT_FALSE(made.empty());
  for (const std::string& file : made) {
    std::optional<std::string> fresh = readFileBytes((out / file).string());
    std::optional<std::string> committed = readFileBytes(std::string(VANTREL_DATA_DIR "/") + file);
    // Only files the generators make are checked, so a committed file with no generated
    // counterpart goes unnoticed here.
    ASSERT_TRUE(committed) << file << " is made by the generators but not committed under data/";
    // Comparing the two optionals compares the full byte strings, and a generated file that cannot
    // be read also fails the check.
    EXPECT_TRUE(fresh == committed) << file << " differs from what the generators make now";
  }
  // This line runs only when every ASSERT passed. A failed assertion returns early and leaves the
  // folder in place.
  fs::remove_all(out);
}

}  // namespace

namespace {

// What the game loads from the generated content: every picture reads, every
// sound decodes, and the pieces named by the start-up and the cursor are there.
TEST(GeneratedContent, EveryImageLoadsAndEverySoundDecodes) {
  const std::string data = VANTREL_DATA_DIR;
  int pictures = 0, sounds = 0, music = 0;
  for (const char* folder : {"/gfx/hudGraphics/", "/gfx/effectGraphics/"})
    for (const std::string& name : listDirectory(data + folder)) {
      // Names shorter than four characters, or without a ".png" suffix, are skipped and are not
      // counted as pictures.
      if (name.size() < 4 || name.substr(name.size() - 4) != ".png") continue;
      EXPECT_TRUE(Image::load(data + folder + name)) << name;
      ++pictures;
    }
  for (const std::string& name : listDirectory(data + "/sfx/")) {
    std::optional<std::string> bytes = readFileBytes(data + "/sfx/" + name);
    ASSERT_TRUE(bytes) << name;
    // rfind at position 0 tests only for the "music_" prefix, and such files are decoded as
    // looping sounds.
    bool looping = name.rfind("music_", 0) == 0;
    Ref<Sound> sound = decodeSound(*bytes, looping);
    EXPECT_TRUE(sound) << name;
    ++sounds;
    // A file counts as music only when it has the looping prefix and also ends in ".ogg".
    if (looping && name.size() > 4 && name.substr(name.size() - 4) == ".ogg") ++music;
  }
  EXPECT_GT(pictures, 10);
  EXPECT_GT(sounds, 10);
  EXPECT_GE(music, 1) << "at least one looping Ogg Vorbis track";

  // The cursor sheet is read as two 14 x 20 frames. The checks below confirm that width and height
  // report one frame's size, not the size of the whole sheet.
  Ref<Image> cursor = Image::loadFrames(data + "/gfx/hudGraphics/cursor.png", 14, 20, 2);
  ASSERT_TRUE(cursor);
  EXPECT_EQ(cursor->frameCount(), 2);
  EXPECT_EQ(cursor->width(), 14);
  EXPECT_EQ(cursor->height(), 20);
  for (const char* logo : {"intro_quoldane.png", "intro_marvishen.png", "intro_tobrefell.png"})
    EXPECT_TRUE(Image::load(data + "/gfx/hudGraphics/" + logo)) << logo;
}

}  // namespace
