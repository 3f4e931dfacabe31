/*
 * Checks how a ship's Control gets the local player's input through a net input object.
 * uploadLocalInput reads the current input frame and camera into the object held in localInput,
 * and Control::downloadKeyboardInput copies it into fire, ability, thrust and aim fields through
 * remoteInput. Both localInput and currentCamera are shared slots, so the fixture clears them
 * after each test. Also checks that reset clears the target, variables and timers.
 */
#include <gtest/gtest.h>

#include <memory>

#include "base/log.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "shell/camera.h"
#include "sim/control.h"
#include "sim/gertrude.h"
#include "support/headless_screen.h"

namespace {

class ControlInput : public HeadlessScreen {
 protected:
  // Clearing the shared slots before the base teardown means the next test starts with no input
  // object and no camera.
  void TearDown() override {
    localInput() = nullptr;
    currentCamera() = nullptr;
    HeadlessScreen::TearDown();
  }
};

TEST_F(ControlInput, UploadedActionsReachTheShipsControl) {
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()));
  localInput() = host->CreateObject();
  mouseAt(500, 320);
  mouseButton(1, true, 500, 320);       // fire
  ASSERT_TRUE(postKeyEvent(32, true));  // ability
  inputFrame(1);
  currentCamera() = makeRef<Camera>();
  currentCamera()->x = 100;
  currentCamera()->y = -20;
  // The camera is read at upload: mouse (500, 320) minus camera (100, −20) gives aim (400, 340).
  uploadLocalInput();

  Ref<Control> control = makeRef<Control>();
  control->remoteInput = localInput();
  control->downloadKeyboardInput();
  EXPECT_EQ(control->fire1, 1);
  EXPECT_EQ(control->fire2, 1) << "the ability is the ship's secondary fire";
  EXPECT_EQ(control->ability, 1);
  EXPECT_EQ(control->thrust, 0);
  EXPECT_EQ(control->afterburn, 0);
  EXPECT_EQ(control->aimx, 400);
  EXPECT_EQ(control->aimy, 340);

  currentCamera() = nullptr;
  uploadLocalInput();
  control->downloadKeyboardInput();
  EXPECT_EQ(control->aimx, 0) << "no camera: the aim point is (0, 0)";
  EXPECT_EQ(control->aimy, 0);
}

TEST_F(ControlInput, WithoutAnInputObjectNothingChanges) {
  Ref<Control> control = makeRef<Control>();
  control->fire1 = 1;
  control->aimx = 7;
  startLogCapture();
  // With no remote input set, the download logs the error and leaves every field as it was.
  control->downloadKeyboardInput();
  EXPECT_NE(stopLogCapture().find("input conduit not set!"), std::string::npos);
  EXPECT_EQ(control->fire1, 1);
  EXPECT_EQ(control->aimx, 7);
  uploadLocalInput();  // outside a session: nothing to write, nothing breaks
}

TEST_F(ControlInput, ResetGivesFreshStateForTheBehaviour) {
  Ref<Control> control = makeRef<Control>();
  EXPECT_EQ(control->hasTarget(), 0);
  control->setTarget(makeRef<Gertrude>());
  EXPECT_EQ(control->hasTarget(), 1);
  control->resetTimer("strafe", 50, 0);
  int ticks = 0;
  for (int frame = 0; frame < 10; ++frame) {
    // The timer runs from frame timing, so each frame advances it before the check.
    updateFrameTiming();
    ticks += control->hasTimerTicked("strafe", -1);
  }
  EXPECT_EQ(ticks, 1) << "a timer that does not loop runs out once";
  control->reset();
  EXPECT_EQ(control->hasTarget(), 0);
  ASSERT_TRUE(control->vars);
  EXPECT_EQ(control->vars->get("anything"), 0);
  EXPECT_TRUE(control->timerList.empty());
}

}  // namespace
