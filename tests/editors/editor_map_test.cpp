// The map editor on the "template" mission's skirmish map: the gesture
// hints fit the right panel at 800 x 600 and 1024 x 768, and closing the
// window asks about unsaved changes first. Set VANTREL_KEEP_SCREENSHOTS to
// a folder to keep the pictures.
#include <gtest/gtest.h>

#include <string>

#include "editor_fixture.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "screens/editor_map.h"
#include "screens/editor_map_model.h"
#include "shell/display_settings.h"
#include "shell/frame_loop.h"
#include "shell/game_fonts.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int entityLayerY = 30 + 26 * 2 + 12;

class MapEditor : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    setQuitHandler(nullptr);
    ASSERT_TRUE(openMap("template", "skirmish"));
  }
  void resolution(int width, int height) {
    GraphicsMode wanted;
    wanted.width = width;
    wanted.height = height;
    wanted.backend = RenderBackend::Software;
    ASSERT_TRUE(openGraphicsMode(wanted));
    displaySettings.resolutionWidth = static_cast<float>(width);
    displaySettings.resolutionHeight = static_cast<float>(height);
  }
  // Runs the editor; true when it ended the program (a window close).
  bool edit() {
    try {
      runMapEditor("template", "skirmish");
    } catch (const ProcessEnded&) {
      return true;
    }
    return false;
  }
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(MapEditor, TheHintsFitTheRightPanel) {
  setTextFont(gameFonts.font24);
  std::vector<std::string> hints = MapEditorScreen::hintLines();
  ASSERT_GE(hints.size(), 2u);
  std::string all;
  for (const std::string& line : hints) {
    EXPECT_LE(textWidth(line) * MapEditorScreen::hintScale, MapEditorScreen::panelWidth - 16)
        << line;
    all += line + " ";
  }
  for (const char* gesture : {"click: place", "right-click: delete", "drag: paint", "scroll"})
    EXPECT_NE(all.find(gesture), std::string::npos) << gesture;

  for (auto [width, height] : {std::pair{800, 600}, {1024, 768}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    resolution(width, height);
    ASSERT_TRUE(openMap("template", "skirmish"));
    std::map<int, std::function<void()>> steps;
    click(steps, 3, 100, entityLayerY);                // the Entity layer
    click(steps, 7, width / 2 + 52, height / 2 + 52);  // a ship: the map is changed
    steps[14] = [] { postKeyEvent(27, true); };        // Exit: "Exit without saving?"
    steps[16] = [] { postKeyEvent(27, false); };
    steps[20] = [] { postKeyEvent(27, true); };  // escape means yes
    steps[22] = [] { postKeyEvent(27, false); };
    script(steps);
    setModalFrameHooks({modalFrameHooks().top, [this, width = width, height = height] {
                          if (frame_ == 12) shot_ = grabPixmap(0, 0, width, height);
                        }});
    EXPECT_FALSE(edit());
    ASSERT_EQ(shot_.width(), width);
    keepShot("map_editor_" + std::to_string(width) + "x" + std::to_string(height));
    // Nothing of the hints reaches the last columns of the screen.
    int rightmost = -1;
    for (int y = height - 200; y < height - 100; ++y)
      for (int x = width - 8; x < width; ++x) {
        Rgba p = shot_.pixel(x, y);
        if (p.r > 100 && p.r == p.g && p.g == p.b) rightmost = x;
      }
    EXPECT_EQ(rightmost, -1) << "hint text at the screen's right edge";
  }
}

TEST_F(MapEditor, ClosingTheWindowAsksAboutUnsavedChangesFirst) {
  const int yesX = 400 - 120, noX = 400 + 120, answerY = 300 + 92;
  std::map<int, std::function<void()>> steps;
  click(steps, 3, 100, entityLayerY);  // the Entity layer
  click(steps, 8, 452, 352);           // a ship: the map is changed
  steps[14] = [] { feedCloseRequest(); };
  click(steps, 24, noX, answerY);  // NO: the editor stays open
  steps[34] = [] { feedCloseRequest(); };
  click(steps, 44, yesX, answerY);  // YES: the game ends
  script(steps);
  EXPECT_TRUE(edit());
  EXPECT_EQ(count(log(), "asking:Exit without saving?"), 2);
  EXPECT_EQ(count(log(), "map editor: the window was closed"), 2);
  EXPECT_GE(frame_, 46) << "the first NO kept the editor open";
}

TEST_F(MapEditor, AnUnchangedMapClosesAtOnce) {
  std::map<int, std::function<void()>> steps;
  steps[5] = [] { feedCloseRequest(); };
  script(steps);
  EXPECT_TRUE(edit());
  EXPECT_FALSE(logged("asking:Exit without saving?"));
  EXPECT_EQ(frame_, 5);
}

}  // namespace
