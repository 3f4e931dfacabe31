// The typed greeting and the intro, run through the real frame loop with a
// test clock: skipping, the typing schedule, and pictures of the scenes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "base/files.h"

#include "base/game_random.h"
#include "base/log.h"
#include "platform/pixmap.h"
#include "platform/system_events.h"
#include "screens/cutscene_intro.h"
#include "screens/typewriter.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "shell/sound_player.h"
#include "support/headless_screen.h"
#include "ui/messages.h"

namespace {

// The fixture seeds the game random with 7 and keeps frames_, a frame count that the hooks below
// use and check.
class Cutscene : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
    resetImageCache();
    clearMessageLists();
    gameRandom().seed(7);
  }
  void TearDown() override {
    clearMessageLists();
    HeadlessScreen::TearDown();
  }
  int frames_ = 0;
};

TEST_F(Cutscene, SkippingTheTypedGreetingSkipsTheWholeIntro) {
  startLogCapture();
  setModalFrameHooks({[this] {
                        // Space is posted during frame 30; the assertion ends the run if the intro
                        // keeps going for 100 frames.
                        if (++frames_ == 30) postKeyEvent(32, true);
                        ASSERT_LT(frames_, 100) << "the intro went on after the skip";
                      },
                      nullptr});
  runIntro();
  std::string log = stopLogCapture();
  EXPECT_EQ(frames_, 31) << "the press is read at the end of frame 30 and acted on at once";
  // Any scene would log a "stolenrobot: " line, so its absence shows the skip cut off every scene,
  // not only the greeting.
  EXPECT_EQ(log.find("stolenrobot: "), std::string::npos) << "no scene was played";
}

TEST_F(Cutscene, TypingSchedule) {
  // "AB" then "C": 2000 ms before the first letter, 100 ms per letter, 2000
  // ms before the next line, then the 3000 ms ending.
  TypewriterProgress typing({"AB", "C"});
  struct Step {
    float ms;
    const char* first;
    const char* second;
    bool finished;
  } steps[] = {
      {1999, "", "", false},   {1, "A", "", false},    {99, "A", "", false},
      {1, "AB", "", false},    {100, "AB", "", false},  // the line is whole: next line in 2000
      {1999, "AB", "", false}, {1, "AB", "C", false},  {100, "AB", "C", true},
  };
  // Each step's ms is added to the running total, so the checks fall at 1999, 2000, 2099, 2100,
  // 2200, 4199, 4200 and 4300 ms: A appears at 2000, B at 2100, C at 4200, and finished is true by
  // 4300.
  for (const Step& step : steps) {
    typing.advance(step.ms);
    EXPECT_EQ(typing.shown(0), step.first);
    EXPECT_EQ(typing.shown(1), step.second);
    EXPECT_EQ(typing.finished, step.finished);
  }
}

TEST_F(Cutscene, ScenesPlayInOrderAndCanBeSkipped) {
  Ref<CutsceneIntro> intro = makeRef<CutsceneIntro>();
  intro->init();
  // Each pair is a scene number and the progress from which that scene is photographed; scene 2
  // has no picture.
  std::vector<std::pair<int, float>> shots = {
      {1, 0.8f}, {3, 0.55f}, {4, 0.6f}, {5, 0.5f}, {6, 0.3f}};
  std::size_t next = 0;
  Pixmap titleShot;
  int lastScene = 0;
  bool inOrder = true;
  // The first hook counts frames and stops the run at 4000; the second checks the scene order and
  // takes the pictures.
  setModalFrameHooks({[&] {
                        ++frames_;
                        ASSERT_LT(frames_, 4000);
                      },
                      [&] {
                        if (intro->scene < lastScene) inOrder = false;
                        lastScene = intro->scene;
                        // A picture is taken the first time its scene has reached the wanted
                        // progress; advancing next means each pair is taken only once.
                        if (next < shots.size() && intro->scene == shots[next].first &&
                            intro->progress >= shots[next].second) {
                          Pixmap shot = grabPixmap(0, 0, 800, 600);
                          if (next == 0) titleShot = shot;
                          if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
                            savePng(shot, std::string(keep) + "/intro_scene" +
                                              std::to_string(shots[next].first) + ".png");
                          ++next;
                          // After the last picture Escape is posted, so the test does not wait for
                          // scene 6 to play out.
                          if (next == shots.size()) postKeyEvent(27, true);
                        }
                      }});
  intro->play();
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(next, shots.size()) << "every scene was reached";
  EXPECT_EQ(intro->scene, 6);
  EXPECT_TRUE(dialogueList().empty()) << "the intro leaves no dialogue box behind";
  ASSERT_FALSE(titleShot.empty());
  // The title stands over the rising Earth: bright title pixels in the upper
  // middle, the planet's blue below, black space in the corner.
  int bright = 0;
  // The 400x200 area holds 80000 pixels; more than 1000 with red above 200 are taken as the drawn
  // title.
  for (int y = 100; y < 300; ++y)
    for (int x = 200; x < 600; ++x) bright += titleShot.pixel(x, y).r > 200;
  EXPECT_GT(bright, 1000) << "the title \"VANTREL\" is drawn";
  Rgba corner = titleShot.pixel(3, 3);
  // The sum of all three channels of the corner pixel may be at most 120.
  EXPECT_LE(corner.r + corner.g + corner.b, 3 * 40) << "space is dark";
}

}  // namespace

namespace {

// The real program, headless with the shipped content: the logos, then the
// whole intro, then the plain frame loop until the frame limit.
TEST(IntroInTheGame, LogosThenTheIntroThenTheFrameLoopEndingWithGrace) {
  namespace fs = std::filesystem;
  fs::path game = fs::temp_directory_path() / ("vantrel-intro-" + std::to_string(::getpid()));
  fs::remove_all(game);
  // The game runs in a copy of the data so the log and any files it writes stay out of the shipped
  // content.
  fs::copy(VANTREL_DATA_DIR, game, fs::copy_options::recursive);
  std::string command = std::string("SDL_VIDEODRIVER=dummy ") + VANTREL_GAME_BINARY + " --data " +
                        game.string() + " --headless --frames 2800 --fast --seed 5 2>&1";
  std::string output;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  char buffer[4096];
  while (std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, got);
  int status = ::pclose(pipe);
  // When log.txt cannot be read the console output is searched instead.
  std::string log = readFileBytes((game / "log.txt").string()).value_or(output);
  // The copy is removed before the assertions so a failing ASSERT does not leave it behind.
  fs::remove_all(game);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output;
  // The first scene's line must come before "intro over", which must come before the clean-exit
  // line.
  std::size_t eden = log.find("stolenrobot: EDEN");
  std::size_t over = log.find("intro over");
  std::size_t grace = log.find("--------- ending with grace ----------");
  ASSERT_NE(eden, std::string::npos) << log;
  ASSERT_NE(over, std::string::npos) << "the intro ended before the frame limit";
  EXPECT_LT(eden, over);
  EXPECT_LT(over, grace);
}

}  // namespace
