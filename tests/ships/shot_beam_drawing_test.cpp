// Beam graphics on a real (hidden, software-rendered) screen: a beam on screen
// leaves its colours along its line; one wholly off screen draws nothing.
#include <cstdlib>

#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "shell/camera.h"
#include "sim/beam.h"
#include "support/headless_screen.h"

namespace {

class BeamDrawingTest : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    currentCamera() = makeRef<Camera>();
    currentCamera()->x = 400;  // world (0, 0) at the centre of the screen
    currentCamera()->y = 300;
  }
  void TearDown() override {
    currentCamera() = nullptr;
    HeadlessScreen::TearDown();
  }
  static int brightness(const Pixmap& pixels, int x, int y) {
    Rgba c = pixels.pixel(x, y);
    return c.r + c.g + c.b;
  }
};

TEST_F(BeamDrawingTest, EveryStyleDrawsAlongItsLineAndNothingOffScreen) {
  for (int style = 0; style < 8; ++style) {
    clearBackBuffer();
    BeamGraphic beam;
    beam.x1 = -300;
    beam.y1 = 0;
    beam.x2 = 300;
    beam.y2 = 0;
    beam.style = static_cast<float>(style) + 0.5f;
    beam.draw();
    Pixmap pixels = grabPixmap(0, 0, 800, 600);
    EXPECT_GT(brightness(pixels, 400, 300), 150) << style;
    EXPECT_EQ(brightness(pixels, 400, 200), 0) << style;
  }
  clearBackBuffer();
  BeamGraphic far;
  far.x1 = 5000;
  far.x2 = 6000;
  far.style = 2;
  far.draw();
  Pixmap pixels = grabPixmap(0, 0, 800, 600);
  int lit = 0;
  for (int x = 0; x < 800; x += 4) lit += brightness(pixels, x, 300) > 0;
  EXPECT_EQ(lit, 0);
}

}  // namespace
