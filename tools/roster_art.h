/*
 * Holds a second table of enemy hulls and writes their pictures plus one more mission icon.
 * rosterHulls builds the table once, and writeRosterArt passes it to enemy_art::writeHulls before
 * painting and saving the icon with mission_art::missionIcon. The header has no includes of its
 * own. std::vector, std::string, std::fprintf, Canvas, rgb, palette, writePng and both namespaces
 * must already be declared wherever it is included.
 */
#pragma once
// The hulls the roster grew for the Deepfield and the arcade (see the chassis
// scripts for what each one does), drawn with the enemy roster's painters,
// and the Deepfield's mission icon.
//
// Included by make_art.cpp after enemy_art.h and mission_art.h.

namespace roster_art {

// The function-local static is built on the first call and reused after that. The returned
// reference stays valid for the rest of the program, so callers can keep it without copying the
// table.
inline const std::vector<enemy_art::EnemyHull>& rosterHulls() {
  using enum enemy_art::Style;
  // Each entry is a braced group of name, base colour, accent colour and an eleven-row grid,
  // followed by a Style and a final number. Every grid is 11 rows of 11 characters, and
  // enemy_art's painters read its letters. The name string is what writeHulls receives alongside
  // the rest of the entry.
  static const std::vector<enemy_art::EnemyHull> table = {
      // Gadgets and ordnance.
      {{"spire",
        rgb(90, 140, 120),
        palette::green,
        {"...........", ".....T.....", "....HHH....", "...HHHHH...", "..HHHUHHH..", ".HHHUUUHHH.",
         "..HHHUHHH..", "...HHHHH...", "....HHH....", ".....H.....", "..........."}},
       Crystal,
       80},
      {{"glob",
        rgb(150, 210, 70),
        rgb(230, 255, 150),
        {"...........", "...........", "...........", "...........", "....HHH....", "....HUH....",
         "....HHH....", "...........", "...........", "...........", "..........."}},
       Organic,
       32},
      {{"barrel",
        rgb(170, 120, 40),
        palette::amber,
        {"...........", "...........", "...........", "....HHH....", "...HHHHH...", "...HHTHH...",
         "...HHHHH...", "....HHH....", "...........", "...........", "..........."}},
       Plated,
       48},
      {{"charge",
        rgb(200, 70, 40),
        rgb(255, 220, 80),
        {"...........", "...........", "...........", "...........", "....HHH....", "....HUH....",
         "....HHH....", "...........", "...........", "...........", "..........."}},
       Orb,
       36},
      // Fighters and gunships.
      {{"spitter",
        rgb(110, 150, 60),
        rgb(220, 250, 120),
        {"...........", ".....T.....", "....HHH....", "...HHHHH...", "..HHHUHHH..", "..HHHHHHH..",
         "..HHHHHHH..", "...HHHHH...", "....E.E....", "...........", "..........."}},
       Organic,
       76},
      {{"jammer",
        rgb(100, 80, 130),
        rgb(210, 150, 255),
        {"...........", ".....F.....", "..A.HHH.A..", "..HHHHHHH..", "...HHUHH...", "..HHHUHHH..",
         "...HHHHH...", "....HHH....", "...E...E...", "...........", "..........."}},
       Plated,
       72},
      {{"shade",
        rgb(60, 64, 90),
        rgb(140, 140, 230),
        {"...........", ".....F.....", ".....H.....", "....HHH....", "...HHUHH...", "..HHHHHHH..",
         ".HH.HHH.HH.", "H...HUH...H", "....E.E....", "...........", "..........."}},
       Plated,
       64},
      {{"phase",
        rgb(150, 70, 130),
        rgb(255, 150, 230),
        {"...........", "....F.F....", "....H.H....", "...HHHHH...", "...HHUHH...", "..HHHHHHH..",
         "..HHHHHHH..", "...HHHHH...", "....E.E....", "...........", "..........."}},
       Plated,
       64},
      {{"bomber",
        rgb(120, 96, 70),
        palette::red,
        {"...........", ".....F.....", "....HHH....", "..HHHHHHH..", ".HHHHUHHHH.", "HHHHHHHHHHH",
         ".HHHHUHHHH.", "..HHHRHHH..", "...E...E...", "...........", "..........."}},
       Plated,
       92},
      // Turrets and the station.
      {{"aegis",
        rgb(60, 110, 150),
        rgb(150, 220, 255),
        {"...........", "....HTH....", "...HHHHH...", "..HHUHUHH..", ".HHHHHHHHH.", ".HHHHUHHHH.",
         ".HHHHHHHHH.", "..HHUHUHH..", "...HHHHH...", "....HHH....", "..........."}},
       Plated,
       88},
      {{"station",
        rgb(96, 90, 110),
        palette::amber,
        {"...HHHHH...", "..HHHHHHH..", ".HHHUHUHHH.", "HHHHHHHHHHH", "HHUHHHHHUHH", "HHHHHUHHHHH",
         "HHUHHHHHUHH", "HHHHHHHHHHH", ".HHHUHUHHH.", "..HHEEEHH..", "...HHHHH..."}},
       Plated,
       176},
      {{"stationturret1",
        rgb(110, 100, 90),
        palette::amber,
        {"...........", "...........", "....T.T....", "...HHHHH...", "..HHHHHHH..", "..HHHUHHH..",
         "..HHHHHHH..", "...HHHHH...", "...........", "...........", "..........."}},
       Plated,
       64},
      {{"stationturret2",
        rgb(110, 90, 90),
        palette::red,
        {"...........", "...........", ".....T.....", "...HHHHH...", "..HHHHHHH..", "..HHHUHHH..",
         "..HHHHHHH..", "...HHHHH...", "...........", "...........", "..........."}},
       Plated,
       64},
      // Drones and allies.
      {{"pulsar",
        rgb(240, 210, 90),
        rgb(255, 250, 190),
        {"...........", "...........", "...........", "...HHHHH...", "...HHUHH...", "..HHHUHHH..",
         "...HHHHH...", "....HHH....", "...........", "...........", "..........."}},
       Orb,
       48},
      {{"cryo",
        rgb(150, 200, 230),
        rgb(220, 250, 255),
        {"...........", "...........", "....HHH....", "...HHHHH...", "...HHUHH...", "...HHUHH...",
         "...HHUHH...", "...HHHHH...", "....HHH....", "...........", "..........."}},
       Crystal,
       64},
  };
  // The same table object is returned on every call, so edits to the list above change every
  // caller at once.
  return table;
}

// Every hull and the mission icon; false (said on standard error) on a write failure.
inline bool writeRosterArt(const std::string& data) {
  // The hulls are written first. If writeHulls reports a failure, this returns false straight away
  // and the mission icon is never painted.
  if (!enemy_art::writeHulls(rosterHulls(), data)) return false;
  // The icon uses the same 64 by 64 size as the other mission icons in writeMissionArt.
  Canvas icon(64, 64);
  // missionIcon returns a painter, and the trailing call runs it on the canvas at once. Mark 3
  // matches none of the cases 0, 1 or 2, so it takes the last branch and draws the plain star,
  // here in green.
  mission_art::missionIcon(palette::green, 3)(icon);
  // The hudGraphics folder is the same one writeMissionArt fills with the other mission icons. The
  // folder must already exist, or writePng fails.
  const std::string path = data + "/gfx/hudGraphics/mission_deepfield.png";
  // The failure path prints the same message format as writeMissionArt and returns false. Failures
  // are reported on standard error and the caller only sees the result.
  if (!writePng(path, icon.width(), icon.height(), icon.bytes())) {
    std::fprintf(stderr, "make_art: could not write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace roster_art
