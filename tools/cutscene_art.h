#pragma once
// Painters for the intro, the credits and the options screen: small pixel-art
// ships and portraits (painted cell by cell in exact colours, so the game's
// paint schemes can recolour the ship key greys), planets, the pilot's eyes
// and the ending's scenes. Each painter has the table's signature:
// paint(frame canvas, frame index, frame count).

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "art_canvas.h"

namespace cutscene_art {

using Painter = std::function<void(Canvas& frame, int index, int count)>;
using Grid = std::vector<std::string>;
using Legend = std::map<char, Paint>;

// The ship key greys and accent the paint schemes replace.
inline Legend shipKeys() {
  return {{'L', rgb(192, 192, 192)}, {'M', rgb(128, 128, 128)}, {'D', rgb(64, 64, 64)},
          {'A', rgb(255, 138, 1)},   {'W', rgb(150, 220, 250)}, {'F', rgb(255, 240, 150)},
          {'f', rgb(255, 150, 40)},  {'K', rgb(20, 20, 26)}};
}

// A painter on a cleared canvas: a new canvas starts as opaque black, and
// these pictures need their transparent ground.
inline Painter onClearGround(Painter paint) {
  return [=](Canvas& c, int index, int count) {
    c.fade(0);
    paint(c, index, count);
  };
}

// Paints a grid of characters, `cell` pixels each, in exact colours; '.'
// and unknown characters leave the canvas as it is.
inline void paintGrid(Canvas& c, const Grid& grid, const Legend& legend, int cell) {
  for (std::size_t row = 0; row < grid.size(); ++row)
    for (std::size_t col = 0; col < grid[row].size(); ++col) {
      auto found = legend.find(grid[row][col]);
      if (found == legend.end()) continue;
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x)
          c.blend(static_cast<int>(col) * cell + x, static_cast<int>(row) * cell + y, found->second,
                  1);
    }
}

// Pixel art on a transparent ground: one grid per frame (the last repeats).
inline Painter pixelArt(std::vector<Grid> frames, Legend legend, int cell) {
  return [=](Canvas& c, int index, int) {
    c.fade(0);
    paintGrid(c, frames[std::min<std::size_t>(index, frames.size() - 1)], legend, cell);
  };
}

// The pilot's ship pointing up; frame 1 has the longer flame.
inline std::vector<Grid> lamjetGrids() {
  Grid body = {".......LL.......", "......LMML......", "......LWWL......", ".....LMWWML.....",
               ".....LMMMML.....", "....LMMDDMML....", "...LMMDAADMML...", "..LMMMDAADMMML..",
               ".LMMMMDDDDMMMML.", "LMMDDMMMMMMDDMML", "LDD.LMMMMMML.DDL", "LD...LMDDML...DL",
               "A.....DAAD.....A", "......fFFf......", ".......ff.......", "................"};
  Grid longer = body;
  longer[14] = "......fFFf......";
  longer[15] = ".......ff.......";
  return {body, longer};
}

