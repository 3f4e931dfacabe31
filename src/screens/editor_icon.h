#pragma once
// One placeable thing of the map editor: a terrain tile (class "0") or a
// ship placement (class "1") with its spawner settings, on a tile of the
// edited map. Scripts see it as "icon" while a terrain or chassis script's
// "setIcon" function runs (getGraphic), and may set its `frame` (of the
// editor's "map_icons.png", 40 frames of 20 x 20) and `color`.

#include <string>

#include "base/object.h"
#include "platform/image.h"

class Icon : public Object {
 public:
  int x = 0, y = 0;             // tile column and row counted from the map's first ones
  std::string iconClass = "0";  // scripts see it as `class`
  std::string name;
  int frame = -1;  // -1: no editor icon frame, the picture or a plain tile shows
  int color = 0;
  Ref<Image> gfx;
  std::string config;
  int num = 1;
  int faction = 0;
  std::string behavior;  // "" = the configuration's own
  int state = 1;
  int spawn = 0;  // 0 once, 1 continual, 2 immediate
  int spawndelay = 250;
  int group = 0;
  int trigger = 0;

  // Copies every field of `other`.
  void copy(Icon* other);
  // Finds the icon's script and calls its "setIcon" with this icon as
  // "icon"; a ship placement's picture is its chassis picture.
  void getGraphic();

  bool isShip() const { return iconClass == "1"; }
};

// A terrain icon of that name at (x, y), its graphic looked up.
Ref<Icon> makeTerrainIcon(const std::string& name, int x, int y);
// A ship placement with the defaults (faction 0, count 1, active, once,
// delay 250, group 0, trigger 0), its graphic looked up.
Ref<Icon> makeShipIcon(const std::string& chassis, const std::string& config, int x, int y);
