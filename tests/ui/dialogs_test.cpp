/*
 * Drives the modal dialogs (yes/no, text entry, list choice and message box) on a headless screen
 * by posting input from a per-frame hook, then checks their results, their log lines and, in one
 * test, the pixels drawn over a frozen screen. The Dialogs fixture keeps a map from frame number
 * to action. The hook that script installs counts frames, fails once the limit is passed, and runs
 * the action stored for the current frame. A test must call script before opening a dialog,
 * because this hook is the dialog's only source of input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "base/log.h"
#include "platform/pixmap.h"
#include "support/headless_screen.h"
#include "ui/dialogs.h"

namespace {

// Runs a dialog with a script of inputs: before frame n (counted from 1) the
// action stored under n is taken. Frames past `limit` end the test.
class Dialogs : public HeadlessScreen {
 protected:
  void script(std::map<int, std::function<void()>> steps, int limit = 400) {
    steps_ = std::move(steps);
    frame_ = 0;
    // The second hook slot is left null here. The picture test fills it to grab the screen.
    setModalFrameHooks({[this, limit] {
                          ++frame_;
                          // ASSERT in a lambda returns only from that lambda, so a failure is
                          // recorded on each frame past the limit.
                          ASSERT_LE(frame_, limit) << "the dialog never ended";
                          if (auto step = steps_.find(frame_); step != steps_.end()) step->second();
                        },
                        nullptr});
  }
  // Steps that move the pointer, then press and release mouse button 1.
  static std::function<void()> moveTo(int x, int y) {
    return [x, y] { postMouseMotionEvent(x, y); };
  }
  static std::function<void()> press(int x, int y) {
    return [x, y] { postMouseButtonEvent(1, true, x, y); };
  }
  static std::function<void()> release(int x, int y) {
    return [x, y] { postMouseButtonEvent(1, false, x, y); };
  }
  static std::function<void()> key(int code, bool down) {
    return [code, down] { postKeyEvent(code, down); };
  }

  int frame_ = 0;
  std::map<int, std::function<void()>> steps_;
};

// YES is at (170, 350) and NO at (410, 350), each 220 x 84, on 800 x 600.
TEST_F(Dialogs, AskYesNoIgnoresEscapeForItsFirstFiftyMilliseconds) {
  startLogCapture();
  // Escape goes down at frame 1 and up at frame 2, early enough that askYesNo must ignore it. The
  // answer then comes from a click at (500, 400), which lies inside NO's box (x 410–630, y
  // 350–434).
  script({{1, key(27, true)},
          {2, key(27, false)},
          {5, moveTo(500, 400)},
          {6, press(500, 400)},
          {8, release(500, 400)}});
  // The result is 0 (NO) even though escapeMeansYes is 1, which shows that Escape was not taken.
  EXPECT_EQ(askYesNo("Leave the battle?", 1), 0) << "the answer came from NO, not Escape";
  EXPECT_NE(stopLogCapture().find("asking:Leave the battle?"), std::string::npos);
}

TEST_F(Dialogs, AskYesNoAnswers) {
  struct Case {
    std::map<int, std::function<void()>> steps;
    int escapeMeansYes;
    int expected;
  };
  std::vector<Case> cases;
  // Escape at frame 4 is accepted, and the answer equals escapeMeansYes: 1 gives 1, and 0 gives 0.
  cases.push_back({{{4, key(27, true)}}, 1, 1});
  cases.push_back({{{4, key(27, true)}}, 0, 0});
  // (200, 400) lies inside YES (x 170–390, y 350–434). The press alone answers 1, with no release
  // scripted.
  cases.push_back({{{1, moveTo(200, 400)}, {2, press(200, 400)}}, 0, 1});  // YES counts at once
  for (Case& c : cases) {
    // Clears key and button state left by the previous case, so a held Escape does not carry over.
    resetInput();
    script(std::move(c.steps));
    EXPECT_EQ(askYesNo("Sure?", c.escapeMeansYes), c.expected);
  }
}

TEST_F(Dialogs, AskTextReturnsTheTypedTextOrNothing) {
  script({{2, [] { postTextEvent("Ace pilot_7"); }}, {20, key(13, true)}});
  // With "Ace pilot_7" typed and a limit of 8, the result "Acepilot" shows that the space was
  // dropped and the text was cut at eight characters. Enter at frame 20 confirms the text.
  EXPECT_EQ(askText("NAME YOUR PILOT", 1, 8), "Acepilot");
  script({{2, [] { postTextEvent("abc"); }}, {10, key(27, true)}});
  // Escape cancels, and the result is an empty string even though "abc" was typed.
  EXPECT_EQ(askText("NAME", 0, 16), "");
}

TEST_F(Dialogs, ChooseFromList) {
  // The list sits at (200, 150), 400 wide, 400 high: rows of 30 from y = 150 + gapshift (8).
  script({{1, moveTo(300, 150 + 8 + 30 + 15)}, {2, press(300, 150 + 8 + 30 + 15)}});
  EXPECT_EQ(chooseFromList({"alpha", "beta", "gamma"}, "none", "PICK ONE"), "beta");
  script({{3, key(27, true)}});
  // Escape returns the default, "none".
  EXPECT_EQ(chooseFromList({"alpha"}, "none", ""), "none");
  startLogCapture();
  // An empty list returns the default and logs the reason.
  EXPECT_EQ(chooseFromList({}, "kept", "EMPTY"), "kept");
  EXPECT_NE(stopLogCapture().find("nothing to choose from"), std::string::npos);
}

TEST_F(Dialogs, MessageBoxClosesOnOkayOrEscape) {
  startLogCapture();
  // OKAY: (190, 416), 400 x 84.
  script({{1, moveTo(390, 450)}, {2, press(390, 450)}});
  showMessageBox("Your pilot was saved.");
  EXPECT_NE(stopLogCapture().find("message:Your pilot was saved."), std::string::npos);
  script({{2, key(27, true)}});
  showMessageBox("Again.");
  // script reset frame_, so it counts only the second box's frames. At least two frames shows that
  // the Escape posted before frame 2 was read.
  EXPECT_GE(frame_, 2);
}

TEST_F(Dialogs, WindowCloseEndsTheProgramFromADialog) {
  // Closing the window during a dialog surfaces as a ProcessEnded exception, not as a return
  // value.
  script({{2, [] { postQuitEvent(); }}});
  EXPECT_THROW(chooseFromList({"a"}, "d", "p"), ProcessEnded);
}

TEST_F(Dialogs, DialogPictureOverTheFrozenScreen) {
  // A red screen behind the dialog.
  setDrawColor(255, 0, 0);
  drawRect(0, 0, 800, 600);
  setDrawColor(255, 255, 255);
  Pixmap shot;
  setModalFrameHooks({[this] {
                        // Escape before frame 3 closes the dialog, so the shot taken on frame 2
                        // shows the dialog fully drawn.
                        if (++frame_ == 3) postKeyEvent(27, true);
                      },
                      [&shot, this] {
                        if (frame_ == 2) shot = grabPixmap(0, 0, 800, 600);
                      }});
  askYesNo("Quit?", 1);
  ASSERT_FALSE(shot.empty());
  // Allows each channel to be off by 2, for rounding in the blend.
  auto near = [](Rgba got, int r, int g, int b) {
    return std::abs(got.r - r) <= 2 && std::abs(got.g - g) <= 2 && std::abs(got.b - b) <= 2;
  };
  // Full red under a 0.75 black overlay gives 255 × 0.25 ≈ 64, which is why the gap between the
  // buttons also reads 64, 0, 0.
  struct Probe {
    int x, y, r, g, b;
    const char* what;
  } probes[] = {
      {20, 20, 64, 0, 0, "red behind a 0.75 black overlay"},
      {170, 350, 32, 32, 32, "YES outer frame"},
      {172, 400, 128, 128, 128, "YES middle frame"},
      {174, 400, 32, 32, 32, "YES inner frame"},
      {178, 400, 13, 11, 27, "YES side bar"},
      {185, 360, 60, 60, 130, "YES face"},
      {600, 360, 60, 60, 130, "NO face"},
      {400, 360, 64, 0, 0, "the gap between the buttons"},
  };
  for (const Probe& p : probes) {
    Rgba got = shot.pixel(p.x, p.y);
    EXPECT_TRUE(near(got, p.r, p.g, p.b))
        << p.what << " at " << p.x << "," << p.y << ": got " << int(got.r) << "," << int(got.g)
        << "," << int(got.b) << " expected " << p.r << "," << p.g << "," << p.b;
  }
}

}  // namespace