inline Painter alienShip(int kind) {
  static const std::vector<Grid> grids = {
      {"................", "......DAAD......", "......DMMD......", "......DMMD......",
       "......DMMD......", "....DDMMMMDD....", "...DMMLLLLMMD...", "..DMLLMMMMLLMD..",
       "..DMLMDDDDMLMD..", "..DMLMDAADMLMD..", "..DMLMDDDDMLMD..", "..DMLLMMMMLLMD..",
       "...DMMLLLLMMD...", "....DDMMMMDD....", "................", "................"},
      {"................", ".....D....D.....", ".....DA..AD.....", ".....DM..MD.....",
       ".....DM..MD.....", "....DMMDDMMD....", "...DMLLMMLLMD...", "..DMLMMMMMMLMD..",
       "..DMLMDAADMLMD..", "..DMLMDAADMLMD..", "..DMLMMMMMMLMD..", "...DMLLMMLLMD...",
       "....DMMMMMMD....", ".....DDDDDD.....", "................", "................"},
      {"................", "................", ".......AA.......", "......DLLD......",
       ".....DLMMLD.....", "....DLMAAMLD....", "...DLMADDAMLD...", "..DLMADKKDAMLD..",
       "..DLMADKKDAMLD..", "...DLMADDAMLD...", "....DLMAAMLD....", ".....DLMMLD.....",
       "......DLLD......", ".......AA.......", "................", "................"},
      {"................", ".......LL.......", ".......AA.......", ".......MM.......",
       ".......MM.......", "......DMMD......", "....DDLMMLDD....", "...DMMLMMLMMD...",
       "..DMLLMAAMLLMD..", "..DMLMAKKAMLMD..", "..DMLLMAAMLLMD..", "...DMMLMMLMMD...",
       "....DDLMMLDD....", "......DDDD......", "................", "................"},
      {"......D..D......", ".....DMDDMD.....", "....DMLMMLMD....", "....DMLAALMD....",
       "...DMMLAALMMD...", "..DMLMMMMMMLMD..", ".DMLLMDMMDMLLMD.", "DMLMMMDAADMMMLMD",
       "DMLMDDDAADDDMLMD", "DMLD.DMMMMD.DLMD", "DMD..DMLLMD..DMD", "DD...DMLLMD...DD",
       ".....DAMMAD.....", "......D..D......", "................", "................"},
  };
  return pixelArt({grids[static_cast<std::size_t>(kind)]}, shipKeys(), 2);
}

// A survivor's cryopod, standing upright.
// The pilot's ship as the ending shows it, in the green of paint scheme 1.
inline Painter endingShip() {
  Legend legend = shipKeys();
  legend['L'] = rgb(103, 147, 104);
  legend['M'] = rgb(71, 163, 53);
  legend['D'] = rgb(39, 109, 25);
  return pixelArt(lamjetGrids(), legend, 1);
}

inline Painter cryopod() {
  Grid pod = {"....DDDD....", "..DDMMMMDD..", ".DMLLLLLLMD.", ".DMLWWWWLMD.", "DMLWWWWWWLMD",
              "DMLWWWWWWLMD", "DMLWWWWWWLMD", "DMLLWWWWLLMD", "DMLLLLLLLLMD", "DMAMLLLLMAMD",
              "DMLLLLLLLLMD", "DMLMMMMMMLMD", "DMLMDDDDMLMD", "DMLMDAADMLMD", "DMLMDDDDMLMD",
              "DMLMMMMMMLMD", "DMLLLLLLLLMD", ".DMLLLLLLMD.", "..DDMMMMDD..", "....DDDD...."};
  return pixelArt({pod}, shipKeys(), 1);
}

// A round planet lit from the upper left: ocean, land and cloud from noise,
// a thin bright rim. `dead` paints the burnt world instead.
inline Painter planet(bool dead, int seed) {
  return [=](Canvas& c, int, int) {
    c.fade(0);
    double r = c.width() / 2.0 - 2, m = c.width() / 2.0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        double dx = (x + 0.5 - m) / r, dy = (y + 0.5 - m) / r, d2 = dx * dx + dy * dy;
        if (d2 > 1.02) continue;
        double coverage = std::clamp((1 - std::sqrt(d2)) * r + 0.5, 0.0, 1.0);
        double z = std::sqrt(std::max(0.0, 1 - d2));
        double light = std::clamp(0.25 + 0.9 * (-0.5 * dx - 0.45 * dy + 0.75 * z), 0.08, 1.15);
        double land = 0.65 * smoothNoise(x, y, 34, seed) + 0.35 * smoothNoise(x, y, 11, seed + 3);
        double cloud = smoothNoise(x, y, 18, seed + 9) * smoothNoise(x, y, 7, seed + 5);
        Paint colour;
        if (!dead) {
          colour = land > 0.55 ? mixColour(rgb(70, 130, 60), rgb(150, 135, 80), (land - 0.55) * 3)
                               : mixColour(rgb(20, 50, 120), rgb(40, 100, 170), land / 0.55);
          if (cloud > 0.32)
            colour = mixColour(colour, rgb(240, 245, 255), std::min(1.0, (cloud - 0.32) * 5));
        } else {
          colour = mixColour(rgb(60, 30, 25), rgb(150, 70, 40), land);
          double crack = std::abs(smoothNoise(x, y, 16, seed + 21) - 0.5);
          if (crack < 0.03) colour = mixColour(rgb(255, 190, 60), colour, crack / 0.03);
        }
        colour = rgb(colour.r * light, colour.g * light, colour.b * light);
        double rim = std::pow(1 - z, 3);
        colour = mixColour(colour, dead ? rgb(255, 120, 60) : rgb(140, 200, 255), rim * 0.8);
        c.blend(x, y, colour, coverage);
      }
  };
}

