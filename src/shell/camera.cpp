/*
 * Exposes the battle camera to scripts, keeps one shared instance, and builds the CameraView it
 * reads from the display, mouse and frame clock. Each script-facing method only gathers that view
 * and forwards to its overload that takes the view explicitly. update centres the followed point,
 * subtracts the eased mouse look-ahead, clamps to the arena, then spends the shake that shudder
 * raised.
 */
#include "shell/camera.h"

#include <algorithm>
#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/numbers.h"
#include "platform/input.h"
#include "script/script_class.h"
#include "shell/display_settings.h"
#include "shell/frame_clock.h"

VANTREL_SCRIPT_CLASS(Camera, Object) {
  script.field("x", &Camera::x);
  script.field("y", &Camera::y);
  script.field("xoffset", &Camera::xoffset);
  script.field("yoffset", &Camera::yoffset);
  script.field("xconstrain", &Camera::xconstrain);
  script.field("yconstrain", &Camera::yconstrain);
  script.field("xshift", &Camera::xshift);
  script.field("yshift", &Camera::yshift);
  script.field("rot", &Camera::rot);
  script.field("offsetmod", &Camera::offsetmod);
  script.field("stagewid", &Camera::stagewid);
  script.field("stagehet", &Camera::stagehet);
  script.field("shake", &Camera::shake);
  script.field("fade", &Camera::fade);
  script.field("currentfade", &Camera::currentfade);
  script.field("zoom", &Camera::zoom);
  script.field("zoomtarget", &Camera::zoomtarget);
  script.field("decayzoom", &Camera::decayzoom);
  script.field("faction", &Camera::faction);
  script.field("locked", &Camera::locked);
  // The static_casts pick the view-less overload out of each overloaded pair, so scripts get the
  // versions that read the current view.
  script.method("setOffsetTarget",
                static_cast<void (Camera::*)(int, int)>(&Camera::setOffsetTarget));
  script.method("update", static_cast<void (Camera::*)(float, float)>(&Camera::update));
  script.method("onscreen",
                static_cast<int (Camera::*)(float, float, float, int)>(&Camera::onscreen));
  script.method("shudder", static_cast<void (Camera::*)(float, int, int)>(&Camera::shudder));
}

Ref<Camera>& currentCamera() {
  static Ref<Camera> camera = makeRef<Camera>();
  return camera;
}

CameraView currentCameraView() {
  CameraView view;
  view.screenWidth = toIntSaturating(displaySettings.resolutionWidth);
  view.screenHeight = toIntSaturating(displaySettings.resolutionHeight);
  view.mouseX = mouseX();
  view.mouseY = mouseY();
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
  // ease is the share of the gap closed per call, about 0.022 at 1000/45 ms. With the mouse at
  // (600, 300) on 800x600 and offsetmod 1, the target is (100, 0).
  double ease = view.msPerFrame / 1000.0;
  double targetX = (mx - view.screenWidth / 2) / 2.0 * offsetmod;
  double targetY = (my - view.screenHeight / 2) / 2.0 * offsetmod;
  xoffset = finiteOrZero(xoffset - (xoffset - targetX) * ease);
  yoffset = finiteOrZero(yoffset - (yoffset - targetY) * ease);
}

void Camera::update(float fx, float fy, const CameraView& view) {
  rot = -90;
  // This is the translation that puts (fx, fy) at the screen centre: width 800 and fx 1000 give x
  // = -600.
  x = finiteOrZero(view.screenWidth / 2 - double{fx});
  y = finiteOrZero(view.screenHeight / 2 - double{fy});
  setOffsetTarget(view.mouseX, view.mouseY, view);
  x -= xoffset;
  y -= yoffset;
  // These are reset every update, so a script's offsetmod scales only the next look-ahead, and the
  // shifts report only this frame's clamping.
  offsetmod = 1;
  xshift = 0;
  yshift = 0;
  // Never show beyond the arena's edges (the low edge first, then the high).
  double lowX = view.screenWidth - double{stagewid};
  if (x < lowX) {
    // With width 800 and stagewid 2000, lowX is -1200, so x = -1500 becomes -1200 with xshift 300.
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
    // At shake 0.25, sin(90°) is 1 and floor is 0, so swing is 3 and y drops by 12. The shake then
    // decays by about 0.11 per nominal frame.
    double swing = sinDeg(double{shake} * 360.0) * (3.0 + 4.0 * std::floor(shake));
    y = finiteOrZero(y - 4.0 * toIntSaturating(swing));
    shake = finiteOrZero(shake - view.msPerFrame / 200.0);
  } else {
    // A shake during slow motion is dropped, not paused.
    shake = 0;
  }
}

int Camera::onscreen(float px, float py, float margin, int useCamera,
                     const CameraView& view) const {
  double tx = useCamera ? x : 0.0;
  double ty = useCamera ? y : 0.0;
  double sx = px + tx;
  double sy = py + ty;
  // With margin 16, a point at screen x -10 counts (6 > 0), but one at -16 does not.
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
  // The 1 keeps the divisor positive for an empty view. On 800x600 the falloff is 1200, so a point
  // 600 from the centre gets half the amount.
  double falloff = 1.5 * std::max({view.screenWidth, view.screenHeight, 1});
  double factor = std::clamp(1.0 - approxDistance(px - centreX, py - centreY) / falloff, 0.0, 1.0);
  double requested = finiteOrZero(amount * factor);
  // Shake only rises here, so the strongest request wins until update decays it.
  if (requested > shake) shake = static_cast<float>(requested);
}
