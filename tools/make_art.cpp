// Paints the game's own interface and effect images into a data directory:
//   make_art DATA_DIR
// Every image is one entry of the table at the bottom: folder, file name,
// frame size, frame count and a painter. Frames are laid out left to right.
// The game draws an animated image (effect particles, shots, items, sprites)
// as two halves that take turns with the 250 ms blink, so every strip drawn
// that way has exactly two frames: two looks of the same moment, not steps
// of a sequence (the effect scripts grow and fade the particles themselves).
// The output is deterministic: the same program writes the same bytes.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "art_canvas.h"
#include "cutscene_art.h"
#include "hangar_art.h"
#include "menu_art.h"
#include "mission_art.h"
#include "pixel_font.h"
#include "starmap_art.h"

namespace {

using Painter = std::function<void(Canvas& frame, int index, int count)>;

struct Rgba8 {
  std::uint8_t r, g, b, a;
};

struct ArtEntry {
  const char* folder;  // under gfx/
  const char* file;
  int frameWidth, frameHeight, frames;
  Painter paint;
};

constexpr double pi = 3.14159265358979323846;

// --- painters: interface ----------------------------------------------------

// The pointer: frame 0 at rest, frame 1 while a button is held.
Painter cursorArrow() {
  return [](Canvas& c, int index, int) {
    std::vector<double> arrow{1, 1, 1, 16, 5, 12.5, 8, 19, 10.5, 18, 7.5, 11.5, 12.5, 11.5};
    Paint fill = index == 0 ? palette::white : palette::amber;
    c.paint(shape::polygon(arrow), rgb(0, 0, 0));
    std::vector<double> inner{2.6, 3.6, 2.6,  13.2, 5.6,  10.4, 8.6,
                              17,  9.2, 16.6, 6.2,  10.2, 9.6,  10.2};
    c.paint(shape::polygon(inner), fill);
  };
}

// A frame box: navy glass with a steel rim and cyan corner ticks.
Painter panel() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0, 0, w, h, 6), palette::steel);
    c.paint(shape::box(2, 2, w - 2, h - 2, 5), [&](double, double y) {
      return mixColour(rgb(22, 34, 60, 0.94), rgb(10, 16, 30, 0.94), y / h);
    });
    for (double x : {6.0, w - 6})
      for (double y : {6.0, h - 6}) {
        double sx = x < w / 2 ? 1 : -1, sy = y < h / 2 ? 1 : -1;
        c.paint(shape::line(x, y, x + 8 * sx, y, 2), palette::cyan);
        c.paint(shape::line(x, y, x, y + 8 * sy, 2), palette::cyan);
      }
  };
}

// A button in three frames: normal, under the pointer, pressed.
Painter button() {
  return [](Canvas& c, int index, int) {
    double w = c.width(), h = c.height();
    Paint rim = index == 0 ? palette::steel : index == 1 ? palette::cyan : palette::amber;
    c.paint(shape::box(0, 0, w, h, h / 3), rim);
    double lift = index == 2 ? 0.7 : 1.0;
    c.paint(shape::box(2, 2, w - 2, h - 2, h / 3 - 2), [&](double, double y) {
      return mixColour(rgb(52 * lift, 76 * lift, 112 * lift), rgb(16, 24, 44), y / h);
    });
    c.paint(shape::box(6, 3, w - 6, 5, 1), rgb(255, 255, 255, index == 2 ? 0.08 : 0.18));
  };
}

// A small round indicator light: off, green, amber, red.
Painter lamp() {
  return [](Canvas& c, int index, int) {
    const Paint colours[] = {rgb(50, 60, 70), palette::green, palette::amber, palette::red};
    double r = c.width() / 2.0;
    c.paint(shape::disc(r, r, r - 0.5), palette::steel);
    c.paint(shape::disc(r, r, r - 2), colours[index % 4]);
    c.paint(shape::disc(r - r / 3, r - r / 3, r / 4), rgb(255, 255, 255, 0.5));
  };
}

// Icons on a shared round badge, each a few strokes.
using IconMark = std::function<void(Canvas&, double size)>;
Painter icon(IconMark mark) {
  return [mark](Canvas& c, int, int) {
    double s = c.width();
    c.paint(shape::disc(s / 2, s / 2, s / 2 - 0.5), palette::steel);
    c.paint(shape::disc(s / 2, s / 2, s / 2 - 2.5), palette::navy);
    mark(c, s);
  };
}

