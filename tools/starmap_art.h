#pragma once
// Painters for the starmap's node effects: the blips and flashes of
// explosions, warps and battle alerts, streaks and comet trails, lightning,
// the colony domes that circle an inhabited world, and the node icon. Each
// painter has the table's signature: paint(frame canvas, frame index, frame
// count); the two-frame strips are two looks that take turns with the blink.

#include <functional>

#include "art_canvas.h"

namespace starmap_art {

using Painter = std::function<void(Canvas& frame, int index, int count)>;

// A bright square spark with a soft halo; the second look is dimmer.
inline Painter blip(Paint colour) {
  return [=](Canvas& c, int index, int) {
    double s = c.width(), m = s / 2;
    c.glow(m, m, m, rgb(colour.r, colour.g, colour.b, index == 0 ? 0.8 : 0.5), 1.5);
    c.paint(shape::box(m - s * 0.2, m - s * 0.2, m + s * 0.2, m + s * 0.2), palette::white);
  };
}

// A ring flash around a hot centre; the second look a wider, thinner ring.
inline Painter flash(Paint colour) {
  return [=](Canvas& c, int index, int) {
    double m = c.width() / 2.0;
    c.glow(m, m, m * (index == 0 ? 0.6 : 0.45), colour, 1.8);
    c.paint(shape::ring(m, m, m * (index == 0 ? 0.55 : 0.8), index == 0 ? 2.5 : 1.5), colour);
    c.paint(shape::disc(m, m, m * 0.18), palette::white);
  };
}

// A streak along the frame's height, bright at the head, fading down.
inline Painter streak(Paint colour) {
  return [=](Canvas& c, int index, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::line(w / 2, w / 2, w / 2, h - w / 2, w * (index == 0 ? 0.45 : 0.35)),
            [&](double, double y) {
              return mixColour(palette::white, rgb(colour.r, colour.g, colour.b, 0), y / h);
            });
  };
}

// A soft round glow (comet trails).
inline Painter puff(Paint colour) {
  return [=](Canvas& c, int index, int) {
    double m = c.width() / 2.0;
    c.glow(m, m, m * (index == 0 ? 1.0 : 0.8), colour, 2);
  };
}

// A jagged bolt from top to bottom, forking once; each look its own path.
inline Painter lightning() {
  return [](Canvas& c, int index, int) {
    double w = c.width(), h = c.height(), x = w / 2, y = 0;
    for (int step = 1; step <= 6; ++step) {
      double nx = w / 2 + (hashNoise(step, index, 41) - 0.5) * w * 0.8;
      double ny = h * step / 6;
      c.paint(shape::line(x, y, nx, ny, 3), rgb(150, 170, 255, 0.5));
      c.paint(shape::line(x, y, nx, ny, 1.2), palette::white);
      if (step == 3)
        c.paint(shape::line(nx, ny, nx + (index == 0 ? 8 : -8), ny + 10, 1), rgb(200, 210, 255));
      x = nx;
      y = ny;
    }
  };
}

// A small domed habitat: a grey shell with lit windows.
inline Painter colonyDome() {
  return [](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    c.paint(shape::disc(m, m, m - 0.5), rgb(150, 160, 175));
    c.paint(shape::disc(m - s * 0.1, m - s * 0.1, m * 0.55), rgb(200, 210, 225));
    c.paint(shape::disc(m + s * 0.15, m + s * 0.12, s * 0.08), palette::amber);
  };
}

// The node marker: a steel ring with a cyan core.
inline Painter nodeIcon() {
  return [](Canvas& c, int, int) {
    double m = c.width() / 2.0;
    c.paint(shape::ring(m, m, m - 2, 2), palette::steel);
    c.paint(shape::disc(m, m, m * 0.35), palette::cyan);
  };
}

// The player's marker on the map: a bright chevron pointing down at the
// node, ringed in amber.
inline Painter playerIcon() {
  return [](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    c.glow(m, m * 0.9, m, rgb(255, 200, 80, 0.35), 1.6);
    c.paint(shape::polygon({m, s - 2, 2, s * 0.3, m, s * 0.45, s - 2, s * 0.3}), palette::amber);
    c.paint(shape::polygon({m, s - 5, 6, s * 0.36, m, s * 0.5, s - 6, s * 0.36}), palette::white);
  };
}

// One segment of the side panel's health bar: a white bar with a darker
// foot, so the screen tints it.
inline Painter healthSegment() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0, 0, w, h), rgb(200, 200, 200));
    c.paint(shape::box(0, 0, w, h * 0.6), palette::white);
  };
}

// A question mark over a linked node the player has not seen yet.
inline Painter unexploredMark() {
  return [](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    const double path[][2] = {{m - 4, s * 0.32}, {m - 3, s * 0.16}, {m, s * 0.1}, {m + 3, s * 0.16},
                              {m + 4, s * 0.3},  {m, s * 0.5},      {m, s * 0.68}};
    for (int i = 0; i + 1 < 7; ++i)
      c.paint(shape::line(path[i][0], path[i][1], path[i + 1][0], path[i + 1][1], 2.2),
              rgb(150, 200, 255));
    c.paint(shape::disc(m, s * 0.86, 1.4), rgb(150, 200, 255));
  };
}

// The wreck the player's ship picture becomes when it blows up: a fireball
// with a white-hot centre and scattered debris.
inline Painter wreckBlast() {
  return [](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    c.glow(m, m, m, rgb(255, 120, 40, 0.8), 1.4);
    c.paint(shape::disc(m, m, m * 0.45), rgb(255, 200, 90));
    c.paint(shape::disc(m, m, m * 0.22), palette::white);
    for (int i = 0; i < 6; ++i) {
      double x = m + (hashNoise(i, 3, 17) - 0.5) * s * 0.8;
      double y = m + (hashNoise(i, 7, 17) - 0.5) * s * 0.8;
      c.paint(shape::box(x - 1, y - 1, x + 1, y + 1), rgb(120, 120, 130));
    }
  };
}

}  // namespace starmap_art
