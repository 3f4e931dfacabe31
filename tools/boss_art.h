#pragma once
// The boss fights' hulls and their one effect image: for every boss, part
// and creature chassis its 11 x 11 shape mask (code/shipSource/<stem>.png)
// and its ship image (gfx/shipGraphics/<stem>.png), drawn in the enemy
// roster's styles at boss sizes, and the Reef's trailing dart
// (gfx/effectGraphics/trailmissile.png).
//
// Included by make_art.cpp after enemy_art.h, whose hull table entry and
// hull writer it uses.

namespace boss_art {

using enemy_art::EnemyHull;

// One line per chassis (see the chassis scripts for what each is).
inline const std::vector<EnemyHull>& bossHulls() {
  using enum enemy_art::Style;
  const char* const small[11] = {"...........", "...........", "...........", "....HTH....",
                                 "...HHHHH...", "...HHUHH...", "...HHHHH...", "....HHH....",
                                 "...........", "...........", "..........."};
  auto smallHull = [&](const char* stem, Paint hull, Paint trim) {
    HullEntry entry{stem, hull, trim, {}};
    for (int row = 0; row < 11; ++row) entry.rows[row] = small[row];
    return entry;
  };
  const char* const wraithRows[11] = {"...........", ".....F.....", "....HHH....", "...HHHHH...",
                                      "..AHHUHHA..", ".HHHHHHHHH.", "HHH.HHH.HHH", "HH..HUH..HH",
                                      "H...H.H...H", "....E.E....", "..........."};
  auto wraithHull = [&](const char* stem) {
    HullEntry entry{stem, rgb(60, 50, 90), rgb(200, 120, 255), {}};
    for (int row = 0; row < 11; ++row) entry.rows[row] = wraithRows[row];
    return entry;
  };
  static const std::vector<EnemyHull> table = {
      // The Bulwark: a slab with a shotgun nose.
      {{"bulwark",
        rgb(120, 110, 96),
        palette::amber,
        {"...........", "..FFFFFFF..", ".HHHHHHHHH.", "HHHHHHHHHHH", "HHTHHUHHTHH", "HHHHHHHHHHH",
         "HHHHHUHHHHH", ".HHHHHHHHH.", ".HHH.H.HHH.", "..EE...EE..", "..........."}},
       Plated,
       150},
      {wraithHull("wraith"), Plated, 110},
      {wraithHull("wraithshade"), Plated, 110},
      // The Reef and its parts.
      {{"reef",
        rgb(170, 90, 120),
        rgb(255, 200, 140),
        {"...HHHHH...", "..HHHHHHH..", ".HHHTHTHHH.", "HHHHHHHHHHH", "HHTHHUHHTHH", "HHHHUUUHHHH",
         "HHTHHUHHTHH", "HHHHHHHHHHH", ".HHHTHTHHH.", "..HHHHHHH..", "...HHHHH..."}},
       Organic,
       200},
      {smallHull("anemone", rgb(220, 110, 160), rgb(255, 230, 120)), Organic, 52},
      {smallHull("puker", rgb(140, 170, 70), rgb(230, 255, 140)), Organic, 52},
      {smallHull("urchin2", rgb(120, 60, 130), rgb(240, 200, 250)), Organic, 56},
      {smallHull("oyster", rgb(150, 150, 170), rgb(255, 250, 230)), Organic, 60},
      // The Dodongo and its bubble nodes.
      {{"dodongo",
        rgb(90, 110, 80),
        rgb(255, 120, 60),
        {"...HHHHH...", "..HHHHHHH..", ".HHHTHTHHH.", "HHHHHHHHHHH", "HHHHUUUHHHH", "HHTHUUUHTHH",
         "HHHHUUUHHHH", "HHHHHHHHHHH", ".HHHTHTHHH.", "..HHHHHHH..", "...HHHHH..."}},
       Plated,
       200},
      {smallHull("bubblenode", rgb(90, 200, 220), rgb(200, 255, 255)), Orb, 48},
      // Axel and its spokes.
      {{"axel",
        rgb(150, 150, 160),
        palette::white,
        {"...........", "....FFF....", "...HHHHH...", "..HHHHHHH..", ".HHHHUHHHH.", ".HHHUUUHHH.",
         ".HHHHUHHHH.", "..HHHHHHH..", "...HHHHH...", "....EEE....", "..........."}},
       Plated,
       140},
      {smallHull("aspoke", rgb(220, 220, 120), rgb(255, 255, 220)), Orb, 44},
      // The Archangel and the parts on its hull.
      {{"archangel",
        rgb(210, 200, 170),
        rgb(255, 220, 90),
        {"....FFF....", "...HHHHH...", "..AHHHHHA..", ".HHHHHHHHH.", "HHHHHUHHHHH", "HHHHUUUHHHH",
         "HHHHHUHHHHH", ".HHHHHHHHH.", "..HHHHHHH..", "..E.EEE.E..", "..........."}},
       Plated,
       180},
      {smallHull("angelspoke", rgb(255, 240, 180), rgb(255, 255, 255)), Crystal, 40},
      {smallHull("angelturret", rgb(200, 180, 120), palette::amber), Plated, 48},
      {smallHull("angelshield", rgb(140, 200, 255), rgb(230, 245, 255)), Orb, 48},
      {smallHull("angelpod", rgb(230, 230, 230), palette::green), Plated, 40},
      // The cuttlefish.
      {{"cuttlefish",
        rgb(120, 90, 200),
        rgb(255, 160, 230),
        {"...........", "....HHH....", "...HHHHH...", "..HHHHHHH..", "..HHHUHHH..", "..HHHHHHH..",
         "..H.H.H.H..", "..H.H.H.H..", ".H..H.H..H.", "...........", "..........."}},
       Organic,
       120},
      {smallHull("cuttlekin", rgb(140, 110, 220), rgb(255, 190, 240)), Organic, 56},
  };
  return table;
}

// Every boss hull and the Reef's dart; false (said on standard error) when a
// file cannot be written.
inline bool writeBossArt(const std::string& data) {
  if (!enemy_art::writeHulls(bossHulls(), data)) return false;
  Canvas dart(24, 8);
  bolt(rgb(150, 255, 190), 0.9)(dart, 0, 1);
  const std::string path = data + "/gfx/effectGraphics/trailmissile.png";
  if (!writePng(path, 24, 8, dart.bytes())) {
    std::fprintf(stderr, "make_art: could not write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace boss_art