IconMark gunMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::box(s * 0.22, s * 0.42, s * 0.78, s * 0.58, 1.5), palette::cyan);
    c.paint(shape::box(s * 0.22, s * 0.42, s * 0.4, s * 0.72, 1.5), palette::cyan);
    c.paint(shape::disc(s * 0.84, s * 0.5, s * 0.06), palette::amber);
  };
}
IconMark engineMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::polygon(
                {s * 0.3, s * 0.25, s * 0.7, s * 0.25, s * 0.62, s * 0.6, s * 0.38, s * 0.6}),
            palette::cyan);
    c.paint(shape::polygon({s * 0.4, s * 0.62, s * 0.6, s * 0.62, s * 0.5, s * 0.85}),
            palette::amber);
  };
}
IconMark shieldMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::polygon({s * 0.5, s * 0.2, s * 0.76, s * 0.3, s * 0.7, s * 0.62, s * 0.5,
                            s * 0.82, s * 0.3, s * 0.62, s * 0.24, s * 0.3}),
            palette::cyan);
    c.paint(shape::line(s * 0.5, s * 0.3, s * 0.5, s * 0.7, 2), palette::navy);
  };
}
IconMark abilityMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::polygon({s * 0.56, s * 0.16, s * 0.3, s * 0.54, s * 0.48, s * 0.54, s * 0.42,
                            s * 0.84, s * 0.7, s * 0.44, s * 0.52, s * 0.44}),
            palette::amber);
  };
}
IconMark addonMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::line(s * 0.5, s * 0.26, s * 0.5, s * 0.74, s * 0.14), palette::cyan);
    c.paint(shape::line(s * 0.26, s * 0.5, s * 0.74, s * 0.5, s * 0.14), palette::cyan);
  };
}
IconMark creditsMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::disc(s / 2, s / 2, s * 0.26), palette::amber);
    c.paint(shape::ring(s / 2, s / 2, s * 0.17, 1.5), rgb(150, 80, 0));
  };
}
IconMark lockMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::ring(s / 2, s * 0.42, s * 0.14, 2.5), palette::white);
    c.paint(shape::box(s * 0.3, s * 0.44, s * 0.7, s * 0.76, 2), palette::white);
    c.paint(shape::disc(s / 2, s * 0.58, s * 0.05), palette::navy);
  };
}
IconMark skullMark() {
  return [](Canvas& c, double s) {
    c.paint(shape::disc(s / 2, s * 0.44, s * 0.22), palette::white);
    c.paint(shape::box(s * 0.38, s * 0.56, s * 0.62, s * 0.74, 1), palette::white);
    c.paint(shape::disc(s * 0.42, s * 0.44, s * 0.06), palette::navy);
    c.paint(shape::disc(s * 0.58, s * 0.44, s * 0.06), palette::navy);
  };
}
IconMark starMark() {
  return [](Canvas& c, double s) {
    std::vector<double> points;
    for (int i = 0; i < 10; ++i) {
      double r = (i % 2 ? 0.13 : 0.3) * s, a = -pi / 2 + i * pi / 5;
      points.push_back(s / 2 + r * std::cos(a));
      points.push_back(s / 2 + r * std::sin(a));
    }
    c.paint(shape::polygon(points), palette::amber);
  };
}

// Paints text in the pixel font, `cell` pixels per font cell, centred on (cx, y).
void pixelText(Canvas& c, std::string_view text, double cx, double y, double cell,
               const Paint& colour) {
  double x0 = std::floor(cx - pixelTextCells(text) * cell / 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const PixelGlyph* glyph = findPixelGlyph(text[i]);
    if (!glyph) continue;
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col)
        if (glyph->rows[row][col] == '#') {
          double x = x0 + (i * 6 + col) * cell, yy = y + row * cell;
          c.paint(shape::box(x, yy, x + cell, yy + cell), colour);
        }
  }
}

// A studio logo: an emblem above the name, on transparent ground.
Painter logo(std::string name, int emblem, Paint main, Paint accent) {
  return [=](Canvas& c, int, int) {
    double w = c.width(), cx = w / 2, cy = 92;
    c.glow(cx, cy, 110, rgb(main.r, main.g, main.b, 0.35), 2);
    if (emblem == 0) {  // a hex ring around a dart
      std::vector<double> hex;
      for (int i = 0; i < 6; ++i) {
        hex.push_back(cx + 64 * std::cos(pi / 6 + i * pi / 3));
        hex.push_back(cy + 64 * std::sin(pi / 6 + i * pi / 3));
      }
      c.paint(shape::polygon(hex), main);
      std::vector<double> hole;
      for (int i = 0; i < 6; ++i) {
        hole.push_back(cx + 52 * std::cos(pi / 6 + i * pi / 3));
        hole.push_back(cy + 52 * std::sin(pi / 6 + i * pi / 3));
      }
      c.paint(shape::polygon(hole), palette::navy);
      c.paint(shape::polygon({cx, cy - 40, cx + 24, cy + 32, cx, cy + 18, cx - 24, cy + 32}),
              accent);
    } else if (emblem == 1) {  // two crossing orbits and a sun
      c.paint(shape::disc(cx, cy, 26), accent);
      for (double tilt : {pi / 6, -pi / 6}) {
        c.paint(
            [=](double x, double y) {
              double dx = x - cx, dy = y - cy;
              double u = dx * std::cos(tilt) + dy * std::sin(tilt);
              double v = -dx * std::sin(tilt) + dy * std::cos(tilt);
              return 2.5 - std::abs(std::hypot(u / 70, v / 26) - 1) * 26;
            },
            main);
      }
    } else {  // a shield cut by a diagonal blade
      c.paint(shape::polygon({cx, cy - 66, cx + 56, cy - 40, cx + 46, cy + 30, cx, cy + 66, cx - 46,
                              cy + 30, cx - 56, cy - 40}),
              main);
      c.paint(shape::line(cx - 40, cy + 44, cx + 44, cy - 50, 10), accent);
    }
    pixelText(c, name, cx, 184, 5, palette::white);
  };
}

// --- painters: battle HUD -----------------------------------------------------
// HUD pieces are painted light so the game can tint them (gauges, arrows),
// on a cleared (fully transparent) frame: they are drawn alpha-blended over
// the battle, where any opaque ground would show as a box.

Painter onClearGround(Painter paint) {
  return [paint](Canvas& c, int index, int count) {
    c.fade(0);
    paint(c, index, count);
  };
}

// One shield cell: a bar bowed outward (to the right; the left side is turned).
Painter shieldCell() {
  return [](Canvas& c, int, int) {
    double h = c.height();
    c.paint(
        [=](double x, double y) {
          double bow = 1.6 * std::pow((y - h / 2) / (h / 2), 2);
          return 1.4 - std::abs(x - 2.6 + bow);
        },
        palette::white);
  };
}

// The radar: a dark glass disc with range rings, cross hairs and a rim.
Painter radarDisc() {
  return [](Canvas& c, int, int) {
    double m = c.width() / 2.0;
    c.paint(shape::disc(m, m, m - 0.5), rgb(8, 18, 34, 0.85));
    c.paint(shape::ring(m, m, m - 2, 1.6), rgb(90, 200, 235, 0.9));
    for (double share : {0.33, 0.66})
      c.paint(shape::ring(m, m, (m - 2) * share, 0.7), rgb(90, 200, 235, 0.35));
    c.paint(shape::line(m, 6, m, c.height() - 6, 0.7), rgb(90, 200, 235, 0.3));
    c.paint(shape::line(6, m, c.width() - 6, m, 0.7), rgb(90, 200, 235, 0.3));
  };
}

