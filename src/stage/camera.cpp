/*
 * Moves the shared camera with the followed point, the mouse offset, the arena edges and screen
 * shake, and tests points against the screen. Each method without a view builds one from the
 * simulation's frame time and time rate, then calls its view-taking twin.
 */
#include "stage/camera.h"

#include <algorithm>
#include <cmath>

#include "shell/numbers.h"
#include "sim/approx_distance.h"
#include "sim/degrees.h"
#include "sim/frame_clock.h"

Ref<Camera>& currentCamera() {
  static Ref<Camera> camera = makeRef<Camera>();
  return camera;
}

CameraView currentCameraView() {
  CameraView view;
  view.msPerFrame = simMsPerFrame();
  view.timeRate = simTimeRate();
  return view;
}

void Camera::setOffsetTarget(int mx, int my) {
  setOffsetTarget(mx, my, currentCameraView());
}
void Camera::update(float fx, float fy) {
  update(fx, fy, currentCameraView());
}
int Camera::onscreen(float px, float py, float margin, int useCamera) {
  return onscreen(px, py, margin, useCamera, currentCameraView());
}
void Camera::shudder(float amount, int px, int py) {
  shudder(amount, px, py, currentCameraView());
}

void Camera::setOffsetTarget(int mx, int my, const CameraView& view) {
  double ease = view.msPerFrame / 1000.0;
  // The target is half the mouse's distance from the screen centre, times offsetmod. The offset
  // eases toward it by msPerFrame/1000 of the gap per call, so at 16 ms it closes 1.6% of the gap.
  double targetX = (mx - view.screenWidth / 2) / 2.0 * offsetmod;
  double targetY = (my - view.screenHeight / 2) / 2.0 * offsetmod;
  xoffset = finiteOrZero(xoffset - (xoffset - targetX) * ease);
  yoffset = finiteOrZero(yoffset - (yoffset - targetY) * ease);
}

void Camera::update(float fx, float fy, const CameraView& view) {
  rot = -90;
  x = finiteOrZero(view.screenWidth / 2 - double{fx});
  y = finiteOrZero(view.screenHeight / 2 - double{fy});
  setOffsetTarget(view.mouseX, view.mouseY, view);
  x -= xoffset;
  y -= yoffset;
  // offsetmod returns to 1 after it is used, so a change to it lasts a single update.
  offsetmod = 1;
  xshift = 0;
  yshift = 0;
  // Never show beyond the arena's edges (the low edge first, then the high).
  double lowX = view.screenWidth - double{stagewid};
  // xshift and yshift keep how far the clamp moved the view this frame; they are zero when no edge
  // was reached.
  if (x < lowX) {
    xshift = toIntSaturating(lowX - x);
    x = static_cast<float>(lowX);
  }
  if (x > stagewid) {
    xshift = toIntSaturating(double{stagewid} - x);
    x = stagewid;
  }
  double lowY = view.screenHeight - double{stagehet};
  if (y < lowY) {
    yshift = toIntSaturating(lowY - y);
    y = static_cast<float>(lowY);
  }
  if (y > stagehet) {
    yshift = toIntSaturating(double{stagehet} - y);
    y = stagehet;
  }
  // Shake, only at full game speed.
  if (shake > 0.01f && view.timeRate == 1.0) {
    // With shake 1.25 the swing is sin(450°) = 1 times 3 + 4·1 = 7, which moves y by 28 px. Shake
    // falls by msPerFrame/200 each frame, so 1 unit lasts 200 ms.
    double swing = sinDeg(double{shake} * 360.0) * (3.0 + 4.0 * std::floor(shake));
    y = finiteOrZero(y - 4.0 * toIntSaturating(swing));
    shake = finiteOrZero(shake - view.msPerFrame / 200.0);
  } else {
    shake = 0;
  }
}

int Camera::onscreen(float px, float py, float margin, int useCamera,
                     const CameraView& view) const {
  double tx = useCamera ? x : 0.0;
  double ty = useCamera ? y : 0.0;
  double sx = px + tx;
  double sy = py + ty;
  // A point counts as on screen when its square of half size margin overlaps the screen; useCamera
  // 0 tests screen coordinates as they are.
  return sx - margin < view.screenWidth && sx + margin > 0 && sy - margin < view.screenHeight &&
                 sy + margin > 0
             ? 1
             : 0;
}

// The shake fades linearly with the distance from the centre of the view, to
// nothing at one and a half screen widths.
void Camera::shudder(float amount, int px, int py, const CameraView& view) {
  double centreX = view.screenWidth / 2 - double{x};
  double centreY = view.screenHeight / 2 - double{y};
  double falloff = 1.5 * std::max({view.screenWidth, view.screenHeight, 1});
  double factor = std::clamp(1.0 - approxDistance(px - centreX, py - centreY) / falloff, 0.0, 1.0);
  double requested = finiteOrZero(amount * factor);
  // Only a stronger shake replaces the current one.
  if (requested > shake) shake = static_cast<float>(requested);
}
