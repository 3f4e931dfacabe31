// The ending's credits roll: how lines are laid out, where the scene sits,
// how long the roll lasts, and the whole sequence running to its end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "campaign/star_effect.h"
#include "platform/pixmap.h"
#include "platform/system_events.h"
#include "screens/credits_screen.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "support/headless_screen.h"
#include "ui/messages.h"

namespace {

namespace fs = std::filesystem;

// Each test starts from the shipped data, an empty image cache and empty message lists, with the
// game random seeded to 3 so the burning spots land the same way on every run; TearDown resets the
// display settings because one test switches to 1024x768.
class Credits : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
    resetImageCache();
    clearMessageLists();
    gameRandom().seed(3);
  }
  void TearDown() override {
    clearMessageLists();
    resetDisplaySettings();
    HeadlessScreen::TearDown();
  }
};

TEST_F(Credits, TitleAndCentredLinesAndTheLeftRightAlternation) {
  // Lines beginning "title " or "Title " become titles and "center " lines are centred, both with
  // the prefix dropped; plain lines alternate Left, Right, Left, and the expected kinds show the
  // alternation starting again at Left after a title ("four").
  std::vector<CreditLine> laid = layoutCredits(
      {"title PILOTS", "center thanks", "one", "two", "three", "Title X", "four", "nospace"}, 800);
  std::vector<CreditLine::Kind> kinds;
  for (const CreditLine& line : laid) kinds.push_back(line.kind);
  using K = CreditLine::Kind;
  EXPECT_EQ(kinds, (std::vector<K>{K::Title, K::Centred, K::Left, K::Right, K::Left, K::Title,
                                   K::Left, K::Right}));
  EXPECT_EQ(laid[0].text, "PILOTS");
  EXPECT_EQ(laid[1].text, "thanks");
  EXPECT_EQ(laid[0].height, gameFonts.font44->height()) << "titles in the large font";
  EXPECT_EQ(laid[1].height, gameFonts.font24->height());
  // A title is centred on the 800-wide scene and truncated: a title 201 px wide gives 400 - 100.5
  // = 299.5, so 299.
  EXPECT_FLOAT_EQ(laid[0].x, std::trunc(400 - gameFonts.font44->textWidth("PILOTS") / 2.0f));
  // Left lines start 50 px in and right lines end 50 px before the edge, so "two" starts at 750
  // minus its width.
  EXPECT_FLOAT_EQ(laid[2].x, 50);
  EXPECT_FLOAT_EQ(laid[3].x + static_cast<float>(textWidth("two")), 750) << "ends at W - 50";
}

TEST_F(Credits, SceneRectangleIsCentredOnALargerScreen) {
  displaySettings.resolutionWidth = 1024;
  displaySettings.resolutionHeight = 768;
  HUD_credits credits;
  credits.init();
  // The 800x600 scene sits in the middle: (1024 - 800) / 2 = 112 at each side and (768 - 600) / 2
  // = 84 above and below.
  EXPECT_EQ(credits.borderwid, 112);
  EXPECT_EQ(credits.borderhet, 84);
  credits.rolly = 2000;  // well into the roll: many burning spots
  for (int frame = 0; frame < 20; ++frame) credits.update(0);
  ASSERT_GT(credits.effectList.size(), 10u);
  // Every spot must lie inside the scene horizontally (112 to 912) and in the bottom 190 px of it
  // vertically (494 to 684).
  credits.effectList.forEach([](StarEffect& e) {
    EXPECT_GE(e.xoffset, 112);
    EXPECT_LE(e.xoffset, 112 + 800);
    EXPECT_GE(e.yoffset, 768 - 84 - 190);
    EXPECT_LE(e.yoffset, 768 - 84);
  });
}