// The pilot's eyes across the whole strip: frame 0 closed, frame 1 open.
// Painted cell by cell: the strip is enlarged a dozen times on screen.
inline Painter eyeStrip() {
  auto rowOf = [](std::initializer_list<std::pair<char, int>> runs) {
    std::string row;
    for (auto [c, n] : runs) row.append(static_cast<std::size_t>(n), c);
    row.resize(64, 'S');
    return row;
  };
  auto eyes = [&](std::initializer_list<std::pair<char, int>> one) {
    // The same run pattern for both eyes, the second 26 cells to the right.
    std::vector<std::pair<char, int>> runs(one);
    std::string first = rowOf({});
    std::string pattern;
    for (auto [c, n] : runs) pattern.append(static_cast<std::size_t>(n), c);
    for (std::size_t i = 0; i < pattern.size(); ++i)
      if (pattern[i] != '.') first[12 + i] = first[38 + i] = pattern[i];
    return first;
  };
  std::string skin = rowOf({});
  std::string brows = eyes({{'.', 0}, {'H', 14}});
  Grid closed = {
      skin,
      brows,
      skin,
      skin,
      eyes({{'.', 1}, {'s', 12}}),
      eyes({{'s', 14}}),
      eyes({{'K', 1}, {'s', 12}, {'K', 1}}),
      eyes({{'.', 1}, {'K', 12}}),
      eyes({{'.', 2}, {'K', 1}, {'.', 3}, {'K', 1}, {'.', 2}, {'K', 1}, {'.', 3}, {'K', 1}}),
      skin};
  Grid open = {skin,
               brows,
               skin,
               eyes({{'.', 1}, {'K', 12}}),
               eyes({{'K', 1}, {'W', 4}, {'C', 5}, {'W', 3}, {'K', 1}}),
               eyes({{'K', 1}, {'W', 3}, {'C', 2}, {'E', 3}, {'C', 2}, {'W', 2}, {'K', 1}}),
               eyes({{'K', 1}, {'W', 3}, {'C', 2}, {'E', 3}, {'C', 2}, {'W', 2}, {'K', 1}}),
               eyes({{'.', 1}, {'W', 4}, {'C', 5}, {'W', 3}}),
               eyes({{'.', 2}, {'s', 10}}),
               skin};
  Legend legend = {{'S', rgb(150, 105, 85)}, {'s', rgb(125, 85, 68)},   {'H', rgb(60, 38, 28)},
                   {'K', rgb(40, 24, 20)},   {'W', rgb(235, 230, 225)}, {'C', rgb(60, 140, 160)},
                   {'E', rgb(10, 10, 15)}};
  return pixelArt({closed, open}, legend, 1);
}

// The options screen's background cell: a faint line on its top and left edge.
inline Painter gridCell() {
  return [](Canvas& c, int, int) {
    c.fade(0);
    for (int i = 0; i < c.width(); ++i) c.blend(i, 0, rgb(110, 140, 200), 0.8);
    for (int j = 1; j < c.height(); ++j) c.blend(0, j, rgb(110, 140, 200), 0.8);
    c.blend(0, 0, palette::cyan, 1);
  };
}

// A survivor's pixel: a bright little square.
inline Painter survivorPixel() {
  return [](Canvas& c, int, int) {
    c.paint(shape::box(0, 0, c.width(), c.height()), rgb(200, 240, 255));
    c.paint(shape::box(1, 1, c.width() - 1, c.height() - 1), palette::white);
  };
}

