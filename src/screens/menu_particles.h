#pragma once
// The drifting squares ("pixels") along the bottom of the menus: one square
// for every pixel the current pilot has collected (menuParticleCount, kept
// with the pilots). Deeper squares are brighter and drift faster; each
// restarts at the right edge when it leaves on the left.

#include "base/object.h"
#include "base/ref_list.h"

class MenuParticle : public Object {
 public:
  // Draws the square in the band along the bottom (or at `y` when set).
  void draw(float rise, int band);
  // Drifts left by alpha x speed; restarts at the right edge past -20.
  void update(float speed);

  float x = -40;
  float y = 0;
  float alpha = 1;
  int size = 0;
  int wid = 0, het = 0;
  float drawMod = 0;
};

// The particles of the menus.
RefList<MenuParticle>& menuParticles();

// Keeps the list at menuParticleCount particles and moves every one.
void updateMenuParticles(float speed);
// Draws every particle with draw(1 - rise, band).
void drawMenuParticles(float rise, int band);
