#pragma once
// The two placement rules a hangar and a ship share. The fit rule says
// whether a component may stand with its anchor on a tile of a ship's grid;
// the plug rule decides which add-ons of a ship are plugged into which hosts.
// Grids are 11 x 11 tile codes indexed [x][y]: 0 no hull, 1 plain hull,
// above 1 special hull (or hull beside a component that needs space), below
// 0 covered by a component.

#include <array>
#include <vector>

#include "base/ref_list.h"

class Component;

constexpr int shipGridSize = 11;
using TileGrid = std::array<std::array<int, shipGridSize>, shipGridSize>;

// A tile of the ship grid (may lie off the grid for a badly placed component).
struct GridTile {
  int x = 0;
  int y = 0;
  bool operator==(const GridTile&) const = default;
};

// The grid tiles the cells of one code (solid 1, plug 2) of a placed
// component cover, turned by its rot about its anchor (x, y).
std::vector<GridTile> componentTiles(const Component& component, int code);

enum class FitResult {
  noPosition,  // a solid cell leaves the grid, or no solid cell meets any hull
  invalid,     // shown to the player, but the drop is refused
  valid,
};

// Where `component` (its shape and rot) would stand with its anchor on tile (a, b).
FitResult componentFit(const Component& component, int a, int b, const TileGrid& grid);

// Empties every component's addonList and sets plugged 1; then every add-on
// whose plug cell lies on a solid cell of a host of its class (accepting
// add-ons, not itself an add-on) joins that host's addonList once per such
// cell; an add-on with no host gets plugged 0.
void applyPlugRule(RefList<Component>& components);
