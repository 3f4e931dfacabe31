#pragma once
// Painters for the front-end menus: the stage select's default stage
// picture, a little star chart (a route of three waypoints between two
// worlds inside a navigation ring).

#include <functional>

#include "art_canvas.h"

namespace menu_art {

inline std::function<void(Canvas&, int, int)> stageChart() {
  return [](Canvas& c, int, int) {
    c.fade(0);
    double w = c.width(), h = c.height(), m = w / 2;
    c.paint(shape::ring(m, h / 2, m - 2, 1.6), palette::steel);
    // The route: thin cyan legs between amber waypoints.
    const double route[4][2] = {
        {w * 0.22, h * 0.70}, {w * 0.42, h * 0.40}, {w * 0.62, h * 0.58}, {w * 0.80, h * 0.28}};
    for (int i = 0; i < 3; ++i)
      c.paint(shape::line(route[i][0], route[i][1], route[i + 1][0], route[i + 1][1], 1.2),
              palette::cyan);
    c.paint(shape::disc(route[0][0], route[0][1], w * 0.09), rgb(90, 150, 230));
    c.paint(shape::disc(route[3][0], route[3][1], w * 0.08), palette::red);
    for (int i = 1; i < 3; ++i)
      c.paint(shape::disc(route[i][0], route[i][1], w * 0.045), palette::amber);
  };
}

}  // namespace menu_art
