#pragma once
// The campaign's pictures (Last Light): the starmap's actors (worlds, moons,
// rocks, clouds, stations, wrecks, beacons, the gate and the convoy), the
// portraits of every speaker the campaign adds, the battle backdrops of its
// three legs and its mission icon. writeCampaignArt paints them all into the
// data directory.
//
// Included by make_art.cpp after cutscene_art.h and mission_art.h, inside its
// namespace, so the starfield and deep-space painters are at hand.

namespace campaign_art {

using namespace shape;
using Grid = cutscene_art::Grid;
using Legend = cutscene_art::Legend;

// --- worlds -------------------------------------------------------------------

// How a world looks: its ground colours, cloud cover, an atmosphere glow and
// lit cities on the night side.
struct WorldLook {
  Paint low, high;        // ground colours mixed by noise
  int seed;               // noise seed
  double cloud = 0;       // 0 no clouds .. 1 overcast
  Paint air{0, 0, 0, 0};  // the rim glow (alpha 0: none)
  bool cities = false;    // lights on the night side
  double bands = 0;       // banded like a gas giant (band count)
};

// A lit sphere with a terminator from the upper left, ground from noise.
inline void paintWorld(Canvas& c, const WorldLook& look) {
  const double w = c.width(), m = w / 2, r = w / 2 - 3;
  if (look.air.a > 0) c.glow(m, m, r + 3, look.air, 1.2);
  c.paint(disc(m, m, r), [&](double x, double y) {
    double dx = (x - m) / r, dy = (y - m) / r;
    double z = std::sqrt(std::max(0.0, 1 - dx * dx - dy * dy));
    double n = smoothNoise(x, y, w / 6, look.seed) * 0.65 +
               smoothNoise(x, y, w / 16, look.seed + 1) * 0.35;
    if (look.bands > 0) n = 0.5 + 0.5 * std::sin(dy * look.bands * 3.1 + n * 2.2);
    Paint ground = mixColour(look.low, look.high, std::clamp(n, 0.0, 1.0));
    if (look.cloud > 0) {
      double cloud = smoothNoise(x + 7, y * 1.6, w / 7, look.seed + 5);
      if (cloud > 1 - look.cloud * 0.6) ground = mixColour(ground, rgb(235, 240, 250), 0.7);
    }
    double light = std::clamp(0.15 + 0.95 * (-0.55 * dx - 0.5 * dy + 0.65 * z), 0.0, 1.0);
    Paint lit = rgb(ground.r * light, ground.g * light, ground.b * light);
    if (look.cities && light < 0.25 &&
        hashNoise(static_cast<int>(x), static_cast<int>(y), look.seed) > 0.93)
      lit = rgb(255, 200, 110);
    return lit;
  });
}

inline std::function<void(Canvas&)> world(WorldLook look) {
  return [=](Canvas& c) { paintWorld(c, look); };
}

// Eden: a green and blue world under a golden halo.
inline void eden(Canvas& c) {
  const double m = c.width() / 2.0;
  c.glow(m, m, m, rgb(255, 220, 120, 0.6), 1.6);
  paintWorld(c, {rgb(30, 90, 160), rgb(70, 170, 80), 31, 0.5, rgb(140, 220, 255, 0.8), false});
  c.paint(ring(m, m, m - 5, 1.2), rgb(255, 235, 160, 0.6));
}

// A grey pitted moon.
inline void moon(Canvas& c) {
  paintWorld(c, {rgb(90, 90, 95), rgb(180, 180, 175), 77});
}

// A nemesis colony: a small green world ringed by lit domes.
inline void colonyWorld(Canvas& c) {
  const double m = c.width() / 2.0;
  Canvas core(c.width(), c.height());
  paintWorld(core, {rgb(40, 110, 60), rgb(120, 170, 70), 53, 0.2, rgb(120, 255, 160, 0.6), true});
  c.place(core, 0, 0);
  for (int i = 0; i < 8; ++i) {
    double a = i * 3.14159265358979 / 4;
    double x = m + std::cos(a) * (m - 4), y = m + std::sin(a) * (m - 4) * 0.45;
    c.paint(disc(x, y, 2.2), rgb(200, 210, 225));
    c.paint(disc(x, y - 0.6, 0.9), palette::amber);
  }
}

// --- space things ----------------------------------------------------------------

// A lumpy rock of radius r at (cx, cy).
inline void rock(Canvas& c, double cx, double cy, double r, int seed) {
  c.paint(
      [=](double x, double y) {
        double a = std::atan2(y - cy, x - cx), lumps = 0;
        for (int k = 2; k <= 4; ++k) lumps += std::sin(a * k + seed * 1.3 + k) * r * 0.12;
        return r + lumps - std::hypot(x - cx, y - cy);
      },
      [=](double x, double y) {
        double v = 70 + 90 * smoothNoise(x, y, 4, seed);
        double light = 0.6 + 0.4 * ((cx - x) + (cy - y)) / (2 * r);
        return rgb(v * light * 1.05, v * light * 0.95, v * light * 0.85);
      });
}

inline void asteroids(Canvas& c) {
  rock(c, 14, 16, 9, 3);
  rock(c, 28, 12, 6, 5);
  rock(c, 26, 28, 8, 7);
  rock(c, 10, 31, 4, 9);
}

inline void debris(Canvas& c) {
  for (int i = 0; i < 9; ++i) {
    double x = 4 + hashNoise(i, 1, 61) * 24, y = 4 + hashNoise(i, 2, 61) * 24;
    double a = hashNoise(i, 3, 61) * 3.1, l = 2 + hashNoise(i, 4, 61) * 4;
    c.paint(line(x, y, x + std::cos(a) * l, y + std::sin(a) * l, 1.6),
            i % 3 == 0 ? palette::amber : rgb(150, 160, 175));
  }
}

// A soft cloud of dust: overlapping glows, tinted.
inline std::function<void(Canvas&)> cloud(Paint tint, int seed) {
  return [=](Canvas& c) {
    const double w = c.width();
    for (int i = 0; i < 14; ++i) {
      double x = w * (0.2 + 0.6 * hashNoise(i, 1, seed)),
             y = w * (0.2 + 0.6 * hashNoise(i, 2, seed));
      c.glow(x, y, w * (0.18 + 0.14 * hashNoise(i, 3, seed)), rgb(tint.r, tint.g, tint.b, 0.35),
             1.4);
    }
  };
}

inline void comet(Canvas& c) {
  c.glow(10, 10, 9, rgb(150, 220, 255, 0.7), 1.5);
  c.paint(disc(10, 10, 2.5), palette::white);
}

// An ion storm: a violet cloud with white forks.
inline void ionStorm(Canvas& c) {
  cloud(rgb(130, 90, 220), 19)(c);
  double x = 32, y = 6;
  for (int step = 1; step <= 5; ++step) {
    double nx = 32 + (hashNoise(step, 1, 23) - 0.5) * 30, ny = 6 + step * 10.4;
    c.paint(line(x, y, nx, ny, 1.4), rgb(230, 230, 255));
    x = nx;
    y = ny;
  }
}

// A collapsed star: a black core, a bright thin ring and a faint glow.
inline void blackStar(Canvas& c) {
  const double m = c.width() / 2.0;
  c.glow(m, m, m, rgb(255, 160, 80, 0.5), 1.3);
  c.paint(ring(m, m, m * 0.45, 2), rgb(255, 220, 170));
  c.paint(disc(m, m, m * 0.38), rgb(4, 2, 6));
}

// --- made things -------------------------------------------------------------------

// The convoy: three rows of cryopod carriers nose to tail.
inline void convoy(Canvas& c) {
  for (int row = 0; row < 3; ++row)
    for (int i = 0; i < 3; ++i) {
      double x = 6 + i * 11 + row * 2, y = 8 + row * 11;
      c.paint(box(x, y, x + 9, y + 6, 2), rgb(160, 170, 185));
      c.paint(box(x + 2, y + 2, x + 7, y + 4, 1), rgb(130, 210, 240));
    }
  c.paint(disc(34, 6, 2), palette::amber);
}

// A station: a ring on a spindle with lit windows; `accent` marks its trade.
inline std::function<void(Canvas&)> station(Paint accent, bool arms) {
  return [=](Canvas& c) {
    const double m = c.width() / 2.0;
    c.paint(ring(m, m, m * 0.7, 4), rgb(130, 140, 155));
    c.paint(box(m - 2.5, 3, m + 2.5, c.height() - 3, 1), rgb(100, 110, 125));
    c.paint(disc(m, m, m * 0.28), rgb(70, 78, 92));
    c.paint(disc(m, m, m * 0.14), accent);
    for (int i = 0; i < 8; ++i) {
      double a = i * 3.14159265358979 / 4;
      c.paint(disc(m + std::cos(a) * m * 0.7, m + std::sin(a) * m * 0.7, 0.9), palette::amber);
    }
    if (arms) {
      c.paint(line(m, m, 3, 5, 2), rgb(150, 155, 165));
      c.paint(line(m, m, c.width() - 3, 5, 2), rgb(150, 155, 165));
    }
  };
}

// A wrecked hull, broken open; `halves` splits it in two.
inline std::function<void(Canvas&)> wreck(Paint hull, bool halves) {
  return [=](Canvas& c) {
    const double w = c.width(), h = c.height();
    c.paint(polygon({w * 0.1, h * 0.55, w * 0.45, h * 0.3, w * 0.5, h * 0.62}), hull);
    if (halves) {
      c.paint(polygon({w * 0.58, h * 0.4, w * 0.92, h * 0.25, w * 0.86, h * 0.6, w * 0.6, h * 0.7}),
              hull);
    } else {
      c.paint(polygon({w * 0.45, h * 0.3, w * 0.9, h * 0.45, w * 0.5, h * 0.62}), hull);
    }
    for (int i = 0; i < 5; ++i)
      c.paint(disc(w * (0.2 + i * 0.15), h * (0.45 + 0.05 * (i % 2)), 1), palette::amber);
    c.glow(w * 0.52, h * 0.48, w * 0.12, rgb(255, 120, 40, 0.8), 1.5);
  };
}

inline void cache(Canvas& c) {
  c.paint(box(3, 5, 17, 16, 2), rgb(120, 100, 60));
  c.paint(box(3, 9, 17, 11), palette::amber);
  c.paint(disc(10, 3, 1.6), palette::green);
}

inline void lifepod(Canvas& c) {
  c.paint(box(4, 2, 12, 14, 3.5), rgb(210, 215, 225));
  c.paint(box(6, 4, 10, 9, 1.5), rgb(120, 210, 245));
}

inline void sosBeacon(Canvas& c) {
  c.paint(ring(10, 10, 8, 1.2), rgb(255, 80, 60, 0.7));
  c.paint(ring(10, 10, 5, 1.2), rgb(255, 80, 60, 0.9));
  c.paint(disc(10, 10, 2.5), palette::white);
}

// The jump gate: a broken ring of segments around a swirl of light.
inline void jumpGate(Canvas& c) {
  const double m = c.width() / 2.0;
  c.glow(m, m, m * 0.7, rgb(90, 200, 235, 0.7), 1.3);
  for (int i = 0; i < 8; ++i) {
    double a0 = i * 3.14159265358979 / 4 + 0.12, a1 = a0 + 0.55;
    c.paint(line(m + std::cos(a0) * (m - 4), m + std::sin(a0) * (m - 4), m + std::cos(a1) * (m - 4),
                 m + std::sin(a1) * (m - 4), 3.5),
            rgb(150, 160, 180));
  }
  c.paint(disc(m, m, 3), palette::white);
}

// The hidden lane: a soft golden path of lights.
inline void escapeLane(Canvas& c) {
  for (int i = 0; i < 6; ++i) {
    double x = 6 + i * 5.6, y = 34 - i * 5.6;
    c.glow(x, y, 4, rgb(255, 220, 120, 0.8), 1.4);
    c.paint(disc(x, y, 1.2), palette::white);
  }
}

// --- portraits (36 x 36, an 18 x 18 grid of 2-pixel cells) ------------------------

inline Legend portraitLegend() {
  return {{'K', rgb(16, 14, 24)},    {'G', rgb(110, 115, 130)}, {'g', rgb(70, 74, 90)},
          {'R', rgb(255, 60, 40)},   {'r', rgb(150, 30, 20)},   {'S', rgb(225, 175, 140)},
          {'s', rgb(180, 130, 100)}, {'D', rgb(120, 80, 55)},   {'d', rgb(90, 58, 40)},
          {'H', rgb(70, 45, 30)},    {'h', rgb(200, 200, 205)}, {'E', rgb(30, 30, 40)},
          {'B', rgb(40, 60, 110)},   {'O', rgb(200, 110, 40)},  {'Y', rgb(255, 230, 120)},
          {'W', rgb(240, 246, 255)}, {'A', palette::amber},     {'C', rgb(60, 200, 230)},
          {'P', rgb(150, 60, 170)},  {'p', rgb(100, 40, 120)},  {'N', rgb(60, 160, 110)},
          {'n', rgb(30, 100, 70)},   {'M', rgb(230, 90, 150)},  {'L', rgb(130, 90, 60)}};
}

inline std::map<std::string, Grid> portraitGrids() {
  std::map<std::string, Grid> grids;
  // Brannoch Vey: grey stubble, a scar, a hauler's orange collar.
  grids["realhuman"] = {"..................", "....hhhhhhhhhh....", "...hhhhhhhhhhhh...",
                        "...hSSSSSSSSSSh...", "...SSSSSSSSSSSS...", "...SSSSSSSSSSSS...",
                        "...SSEESSSSEESS...", "...SSSSSSSrSSSS...", "...SSSSSssSrSSS...",
                        "...SSSSSssSSSSS...", "...ShhhhhhhhhhS...", "...hhhsrrrrshhh...",
                        "....hhhhhhhhhh....", "......ssssss......", "....OOOOOOOOOO....",
                        "..OOOOOOKKOOOOOO..", ".OOOOOOOKKOOOOOOO.", "OOOOOOOOOOOOOOOOOO"};
  // Ellis Grace: dark skin, a tied-back braid, a chart lens over one eye.
  grids["egrace"] = {"......KKKKKK......", "....KKKKKKKKKK....", "...KKKKKKKKKKKKK..",
                     "...KKDDDDDDDDKKKK.", "...KDDDDDDDDDDKKK.", "...DDDDDDDDDDDDKK.",
                     "...DCCCDDDDWEDD.K.", "...DCWCDDDDDDDD.K.", "...DCCCDDdDDDDD.K.",
                     "...DDDDDDdDDDDD...", "....DDDDDDDDDD....", "....DDDdrrdDDD....",
                     ".....DDDDDDDD.....", "......dddddd......", "....BBBBBBBBBB....",
                     "..BBBBBBCCBBBBBB..", ".BBBBBBBCCBBBBBBB.", "BBBBBBBBBBBBBBBBBB"};
  // Minat Oyelaran: a bright headwrap, gold at the ears, a trader's grin.
  grids["minat"] = {"......AAAAAA......", "....AAMMAAMMAA....", "...AAAAAAAAAAAA...",
                    "...AAAAAAAAAAAA...", "...YLLLLLLLLLLY...", "...LLLLLLLLLLLL...",
                    "...LLWELLLLWELL...", "...LLLLLLLLLLLL...", "..YLLLLLddLLLLLY..",
                    "...LLLLLddLLLLL...", "....LLLLLLLLLL....", "....LLWWWWWWLL....",
                    ".....LLLLLLLL.....", "......dddddd......", "....PPPPPPPPPP....",
                    "..PPPPPPYYPPPPPP..", ".PPPPPPPYYPPPPPPP.", "PPPPPPPPPPPPPPPPPP"};
  // Dovell Ashe: goggles pushed up, soot on the cheek, an engineer's grey.
  grids["dovell"] = {"......HHHHHH......", "....HHHHHHHHHH....", "...GCCGGGGGGCCG...",
                     "...GCCGGGGGGCCG...", "...SSSSSSSSSSSS...", "...SSSSSSSSSSSS...",
                     "...SSEESSSSEESS...", "...SSSSSSSSSSSS...", "...SggSSssSSSSS...",
                     "...SSSSSssSSSSS...", "....SSSSSSSSSS....", "....SSSsrrsSSS....",
                     ".....SSSSSSSS.....", "......ssssss......", "....ggggggggggg...",
                     "..gggggggAAggggg..", ".ggggggggAAgggggg.", "gggggggggggggggggg"};
  // Lias Korrin: violet hair over one eye, paint on the chin, a smirk.
  grids["lias"] = {"....PPPPPPPPP.....", "...PPPPPPPPPPPP...", "..PPPPPPPPPPPPPP..",
                   "..PPPPPPPPPSSSPP..", "..PPPPPPPSSSSSSP..", "..pPPPPPSSSSSSSS..",
                   "...pPPPPSSSSWESS..", "...SpPPSSSSSSSSS..", "...SSSSSSSssSSSS..",
                   "...SSSSSSSssSSSS..", "....SSSSSSSSSSS...", "....SSSSSSrrrSS...",
                   ".....SSCSSSSSS....", "......ssssss......", "....KKKKKKKKKK....",
                   "..KKKKKKMMKKKKKK..", ".KKKKKKKMMKKKKKKK.", "KKKKKKKKKKKKKKKKKK"};
  // The warbrain, angry: red slits and a jagged mouth.
  grids["stolenrobot_angry"] = {"........R.........", "........G.........", "....GGGGGGGGGG....",
                                "...GggggggggggG...", "..GgKKKKKKKKKKgG..", "..GgRRRKKKKRRRgG..",
                                "..GgKRRRKKRRRKgG..", "..GgKKKKKKKKKKgG..", "..GggggggggggggG..",
                                "..GgRKRKRKRKRKgG..", "..GgKRKRKRKRKRgG..", "..GggggggggggggG..",
                                "...GggggggggggG...", "....GGGGGGGGGG....", "......gggggg......",
                                "....GGGGGGGGGG....", "...GggggggggggG...", "..GggggggggggggG.."};
  // The Bulwark's warlord: a scavenger's rebreather and a red crest.
  grids["warlord"] = {"........RR........", ".......RRRR.......", "....GGGRRRRGGG....",
                      "...GGGGGGGGGGGG...", "...GSSSSSSSSSSG...", "...SSSSSSSSSSSS...",
                      "...SRRSSSSSSRRS...", "...SSSSSSSSSSSS...", "...SSGGGGGGGGSS...",
                      "...SGgKgKgKgKGS...", "....GgKgKgKgKG....", "....GGGGGGGGGG....",
                      ".....SSSSSSSS.....", "......ssssss......", "....LLLLLLLLLL....",
                      "..LLLLLLGGLLLLLL..", ".LLLLLLLGGLLLLLLL.", "LLLLLLLLLLLLLLLLLL"};
  // The voice of the nemesis reef: a green many-eyed shape.
  grids["nemesis"] = {"......nnnnnn......", "....nnNNNNNNnn....", "...nNNNNNNNNNNn...",
                      "..nNNYNNNNNNYNNn..", "..nNNNNNNNNNNNNn..", ".nNNNNNYNNYNNNNNn.",
                      ".nNNYNNNNNNNNYNNn.", ".nNNNNNNNNNNNNNNn.", ".nNNNNNKKKKNNNNNn.",
                      ".nNNNNKKKKKKNNNNn.", "..nNNNNKKKKNNNNn..", "..nNNNNNNNNNNNNn..",
                      "...nNNnNNNNnNNn...", "...nNn.nNNn.nNn...", "..nNn..nNNn..nNn..",
                      "..nn...nNNn...nn..", ".......nNNn.......", "........nn........"};
  return grids;
}

inline std::function<void(Canvas&)> portrait(const Grid& grid) {
  return [=](Canvas& c) {
    c.paint(box(0, 0, c.width(), c.height(), 3), rgb(24, 22, 44));
    cutscene_art::paintGrid(c, grid, portraitLegend(), 2);
  };
}

// --- battle backdrops (256 x 256 tiles) ---------------------------------------------

// A tile of tinted haze with stars over it; `warm` mixes in embers.
inline std::function<void(Canvas&)> backdrop(Paint deep, Paint haze, int seed, bool embers) {
  return [=](Canvas& c) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double u = 2 * pi * x / w, v = 2 * pi * y / h;
        double n = 0.5 + 0.25 * std::sin(u + seed) * std::cos(v * 2 + seed * 0.5) +
                   0.25 * std::sin(u * 2 + v * 3 + seed * 0.3);
        c.blend(x, y, mixColour(deep, haze, n * n), 0.85);
      }
    starField(seed + 3, 40)(c, 0, 1);
    if (embers)
      for (int i = 0; i < 30; ++i)
        c.glow(hashNoise(i, 1, seed) * w, hashNoise(i, 2, seed) * h, 2.5, rgb(255, 130, 50, 0.8),
               1.5);
  };
}

