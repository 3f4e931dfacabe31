/*
 * Runs the banner, the logo screen and the in-battle message queues on a headless screen, counting
 * modal frames through a hook that can inject a skip input on a chosen frame. The return value is
 * 0 when a show runs to its end, and 1 when it is skipped or refused. The last test works on the
 * message and dialogue lists directly, clearing them before and after.
 */
#include <gtest/gtest.h>

#include <functional>

#include "base/log.h"
#include "platform/image.h"
#include "support/headless_screen.h"
#include "ui/messages.h"
#include "ui/shows.h"

namespace {

class Shows : public HeadlessScreen {
 protected:
  // Counts modal frames; before frame `skipAtFrame` (from 1) gives the skip
  // input, Space unless another is named.
  void countFrames(
      int skipAtFrame = 0, std::function<void()> skipInput = [] { postKeyEvent(32, true); }) {
    frames_ = 0;
    setModalFrameHooks({[this, skipAtFrame, skipInput] {
                          ++frames_;
                          // Fails once a show runs 1000 frames, far beyond any duration used here.
                          ASSERT_LT(frames_, 1000);
                          if (frames_ == skipAtFrame) skipInput();
                        },
                        nullptr});
  }
  // A click of mouse button 1, pressed and let go between two frames.
  static void quickClick() {
    // Both press and release are queued before the next frame, so that frame sees a click whose
    // button is already back up.
    postMouseButtonEvent(1, true, 400, 300);
    postMouseButtonEvent(1, false, 400, 300);
  }
  // Leaves the button down. resetInput before each case clears it.
  static void heldClick() { postMouseButtonEvent(1, true, 400, 300); }
  static std::vector<Ref<Image>> logos(int count) {
    std::vector<Ref<Image>> images;
    // Blank 64 × 32 images stand in as logos; the tests use only how many there are.
    for (int i = 0; i < count; ++i) images.push_back(Image::create(64, 32));
    return images;
  }
  int frames_ = 0;
};

TEST_F(Shows, BannerRunsItsDurationAtHalfSpeedUnlessSkipped) {
  countFrames();
  EXPECT_EQ(showBanner("STAGE CLEAR", 4500, 1, 0), 0);
  // 4500 ms of 22.2 ms frames: the frame that reaches the duration ends it.
  EXPECT_EQ(frames_, 203);
  EXPECT_LT(frameTiming.timeRate, 1.0f) << "the game behind ran slowed";
  countFrames(10);
  // The skip is posted before frame 10, and the show ends after frame 11.
  EXPECT_EQ(showBanner("WAVE 2", 4500, 0, 2), 1);
  EXPECT_EQ(frames_, 11);
}

TEST_F(Shows, LogoScreenEndsAtSixSecondsForThreeLogos) {
  countFrames();
  EXPECT_EQ(showLogos(logos(3), 0), 0);
  EXPECT_NEAR(frames_, 270, 1);  // 6000 ms at 45 frames a second
  countFrames(30);
  EXPECT_EQ(showLogos(logos(3), 0), 1) << "skipped with Space";
  EXPECT_EQ(frames_, 31);
}

TEST_F(Shows, AMouseClickSkipsTheBannerAndTheLogos) {
  // Both a click already released and a button still held must skip each show.
  for (auto click : {&Shows::quickClick, &Shows::heldClick}) {
    resetInput();
    countFrames(10, click);
    EXPECT_EQ(showBanner("WAVE 3", 4500, 1, 0), 1);
    EXPECT_EQ(frames_, 11) << "read with the next frame's input, as a key is";
    resetInput();
    countFrames(20, click);
    EXPECT_EQ(showLogos(logos(3), 0), 1);
    EXPECT_EQ(frames_, 21);
  }
}

TEST_F(Shows, LogoScreenWhileLoadingMusicCannotBeSkipped) {
  countFrames(30);
  // With the second argument set to 1, the Space at frame 30 is ignored. Two logos run about 135
  // frames, which is 3000 ms at 45 a second.
  EXPECT_EQ(showLogos(logos(2), 1), 0);
  EXPECT_NEAR(frames_, 135, 1);
}

TEST_F(Shows, LogoScreenRefusesNoLogosAndMoreThanEight) {
  for (int count : {0, 9}) {
    startLogCapture();
    EXPECT_EQ(showLogos(logos(count), 0), 1);
    // Zero logos and nine logos both return 1 and log the same message.
    EXPECT_NE(stopLogCapture().find("tried to shake too many // no images in!"), std::string::npos);
  }
}

TEST_F(Shows, MessagesQueueForTheBattle) {
  clearMessageLists();
  // A lifetime of 0 becomes 2000, while a given lifetime is stored in lifetimer.
  EXPECT_EQ(showMessage("-- LAST CHANCE --", 0)->lifetime, 2000);
  EXPECT_EQ(showMessage("SIGNAL LOST", 2500)->lifetimer, 2500);
  EXPECT_EQ(messageTextList().size(), 2u);

  startLogCapture();
  Ref<Messagebox> box = showDialogue("SWEET RIMS", "", 0);
  EXPECT_NE(stopLogCapture().find(": SWEET RIMS"), std::string::npos);
  // A new dialogue starts with pdelay 30 and its text on one line. The longer text added below
  // wraps onto more lines.
  EXPECT_EQ(box->pdelay, 30);
  EXPECT_EQ(box->linenum, 1);
  EXPECT_EQ(box->text[0], "SWEET RIMS");
  box->addText(" And so on, and so forth, for a good while longer than one line.");
  EXPECT_GT(box->linenum, 1);

  startLogCapture();
  // A picture name that climbs out with ".." is logged as refused. The box keeps the name but
  // loads no picture, and still joins the dialogue list, making two.
  Ref<Messagebox> sneaky = showDialogue("hi", "../../secret", 40);
  EXPECT_NE(stopLogCapture().find("refused"), std::string::npos);
  EXPECT_TRUE(sneaky->picture.empty());
  EXPECT_EQ(sneaky->pictureName, "../../secret");
  EXPECT_EQ(dialogueList().size(), 2u);
  clearMessageLists();
  EXPECT_TRUE(dialogueList().empty());
}

}  // namespace