// The radar's sweep: a wedge from the bottom centre upward, brightest at its tip.
Painter radarSweep() {
  return [](Canvas& c, int, int) {
    double cx = c.width() / 2.0, cy = c.height();
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        double dx = x + 0.5 - cx, dy = cy - (y + 0.5);
        double r = std::hypot(dx, dy), angle = std::atan2(std::abs(dx), dy);
        if (r > cy - 1 || angle > pi / 7) continue;
        c.blend(x, y, palette::white, (1 - angle / (pi / 7)) * (0.4 + 0.6 * r / cy));
      }
  };
}

// A waypoint marker: four corner brackets around a dot; frame 1 opened wider.
Painter targetBrackets() {
  return [](Canvas& c, int index, int) {
    double s = c.width(), m = s / 2, r = index == 0 ? 9.0 : 12.0, arm = 5;
    Paint colour = index == 0 ? palette::green : palette::white;
    for (double sx : {-1.0, 1.0})
      for (double sy : {-1.0, 1.0}) {
        double x = m + sx * r, y = m + sy * r;
        c.paint(shape::line(x, y, x - sx * arm, y, 2), colour);
        c.paint(shape::line(x, y, x, y - sy * arm, 2), colour);
      }
    c.paint(shape::disc(m, m, 2), colour);
  };
}

// The point counter's plate, open to the right.
Painter counterPlate() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(-8, 0, w, h, 10), palette::steel);
    c.paint(shape::box(-8, 2, w - 2, h - 2, 8), [&](double, double y) {
      return mixColour(rgb(22, 34, 60, 0.9), rgb(10, 16, 30, 0.9), y / h);
    });
    c.paint(shape::line(8, h / 2, w - 14, h / 2, 1), rgb(90, 200, 235, 0.35));
    c.paint(shape::disc(w - 10, 10, 3), palette::amber);
  };
}

// The end cap of the boss bar: a steel bracket with an amber notch.
Painter bossCap() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::polygon({0, 0, w, 3, w, h - 3, 0, h}), palette::steel);
    c.paint(shape::box(w - 4, 5, w - 1, h - 5), palette::amber);
  };
}

// Point gems of growing size: small, medium, large, huge.
Painter pointGem() {
  return [](Canvas& c, int index, int count) {
    double cx = c.width() / 2.0, cy = c.height() / 2.0;
    double r = 3 + 4.5 * index / std::max(1, count - 1);
    c.glow(cx, cy, r + 2.5, rgb(255, 190, 60, 0.5), 2);
    c.paint(shape::polygon({cx, cy - r, cx + r * 0.8, cy, cx, cy + r, cx - r * 0.8, cy}),
            palette::amber);
    c.paint(shape::polygon({cx, cy - r * 0.6, cx + r * 0.3, cy, cx, cy + r * 0.2}),
            rgb(255, 240, 200));
  };
}

// Scrambled controls: a spiral eye, amber and white in turn.
Painter drunkSpiral() {
  return [](Canvas& c, int index, int) {
    double cx = c.width() / 2.0, cy = c.height() / 2.0 + 2;
    Paint colour = index == 0 ? palette::amber : palette::white;
    for (double t = 0; t < 5.5 * pi; t += 0.05) {
      double r = 1 + t * 0.55;
      c.paint(shape::disc(cx + r * std::cos(t + index), cy + r * std::sin(t + index), 1.1), colour);
    }
    c.paint(shape::line(cx - 6, 2, cx + 6, 6, 1.5), colour);
  };
}

// An edge arrow pointing along +x.
Painter edgeArrow(Paint colour) {
  return [=](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    c.paint(shape::polygon({s - 2, m, 4, 3, 9, m, 4, s - 3}), rgb(0, 0, 0, 0.7));
    c.paint(shape::polygon({s - 4, m, 6, 5, 10, m, 6, s - 5}), colour);
  };
}

// A backdrop tile of deep space: a faint nebula wash under sparse dim stars
// (seamless: the wash repeats with the tile and stars keep off the edges).
Painter deepSpace(int seed, Paint wash) {
  return [=](Canvas& c, int, int) {
    int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double u = 2 * pi * x / w, v = 2 * pi * y / h;
        double n = 0.5 + 0.25 * std::sin(u + seed) * std::cos(v * 2 + seed * 0.5) +
                   0.25 * std::sin(u * 3 + v + seed * 0.3);
        c.blend(x, y, wash, 0.35 * n * n);
      }
    for (int i = 0; i < 70; ++i) {
      double x = 3 + hashNoise(i, 1, seed) * (w - 6), y = 3 + hashNoise(i, 2, seed) * (h - 6);
      double bright = 0.25 + 0.5 * hashNoise(i, 3, seed);
      c.paint(shape::disc(x, y, 0.7), rgb(200, 215, 255, bright));
    }
  };
}

// --- painters: effects -----------------------------------------------------

// A soft round light, for particles and glows.
Painter softGlow(Paint colour, double power) {
  return [=](Canvas& c, int, int) {
    c.glow(c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, colour, power);
  };
}

// A four-pointed sparkle.
Painter sparkle(Paint colour) {
  return [=](Canvas& c, int, int) {
    double s = c.width(), m = s / 2;
    c.glow(m, m, m * 0.6, colour, 2);
    c.paint(shape::polygon({m, 0, m + s * 0.07, m, m, s, m - s * 0.07, m}), colour);
    c.paint(shape::polygon({0, m, m, m - s * 0.07, s, m, m, m + s * 0.07}), colour);
    c.paint(shape::disc(m, m, s * 0.08), palette::white);
  };
}