// The mission icon: a single bright light beyond three gates.
inline void missionIcon(Canvas& c) {
  const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
  c.paint(box(1, 1, w - 1, h - 1, 8), palette::navy);
  c.paint(box(3, 3, w - 3, h - 3, 6), palette::steel);
  c.paint(box(5, 5, w - 5, h - 5, 5), palette::navy);
  for (int i = 0; i < 3; ++i) c.paint(ring(cx, cy + 12 - i * 7, 11 - i * 3, 2), rgb(120, 140, 170));
  c.glow(cx, cy - 10, 10, rgb(255, 220, 120, 0.9), 1.4);
  c.paint(disc(cx, cy - 10, 3), palette::white);
}

// Paints every campaign picture into data/gfx; false (with a message) on a write failure.
inline bool writeCampaignArt(const std::string& data) {
  struct Picture {
    const char* folder;
    std::string file;
    int width, height;
    std::function<void(Canvas&)> paint;
  };
  std::vector<Picture> pictures = {
      {"hudGraphics", "planet_ash.png", 64, 64,
       world({rgb(60, 40, 35), rgb(150, 110, 80), 11, 0, rgb(255, 110, 50, 0.5)})},
      {"hudGraphics", "planet_ocean.png", 64, 64,
       world({rgb(20, 50, 110), rgb(40, 110, 160), 13, 0.7, rgb(120, 180, 255, 0.6)})},
      {"hudGraphics", "planet_ice.png", 56, 56,
       world({rgb(150, 175, 200), rgb(235, 245, 255), 17, 0.2, rgb(200, 230, 255, 0.5)})},
      {"hudGraphics", "planet_garden.png", 64, 64,
       world({rgb(30, 90, 50), rgb(110, 170, 70), 23, 0.35, rgb(140, 255, 170, 0.6), true})},
      {"hudGraphics", "planet_eden.png", 96, 96, eden},
      {"hudGraphics", "moon.png", 20, 20, moon},
      {"hudGraphics", "asteroids.png", 40, 40, asteroids},
      {"hudGraphics", "debris.png", 32, 32, debris},
      {"hudGraphics", "nebula_cloud.png", 96, 96, cloud(rgb(170, 120, 90), 29)},
      {"hudGraphics", "comet.png", 20, 20, comet},
      {"hudGraphics", "ionstorm.png", 64, 64, ionStorm},
      {"hudGraphics", "blackstar.png", 48, 48, blackStar},
      {"hudGraphics", "colony_world.png", 48, 48, colonyWorld},
      {"hudGraphics", "convoy.png", 40, 40, convoy},
      {"hudGraphics", "station_trader.png", 40, 40, station(palette::green, false)},
      {"hudGraphics", "station_dock.png", 40, 40, station(palette::cyan, true)},
      {"hudGraphics", "wreck_freighter.png", 36, 36, wreck(rgb(120, 110, 95), false)},
      {"hudGraphics", "wreck_warship.png", 40, 40, wreck(rgb(95, 105, 125), true)},
      {"hudGraphics", "cache.png", 20, 20, cache},
      {"hudGraphics", "lifepod.png", 16, 16, lifepod},
      {"hudGraphics", "beacon_sos.png", 20, 20, sosBeacon},
      {"hudGraphics", "jumpgate.png", 48, 48, jumpGate},
      {"hudGraphics", "escape_lane.png", 40, 40, escapeLane},
      {"hudGraphics", "mission_lastlight.png", 64, 64, missionIcon},
      {"effectGraphics", "backdrop_cinders.png", 256, 256,
       backdrop(rgb(10, 6, 6), rgb(90, 35, 20), 41, true)},
      {"effectGraphics", "backdrop_shoals.png", 256, 256,
       backdrop(rgb(4, 10, 16), rgb(20, 80, 90), 43, false)},
      {"effectGraphics", "backdrop_eden.png", 256, 256,
       backdrop(rgb(6, 12, 8), rgb(70, 100, 40), 47, false)},
  };
  for (const auto& [who, grid] : portraitGrids())
    pictures.push_back({"hudGraphics", "char_" + who + ".png", 36, 36, portrait(grid)});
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

}  // namespace campaign_art
