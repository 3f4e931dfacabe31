/*
 * Paints the enemy roster's hulls and writes, for each one, an 11 x 11 shape mask and a square
 * ship picture. enemyHulls holds the roster in one static table. writeEnemyArt passes that table
 * to writeHulls, which checks each shape's rows, encodes the mask through maskColour and asks
 * enemyPicture for a painter. enemyPicture picks a style painter from this file by the entry's
 * Style, or make_art's hullPicture for plated hulls. Every style painter maps grid row gy to
 * picture x and grid column gx to picture y, so the top row lands on the right edge, and all noise
 * comes from grid coordinates and fixed seeds.
 */
#pragma once
// The enemy roster's hulls: for every enemy chassis its 11 x 11 shape mask
// (code/shipSource/<stem>.png) and its ship image (gfx/shipGraphics/<stem>.png).
// Each hull is drawn from its shape in one of a few styles, so a rock looks
// like a rock and a drone like a drone: plated hulls share the player ships'
// plating painter, rocks and crystals are lumps and facets over the shape,
// organic hulls are soft blobs with spines, and drones are glowing orbs.
//
// Included by make_art.cpp after its own hull painter, whose HullEntry,
// hullPicture and maskColour it uses.

namespace enemy_art {

// Selects the painter in enemyPicture; Plated reuses hullPicture, so only those pictures are built
// from the player ships' key tones.
enum class Style { Plated, Rock, Crystal, Organic, Orb };

struct EnemyHull {
  HullEntry hull;   // stem, colours and the shape rows (nose on the top row)
  Style style;      // how the picture is drawn over the shape
  // Also sets the tile pitch, because each painter divides the width by 11: a 72-pixel picture
  // gets tiles about 6.55 pixels wide, so tile edges fall between pixels.
  int pictureSize;  // the ship image's width and height in pixels
};

// Lumps of stone: overlapping shaded discs on every hull tile, with craters.
inline Painter rockPicture(const HullEntry& entry, int seed) {
  return [entry, seed](Canvas& c, int, int) {
    // Two passes over the grid. Pass 0 lays a dark disc 1.2 pixels wider than every lump, and pass
    // 1 paints the lumps. An outline therefore shows only around the hull and in its gaps, never
    // across a neighbouring lump.
    const double tile = c.width() / 11.0;
    for (int pass = 0; pass < 2; ++pass)
      for (int gy = 0; gy < 11; ++gy)
        for (int gx = 0; gx < 11; ++gx) {
          if (entry.rows[gy][gx] == '.') continue;
          // Row gy becomes picture column 10 - gy. In a 72-pixel picture the top row's tile
          // centres sit at x = 10.5 × 6.55 ≈ 68.7, against the right edge.
          double cx = (10 - gy + 0.5) * tile, cy = (gx + 0.5) * tile;
          // Lump radius starts at 0.75 tile and varies per tile by a hash of its coordinates and
          // the seed, so neighbouring lumps, one tile apart, always overlap.
          double radius = tile * (0.75 + 0.35 * hashNoise(gx, gy, seed));
          if (pass == 0) {
            c.paint(shape::disc(cx, cy, radius + 1.2), rgb(20, 18, 16));
            continue;
          }
          c.paint(shape::disc(cx, cy, radius), [&](double px, double py) {
            double grain = 0.7 + 0.3 * smoothNoise(px, py, tile * 0.6, seed + 1);
            // The offset sum over the diameter lights the upper-left and shades the lower-right.
            // On the disc's rim along that diagonal the ratio is about ±0.71, so light runs from
            // about 0.75 to 1.25.
            double light = 1.0 - 0.35 * std::clamp((py - cy + px - cx) / (2 * radius), -1.0, 1.0);
            double k = grain * light;
            return rgb(entry.hull.r * k, entry.hull.g * k, entry.hull.b * k);
          });
          // A tile gets a crater ring, at 0.45 of its lump's radius, when a third hash of its
          // coordinates exceeds 0.72.
          if (hashNoise(gx, gy, seed + 2) > 0.72)
            c.paint(shape::ring(cx, cy, radius * 0.45, 1.2), rgb(40, 34, 30, 0.8));
        }
  };
}

// Facets of crystal: a bright polygon per hull tile over a dark core, glinting.
inline Painter crystalPicture(const HullEntry& entry) {
  return [entry](Canvas& c, int, int) {
    const double tile = c.width() / 11.0;
    for (int gy = 0; gy < 11; ++gy)
      for (int gx = 0; gx < 11; ++gx) {
        if (entry.rows[gy][gx] == '.') continue;
        double cx = (10 - gy + 0.5) * tile, cy = (gx + 0.5) * tile;
        // Size and turn use the fixed seeds 31 and 32, not a parameter, so crystal hulls with a
        // tile at the same grid place get the same facet there.
        double r = tile * (0.9 + 0.5 * hashNoise(gx, gy, 31));
        double a = hashNoise(gx, gy, 32) * 2 * pi;
        std::vector<double> points;
        // Five corners alternate full and 0.55 radius. With an odd count, corners 0, 2 and 4 are
        // long and 1 and 3 are short, so the facet is an uneven pentagon rather than a star.
        for (int k = 0; k < 5; ++k) {
          double t = a + k * 2 * pi / 5;
          double rr = r * (k % 2 ? 0.55 : 1.0);
          points.push_back(cx + std::cos(t) * rr);
          points.push_back(cy + std::sin(t) * rr);
        }
        c.paint(shape::polygon(points), [&](double px, double py) {
          // Position along the diagonal through the facet centre: 0.5 at the centre, clamped to
          // 0..1 toward the corners, which sets the mix between trim and hull.
          double t = std::clamp((px - cx + py - cy) / (2 * r) + 0.5, 0.0, 1.0);
          return mixColour(entry.trim, entry.hull, t);
        });
      }
    // One glint for the whole picture at a fixed place, left of and above the middle, whatever the
    // shape; it is painted after the facets so it lies over them.
    c.glow(c.width() * 0.45, c.height() * 0.4, c.width() * 0.2, rgb(255, 255, 255, 0.5), 2);
  };
}

// A soft living hull: a blob per hull tile, darker rim, spines on the turret
// tiles and a pale eye on the utility tiles.
inline Painter organicPicture(const HullEntry& entry) {
  return [entry](Canvas& c, int, int) {
    const double tile = c.width() / 11.0;
    auto centre = [&](int gx, int gy) {
      return std::array<double, 2>{(10 - gy + 0.5) * tile, (gx + 0.5) * tile};
    };
    // Spines go first, so the body discs painted later cover their roots and only the outer part
    // shows.
    for (int gy = 0; gy < 11; ++gy)
      for (int gx = 0; gx < 11; ++gx) {
        char cell = entry.rows[gy][gx];
        if (cell != 'T') continue;
        auto [cx, cy] = centre(gx, gy);
        // Each spine points away from the picture's middle. The limpet's top turret (row 3, column
        // 5) centres at (7.5, 5.5) tiles against a middle of (5.5, 5.5). Its angle is therefore 0,
        // so it points right, toward the nose, 1.6 tiles long (about 5.8 pixels at 40 pixels).
        double a = std::atan2(cy - c.height() / 2.0, cx - c.width() / 2.0);
        c.paint(
            shape::line(cx, cy, cx + std::cos(a) * tile * 1.6, cy + std::sin(a) * tile * 1.6, 2.2),
            entry.trim);
      }
    // Rim pass: a darker disc of radius 0.95 tile under every hull tile. The body discs below have
    // radius 0.75, so about 0.2 tile of this rim shows along the outline.
    for (int gy = 0; gy < 11; ++gy)
      for (int gx = 0; gx < 11; ++gx)
        if (entry.rows[gy][gx] != '.') {
          auto [cx, cy] = centre(gx, gy);
          c.paint(shape::disc(cx, cy, tile * 0.95), mixColour(entry.hull, rgb(20, 10, 20), 0.6));
        }
    for (int gy = 0; gy < 11; ++gy)
      for (int gx = 0; gx < 11; ++gx) {
        char cell = entry.rows[gy][gx];
        if (cell == '.') continue;
        auto [cx, cy] = centre(gx, gy);
        c.paint(shape::disc(cx, cy, tile * 0.75), [&](double px, double py) {
          double k = 0.8 + 0.3 * smoothNoise(px, py, tile, 77);
          return rgb(entry.hull.r * k, entry.hull.g * k, entry.hull.b * k);
        });
        // Utility tiles get an eye: a pale disc with a dark pupil shifted one pixel toward the
        // nose (+x).
        if (cell == 'U') {
          c.paint(shape::disc(cx, cy, tile * 0.4), rgb(250, 240, 200));
          c.paint(shape::disc(cx + 1, cy, tile * 0.18), rgb(20, 10, 10));
        }
      }
  };
}

// A drone: a glowing core ringed by a shell, fins on the hull tiles around it.
inline Painter orbPicture(const HullEntry& entry) {
  return [entry](Canvas& c, int, int) {
    const double tile = c.width() / 11.0;
    // mid serves for both axes, which relies on the square canvas that writeHulls builds from
    // pictureSize.
    const double mid = c.width() / 2.0;
    // Spokes run from the middle to every hull tile centre and are painted before the shell, which
    // hides their inner ends. A spoke shows only where its tile lies beyond the 2.6-tile shell, as
    // for the vortex's row-2 tiles about three tiles out.
    for (int gy = 0; gy < 11; ++gy)
      for (int gx = 0; gx < 11; ++gx)
        if (entry.rows[gy][gx] != '.') {
          double cx = (10 - gy + 0.5) * tile, cy = (gx + 0.5) * tile;
          c.paint(shape::line(mid, mid, cx, cy, tile * 0.7), rgb(50, 56, 70));
        }
    // Layered from the outside in: dark shell at 2.6 tiles, trim ring at 2.3, hull-coloured core
    // at 1.7, then a trim glow reaching 3.5 tiles and a highlight up and left of the middle.
    c.paint(shape::disc(mid, mid, tile * 2.6), rgb(30, 34, 46));
    c.paint(shape::ring(mid, mid, tile * 2.3, 1.6), entry.trim);
    c.paint(shape::disc(mid, mid, tile * 1.7), entry.hull);
    c.glow(mid, mid, tile * 3.5, rgb(entry.trim.r, entry.trim.g, entry.trim.b, 0.7), 1.8);
    c.paint(shape::disc(mid - tile * 0.4, mid - tile * 0.4, tile * 0.5), rgb(255, 255, 255, 0.7));
  };
}

inline Painter enemyPicture(const EnemyHull& enemy) {
  switch (enemy.style) {
    case Style::Rock:
      // Every rock hull uses the fixed seed 11, so two rock entries with the same shape get
      // identical pictures.
      return rockPicture(enemy.hull, 11);
    case Style::Crystal:
      return crystalPicture(enemy.hull);
    case Style::Organic:
      return organicPicture(enemy.hull);
    case Style::Orb:
      return orbPicture(enemy.hull);
    // Plated leaves the switch and reaches hullPicture below.
    case Style::Plated:
      break;
  }
  return hullPicture(enemy.hull);
}

// The roster, one line per chassis (see the chassis scripts for what each is).
inline const std::vector<EnemyHull>& enemyHulls() {
  using enum Style;
  // Built once on the first call and returned by reference. Each line is {{stem, hull colour, trim
  // colour, 11 rows}, style, picture size}, with the nose on the top row. The stem names both
  // output files, so a repeated stem would overwrite an earlier hull's files.
  static const std::vector<EnemyHull> table = {
      // Scenery.
      {{"rock",
        rgb(120, 108, 96),
        rgb(60, 50, 40),
        {"...........", "...........", "....HHH....", "...HHHHH...", "..HHHHHHH..", "..HHHHHHH..",
         "..HHHHHHH..", "...HHHHH...", "....HHH....", "...........", "..........."}},
       Rock,
       72},
      {{"crystal",
        rgb(90, 170, 220),
        rgb(220, 250, 255),
        {"...........", ".....H.....", "....HHH....", "...HHHHH...", "...HHHHH...", "..HHHHHHH..",
         "...HHHHH...", "...HHHHH...", "....HHH....", ".....H.....", "..........."}},
       Crystal,
       72},
      {{"relay",
        rgb(90, 96, 110),
        palette::amber,
        {"...........", "...........", "...........", "....HUH....", "...HHHHH...", "...UHHHU...",
         "...HHHHH...", "....HUH....", "...........", "...........", "..........."}},
       Plated,
       56},
      {{"vortex",
        rgb(60, 40, 110),
        rgb(200, 120, 255),
        {"...........", "...........", "....HHH....", "...HHHHH...", "..HHHHHHH..", "..HHHUHHH..",
         "..HHHHHHH..", "...HHHHH...", "....HHH....", "...........", "..........."}},
       Orb,
       80},
      {{"whirligig",
        rgb(140, 120, 70),
        palette::amber,
        {"...........", ".....T.....", ".....H.....", ".....H.....", "....HHH....", ".THHHUHHHT.",
         "....HHH....", ".....H.....", ".....H.....", ".....T.....", "..........."}},
       Plated,
       80},
      // Ordnance.
      {{"dart",
        rgb(200, 200, 210),
        palette::red,
        {"...........", "...........", "...........", ".....H.....", "....HHH....", "....HUH....",
         "....HHH....", "....A.A....", ".....E.....", "...........", "..........."}},
       Plated,
       36},
      {{"torpedo",
        rgb(110, 120, 90),
        palette::red,
        {"...........", ".....H.....", "....HHH....", "....HUH....", "....HHH....", "....HHH....",
         "....HHH....", "...HHHHH...", "...H.E.H...", "...........", "..........."}},
       Plated,
       52},
      {{"limpet",
        rgb(150, 40, 40),
        rgb(255, 200, 40),
        {"...........", "...........", "...........", ".....T.....", "....HHH....", "...THUHT...",
         "....HHH....", ".....T.....", "...........", "...........", "..........."}},
       Organic,
       40},
      // Fighters and gunships.
      {{"harrier",
        rgb(170, 150, 110),
        palette::amber,
        {"...........", ".....F.....", "....HHH....", "...AHHHA...", "..HHHUHHH..", ".HHH.H.HHH.",
         "HH...H...HH", ".....H.....", "....E.E....", "...........", "..........."}},
       Plated,
       72},
      {{"mauler",
        rgb(120, 50, 50),
        palette::red,
        {"...........", "..H.....H..", "..HH...HH..", "...HHTHH...", "...HHHHH...", "..HHHUHHH..",
         "...HHHHH...", "....HHH....", "....E.E....", "...........", "..........."}},
       Plated,
       72},
      {{"carapace",
        rgb(90, 110, 80),
        rgb(200, 220, 120),
        {"...........", "....HHH....", "...HHTHH...", "..HHHHHHH..", "..HHHUHHH..", "..HHHHHHH..",
         "..HHHHHHH..", "...HHHHH...", "....HEH....", "...........", "..........."}},
       Plated,
       80},
      {{"layer",
        rgb(80, 90, 120),
        palette::cyan,
        {"...........", ".....F.....", "....HHH....", "...HHHHH...", "..HHHUHHH..", "..HHHHHHH..",
         "..HHHHHHH..", "..HHHRHHH..", "...E...E...", "...........", "..........."}},
       Plated,
       76},
      {{"galleon",
        rgb(100, 96, 120),
        palette::amber,
        {"....FFF....", "...HHHHH...", "..THHHHHT..", ".HHHHUHHHH.", ".HHHHHHHHH.", ".THHHUHHHT.",
         ".HHHHHHHHH.", ".HHHHHHHHH.", "..THHHHHT..", "..EE.E.EE..", "..........."}},
       Plated,
       128},
      {{"saucer",
        rgb(150, 160, 170),
        palette::green,
        {"...........", "...........", "...HHHHH...", "..HHHHHHH..", ".HHHHTHHHH.", ".HHHUUUHHH.",
         ".HHHHHHHHH.", "..HHHHHHH..", "...HHHHH...", "...........", "..........."}},
       Plated,
       72},
      // Turrets.
      {{"hover",
        rgb(110, 100, 80),
        palette::amber,
        {"...........", "...........", "....HTH....", "...HHHHH...", "..HHHHHHH..", "..HHHUHHH..",
         "..HHHHHHH..", "...E...E...", "...........", "...........", "..........."}},
       Plated,
       72},
      {{"warden",
        rgb(70, 100, 120),
        palette::cyan,
        {"...........", "...........", "...HHHHH...", "..HHHTHHH..", "..HUHHHUH..", "..HHHHHHH..",
         "..HUHHHUH..", "..HHHHHHH..", "...HHHHH...", "...........", "..........."}},
       Plated,
       80},
      {{"flicker",
        rgb(120, 80, 140),
        rgb(230, 160, 255),
        {"...........", "...........", "...........", "....HTH....", "...HHHHH...", "...HUHUH...",
         "...HHHHH...", "....HHH....", "...........", "...........", "..........."}},
       Plated,
       64},
      {{"urchin",
        rgb(140, 60, 110),
        rgb(240, 200, 230),
        {"...........", ".....T.....", "..T..H..T..", "...HHHHH...", "...HHHHH...", ".THHHUHHHT.",
         "...HHHHH...", "...HHHHH...", "..T..H..T..", ".....T.....", "..........."}},
       Organic,
       80},
      // Drones.
      {{"bubble",
        rgb(80, 200, 160),
        rgb(160, 255, 220),
        {"...........", "...........", "...........", ".....H.....", "....HHH....", "...HHUHH...",
         "....HHH....", ".....H.....", "...........", "...........", "..........."}},
       Orb,
       48},
      {{"node",
        rgb(200, 80, 60),
        rgb(255, 160, 90),
        {"...........", "...........", ".....H.....", "....HHH....", "...HHHHH...", "..HHHUHHH..",
         "...HHHHH...", "....HHH....", ".....H.....", "...........", "..........."}},
       Orb,
       64},
      // Allies to rescue.
      {{"derelict",
        rgb(110, 130, 150),
        palette::cyan,
        {"...........", ".....F.....", "....HHH....", "...HHHHH...", "..HHHUHHH..", "..HH.HHHH..",
         "..HHHHH.H..", "...HHHHH...", "....E.E....", "...........", "..........."}},
       Plated,
       72},
  };
  return table;
}

// Writes each hull's mask and picture under the data directory; false (said
// on standard error) when a file cannot be written.
inline bool writeHulls(const std::vector<EnemyHull>& hulls, const std::string& data) {
  // Stops at the first failing hull; the hulls before it in the table are already on disk.
  for (const EnemyHull& enemy : hulls) {
    // The mask keeps the grid's own orientation, nose on top. It holds four RGBA bytes per tile,
    // row by row: 11 × 11 × 4 = 484 bytes.
    std::vector<std::uint8_t> mask;
    for (const char* row : enemy.hull.rows) {
      // This check runs before anything of this hull is written, and the row[x] reads below depend
      // on every row being 11 characters.
      if (std::string_view(row).size() != 11) {
        std::fprintf(stderr, "make_art: a row of %s is not 11 tiles wide\n", enemy.hull.stem);
        return false;
      }
      for (int x = 0; x < 11; ++x) {
        Rgba8 colour = maskColour(row[x]);
        mask.insert(mask.end(), {colour.r, colour.g, colour.b, colour.a});
      }
    }
    Canvas picture(enemy.pictureSize, enemy.pictureSize);
    // One square frame, painted as frame 0 of 1 to fit make_art's Painter signature.
    enemyPicture(enemy)(picture, 0, 1);
    const std::string stem = enemy.hull.stem;
    // The mask is written first; if it succeeds and the picture then fails, the mask stays on
    // disk.
    if (!writePng(data + "/code/shipSource/" + stem + ".png", 11, 11, mask) ||
        !writePng(data + "/gfx/shipGraphics/" + stem + ".png", enemy.pictureSize, enemy.pictureSize,
                  picture.bytes())) {
      std::fprintf(stderr, "make_art: could not write the pictures of %s\n", enemy.hull.stem);
      return false;
    }
  }
  return true;
}

// Every enemy hull's mask and picture.
inline bool writeEnemyArt(const std::string& data) {
  // Writes the whole roster from enemyHulls.
  return writeHulls(enemyHulls(), data);
}

}  // namespace enemy_art