// A puff of smoke whose outline is roughened by noise; each frame another puff.
Painter smokePuff(Paint colour, int seed) {
  return [=](Canvas& c, int index, int) {
    double s = c.width(), m = s / 2;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        double d = std::hypot(x + 0.5 - m, y + 0.5 - m) / m;
        double n =
            0.6 * smoothNoise(x, y, 5, seed + index) + 0.4 * smoothNoise(x, y, 2.5, seed + 7);
        double a = std::clamp(1 - d - 0.25 * n, 0.0, 1.0);
        c.blend(x, y, colour, std::pow(a, 0.8) * 0.85);
      }
  };
}

// A fireball; with two frames it flickers between the hot blast and its
// fading, wider cloud.
Painter fireball() {
  return [](Canvas& c, int index, int count) {
    double t = (index + 0.5) / count, s = c.width(), m = s / 2;
    double radius = m * (0.45 + 0.5 * std::sqrt(t));
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        double d = std::hypot(x + 0.5 - m, y + 0.5 - m) / radius;
        double n = 0.6 * smoothNoise(x, y, 6, 11 + index) + 0.4 * smoothNoise(x, y, 3, 29 + index);
        double heat = std::clamp(1.1 - d + 0.5 * (n - 0.5) - 0.55 * t, 0.0, 1.0);
        if (heat <= 0) continue;
        Paint colour =
            heat > 0.6   ? mixColour(rgb(255, 200, 80), rgb(255, 255, 230), (heat - 0.6) / 0.4)
            : heat > 0.3 ? mixColour(rgb(230, 80, 20), rgb(255, 200, 80), (heat - 0.3) / 0.3)
                         : mixColour(rgb(60, 50, 50), rgb(230, 80, 20), heat / 0.3);
        c.blend(x, y, colour, std::min(1.0, heat * 2.2) * (1 - 0.5 * t));
      }
  };
}

// A thin ring (shockwaves, warp-in, shields); with two frames it shivers
// between a slightly tighter, brighter ring and the full one.
Painter shockRing(Paint colour) {
  return [=](Canvas& c, int index, int count) {
    double t = 1 - 0.12 * (count - 1 - index), m = c.width() / 2.0;
    c.paint(shape::ring(m, m, (m - 3) * t, 1.5 + 3 * (1 - t)),
            rgb(colour.r, colour.g, colour.b, 1 - 0.7 * t));
  };
}

// A jagged hull shard turning through the frames.
Painter debrisShard(int seed) {
  return [=](Canvas& c, int index, int count) {
    double m = c.width() / 2.0, turn = 2 * pi * index / count;
    std::vector<double> points;
    for (int i = 0; i < 5; ++i) {
      double a = turn + i * 2 * pi / 5, r = m * (0.5 + 0.45 * hashNoise(i, seed, 3));
      points.push_back(m + r * std::cos(a));
      points.push_back(m + r * std::sin(a));
    }
    c.paint(shape::polygon(points), [&](double x, double y) {
      return mixColour(rgb(150, 150, 160), rgb(70, 70, 80), (x + y) / (4 * m));
    });
  };
}

// A shot: a bright core inside a coloured glow, long along x.
Painter bolt(Paint colour, double lengthShare) {
  return [=](Canvas& c, int, int) {
    double w = c.width(), h = c.height(), m = h / 2;
    double half = w * lengthShare / 2;
    c.glow(w / 2, m, std::max(m, half), rgb(colour.r, colour.g, colour.b, 0.6), 1.5);
    c.paint(shape::line(w / 2 - half + m / 2, m, w / 2 + half - m / 2, m, m * 0.9), colour);
    c.paint(shape::line(w / 2 - half + m / 2, m, w / 2 + half - m / 2, m, m * 0.4), palette::white);
  };
}

// A round plasma ball in the middle of its frame that pulses: small, then full.
Painter plasmaBall(Paint colour) {
  return [=](Canvas& c, int index, int count) {
    double cx = c.width() / 2.0, cy = c.height() / 2.0, m = std::min(cx, cy);
    double pulse = count > 1 ? 0.8 + 0.2 * index / (count - 1) : 1.0;
    c.glow(cx, cy, m * pulse, colour, 1.2);
    c.paint(shape::disc(cx, cy, m * 0.35 * pulse), palette::white);
  };
}

// A faint background star field tile (seamless: stars never cross the edge).
Painter starField(int seed, int stars) {
  return [=](Canvas& c, int, int) {
    for (int i = 0; i < stars; ++i) {
      double x = 4 + hashNoise(i, 1, seed) * (c.width() - 8);
      double y = 4 + hashNoise(i, 2, seed) * (c.height() - 8);
      double bright = 0.3 + 0.7 * hashNoise(i, 3, seed);
      c.glow(x, y, 1.5 + 2 * bright, rgb(200 + 55 * bright, 220, 255, bright), 1.5);
    }
  };
}

// --- painters: information panels ----------------------------------------------

// A thin glowing rule across a panel.
Painter separatorRule() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::line(1, h / 2, w - 1, h / 2, 1.5), [&](double x, double) {
      double edge = std::min(x, w - x) / (w / 4);
      return rgb(90, 200, 235, std::clamp(edge, 0.0, 1.0) * 0.8);
    });
  };
}

// One segment of a stat bar.
Painter statBlip(Paint colour) {
  return [colour](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0.5, 0.5, w - 0.5, h - 0.5, 2), palette::steel);
    c.paint(shape::box(1.5, 1.5, w - 1.5, h - 1.5, 1.5), [&](double, double y) {
      return mixColour(colour, rgb(colour.r * 0.5, colour.g * 0.5, colour.b * 0.5), y / h);
    });
  };
}

// --- chassis: shape masks and ship images -----------------------------------------

