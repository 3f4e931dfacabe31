#pragma once
// A short-lived picture or text on the starmap and in the cutscenes: an
// explosion, a drifting ship, a survivor's pixel, a label. It moves along its
// angle at its speed, spins, counts its life down in game milliseconds and
// fades in its last quarter second when asked to. Whoever holds the list of
// effects drops the ones whose life is used up.

#include <string>
#include <vector>

#include "base/object.h"

class Image;

class StarEffect : public Object {
 public:
  // One frame: moves by (cos angle, sin angle) x speed, adds spin to rot and
  // counts lifetimer down by the frame's game time.
  void update();
  // Draws at (x + xoffset, y + yoffset) offset by (dx, dy): the text centred
  // (kept on screen) when there is one, else the picture; an animated effect
  // shows frame 0 or 1 with the blink, swapped by frameOffset.
  void draw(int dx, int dy);
  // Whether the life is used up (the holder then drops it).
  bool expired() const { return lifetimer <= 0; }

  int x = 0, y = 0;
  std::vector<Ref<Image>> gfx;  // the frames
  int animated = 1;
  int frameOffset = 0;
  int frame = 0;
  std::string text;
  float alpha = 1;
  float scale = 1;
  float rot = 0;
  float spin = 0;
  int lblend = 0;  // 1 draws additively
  float xoffset = 0, yoffset = 0;
  float speed = 0;
  float angle = 0;      // degrees
  float lifetimer = 0;  // milliseconds left
  int fade = 0;         // 1 fades out over the last 250 ms
};