// Portraits for the dialogue boxes, 18 x 18 cells of 2 pixels.
inline Painter portrait(const std::string& who) {
  Legend legend = {{'K', rgb(16, 14, 24)},    {'G', rgb(110, 115, 130)}, {'g', rgb(70, 74, 90)},
                   {'R', rgb(255, 60, 40)},   {'r', rgb(150, 30, 20)},   {'S', rgb(225, 175, 140)},
                   {'s', rgb(180, 130, 100)}, {'H', rgb(70, 45, 30)},    {'E', rgb(30, 30, 40)},
                   {'B', rgb(40, 60, 110)},   {'V', rgb(200, 180, 255)}, {'v', rgb(140, 110, 220)},
                   {'Y', rgb(255, 240, 180)}, {'W', rgb(240, 246, 255)}, {'A', palette::amber},
                   {'C', rgb(60, 200, 230)}};
  Grid robot = {"........A.........", "........G.........", "....GGGGGGGGGG....",
                "...GggggggggggG...", "..GgKKKKKKKKKKgG..", "..GgKRRKKKKRRKgG..",
                "..GgKRRKKKKRRKgG..", "..GgKKKKKKKKKKgG..", "..GggggggggggggG..",
                "..GgGKGKGKGKGKgG..", "..GgKGKGKGKGKGgG..", "..GggggggggggggG..",
                "...GggggggggggG...", "....GGGGGGGGGG....", "......gggggg......",
                "....GGGGGGGGGG....", "...GggggggggggG...", "..GggggggggggggG.."};
  Grid blank = robot;
  blank[5] = "..GgKCCKKKKCCKgG..";
  blank[6] = "..GgKKKKKKKKKKgG..";
  blank[9] = "..GgKKKCCCCKKKgG..";
  blank[10] = "..GgKKKKCCKKKKgG..";
  Grid pilot = {"......HHHHHH......", "....HHHHHHHHHH....", "...HHHHHHHHHHHH...",
                "...HHSSSSSSSSHH...", "...HSSSSSSSSSSH...", "...SSSSSSSSSSSS...",
                "...SSWESSSSWESS...", "...SSSSSSSSSSSS...", "...SSSSSssSSSSS...",
                "...SSSSSssSSSSS...", "....SSSSSSSSSS....", "....SSSsrrsSSS....",
                ".....SSSSSSSS.....", "......ssssss......", "....BBBBBBBBBB....",
                "..BBBBBBAABBBBBB..", ".BBBBBBBAABBBBBBB.", "BBBBBBBBBBBBBBBBBB"};
  Grid sleeping = pilot;
  sleeping[6] = "...SSHHSSSSHHSS...";
  Grid angel = {"......YYYYYY......", "....YY......YY....", "...Y..vvvvvv..Y...",
                ".....vVVVVVVv.....", "....vVVVVVVVVv....", "....vVVVVVVVVv....",
                "....vVWWVVWWVv....", "....vVWWVVWWVv....", "....vVVVVVVVVv....",
                ".....vVVVVVVv.....", ".....vVVvvVVv.....", "......vVVVVv......",
                ".......vVVv.......", "....vvvVVVVvvv....", "..vvVVVVVVVVVVvv..",
                ".vVVVVVVVVVVVVVVv.", "vVVVVVVVVVVVVVVVVv", "VVVVVVVVVVVVVVVVVV"};
  const Grid& grid = who == "stolenrobot"         ? robot
                     : who == "stolenrobot_blank" ? blank
                     : who == "pilot"             ? pilot
                     : who == "pilot_eyesclosed"  ? sleeping
                                                  : angel;
  return [=](Canvas& c, int, int) {
    c.fade(0);
    c.paint(shape::box(0, 0, c.width(), c.height(), 3), rgb(24, 22, 44));
    paintGrid(c, grid, legend, 2);
  };
}

// --- the ending's scenes, 200 x 150, enlarged 4 times in the game ------------