// A hull drawn from its 11 x 11 shape, nose to the right (the grid's top
// row is the nose). Legend: '.' no hull, 'H' hull, 'E' engine, 'U' utility,
// 'T' turret, 'F' fixed forward gun, 'A' fixed angled gun, 'R' reverse gun.
struct HullEntry {
  const char* stem;  // file name without ".png" in both folders
  Paint hull;        // rocks, crystals, living hulls and drones; plating is in the key tones
  Paint trim;
  std::array<const char*, 11> rows;
};

// The exact tile colours of a shape mask (see the chassis shape image format).
Rgba8 maskColour(char cell) {
  switch (cell) {
    case 'H':
      return {0, 0, 0, 255};
    case 'E':
      return {0, 255, 0, 255};
    case 'U':
      return {0, 0, 255, 255};
    case 'T':
      return {255, 0, 0, 255};
    case 'F':
      return {255, 255, 0, 255};
    case 'A':
      return {255, 0, 255, 255};
    case 'R':
      return {0, 255, 255, 255};
    default:
      return {0, 0, 0, 0};
  }
}

// Ship paint replaces four exact key colours on fully opaque pixels: light
// plating, middle plating, dark seams and shadow, and the accent stripe (the
// unpainted look). Everything else (rim, cockpit glass, guns, engines, trim)
// keeps its own colour whatever the scheme.
namespace hull_key {
inline const Paint light = rgb(192, 192, 192);
inline const Paint middle = rgb(128, 128, 128);
inline const Paint dark = rgb(64, 64, 64);
inline const Paint accent = rgb(255, 138, 1);
}  // namespace hull_key

// Whether the grid tile drawn at picture tile (tx, ty) is hull. The picture
// is the grid turned a quarter clockwise: tile column tx is grid row 10 - tx.
bool hullAtTile(const HullEntry& entry, int tx, int ty) {
  if (tx < 0 || ty < 0 || tx > 10 || ty > 10) return false;
  return entry.rows[10 - tx][ty] != '.';
}

bool hullAtPixel(const HullEntry& entry, double tile, double px, double py) {
  return hullAtTile(entry, static_cast<int>(std::floor(px / tile)),
                    static_cast<int>(std::floor(py / tile)));
}

// The key tone of a hull pixel: light plates with some middle-grey panels, a
// dark seam between plates, a dark shadow along the outline's lower and rear
// sides, a middle-grey bevel along its upper and front sides, and an accent
// stripe down the spine behind the nose.
Paint platingTone(const HullEntry& entry, double tile, double px, double py) {
  int tx = static_cast<int>(std::floor(px / tile)), ty = static_cast<int>(std::floor(py / tile));
  double u = px - tx * tile, v = py - ty * tile;  // pixel centre within its tile
  const double band = std::max(1.0, tile / 5);
  if ((v > tile - band && !hullAtTile(entry, tx, ty + 1)) ||
      (u < band && !hullAtTile(entry, tx - 1, ty)))
    return hull_key::dark;
  if ((v < band && !hullAtTile(entry, tx, ty - 1)) ||
      (u > tile - band && !hullAtTile(entry, tx + 1, ty)))
    return hull_key::middle;
  if ((u < 1 && hullAtTile(entry, tx - 1, ty) && tx % 2 == 0) ||
      (v < 1 && hullAtTile(entry, tx, ty - 1) && ty % 3 == 0))
    return hull_key::dark;
  const double spine = 5.5 * tile;  // the middle of the grid's centre column
  if (std::abs(py - spine) < std::max(1.0, tile / 6) && tx < 9) return hull_key::accent;
  return hashNoise(10 - tx, ty, 7) > 0.7 ? hull_key::middle : hull_key::light;
}

Painter hullPicture(const HullEntry& entry) {
  return [entry](Canvas& c, int, int) {
    const double tile = c.width() / 11.0;
    auto at = [&](int gx, int gy) {
      // Grid (gx, gy) to the picture: turned a quarter clockwise, nose right.
      return std::array<double, 2>{(10 - gy) * tile, gx * tile};
    };
    auto each = [&](auto&& visit) {
      for (int gy = 0; gy < 11; ++gy)
        for (int gx = 0; gx < 11; ++gx)
          if (entry.rows[gy][gx] != '.') visit(gx, gy, entry.rows[gy][gx]);
    };
    // Dark rim, then the plating, then the parts.
    each([&](int gx, int gy, char) {
      auto [x, y] = at(gx, gy);
      c.paint(shape::box(x - 1, y - 1, x + tile + 1, y + tile + 1, 2), rgb(12, 16, 26));
    });
    // The plating is laid pixel by pixel in the four key tones only, hard
    // edged, so that paint finds every hull pixel (see platingTone).
    c.paint([&](double px, double py) { return hullAtPixel(entry, tile, px, py) ? 1.0 : -1.0; },
            [&](double px, double py) { return platingTone(entry, tile, px, py); });
    each([&](int gx, int gy, char cell) {
      auto [x, y] = at(gx, gy);
      double cx = x + tile / 2, cy = y + tile / 2;
      switch (cell) {
        case 'E':
          c.paint(shape::box(x - 2, y + 1.5, x + tile / 2, y + tile - 1.5, 1), rgb(60, 66, 80));
          c.glow(x - 1, cy, tile * 0.9, rgb(120, 220, 255, 0.9), 1.6);
          break;
        case 'U':  // a canopy of tinted glass (never a key colour) with a glint
          c.paint(shape::disc(cx, cy, tile * 0.36), mixColour(entry.trim, rgb(16, 24, 40), 0.45));
          c.paint(shape::disc(cx - tile * 0.1, cy - tile * 0.1, tile * 0.12),
                  rgb(235, 245, 255, 0.8));
          break;
        case 'T':
          c.paint(shape::disc(cx, cy, tile * 0.38), rgb(70, 74, 86));
          c.paint(shape::line(cx, cy, x + tile + 1, cy, 1.6), rgb(180, 186, 196));
          break;
        case 'F':
          c.paint(shape::line(x + 1, cy, x + tile + 2, cy, 2), rgb(200, 204, 214));
          break;
        case 'A':
          c.paint(shape::line(cx, cy, x + tile + 1, gy < 5 ? y : y + tile, 1.6),
                  rgb(200, 204, 214));
          break;
        case 'R':
          c.paint(shape::line(x - 2, cy, cx, cy, 2), rgb(200, 204, 214));
          break;
        default:
          if (hashNoise(gx, gy, 3) > 0.8)
            c.paint(shape::line(x + 2, cy, x + tile - 2, cy, 0.8), entry.trim);
      }
    });
  };
}