TEST_F(Credits, RollLengthFollowsTheLines) {
  struct Case {
    std::vector<std::string> lines;
  } cases[] = {{{}}, {{"title A", "b", "c", "center d"}}};
  for (const Case& c : cases) {
    HUD_credits credits;
    credits.init();
    credits.creditList = c.lines;
    float heights = 0;
    for (const CreditLine& line : layoutCredits(c.lines, 800)) heights += line.height;
    // The roll covers the laid-out heights plus 600 + 400 px and moves 1.8 px an update, so an
    // empty list ends after about 1000 / 1.8 ≈ 556 frames.
    float total = std::trunc(heights + 600 + 400);
    int frames = 0;
    // The 5000-frame cap stops the loop if the scene never changes; the 1.5-frame tolerance covers
    // the truncation and the last partial step.
    while (credits.scene == 0 && frames < 5000) {
      credits.update(0);
      ++frames;
    }
    EXPECT_NEAR(frames, total / 1.8f, 1.5) << c.lines.size() << " lines";
  }
}

TEST_F(Credits, MissingCreditsFileGivesAnEmptyRoll) {
  fs::path empty = fs::temp_directory_path() / ("vantrel-credits-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  // Pointing the data directories at an empty folder leaves no credits.txt to read, which the log
  // is expected to report.
  setDataDirectories(empty.string());
  startLogCapture();
  HUD_credits credits;
  credits.init();
  EXPECT_TRUE(credits.creditList.empty());
  EXPECT_NE(stopLogCapture().find("no credits.txt"), std::string::npos);
  fs::remove_all(empty);
}

TEST_F(Credits, TheEpilogueRunsToItsEndAndEscapeEndsItEarly) {
  // A short roll (no credits file): 556 frames, then the conversation.
  fs::path empty = fs::temp_directory_path() / ("vantrel-credits-" + std::to_string(::getpid()));
  fs::create_directories(empty);
  setDataDirectories(empty.string());
  int frames = 0;
  // The first hook runs once per frame; its assertion aborts a run that passes 6000 frames.
  setModalFrameHooks({[&] { ASSERT_LT(++frames, 6000) << "the credits never ended"; }, nullptr});
  startLogCapture();
  // With 1 the run goes on after the roll into the pilot's conversation, so more than the 556 roll
  // frames pass and no dialogue is left afterwards.
  runCredits(1);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("pilot: My name's Leto."), std::string::npos);
  EXPECT_GT(frames, 556);
  EXPECT_TRUE(dialogueList().empty());

  frames = 0;
  setModalFrameHooks({[&] {
                        // Escape is posted during frame 40.
                        if (++frames == 40) postKeyEvent(27, true);
                      },
                      nullptr});
  runCredits(0);
  EXPECT_EQ(frames, 41) << "Escape, read after frame 40, ends the next frame";
  fs::remove_all(empty);
}

TEST_F(Credits, Screenshot) {
  int frames = 0;
  Pixmap shot;
  setModalFrameHooks({[&] {
                        // The second hook grabs the screen at frame 700, two frames before Escape
                        // is posted, so the picture is taken while the roll is still showing.
                        if (++frames == 702) postKeyEvent(27, true);
                      },
                      [&] {
                        if (frames == 700) shot = grabPixmap(0, 0, 800, 600);
                      }});
  runCredits(0);
  ASSERT_FALSE(shot.empty());
  if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
    savePng(shot, std::string(keep) + "/credits.png");
  // The yellow beam from the ship straight up the middle of the screen (the
  // credit lines may cross it here and there).
  int beam = 0;
  for (int y = 0; y < 200; ++y) {
    Rgba got = shot.pixel(400, y);
    // A pixel counts as beam when each channel is within 2 of (255, 230, 80); more than 150 of the
    // top 200 rows at x = 400 leaves room for credit lines crossing it.
    beam += std::abs(got.r - 255) <= 2 && std::abs(got.g - 230) <= 2 && std::abs(got.b - 80) <= 2;
  }
  EXPECT_GT(beam, 150);
}

}  // namespace
