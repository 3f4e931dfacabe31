// The arcade's best run per pilot: it outlives the game (read back from the
// file alone), only a better run replaces it, and a damaged file is refused
// and kept exactly as it was.
#include <optional>
#include <string>

#include "base/files.h"
#include "pilot/arcade_score.h"
#include "pilot_fixture.h"

namespace {

using ArcadeScore = PilotTest;

TEST_F(ArcadeScore, TheBestRunSurvivesARestartAndOnlyABetterOneReplacesIt) {
  EXPECT_TRUE(recordArcadeRun("Vega", 4200, 7));
  EXPECT_FALSE(recordArcadeRun("Vega", 3000, 9)) << "a lower score keeps the best";
  EXPECT_TRUE(recordArcadeRun("Orion", 100, 1)) << "each pilot has a record of their own";
  resetPilotState();  // what a restart leaves: only the files

  ArcadeRecord record;
  ASSERT_EQ(readArcadeRecord("Vega", record), ArcadeFile::read);
  EXPECT_EQ(record.best, 4200);
  EXPECT_EQ(record.wave, 7);
  EXPECT_TRUE(recordArcadeRun("Vega", 5000, 8));
  ASSERT_EQ(readArcadeRecord("Vega", record), ArcadeFile::read);
  EXPECT_EQ(record.best, 5000);
  EXPECT_NE(log().find("arcade: new best 5000 (wave 8) for Vega"), std::string::npos);
  EXPECT_EQ(readArcadeRecord("Nobody", record), ArcadeFile::missing);
  EXPECT_EQ(record.best, 0);
  EXPECT_FALSE(recordArcadeRun("../Vega", 9000, 9)) << "a name that would leave the folder";
}

TEST_F(ArcadeScore, ADamagedFileIsRefusedAndKept) {
  const std::string path = dataDirectories.pilotsDir + "Vega.arcade";
  const std::string good = encodeArcadeRecord({4200, 7});
  const std::string damaged[] = {
      good.substr(0, good.size() - 4),              // cut short
      "best 9999\r\nwave 7\r\ncheck 1\r\n",         // edited by hand
      "best -5\r\nwave 1\r\ncheck 0\r\n",           // a negative score
      "best 99999999999\r\nwave 1\r\ncheck 0\r\n",  // past any score
      std::string("best 1\0\r\nwave 1\r\n", 16),    // bytes that are no text
      std::string(300, 'x'),                        // far too long
  };
  for (const std::string& bytes : damaged) {
    ASSERT_TRUE(writeFileWhole(path, bytes));
    ArcadeRecord record;
    EXPECT_EQ(readArcadeRecord("Vega", record), ArcadeFile::damaged) << bytes;
    EXPECT_EQ(record.best, 0);
    EXPECT_FALSE(recordArcadeRun("Vega", 100000, 30)) << bytes;
    EXPECT_EQ(readFileBytes(path), bytes) << "the damaged file is kept as it was";
  }
  EXPECT_NE(log().find("arcade score file " + path + " is damaged"), std::string::npos);
  ASSERT_TRUE(writeFileWhole(path, good));
  ArcadeRecord record;
  EXPECT_EQ(readArcadeRecord("Vega", record), ArcadeFile::read) << "its own bytes read back";
  EXPECT_EQ(record.best, 4200);
}

}  // namespace
