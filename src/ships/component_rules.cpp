/*
 * Applies a component's shape and rotation to the ship grid. componentTiles lists the grid tiles
 * that cells of one code cover, componentFit tests a proposed anchor tile against a grid of tile
 * codes, and applyPlugRule rebuilds every add-on link in a ship's component list from scratch.
 */
#include "ships/component_rules.h"

#include <vector>

#include "ships/component.h"

std::vector<GridTile> componentTiles(const Component& c, int code) {
  std::vector<GridTile> tiles;
  for (int sx = 0; sx < Component::shapeSize; ++sx)
    for (int sy = 0; sy < Component::shapeSize; ++sy)
      if (c.shape[sx][sy] == code) {
        // Each cell lands at the anchor plus its rotated offset, and the result is not clipped to
        // the grid.
        CellOffset d = rotateCell(sx, sy, c.rot);
        tiles.push_back({c.x + d.dx, c.y + d.dy});
      }
  return tiles;
}

FitResult componentFit(const Component& component, int a, int b, const TileGrid& grid) {
  bool meetsHull = false;
  bool valid = true;
  for (int sx = 0; sx < Component::shapeSize; ++sx)
    for (int sy = 0; sy < Component::shapeSize; ++sy) {
      if (component.shape[sx][sy] != Component::cellSolid) continue;
      CellOffset d = rotateCell(sx, sy, component.rot);
      int tx = a + d.dx, ty = b + d.dy;
      // Any solid cell off the grid ends the check at once as noPosition, whatever the other cells
      // cover.
      if (tx < 0 || ty < 0 || tx >= shipGridSize || ty >= shipGridSize)
        return FitResult::noPosition;
      int t = grid[tx][ty];
      // A covered tile (negative) still counts as meeting hull, so a drop over covered tiles only
      // is invalid rather than noPosition.
      if (t != 0) meetsHull = true;
      if (t <= 0) valid = false;
      // With needs_space set, only plain hull (code 1) is acceptable under a solid cell.
      if (component.needs_space != 0 && t > 1) valid = false;
    }
  if (!meetsHull) return FitResult::noPosition;
  return valid ? FitResult::valid : FitResult::invalid;
}

void applyPlugRule(RefList<Component>& components) {
  for (auto* link = components.firstLink(); link; link = link->next) {
    // The first pass resets every component, so the second pass builds on no stale links and only
    // add-ons can end up unplugged.
    link->value->addonList.clear();
    link->value->plugged = 1;
  }
  for (auto* addonLink = components.firstLink(); addonLink; addonLink = addonLink->next) {
    Component& addon = *addonLink->value;
    if (addon.addon == 0) continue;
    std::vector<GridTile> plugs = componentTiles(addon, Component::cellPlug);
    bool found = false;
    for (auto* hostLink = components.firstLink(); hostLink; hostLink = hostLink->next) {
      Component& host = *hostLink->value;
      if (&host == &addon || host.addon != 0 || host.accepts_addons == 0 ||
          host.componentClass != addon.componentClass)
        continue;
      for (const GridTile& solid : componentTiles(host, Component::cellSolid))
        for (const GridTile& plug : plugs)
          if (plug == solid) {
            // There is no break here: an add-on joins a host once for each matching plug cell, and
            // it can join more than one host.
            host.addonList.addLast(Ref<Component>(&addon));
            found = true;
          }
    }
    if (!found) addon.plugged = 0;
  }
}