// Stars over a curved horizon of the alien colony world with its domes.
inline Painter colonyWorld() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0, 0, w, h),
            [&](double, double y) { return mixColour(rgb(4, 6, 16), rgb(30, 16, 40), y / h); });
    for (int i = 0; i < 70; ++i)
      c.blend(static_cast<int>(hashNoise(i, 1, 41) * w),
              static_cast<int>(hashNoise(i, 2, 41) * h * 0.6), rgb(220, 230, 255),
              0.3 + 0.7 * hashNoise(i, 3, 41));
    c.paint(shape::disc(w / 2, h * 2.6, h * 1.95), [&](double x, double y) {
      double n = smoothNoise(x, y, 9, 7);
      return mixColour(rgb(90, 40, 50), rgb(140, 70, 60), n);
    });
    c.paint(shape::ring(w / 2, h * 2.6, h * 1.95, 1.5), rgb(255, 140, 110, 0.7));
    for (int i = 0; i < 9; ++i) {
      double x = 14 + i * 21 + 6 * hashNoise(i, 5, 3), y = h * 0.78 + 10 * hashNoise(i, 6, 3);
      double r = 4 + 4 * hashNoise(i, 7, 3);
      c.paint(shape::disc(x, y, r), rgb(180, 40, 40));
      c.paint(shape::box(x - r, y, x + r, y + r * 0.6), rgb(90, 20, 30));
      c.paint(shape::disc(x - r * 0.3, y - r * 0.4, r * 0.25), rgb(255, 200, 120, 0.8));
    }
  };
}

// A ship wrapped in the glow of re-entry, falling toward the lower left.
inline Painter reentry() {
  return [](Canvas& c, int, int) {
    c.fade(0);
    double s = c.width(), m = s / 2;
    c.glow(m, m, m, rgb(255, 150, 60, 0.8), 1.6);
    c.paint(shape::line(m + 5, m - 5, s - 1, 1, 3), rgb(255, 200, 120, 0.7));
    c.paint(shape::disc(m, m, s * 0.16), rgb(255, 245, 220));
  };
}

// Two flags on a green hill of the new home, under a dawn sky.
inline Painter flags() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0, 0, w, h), [&](double, double y) {
      return mixColour(rgb(70, 110, 190), rgb(250, 190, 140), y / h);
    });
    c.paint(shape::disc(w * 0.8, h * 0.3, 12), rgb(255, 240, 200));
    c.paint(shape::disc(w * 0.3, h * 1.6, h * 0.95), rgb(70, 140, 70));
    c.paint(shape::disc(w * 0.85, h * 1.7, h * 0.95), rgb(50, 115, 60));
    for (int k = 0; k < 2; ++k) {
      double x = w * (0.38 + 0.16 * k), top = h * (0.36 + 0.06 * k);
      c.paint(shape::line(x, top, x, top + 44, 1.6), rgb(220, 220, 220));
      c.paint(shape::polygon({x, top, x + 26, top + 4, x + 24, top + 12, x, top + 15}),
              k == 0 ? palette::amber : rgb(90, 200, 235));
    }
  };
}

// A human hand and a glowing hand reaching for each other.
inline Painter hands() {
  return [](Canvas& c, int, int) {
    double w = c.width(), h = c.height();
    c.paint(shape::box(0, 0, w, h), rgb(8, 8, 20));
    c.glow(w / 2, h / 2, 50, rgb(200, 180, 255, 0.6), 2);
    auto hand = [&](double wrist, double tip, Paint colour) {
      double dir = tip > wrist ? 1 : -1;
      double palmEnd = wrist + dir * 52;
      c.paint(shape::box(std::min(wrist, palmEnd), h * 0.40, std::max(wrist, palmEnd), h * 0.66, 8),
              colour);
      const double reach[4] = {10, 2, 4, 12};  // index finger to little finger
      for (int f = 0; f < 4; ++f) {
        double y = h * 0.43 + f * 7;
        c.paint(shape::line(palmEnd - dir * 6, y, tip - dir * reach[f], y, 6), colour);
      }
      c.paint(shape::line(palmEnd - dir * 14, h * 0.40, palmEnd + dir * 2, h * 0.30, 6), colour);
    };
    hand(0, w / 2 - 4, rgb(220, 170, 140));
    hand(w, w / 2 + 4, rgb(200, 180, 255));
  };
}

}  // namespace cutscene_art