// --- the table ----------------------------------------------------------------

const std::vector<ArtEntry>& artTable() {
  static const std::vector<ArtEntry> table = {
      {"hudGraphics", "cursor.png", 14, 20, 2, cursorArrow()},
      {"hudGraphics", "panel.png", 64, 64, 1, panel()},
      {"hudGraphics", "dialoguebox.png", 300, 56, 1, panel()},
      {"hudGraphics", "button.png", 128, 32, 3, button()},
      {"hudGraphics", "lamp.png", 12, 12, 4, lamp()},
      {"hudGraphics", "icon_gun.png", 32, 32, 1, icon(gunMark())},
      {"hudGraphics", "icon_engine.png", 32, 32, 1, icon(engineMark())},
      {"hudGraphics", "icon_shield.png", 32, 32, 1, icon(shieldMark())},
      {"hudGraphics", "icon_ability.png", 32, 32, 1, icon(abilityMark())},
      {"hudGraphics", "icon_addon.png", 32, 32, 1, icon(addonMark())},
      {"hudGraphics", "icon_credits.png", 32, 32, 1, icon(creditsMark())},
      {"hudGraphics", "icon_lock.png", 32, 32, 1, icon(lockMark())},
      {"hudGraphics", "icon_kill.png", 32, 32, 1, icon(skullMark())},
      {"hudGraphics", "icon_star.png", 32, 32, 1, icon(starMark())},
      {"hudGraphics", "intro_quoldane.png", 400, 230, 1,
       logo("QUOLDANE", 0, palette::cyan, palette::amber)},
      {"hudGraphics", "intro_marvishen.png", 400, 230, 1,
       logo("MARVISHEN", 1, palette::amber, palette::white)},
      {"hudGraphics", "intro_tobrefell.png", 400, 230, 1,
       logo("TOBREFELL", 2, palette::steel, palette::red)},
      {"hudGraphics", "shieldbar2.png", 6, 14, 1, onClearGround(shieldCell())},
      {"hudGraphics", "radar.png", 150, 150, 1, onClearGround(radarDisc())},
      {"hudGraphics", "radararc.png", 150, 75, 1, onClearGround(radarSweep())},
      {"hudGraphics", "target5.png", 32, 32, 2, onClearGround(targetBrackets())},
      {"hudGraphics", "pointcounter2.png", 160, 84, 1, onClearGround(counterPlate())},
      {"hudGraphics", "bossbarcap.png", 12, 24, 1, onClearGround(bossCap())},
      {"hudGraphics", "point1.png", 16, 18, 4, onClearGround(pointGem())},
      {"hudGraphics", "icon_drunk.png", 22, 30, 2, onClearGround(drunkSpiral())},
      {"hudGraphics", "arrow.png", 24, 24, 1, onClearGround(edgeArrow(palette::red))},
      {"hudGraphics", "arrow2.png", 24, 24, 1, onClearGround(edgeArrow(palette::cyan))},
      {"hudGraphics", "arrow3.png", 24, 24, 1, onClearGround(edgeArrow(palette::amber))},
      {"effectGraphics", "glow.png", 32, 32, 1, softGlow(palette::white, 2)},
      {"effectGraphics", "glow_soft.png", 64, 64, 1, softGlow(palette::white, 3)},
      {"effectGraphics", "spark.png", 16, 16, 1, sparkle(rgb(255, 230, 160))},
      {"effectGraphics", "smoke.png", 32, 32, 2, smokePuff(rgb(120, 120, 130), 5)},
      {"effectGraphics", "explosion.png", 64, 64, 2, fireball()},
      {"effectGraphics", "shockwave.png", 64, 64, 2, shockRing(palette::cyan)},
      {"effectGraphics", "debris.png", 16, 16, 2, debrisShard(9)},
      {"effectGraphics", "shot_bullet.png", 12, 6, 1, bolt(rgb(255, 220, 120), 0.9)},
      {"effectGraphics", "shot_laser.png", 32, 6, 1, bolt(rgb(255, 60, 40), 1.0)},
      {"effectGraphics", "shot_pulse.png", 16, 8, 1, bolt(palette::cyan, 0.8)},
      {"effectGraphics", "shot_plasma.png", 16, 16, 2, plasmaBall(palette::green)},
      {"effectGraphics", "backdrop_deep.png", 256, 256, 1,
       onClearGround(deepSpace(5, rgb(40, 60, 120)))},
      {"effectGraphics", "backdrop_dust.png", 256, 256, 1, onClearGround(starField(23, 18))},
      {"effectGraphics", "starfield.png", 256, 256, 1, starField(17, 60)},
      {"effectGraphics", "shot_needle.png", 20, 4, 1, bolt(rgb(220, 240, 255), 1.0)},
      {"effectGraphics", "shot_slug.png", 10, 8, 1, bolt(rgb(255, 160, 60), 0.7)},
      {"effectGraphics", "shot_spore.png", 12, 12, 2, plasmaBall(rgb(200, 90, 255))},
      {"effectGraphics", "shot_lance.png", 40, 8, 1, bolt(rgb(255, 255, 140), 1.0)},
      {"effectGraphics", "shot_seeker.png", 14, 8, 1, bolt(rgb(255, 90, 160), 0.8)},
      {"effectGraphics", "shield2.png", 48, 48, 1, shockRing(rgb(120, 200, 255))},
      {"effectGraphics", "spikershell.png", 48, 48, 1, shockRing(rgb(200, 90, 150))},
      {"effectGraphics", "caution.png", 24, 24, 2, sparkle(rgb(255, 200, 40))},
      {"effectGraphics", "point1.png", 16, 18, 2, plasmaBall(rgb(255, 220, 60))},
      {"effectGraphics", "life.png", 16, 16, 1, sparkle(rgb(120, 255, 140))},
      {"effectGraphics", "heal.png", 16, 16, 1, sparkle(rgb(255, 120, 140))},
      {"effectGraphics", "abilitypoint.png", 16, 16, 1, sparkle(rgb(140, 180, 255))},
      // The intro, the credits and the options screen.
      {"effectGraphics", "space_tile1.png", 256, 256, 1,
       cutscene_art::onClearGround(starField(23, 90))},
      {"effectGraphics", "space_tile2.png", 256, 256, 1,
       cutscene_art::onClearGround(starField(31, 24))},
      {"effectGraphics", "earth1.png", 320, 320, 1, cutscene_art::planet(false, 12)},
      {"effectGraphics", "mars1.png", 320, 320, 1, cutscene_art::planet(true, 12)},
      {"effectGraphics", "explode1.png", 24, 24, 2, cutscene_art::onClearGround(fireball())},
      {"shipGraphics", "artilleryturret1.png", 32, 32, 1, cutscene_art::alienShip(0)},
      {"shipGraphics", "artilleryturret2.png", 32, 32, 1, cutscene_art::alienShip(1)},
      {"shipGraphics", "blinkturret.png", 32, 32, 1, cutscene_art::alienShip(2)},
      {"shipGraphics", "beamturret.png", 32, 32, 1, cutscene_art::alienShip(3)},
      {"shipGraphics", "destrier.png", 32, 32, 1, cutscene_art::alienShip(4)},
      {"shipGraphics", "cryopod.png", 12, 20, 1, cutscene_art::cryopod()},
      {"hudGraphics", "iconpixel.png", 4, 4, 1, cutscene_art::survivorPixel()},
      {"hudGraphics", "eyestrip.png", 64, 10, 2, cutscene_art::eyeStrip()},
      {"hudGraphics", "grid.png", 26, 26, 1, cutscene_art::gridCell()},
      {"hudGraphics", "char_stolenrobot.png", 36, 36, 1, cutscene_art::portrait("stolenrobot")},
      {"hudGraphics", "char_stolenrobot_blank.png", 36, 36, 1,
       cutscene_art::portrait("stolenrobot_blank")},
      {"hudGraphics", "char_pilot.png", 36, 36, 1, cutscene_art::portrait("pilot")},
      {"hudGraphics", "char_pilot_eyesclosed.png", 36, 36, 1,
       cutscene_art::portrait("pilot_eyesclosed")},
      {"hudGraphics", "char_archangel.png", 36, 36, 1, cutscene_art::portrait("archangel")},
      {"hudGraphics", "cutscene_planet.png", 200, 150, 1, cutscene_art::colonyWorld()},
      {"hudGraphics", "cutscene_reentry.png", 16, 16, 1, cutscene_art::reentry()},
      {"hudGraphics", "cutscene_hand.png", 200, 150, 1, cutscene_art::hands()},
      {"hudGraphics", "cutscene_flags.png", 200, 150, 1, cutscene_art::flags()},
      {"hudGraphics", "cutscene_lamjet.png", 16, 16, 2, cutscene_art::endingShip()},
      {"hudGraphics", "boxseparator.png", 200, 4, 1, separatorRule()},
      {"hudGraphics", "statdivider.png", 2, 12, 1, statBlip(palette::steel)},
      {"hudGraphics", "statblip.png", 10, 12, 1, statBlip(palette::amber)},
      {"hudGraphics", "HUD_abilitypoint.png", 12, 12, 1, statBlip(palette::cyan)},
      {"hudGraphics", "char_oskel.png", 64, 64, 1, icon(starMark())},
      {"hudGraphics", "mission_default.png", 40, 40, 1, menu_art::stageChart()},
      // The starmap's node effects.
      {"effectGraphics", "iconblip.png", 8, 8, 2, starmap_art::blip(palette::cyan)},
      {"effectGraphics", "iconblip2.png", 32, 32, 2, starmap_art::flash(palette::white)},
      {"effectGraphics", "iconblip3.png", 32, 32, 2, starmap_art::flash(palette::red)},
      {"effectGraphics", "trail.png", 6, 24, 2, starmap_art::streak(palette::cyan)},
      {"effectGraphics", "trailcomet.png", 12, 12, 2, starmap_art::puff(rgb(140, 220, 255))},
      {"effectGraphics", "lightning0.png", 24, 48, 2, starmap_art::lightning()},
      {"effectGraphics", "colony.png", 10, 10, 1, starmap_art::colonyDome()},
      {"hudGraphics", "iconnode.png", 16, 16, 1, starmap_art::nodeIcon()},
      // The starmap screen's own pictures.
      {"hudGraphics", "iconplayer.png", 20, 20, 1, starmap_art::playerIcon()},
      {"hudGraphics", "healthcounter.png", 5, 12, 1, starmap_art::healthSegment()},
      {"hudGraphics", "unexplored.png", 14, 14, 1, starmap_art::unexploredMark()},
      {"effectGraphics", "explode5.png", 24, 24, 1, starmap_art::wreckBlast()},
  };
  return table;
}

