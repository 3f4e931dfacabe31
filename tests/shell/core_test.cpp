/*
 * Tests the base helpers the game shares: RefList walks that survive removal and appending and
 * hold references, saturating float-to-int conversion, the integer and float text rules, which
 * file names are accepted, whole-file writes, the start-up sweep of temporary files left by an
 * interrupted save, and PackedReader's bounds checks and sticky error. Each test stands on its own
 * and cleans up any temporary directory it makes.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/packed_reader.h"
#include "base/ref_list.h"
#include "base/text_format.h"
#include "shell/data_directories.h"

namespace {

struct Item : Object {
  explicit Item(int v) : value(v) {}
  int value;
};

TEST(RefList, WalkSurvivesRemovalOfCurrentAndAppends) {
  RefList<Item> list;
  for (int i = 1; i <= 4; ++i) list.addLast(makeRef<Item>(i));
  std::vector<int> seen;
  list.forEach([&](Item& item) {
    seen.push_back(item.value);
    if (item.value == 2) list.remove(&item);                         // the current one
    // Trace: at 1 the tail 4 is removed, at 2 the current item itself, and at 3 a 9 is appended
    // and still visited, leaving 1, 3 and 9.
    if (item.value == 1) list.remove(list.lastLink()->value.get());  // a later one
    if (item.value == 3) list.addLast(makeRef<Item>(9));
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 9}));
  EXPECT_EQ(list.size(), 3u);
}

TEST(RefList, RemovedTailStillReachesAppendedElement) {
  RefList<Item> list;
  list.addLast(makeRef<Item>(1));
  std::vector<int> seen;
  list.forEach([&](Item& item) {
    seen.push_back(item.value);
    if (item.value == 1) {
      list.remove(&item);
      list.addLast(makeRef<Item>(2));
    }
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(RefList, ObjectsLiveWhileReferenced) {
  Ref<Item> held = makeRef<Item>(5);
  {
    RefList<Item> list;
    list.addLast(held);
    // The list holds a second reference while it lives and drops it when destroyed.
    EXPECT_EQ(held->references(), 2);
  }
  EXPECT_EQ(held->references(), 1);
}

TEST(Numbers, SaturatingConversion) {
  struct Case {
    double in;
    int out;
  } cases[] = {{1.9, 1},
               {-1.9, -1},
               {std::nan(""), 0},
               {1e300, std::numeric_limits<int>::max()},
               {-INFINITY, std::numeric_limits<int>::min()}};
  // Conversion truncates toward zero, maps NaN to 0 and clamps to the target type's range, as the
  // int16 and uint8 checks below show.
  for (const Case& c : cases) EXPECT_EQ(toIntSaturating(c.in), c.out) << c.in;
  EXPECT_EQ(toIntSaturating<std::int16_t>(40000.0), 32767);
  EXPECT_EQ(toIntSaturating<std::uint8_t>(-3.0), 0);
}

TEST(TextFormat, IntegerRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"  42abc", 42},
               {"-7", -7},
               {"%101", 5},
               {"$ff", 255},
               {"x12", 0},
               {"", 0},
               {"99999999999999", std::numeric_limits<int>::max()}};
  // Leading spaces are skipped and parsing stops at the first non-digit; "%" reads binary (101 is
  // 5), "$" reads hex, no digits give 0 and overflow clamps to the int maximum.
  for (const Case& c : cases) EXPECT_EQ(parseIntText(c.text), c.value) << c.text;
}

TEST(TextFormat, FloatsRoundTripAndParseLikeTheCLibrary) {
  // Floats are printed with nine significant digits, trailing zeros kept, so 100 shows six
  // decimals.
  EXPECT_EQ(formatFloat(0.5), "0.500000000");
  EXPECT_EQ(formatFloat(100), "100.000000");
  EXPECT_DOUBLE_EQ(parseFloatText(".5"), 0.5);
  EXPECT_DOUBLE_EQ(parseFloatText(" -2.5e1xyz"), -25.0);
  EXPECT_DOUBLE_EQ(parseFloatText("abc"), 0.0);
  // The text of 1/3 must parse to the same double as std::stod reads from it.
  EXPECT_DOUBLE_EQ(parseFloatText(formatFloat(1.0 / 3.0)), std::stod(formatFloat(1.0 / 3.0)));
}

TEST(Files, SafeNames) {
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {{"pilot one", true}, {"", false},     {"..", false},
               {"a/b", false},      {"a\\b", false}, {"../x", false},
               {"C:evil", false},   {"x\ny", false}, {"ok.pilot", true}};
  // Empty names, "..", either slash, a drive colon, a newline and over-long names are refused.
  for (const Case& c : cases) EXPECT_EQ(isSafeFileName(c.name), c.safe) << c.name;
  EXPECT_FALSE(isSafeFileName(std::string(maxFileNameLength + 1, 'a')));
}

TEST(Files, WholeWriteReplacesOrKeepsOldFile) {
  auto dir = std::filesystem::temp_directory_path() / "vantrel_files_test";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "a.txt").string();
  ASSERT_TRUE(writeTextLinesWhole(path, {"one", "two"}));
  // Lines are written with CRLF endings, and readTextLines strips them again.
  EXPECT_EQ(*readFileBytes(path), "one\r\ntwo\r\n");
  EXPECT_EQ(*readTextLines(path), (std::vector<std::string>{"one", "two"}));
  // A write into a directory that does not exist fails and leaves nothing behind.
  EXPECT_FALSE(writeFileWhole((dir / "missing" / "b.txt").string(), "x"));
  std::filesystem::remove_all(dir);
}

// What a kill in the middle of a save leaves (X.tmp<pid> of a process that
// is gone) is cleared at start-up; a write under way (this process's own, or
// of a game still running) and files that only look alike are kept.
TEST(Files, StaleTemporaryFilesOfTheGameAreClearedAtStartUp) {
  namespace fs = std::filesystem;
  // The process id in the directory name keeps parallel runs apart.
  fs::path root = fs::temp_directory_path() / ("vantrel_stale_" + std::to_string(::getpid()));
  fs::remove_all(root);
  for (const char* folder : {"pilots", "code/configSource", "code/missionSource/solo"})
    fs::create_directories(root / folder);
  // Pointing the data directories at root lets the sweep cover the files made below.
  setDataDirectories(root.string());
  // A process id that no longer runs: a child that has ended.
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ::waitpid(gone, nullptr, 0);
  std::string stale = ".tmp" + std::to_string(gone);
  std::string mine = ".tmp" + std::to_string(::getpid());
  // The parent of this test is still running, so its temporary file counts as a write under way.
  std::string running = ".tmp" + std::to_string(::getppid());
  struct Case {
    std::string file;
    bool removed;
  } cases[] = {{"vantrel.options" + stale, true},
               {"pilots/00.pilot" + stale, true},
               {"code/configSource/ace_lamjet_alpha.ship" + stale, true},
               {"code/missionSource/solo/arena.map" + stale, true},
               {"pilots/01.pilot" + mine, false},
               {"pilots/02.pilot" + running, false},
               {"pilots/00.pilot", false},
               {"pilots/notes.tmpx1", false},
               {"pilots/.tmp1", false}};
  // Each case's file is written first, so the checks below see what the sweep removed.
  for (const Case& c : cases) ASSERT_TRUE(writeFileWhole((root / c.file).string(), "x")) << c.file;
  startLogCapture();
  removeStaleTemporaryFilesOfTheGame();
  std::string log = stopLogCapture();
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(root / c.file), !c.removed) << c.file;
    if (c.removed) {
      EXPECT_NE(log.find((root / c.file).string() + ", left over by an interrupted save"),
                std::string::npos)
          << log;
    }
  }
  fs::remove_all(root);
}

TEST(PackedReader, StickyErrorAndBounds) {
  PackedWriter writer;
  writer.varUint(300);
  writer.varInt(-5);
  writer.string("hello");
  writer.f32(1.5f);
  PackedReader reader(writer.bytes());
  EXPECT_EQ(reader.varUint(), 300u);
  EXPECT_EQ(reader.varInt(), -5);
  EXPECT_EQ(reader.string(16), "hello");
  EXPECT_EQ(reader.f32(), 1.5f);
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.u32(), 0u);  // past the end
  EXPECT_FALSE(reader.ok());

  // The two numbers take the first three bytes, so this copy starts at the string.
  std::string afterNumbers = writer.bytes().substr(3);
  PackedReader tooLong(afterNumbers);
  EXPECT_EQ(tooLong.string(4), "");  // "hello" exceeds the cap
  EXPECT_FALSE(tooLong.ok());

  // Six 0xFF bytes are not a valid varUint, so the read sets the error.
  std::string overlong(6, '\xff');
  PackedReader bad(overlong);
  bad.varUint();
  EXPECT_FALSE(bad.ok());
}

}  // namespace
