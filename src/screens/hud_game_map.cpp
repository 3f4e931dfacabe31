// The battle HUD's map view: the whole arena at a glance over the battle,
// opened and closed with the map key.

#include <algorithm>
#include <cmath>

#include "platform/graphics.h"
#include "screens/hud_game.h"
#include "screens/hud_text.h"
#include "shell/camera.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "sim/effects.h"
#include "sim/sprite.h"

namespace {

// The beacon colours of the edge arrows: objectives red, waypoints cyan,
// tracked ships amber.
HudColour beaconColour(int type) {
  switch (type) {
    case 1:
      return {230, 60, 50};
    case 2:
      return {60, 210, 230};
    default:
      return {240, 170, 40};
  }
}

void setColour(const HudColour& colour) {
  setDrawColor(colour[0], colour[1], colour[2]);
}

}  // namespace

void HUD_game::drawMapView() {
  const float screenW = displaySettings.resolutionWidth, screenH = displaySettings.resolutionHeight;
  const Ref<Camera>& camera = currentCamera();
  const MapViewLayout map =
      mapViewLayout(camera ? camera->stagewid : 0, camera ? camera->stagehet : 0, screenW, screenH);
  if (!(map.scale > 0)) return;
  DrawState before = drawState();
  setDrawRotation(0);
  setDrawScale(1, 1);
  setDrawBlend(BlendMode::Alpha);
  // The panel: a dark veil with a frame.
  setDrawColor(4, 8, 16);
  setDrawAlpha(0.92f);
  drawRect(map.left - 6, map.top - 6, map.width + 12, map.height + 12);
  setDrawAlpha(1);
  setDrawColor(90, 110, 140);
  drawRectOutline(map.left - 6, map.top - 6, map.width + 12, map.height + 12);
  setDrawColor(230, 235, 245);
  drawHudTextCentred(gameFonts.font24, "MAP", screenW / 2, map.top - 40);

  // Terrain: one square per map cell inside the arena.
  const float cell = std::max(1.0f, 256 * map.scale);
  setDrawColor(110, 115, 125);
  setDrawAlpha(0.7f);
  for (int col = 0; col < hudTerrainGridSize; ++col)
    for (int row = 0; row < hudTerrainGridSize; ++row) {
      const std::string& name = terrainAt(col, row);
      if (name.empty() || name == "respawn") continue;
      float wx = (col - 50) * 256.0f, wy = (row - 50) * 256.0f;
      if (!map.contains(wx + 128, wy + 128)) continue;
      drawRect(std::floor(map.screenX(wx)), std::floor(map.screenY(wy)), cell, cell);
    }
  setDrawAlpha(1);

  // Radar contacts of every layer, in their radar colours.
  for (const RefList<Sprite>& layer : effects().spriteLayers) {
    for (auto* link = layer.firstLink(); link; link = link->next) {
      if (!link->linked || !link->value) continue;
      const Sprite& sprite = *link->value;
      if (&sprite == localShip.get() || sprite.skipDraw || !(sprite.alpha > 0) ||
          !map.contains(sprite.x, sprite.y))
        continue;
      RadarBlip blip = radarBlipFor(0, 0, sprite.minimap, sprite.color, 1, frameTiming.blinkOn);
      if (!blip.shown) continue;
      float size = blip.size + 1.0f;
      setColour(blip.colour);
      drawRect(std::round(map.screenX(sprite.x) - size / 2),
               std::round(map.screenY(sprite.y) - size / 2), size, size);
    }
  }

  // Beacons: a ring in their colour.
  for (const HudBeacon& beacon : parseBeacons(beacons)) {
    if (!map.contains(beacon.x, beacon.y)) continue;
    setColour(beaconColour(beacon.type));
    drawOvalOutline(map.screenX(beacon.x) - 5, map.screenY(beacon.y) - 5, 10, 10);
  }

  // What the screen shows now, and the player in it.
  if (camera) {
    float viewLeft = std::clamp(-camera->x, -map.halfWidth, map.halfWidth);
    float viewTop = std::clamp(-camera->y, -map.halfHeight, map.halfHeight);
    float viewRight = std::clamp(-camera->x + screenW, -map.halfWidth, map.halfWidth);
    float viewBottom = std::clamp(-camera->y + screenH, -map.halfHeight, map.halfHeight);
    setDrawColor(150, 160, 180);
    setDrawAlpha(0.8f);
    drawRectOutline(map.screenX(viewLeft), map.screenY(viewTop), (viewRight - viewLeft) * map.scale,
                    (viewBottom - viewTop) * map.scale);
    setDrawAlpha(1);
  }
  if (localShip && std::isfinite(localShip->x) && std::isfinite(localShip->y)) {
    float px = map.screenX(std::clamp(localShip->x, -map.halfWidth, map.halfWidth));
    float py = map.screenY(std::clamp(localShip->y, -map.halfHeight, map.halfHeight));
    setDrawColor(255, 255, 255);
    float size = frameTiming.blinkOn ? 7.0f : 5.0f;
    drawRect(std::round(px - size / 2), std::round(py - size / 2), size, size);
  }
  restoreDrawState(before);
}