// Every chassis's shape mask (code/shipSource/<stem>.png) and ship image
// (gfx/shipGraphics/<stem>.png), one line each.
const std::vector<HullEntry>& hullTable() {
  static const std::vector<HullEntry> table = {
      {"lamjet",
       rgb(150, 160, 176),
       palette::cyan,
       {"...........", "...........", ".....F.....", "....HHH....", "...HHHHH...", "..AHHUHHA..",
        "..HHHHHHH..", "...HHHHH...", "....HHH....", "....E.E....", "..........."}},
      {"warbird",
       rgb(120, 140, 110),
       palette::amber,
       {"...........", ".....F.....", "....FHF....", "...HHHHH...", ".AHHHUHHHA.", ".HHHHHHHHH.",
        "..HHHTHHH..", "...HHHHH...", "...HH.HH...", "...E...E...", "..........."}},
      {"zukhov",
       rgb(140, 110, 100),
       palette::red,
       {"...........", "....FFF....", "...HHHHH...", "..THHHHHT..", "..HHHUHHH..", ".HHHHUHHHH.",
        ".HHHHHHHHH.", "..HHHHHHH..", "..RHHHHHR..", "...E.E.E...", "..........."}},
      {"vectorclassic",
       rgb(200, 200, 210),
       palette::white,
       {"...........", ".....F.....", ".....H.....", "....HHH....", "....HUH....", "...HHHHH...",
        "...HHHHH...", "..HHHHHHH..", "..H.HHH.H..", "....E.E....", "..........."}},
      {"warp",
       rgb(70, 90, 150),
       palette::cyan,
       {"...........", "...........", "...........", "....HHH....", "...HUUUH...", "...HUUUH...",
        "...HUUUH...", "....HHH....", "...........", "...........", "..........."}},
      {"hornet",
       rgb(190, 170, 60),
       rgb(40, 40, 40),
       {"...........", "...........", "....F.F....", "....HHH....", "..AHHHHHA..", "..HHHUHHH..",
        "...HHHHH...", "....HHH....", "....HEH....", "...........", "..........."}},
      {"bastion",
       rgb(110, 118, 130),
       palette::amber,
       {"...........", "...FFFFF...", "..HHHHHHH..", ".THHHHHHHT.", ".HHHUUUHHH.", ".HHHHHHHHH.",
        ".THHHHHHHT.", ".HHHHHHHHH.", "..RHHHHHR..", "..E.E.E.E..", "..........."}},
      {"corsair",
       rgb(90, 60, 110),
       palette::green,
       {"...........", ".....F.....", "....HHH....", "...AHHHA...", "..HHHUHHH..", ".HHHHHHHHH.",
        ".HHHHTHHHH.", "..HHHHHHH..", "...HH.HH...", "...EE.EE...", "..........."}},
      {"raider",
       rgb(150, 70, 60),
       palette::red,
       {"...........", "...........", ".....H.....", "....HHH....", "...AHTHA...", "..HHHHHHH..",
        ".HH.HHH.HH.", ".H..HHH..H.", "....E.E....", "...........", "..........."}},
      {"sentry",
       rgb(100, 100, 90),
       palette::amber,
       {"...........", "...........", "...HH.HH...", "..HHHHHHH..", "..HHHHHHH..", ".HHHHTHHHH.",
        "..HHHHHHH..", "..HHHHHHH..", "...HH.HH...", "...........", "..........."}},
      {"skimmer",
       rgb(60, 130, 120),
       palette::green,
       {"...........", "...........", ".....H.....", ".....T.....", "....HHH....", "...HHHHH...",
        "..HH.H.HH..", ".H...H...H.", ".....E.....", "...........", "..........."}},
  };
  return table;
}

