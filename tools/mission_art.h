#pragma once
// Painters for the missions' own pictures: the terrain tiles the stages place
// (rock slabs, dust clouds, the swirl of a gravity well, a repair pad) and the
// icons of the missions in the stage menu. writeMissionArt paints them all
// into the data directory.

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "art_canvas.h"

namespace mission_art {

using namespace shape;

constexpr double pi = 3.14159265358979323846;

// A slab of asteroid filling most of a 256-pixel tile: a lumpy outline,
// pitted grey-brown rock lit from the upper left.
inline void rockTile(Canvas& c) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  c.paint(
      [&](double x, double y) {
        double angle = std::atan2(y - cy, x - cx);
        double lumps = 0.0;
        for (int k = 2; k <= 5; ++k) lumps += std::sin(angle * k + k * 1.7) * (9.0 / k);
        double radius = c.width() * 0.42 + lumps;
        return radius - std::hypot(x - cx, y - cy);
      },
      [&](double x, double y) {
        double grain = smoothNoise(x, y, 18, 7) * 0.6 + smoothNoise(x, y, 6, 11) * 0.4;
        double light = 0.55 + 0.45 * ((cx - x) + (cy - y)) / c.width();
        double pit = smoothNoise(x, y, 28, 3) > 0.72 ? 0.6 : 1.0;
        double v = std::clamp((75 + 95 * grain) * light * pit, 0.0, 255.0);
        return rgb(v * 1.08, v * 0.98, v * 0.86);
      });
}

// A soft brown cloud of dust with a few brighter wisps.
inline void nebulaTile(Canvas& c) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / (c.width() * 0.55);
      if (d >= 1) continue;
      double wisps = smoothNoise(x, y, 40, 5) * 0.7 + smoothNoise(x, y, 13, 9) * 0.3;
      double cover = std::pow(1 - d, 1.2) * (0.35 + 0.65 * wisps);
      c.blend(x, y, rgb(150, 112, 70), cover * 0.8);
    }
}

// The dark eye of a gravity well ringed by violet swirls.
inline void wellCore(Canvas& c) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0;
  c.glow(cx, cy, c.width() / 2.0, rgb(120, 70, 200), 1.5);
  for (int arm = 0; arm < 3; ++arm)
    for (double t = 0; t < 1; t += 0.002) {
      double angle = arm * 2 * pi / 3 + t * 3 * pi;
      double r = 10 + t * (c.width() / 2.0 - 14);
      c.paint(disc(cx + std::cos(angle) * r, cy + std::sin(angle) * r, 1.6 + 2 * (1 - t)),
              rgb(190, 150, 255, 0.05));
    }
  c.paint(disc(cx, cy, 11), rgb(6, 2, 16));
  c.paint(ring(cx, cy, 12, 2), rgb(220, 190, 255, 0.9));
}

// A landing pad with a green cross, ringed with lamps.
inline void repairPad(Canvas& c) {
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() / 2.0 - 6;
  c.paint(disc(cx, cy, r), rgb(30, 44, 40, 0.85));
  c.paint(ring(cx, cy, r - 2, 3), rgb(70, 160, 90));
  c.paint(box(cx - 10, cy - 32, cx + 10, cy + 32, 3), palette::green);
  c.paint(box(cx - 32, cy - 10, cx + 32, cy + 10, 3), palette::green);
  for (int k = 0; k < 8; ++k) {
    double a = k * pi / 4;
    c.paint(disc(cx + std::cos(a) * (r - 9), cy + std::sin(a) * (r - 9), 3), palette::white);
  }
}

// A mission icon: a dark rounded panel with a mark of the mission's colour.
inline std::function<void(Canvas&)> missionIcon(Paint accent, int mark) {
  return [=](Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    c.paint(box(1, 1, w - 1, h - 1, 8), palette::navy);
    c.paint(box(3, 3, w - 3, h - 3, 6), palette::steel);
    c.paint(box(5, 5, w - 5, h - 5, 5), palette::navy);
    if (mark == 0) {  // a ship climbing: the training course
      c.paint(polygon({cx, cy - 18, cx + 12, cy + 14, cx, cy + 6, cx - 12, cy + 14}), accent);
    } else if (mark == 1) {  // a red line through a target: the pirates' lanes
      c.paint(ring(cx, cy, 16, 3), accent);
      c.paint(line(8, h - 14, w - 8, 14, 4), accent);
    } else if (mark == 2) {  // stacked chevrons: endless waves
      for (int i = 0; i < 3; ++i) {
        double y = cy - 12 + i * 10;
        c.paint(line(cx - 14, y + 6, cx, y - 4, 3), accent);
        c.paint(line(cx, y - 4, cx + 14, y + 6, 3), accent);
      }
    } else {  // a plain star
      c.paint(disc(cx, cy, 6), accent);
      c.paint(line(cx - 16, cy, cx + 16, cy, 2), accent);
      c.paint(line(cx, cy - 16, cx, cy + 16, 2), accent);
    }
  };
}

// Paints every mission picture into data/gfx; false (with a message) on a write failure.
inline bool writeMissionArt(const std::string& data) {
  struct Picture {
    const char* folder;
    const char* file;
    int width, height;
    std::function<void(Canvas&)> paint;
  };
  const std::vector<Picture> pictures = {
      {"effectGraphics", "rock_tile.png", 256, 256, rockTile},
      {"effectGraphics", "nebula_tile.png", 256, 256, nebulaTile},
      {"effectGraphics", "well_core.png", 128, 128, wellCore},
      {"effectGraphics", "repair_pad.png", 128, 128, repairPad},
      {"hudGraphics", "mission_firstflight.png", 64, 64, missionIcon(palette::cyan, 0)},
      {"hudGraphics", "mission_redline.png", 64, 64, missionIcon(palette::red, 1)},
      {"hudGraphics", "mission_arcade.png", 64, 64, missionIcon(palette::amber, 2)},
  };
  for (const Picture& picture : pictures) {
    Canvas canvas(picture.width, picture.height);
    picture.paint(canvas);
    std::string path = data + "/gfx/" + picture.folder + "/" + picture.file;
    if (!writePng(path, canvas.width(), canvas.height(), canvas.bytes())) {
      std::fprintf(stderr, "make_art: could not write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace mission_art
