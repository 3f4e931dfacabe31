#pragma once
// Painters for the hangar and the deploy screen: the component tiles the
// hangar draws on the ship grid (one picture per kind, light on a clear
// ground so that the hangar can tint them), the attachment peg, the list
// pointer and the deploy screen's point counter. paintHangarArt writes them
// all into a data directory.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art_canvas.h"

namespace hangar_art {

using Painter = std::function<void(Canvas& frame)>;

struct HangarPicture {
  const char* file;  // in gfx/hudGraphics
  int width, height;
  Painter paint;
};

// A rounded plate with a rim: the ground of every component tile.
inline void plate(Canvas& c, const Paint& rim, const Paint& face) {
  double w = c.width(), h = c.height();
  c.paint(shape::box(1, 1, w - 1, h - 1, 5), rim);
  c.paint(shape::box(3, 3, w - 3, h - 3, 4), [&](double, double y) {
    return mixColour(face, rgb(face.r * 0.55, face.g * 0.55, face.b * 0.55), y / h);
  });
}

// A gun mount: a turret ring and a barrel pointing up (the ship's nose).
inline Painter gunTile() {
  return [](Canvas& c) {
    double m = c.width() / 2.0;
    plate(c, rgb(200, 200, 200), rgb(120, 120, 120));
    c.paint(shape::line(m, 4, m, m, 5), rgb(235, 235, 235));
    c.paint(shape::disc(m, m + 4, 9), rgb(210, 210, 210));
    c.paint(shape::disc(m, m + 4, 4), rgb(90, 90, 90));
  };
}

// An add-on: a plate with a plug socket in the middle.
inline Painter addonTile() {
  return [](Canvas& c) {
    double m = c.width() / 2.0;
    plate(c, rgb(200, 200, 200), rgb(130, 130, 130));
    c.paint(shape::ring(m, m, 8, 2.5), rgb(230, 230, 230));
    c.paint(shape::box(m - 2, m - 2, m + 2, m + 2), rgb(230, 230, 230));
  };
}

// An ability part: a diamond core.
inline Painter abilityTile() {
  return [](Canvas& c) {
    double m = c.width() / 2.0;
    plate(c, rgb(200, 200, 200), rgb(110, 110, 110));
    c.paint(shape::polygon({m, 6, m + 11, m, m, c.height() - 6.0, m - 11, m}), rgb(235, 235, 235));
    c.paint(shape::polygon({m, 12, m + 5, m, m, c.height() - 12.0, m - 5, m}), rgb(120, 120, 120));
  };
}

// Any other part: riveted plating.
inline Painter miscTile() {
  return [](Canvas& c) {
    double w = c.width();
    plate(c, rgb(200, 200, 200), rgb(115, 115, 115));
    for (double x : {8.0, w - 8})
      for (double y : {8.0, w - 8}) c.paint(shape::disc(x, y, 2), rgb(230, 230, 230));
    c.paint(shape::line(10, w / 2, w - 10, w / 2, 2), rgb(200, 200, 200));
  };
}

// An engine: a nozzle opening toward the rear (down).
inline Painter engineTile(bool addon) {
  return [=](Canvas& c) {
    double w = c.width(), m = w / 2.0;
    plate(c, rgb(200, 200, 200), addon ? rgb(140, 140, 140) : rgb(105, 105, 105));
    c.paint(shape::polygon({m - 7, 7, m + 7, 7, m + 12, w - 5, m - 12, w - 5}), rgb(225, 225, 225));
    c.paint(shape::polygon({m - 4, 11, m + 4, 11, m + 8, w - 8, m - 8, w - 8}), rgb(70, 70, 70));
    if (addon) c.paint(shape::line(6, m, w - 6, m, 2), rgb(240, 240, 240));
  };
}

// The link drawn where an engine add-on meets its engine.
inline Painter engineAttach() {
  return [](Canvas& c) {
    double m = c.width() / 2.0;
    c.fade(0);
    c.paint(shape::box(m - 10, m - 3, m + 10, m + 3, 2), rgb(240, 240, 240));
    c.paint(shape::disc(m, m, 5), rgb(240, 240, 240));
  };
}

// An attachment point: a peg in a plus.
inline Painter peg() {
  return [](Canvas& c) {
    double m = c.width() / 2.0;
    c.fade(0);
    c.paint(shape::box(m - 3, 6, m + 3, c.height() - 6.0, 2), rgb(240, 240, 200, 0.9));
    c.paint(shape::box(6, m - 3, c.width() - 6.0, m + 3, 2), rgb(240, 240, 200, 0.9));
    c.paint(shape::disc(m, m, 5), rgb(255, 255, 255));
  };
}

// The pointer beside the chosen list entry.
inline Painter boxPointer() {
  return [](Canvas& c) {
    double h = c.height();
    c.fade(0);
    c.paint(shape::polygon({1, 1, c.width() - 1.0, h / 2, 1, h - 1}), palette::amber);
  };
}

// The deploy screen's bank plate: a steel tab open to the right, with a gem.
inline Painter pointCounter() {
  return [](Canvas& c) {
    double w = c.width(), h = c.height();
    c.fade(0);
    c.paint(shape::box(-8, 0, w, h, 10), palette::steel);
    c.paint(shape::box(-8, 2, w - 2, h - 2, 8), [&](double, double y) {
      return mixColour(rgb(22, 34, 60, 0.92), rgb(10, 16, 30, 0.92), y / h);
    });
    // Drawn with its handle centred at the left screen edge: the right half shows.
    double gx = w / 2 + 25, gy = h / 2;
    c.glow(gx, gy, 12, rgb(255, 190, 60, 0.5), 2);
    c.paint(shape::polygon({gx, gy - 9, gx + 7, gy, gx, gy + 9, gx - 7, gy}), palette::amber);
  };
}

inline const std::vector<HangarPicture>& hangarPictures() {
  static const std::vector<HangarPicture> pictures = {
      {"hangar_gun.png", 38, 38, gunTile()},
      {"hangar_addon.png", 38, 38, addonTile()},
      {"hangar_ability.png", 38, 38, abilityTile()},
      {"hangar_misc.png", 38, 38, miscTile()},
      {"hangar_engine.png", 38, 38, engineTile(false)},
      {"hangar_engineaddon.png", 38, 38, engineTile(true)},
      {"hangar_engineaddon_attach.png", 38, 38, engineAttach()},
      {"hangar_peg.png", 38, 38, peg()},
      {"boxpointer.png", 12, 20, boxPointer()},
      {"pointcounter.png", 300, 96, pointCounter()},
  };
  return pictures;
}

// Writes every hangar picture into data/gfx/hudGraphics; false (with a
// message) when one cannot be written.
inline bool paintHangarArt(const std::string& data) {
  for (const HangarPicture& picture : hangarPictures()) {
    Canvas canvas(picture.width, picture.height);
    canvas.fade(0);
    picture.paint(canvas);
    std::string path = data + "/gfx/hudGraphics/" + picture.file;
    if (!writePng(path, canvas.width(), canvas.height(), canvas.bytes())) {
      std::fprintf(stderr, "make_art: could not write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace hangar_art