#include "enemy_art.h"
#include "boss_art.h"
#include "roster_art.h"
#include "campaign_art.h"

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_art DATA_DIR\n");
    return 2;
  }
  std::string data = argv[1];
  std::error_code ignored;
  std::filesystem::create_directories(data + "/gfx/hudGraphics", ignored);
  std::filesystem::create_directories(data + "/gfx/effectGraphics", ignored);
  std::filesystem::create_directories(data + "/gfx/shipGraphics", ignored);
  std::filesystem::create_directories(data + "/code/shipSource", ignored);
  for (const ArtEntry& entry : artTable()) {
    Canvas sheet(entry.frameWidth * entry.frames, entry.frameHeight);
    for (int i = 0; i < entry.frames; ++i) {
      Canvas frame(entry.frameWidth, entry.frameHeight);
      entry.paint(frame, i, entry.frames);
      sheet.place(frame, i * entry.frameWidth, 0);
    }
    std::string path = data + "/gfx/" + entry.folder + "/" + entry.file;
    if (!writePng(path, sheet.width(), sheet.height(), sheet.bytes())) {
      std::fprintf(stderr, "make_art: could not write %s\n", path.c_str());
      return 1;
    }
  }
  if (!mission_art::writeMissionArt(data)) return 1;
  for (const HullEntry& hull : hullTable()) {
    std::vector<std::uint8_t> mask;
    for (const char* row : hull.rows) {
      if (std::string_view(row).size() != 11) {
        std::fprintf(stderr, "make_art: a row of %s is not 11 tiles wide\n", hull.stem);
        return 1;
      }
      for (int x = 0; x < 11; ++x) {
        Rgba8 colour = maskColour(row[x]);
        mask.insert(mask.end(), {colour.r, colour.g, colour.b, colour.a});
      }
    }
    Canvas picture(88, 88);
    hullPicture(hull)(picture, 0, 1);
    std::string stem = hull.stem;
    if (!writePng(data + "/code/shipSource/" + stem + ".png", 11, 11, mask) ||
        !writePng(data + "/gfx/shipGraphics/" + stem + ".png", 88, 88, picture.bytes())) {
      std::fprintf(stderr, "make_art: could not write the pictures of %s\n", hull.stem);
      return 1;
    }
  }
  if (!enemy_art::writeEnemyArt(data)) return 1;
  if (!boss_art::writeBossArt(data)) return 1;
  if (!roster_art::writeRosterArt(data)) return 1;
  if (!campaign_art::writeCampaignArt(data)) return 1;
  if (!hangar_art::paintHangarArt(data)) return 1;
  return 0;
}
