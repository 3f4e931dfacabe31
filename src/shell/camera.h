#pragma once
// The one battle camera: a translation from world to screen coordinates that
// follows a point, eases a look-ahead toward the mouse, never shows beyond the
// arena's edges, and shakes on request (but never in slow motion).

#include "base/object.h"

// What the camera reads of the screen and the frame each time it moves.
struct CameraView {
  int screenWidth = 0;
  int screenHeight = 0;
  int mouseX = 0;
  int mouseY = 0;
  double msPerFrame = 1000.0 / 45.0;  // the nominal frame period
  double timeRate = 1.0;
};

class Camera : public Object {
 public:
  // Eases the look-ahead toward the mouse position (screen pixels).
  void setOffsetTarget(int mx, int my);
  // Follows the point (fx, fy): centres it, applies the look-ahead, clamps to the arena, shakes.
  void update(float fx, float fy);
  // 1 when the square of half size margin around (x, y) overlaps the screen.
  int onscreen(float x, float y, float margin, int useCamera);
  // Requests a shake of up to amount, weaker the farther (x, y) is from the view.
  void shudder(float amount, int x, int y);

  // The same operations with the screen and frame values given explicitly.
  void setOffsetTarget(int mx, int my, const CameraView& view);
  void update(float fx, float fy, const CameraView& view);
  int onscreen(float x, float y, float margin, int useCamera, const CameraView& view) const;
  void shudder(float amount, int x, int y, const CameraView& view);

  float x = 0;
  float y = 0;
  float xoffset = 0;
  float yoffset = 0;
  int xconstrain = 0;
  int yconstrain = 0;
  int xshift = 0;
  int yshift = 0;
  float rot = 0;
  float offsetmod = 1.0f;
  float stagewid = 0;
  float stagehet = 0;
  float shake = 0;
  float fade = 0;
  float currentfade = 0;
  float zoom = 0;
  float zoomtarget = 0;
  int decayzoom = 1;
  int faction = -1;
  int locked = 0;
};

// The one camera of the game.
Ref<Camera>& currentCamera();

// The screen and frame values the camera reads now.
CameraView currentCameraView();
