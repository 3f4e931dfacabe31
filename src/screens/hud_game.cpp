/*
 * Draws the in-game HUD around the local ship and exposes its model fields and drawing methods to
 * script under the names registered below. init loads the HUD images and arms the flashText and
 * pointDisplay timers; update consumes new stage banners, ticks the timers, steps the counters and
 * battle messages and toggles the map view. draw saves the draw state, resets it, lays out the
 * gauges, warnings, point counter, radar, boss bar, map, edge arrows, messages and flash text,
 * draws the cursor last and then restores the state. draw_backdrop clears the back buffer and
 * tiles parallax layers, and draw_postproduction lays a black fade over the screen. update and
 * draw share fields such as flashText, map_toggle and the tween values.
 */
#include "screens/hud_game.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "net/tg_net_object.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/hud_messages.h"
#include "screens/hud_text.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "shell/camera.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/frame_clock.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/key_bindings.h"
#include "sim/effects.h"
#include "sim/sprite.h"
#include "stage/level.h"
#include "ui/messages.h"

namespace {

float screenWidth() {
  return displaySettings.resolutionWidth;
}
float screenHeight() {
  return displaySettings.resolutionHeight;
}

// The camera's translation from world to screen pixels.
void cameraOffset(float& x, float& y) {
  // With no current camera the offset is zero, so world and screen coordinates coincide.
  const Ref<Camera>& camera = currentCamera();
  x = camera ? camera->x : 0;
  y = camera ? camera->y : 0;
}

// Takes only components 0 to 2 of the colour.
void setColour(const HudColour& colour) {
  setDrawColor(colour[0], colour[1], colour[2]);
}
void setGrey(int grey) {
  setDrawColor(grey, grey, grey);
}

// Loads from the HUD graphics directory through the image cache, passing every other argument
// straight through.
std::vector<Ref<Image>> hudImages(const char* file, int frameWidth, int frameHeight, int frames,
                                  int centred) {
  return loadImageCached(dataDirectories.hudGfxDir + file, frameWidth, frameHeight, frames,
                         centred);
}
// Yields nullptr when the load gave no images, so each single-image field filled with it must be
// null-checked before drawing, as drawShieldGauge and drawBossBar do.
Ref<Image> firstOf(const std::vector<Ref<Image>>& images) {
  return images.empty() ? nullptr : images.front();
}
// Clamps the frame into range, so a frame of -1 gives the first image and a frame of 5 on a
// two-frame strip gives the second; callers pass frameTiming.blinkOn here to alternate between
// frames 0 and 1.
const Image* frameOf(const std::vector<Ref<Image>>& images, int frame) {
  if (images.empty()) return nullptr;
  return images[static_cast<std::size_t>(std::clamp(frame, 0, int(images.size()) - 1))].get();
}

// The corner the radar and the point counter take.
constexpr float kTopLeftBlockWidth = 175, kTopLeftBlockHeight = 260;

// Backdrop tiles smaller than this are not tiled (a one-pixel tile would
// mean a million draws a frame).
constexpr int kSmallestBackdropTile = 32;

void tileBackdrop(const Image& tile, float offsetX, float offsetY) {
  float w = static_cast<float>(tile.width()), h = static_cast<float>(tile.height());
  // Whole pixels, so neighbouring tiles meet without a seam.
  float startX = std::floor(std::fmod(offsetX, w)), startY = std::floor(std::fmod(offsetY, h));
  // Shifting a positive start back by one tile makes the first column begin at or left of the
  // screen edge: offset 100 with a 64-px tile gives fmod 36, so columns fall at -28, 36, 100 and
  // so on. A negative start such as -36 already covers the edge.
  if (startX > 0) startX -= w;
  if (startY > 0) startY -= h;
  for (float y = startY; y < screenHeight(); y += h)
    for (float x = startX; x < screenWidth(); x += w)
      drawImage(tile, x + tile.handleX, y + tile.handleY);
}

// Whether a player has bound this key to one of the actions.
bool keyBoundToAction(int key) {
  // Only slot 0 of each action's bindings is checked, so a key bound only in another slot does not
  // count.
  for (int action = 0; action < actionCount; ++action)
    if (keyBindings[action][0] == key) return true;
  return false;
}

// Half the ship's drawn size (at least 8 px, for ships without an image).
float shipHalfHeight(const Sprite& ship) {
  // For example het 20 at scale 0.5 gives 5, which is raised to 8.
  return std::max(8.0f, ship.het * ship.scale / 2);
}
float shipHalfWidth(const Sprite& ship) {
  return std::max(8.0f, ship.wid * ship.scale / 2);
}

}  // namespace

namespace {

// A field of the HUD's model, seen as a field of the HUD itself.
template <class T>
T HUD_game::*hudField(T HudGameModel::*field) {
  // Returns the argument through the standard conversion from a pointer to a member of
  // HudGameModel to a pointer to a member of HUD_game; this compiles only while HudGameModel is an
  // accessible, unambiguous, non-virtual base of HUD_game.
  return field;
}

}  // namespace

// Script reaches syncToNetObject through the pointer overload, which ignores a null object.
VANTREL_SCRIPT_CLASS(HUD_game, HUD) {
  script.field("backdrop_name", hudField(&HudGameModel::backdrop_name));
  script.field("backdrop_gfx", &HUD_game::backdrop_gfx);
  script.field("terrain", hudField(&HudGameModel::terrain));
  script.field("minimalHUD", hudField(&HudGameModel::minimalHUD));
  script.field("pointCount", hudField(&HudGameModel::pointCount));
  script.field("pointNew", hudField(&HudGameModel::pointNew));
  script.field("pointTween", hudField(&HudGameModel::pointTween));
  script.field("faction", hudField(&HudGameModel::faction));
  script.field("armour", hudField(&HudGameModel::armour));
  script.field("armourMax", hudField(&HudGameModel::armourMax));
  script.field("points", hudField(&HudGameModel::points));
  script.field("barrier", hudField(&HudGameModel::barrier));
  script.field("barrierMax", hudField(&HudGameModel::barrierMax));
  script.field("overheat", hudField(&HudGameModel::overheat));
  script.field("emp", hudField(&HudGameModel::emp));
  script.field("armourTween", hudField(&HudGameModel::armourTween));
  script.field("shieldTween", hudField(&HudGameModel::shieldTween));
  script.field("mtween", hudField(&HudGameModel::mtween));
  script.field("alpha", hudField(&HudGameModel::alpha));
  script.field("fadeCurrent", hudField(&HudGameModel::fadeCurrent));
  script.field("flashText", hudField(&HudGameModel::flashText));
  script.field("intro_tween", hudField(&HudGameModel::intro_tween));
  script.field("map_toggle", hudField(&HudGameModel::map_toggle));
  script.field("beacons", hudField(&HudGameModel::beacons));
  script.field("gunblips", hudField(&HudGameModel::gunblips));
  script.field("drawinfo", hudField(&HudGameModel::drawinfo));
  script.field("bossFriendly", hudField(&HudGameModel::bossFriendly));
  script.field("bossName", hudField(&HudGameModel::bossName));
  script.field("bossHP", hudField(&HudGameModel::bossHP));
  script.field("bossTween", hudField(&HudGameModel::bossTween));
  script.field("shieldbar_gfx", &HUD_game::shieldbar_gfx);
  script.field("radar_gfx", &HUD_game::radar_gfx);
  script.field("radararc_gfx", &HUD_game::radararc_gfx);
  script.field("beacon_gfx", &HUD_game::beacon_gfx);
  script.field("pointcounter_gfx", &HUD_game::pointcounter_gfx);
  script.field("bosscap_gfx", &HUD_game::bosscap_gfx);
  script.method("initBackdrop", &HUD_game::initBackdrop);
  script.method("getTerrain", &HUD_game::getTerrain);
  script.method("syncToNetObject", &HUD_game::syncToNetObjectHandle);
  script.method("draw_postproduction", &HUD_game::draw_postproduction);
  script.method("draw_backdrop", &HUD_game::draw_backdrop);
  script.method("draw_cursor", &HUD_game::draw_cursor);
  script.method("draw_beacons", &HUD_game::draw_beacons);
}

HUD_game::HUD_game() = default;
HUD_game::~HUD_game() = default;

void HUD_game::init() {
  shieldbar_gfx = firstOf(hudImages("shieldbar2.png", 0, 0, 1, 1));
  radar_gfx = hudImages("radar.png", 0, 0, 1, 1);
  radararc_gfx = hudImages("radararc.png", 0, 0, 1, 0);
  // Moves each arc's handle to its bottom centre, so the rotation in drawRadar swings the arc
  // about the radar's centre.
  for (const Ref<Image>& arc : radararc_gfx) arc->setHandle(arc->width() / 2.0f, arc->height());
  beacon_gfx = hudImages("target5.png", 32, 32, 2, 1);
  pointcounter_gfx = hudImages("pointcounter2.png", 0, 0, 1, 0);
  bosscap_gfx = firstOf(hudImages("bossbarcap.png", 0, 0, 1, 0));
  drunk_gfx = hudImages("icon_drunk.png", 22, 30, 2, 1);
  const char* arrows[] = {"arrow.png", "arrow2.png", "arrow3.png"};
  // Entry i holds arrows[i]; draw_beacons maps beacon types 1 to 3 onto entries 0 to 2.
  for (int i = 0; i < 3; ++i)
    arrow_gfx[static_cast<std::size_t>(i)] = firstOf(hudImages(arrows[i], 0, 0, 1, 1));
  vars->set("maptoggle", 0);
  // The 4500 here must match kFlashMs in drawFlashText, which turns the timer's fraction back into
  // milliseconds for the shake.
  namedTimerReset(timerList, "flashText", 4500);
  namedTimerSetLoop(timerList, "flashText", 0);
  namedTimerReset(timerList, "pointDisplay", 1800);
  namedTimerSetLoop(timerList, "pointDisplay", 0);
}

// Pushes one entry per name, null for an empty name or a failed load, so indices keep lining up
// with backdrop_name; draw_backdrop treats entry 0 as the far layer and entry 1 as the near one.
void HUD_game::initBackdrop() {
  backdrop_gfx.clear();
  for (const std::string& name : backdrop_name) {
    Ref<Image> tile;
    if (!name.empty())
      tile = firstOf(loadImageCached(dataDirectories.effectGfxDir + name, 0, 0, 1, 0));
    backdrop_gfx.push_back(tile);
  }
}

void HUD_game::getTerrain(const std::string& list) {
  readTerrainList(list);
}

void HUD_game::syncToNetObject(const TGNetObject& obj) {
  readPlayerObject(obj);
}

void HUD_game::syncToNetObjectHandle(TGNetObject* obj) {
  if (obj) syncToNetObject(*obj);
}

void HUD_game::showFlashText(const std::string& text) {
  flashText = text;
  // Resets the flashText timer, which drawFlashText uses both to hide the text once it has dinged
  // and to time the shake.
  namedTimerReset(timerList, "flashText", -1);
}

void HUD_game::update(int frame) {
  // The stage's latest banner becomes the flash text.
  const FlashTextRequest& banner = latestFlashText();
  // Comparing serials shows each banner once; a banner with empty text is skipped and leaves the
  // current text up.
  if (banner.serial != shownFlashSerial_ && !banner.text.empty()) {
    shownFlashSerial_ = banner.serial;
    flashShake_ = banner.shake;
    showFlashText(banner.text);
  }
  // 1. The timers.
  namedTimerTick(timerList, "flashText", -1);
  namedTimerTick(timerList, "pointDisplay", -1);
  // 2.-4. The counter and the flashes.
  stepCounters(timerList, static_cast<float>(simFrameScale()));
  // The stage messages are revealed and expire with the HUD's frames.
  stepBattleMessages(static_cast<float>(simFrameMs()));
  // The map view.
  if (keyHit(hudMapKey) > 0 && !keyBoundToAction(hudMapKey)) {
    // The map key toggles only when it is not also bound to an action, so a press meant for an
    // action does not open the map; the value is mirrored into vars as maptoggle.
    map_toggle = map_toggle ? 0 : 1;
    vars->set("maptoggle", map_toggle);
  }
}

bool HUD_game::shipShown() const {
  // Both draw and draw_beacons draw nothing unless this holds; a NaN alpha also fails the test.
  return localShip && localShip->alpha > 0 && localShip->scale > 0.01f;
}

void HUD_game::draw() {
  if (!shipShown()) return;
  // The saved state is restored on both exit paths, so the HUD's blend, rotation, scale and alpha
  // settings never leak into later drawing.
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawRotation(0);
  setDrawScale(1, 1);
  setDrawAlpha(1);
  // 1. Minimal HUD: only a bare cursor.
  if (minimalHUD) {
    drawMinimalCursor();
    restoreDrawState(saved);
    return;
  }
  float camX = 0, camY = 0;
  cameraOffset(camX, camY);
  // The ship's screen position is its world position plus the camera offset.
  float sx = localShip->x + camX, sy = localShip->y + camY;
  // 2.-5. The ship's own gauges and warnings.
  if (armour > 0 && drawinfo == 1) drawArmourGauge(sx, sy);
  drawWarnings(sx, sy);
  // 7.-9. The counter, the radar, the boss bar (and the map view when open).
  drawPointCounter();
  drawRadar();
  if (bossHP > 0) drawBossBar();
  if (map_toggle) drawMapView();
  // 10. Edge arrows, the stage messages, the flash text.
  draw_beacons(1);
  drawBattleMessages();
  drawFlashText();
  // 6. The aim cursor comes last, so that no dialogue box or banner hides it.
  draw_cursor();
  restoreDrawState(saved);
}

// Draws a 9x9 box around the cursor, rounded to whole pixels, with a 16-px line out from its left
// and right sides.
void HUD_game::drawMinimalCursor() {
  if (!currentCursor()) return;
  float cx = std::round(currentCursor()->x), cy = std::round(currentCursor()->y);
  setDrawColor(255, 255, 255);
  drawRectOutline(cx - 4, cy - 4, 9, 9);
  drawLine(cx - 16 - 4, cy, cx - 4, cy);
  drawLine(cx + 4, cy, cx + 16 + 4, cy);
}

void HUD_game::drawArmourGauge(float sx, float sy) {
  ArmourGaugeShape gauge = armourGaugeShape(*this, frameTiming.blinkOn);
  if (gauge.cells <= 0) return;
  // The row sits at least 30 px below the ship: a half height of 8 gives 22, raised to 30, while a
  // half height of 40 gives 54.
  float top = sy + std::max(shipHalfHeight(*localShip) + 14, 30.0f);
  float pitch = 7;
  // Centres the cells on sx: 5 cells at a 7-px pitch give left = sx - 14, so centres fall from sx
  // - 14 to sx + 14.
  float left = sx - gauge.cells * pitch / 2 + pitch / 2;
  setDrawAlpha(alpha);
  for (int k = 0; k < gauge.cells; ++k) {
    float cx = left + k * pitch;
    if (k < gauge.lit)
      setColour(gauge.litColour);
    else
      setGrey(gauge.emptyGrey);
    drawRect(cx - gauge.cellSize / 2, top - gauge.cellSize / 2, gauge.cellSize, gauge.cellSize);
  }
  // Lit cells get an additive white overlay whose strength is armourTween capped at 1; below 0.05
  // it is skipped.
  if (armourTween > 0.05f && gauge.lit > 0) {
    setDrawBlend(BlendMode::Light);
    setDrawColor(255, 255, 255);
    setDrawAlpha(std::min(1.0f, armourTween));
    for (int k = 0; k < gauge.lit; ++k)
      drawRect(left + k * pitch - gauge.cellSize / 2, top - gauge.cellSize / 2, gauge.cellSize,
               gauge.cellSize);
    setDrawBlend(BlendMode::Alpha);
  }
  if (gauge.danger) {
    setDrawAlpha(1);
    setColour(gauge.dangerText);
    drawHudTextCentred(gameFonts.font24, "DANGER", sx, top + 8);
  }
  setDrawAlpha(1);
}

void HUD_game::drawWarnings(float sx, float sy) {
  float halfH = shipHalfHeight(*localShip), halfW = shipHalfWidth(*localShip);
  // 3. Scrambled controls.
  if (emp > 0) {
    // The icon sits 24 px above the ship's top, and its label 44 px above the icon.
    float iconY = sy - halfH - 24;
    if (const Image* icon = frameOf(drunk_gfx, frameTiming.blinkOn)) {
      DrawState before = drawState();
      setDrawColor(255, 255, 255);
      setDrawScale(0.9f * localShip->scale, 0.9f * localShip->scale);
      drawImage(*icon, sx, iconY);
      restoreDrawState(before);
    }
    setGrey(frameTiming.blinkOn ? 254 : 100);
    drawHudTextCentred(gameFonts.font24, "DRUNK " + hudShortNumber(emp), sx, iconY - 44);
  }
  // 4. Cloaked.
  if (std::fabs(localShip->alpha - 0.15f) < 0.0005f) {
    setGrey(100);
    drawHudTextCentred(gameFonts.font24, "CLOAKED", sx, sy + std::max(halfH + 14, 30.0f) + 34);
  }
  // 5. Overheat, or else the shield gauge.
  if (overheat > 0) {
    float x = sx + halfW + 12, y = sy - 24;
    setDrawColor(255, 255, 255);
    drawHudText(gameFonts.font24, "OVERHEAT " + hudShortNumber(overheat), x, y);
    std::array<HudColour, 6> pips = overheatPips(overheat);
    // Six pips in two rows of three at a 6-px pitch, below the text: pip 4 lands at column 1, row
    // 1, that is (x + 6, y + 36).
    for (int k = 0; k < 6; ++k) {
      setColour(pips[static_cast<std::size_t>(k)]);
      drawRect(x + (k % 3) * 6, y + 30 + (k / 3) * 6, 4, 4);
    }
    setDrawColor(255, 255, 255);
  } else if (drawinfo == 1) {
    drawShieldGauge(sx, sy);
  }
}

void HUD_game::drawShieldGauge(float sx, float sy) {
  ShieldGaugeShape gauge = shieldGaugeShape(*this, frameTiming.blinkOn);
  if (gauge.cells <= 0 || !shieldbar_gfx) return;
  // Cells begin 5 px past the ship's half width and step 8 px outward on each side: with a half
  // width of 10, cell 2 is centred at sx - 31 and sx + 31.
  float start = shipHalfWidth(*localShip) + 5;
  DrawState before = drawState();
  setDrawAlpha(alpha);
  for (int side = 0; side < 2; ++side) {
    float direction = side == 0 ? -1.0f : 1.0f;
    // The left side is drawn rotated by 180 so it mirrors the right.
    setDrawRotation(side == 0 ? 180.0f : 0.0f);
    for (int k = 0; k < gauge.cells; ++k) {
      float x = sx + direction * (start + k * 8);
      // Full cells come first, then one partial cell if any, then unlit grey.
      if (k < gauge.full)
        setColour(gauge.fullColour);
      else if (k == gauge.full && gauge.partial)
        setColour(gauge.partialColour);
      else
        setGrey(gauge.unlitGrey);
      drawImage(*shieldbar_gfx, x, sy);
    }
    if (shieldTween > 0.05f) {
      setDrawBlend(BlendMode::Light);
      setDrawColor(255, 255, 255);
      setDrawAlpha(std::min(1.0f, shieldTween));
      // The overlay also covers the partial cell; afterwards the alpha goes back to the gauge
      // alpha for the next side.
      int lit = gauge.full + (gauge.partial ? 1 : 0);
      for (int k = 0; k < lit; ++k) drawImage(*shieldbar_gfx, sx + direction * (start + k * 8), sy);
      setDrawBlend(BlendMode::Alpha);
      setDrawAlpha(alpha);
    }
  }
  restoreDrawState(before);
}

void HUD_game::draw_cursor() {
  Cursor* cursor = currentCursor();
  if (!cursor) return;
  float cx = std::round(cursor->x), cy = std::round(cursor->y);
  float multiplier = pointMultiplier();
  // Picks the colour from the multiplier: 2 or more is orange, 1 or more amber, and anything else
  // pale blue, NaN included, since its comparisons fail.
  HudColour colour = multiplier >= 2   ? HudColour{255, 120, 40}
                     : multiplier >= 1 ? HudColour{255, 200, 60}
                                       : HudColour{220, 235, 255};
  setColour(colour);
  setDrawAlpha(0.9f);
  // Four ticks from 5 to 13 px out from the centre, along +x, -x, +y and -y.
  for (int k = 0; k < 4; ++k) {
    float dx = k == 0 ? 1.0f : k == 1 ? -1.0f : 0.0f, dy = k == 2 ? 1.0f : k == 3 ? -1.0f : 0.0f;
    drawLine(cx + dx * 5, cy + dy * 5, cx + dx * 13, cy + dy * 13);
  }
  drawRect(cx - 1, cy - 1, 2, 2);
  // The gun marks, laid out like the guns on the ship, under the cursor.
  for (const HudGunBlip& blip : parseGunBlips(gunblips)) {
    if (blip.state == 1)
      setDrawColor(110, 230, 120);
    else if (blip.state == -1)
      setDrawColor(255, 170, 40);
    else
      setGrey(70);
    drawRect(cx + blip.x * 6 - 2, cy + 24 + blip.y * 6 - 2, 4, 4);
  }
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
}

void HUD_game::drawPointCounter() {
  // The panel sits at y 170, below the radar in the top-left block.
  const Image* panel = frameOf(pointcounter_gfx, 0);
  float top = 170;
  if (panel) {
    setDrawColor(255, 255, 255);
    setDrawAlpha(alpha);
    drawImage(*panel, 0, top);
    if (pointTween > 0.05f) {
      setDrawBlend(BlendMode::Light);
      setDrawAlpha(std::min(1.0f, pointTween) * 0.6f);
      drawImage(*panel, 0, top);
      setDrawBlend(BlendMode::Alpha);
    }
  }
  setDrawAlpha(1);
  setDrawColor(236, 240, 250);
  // Rounds up, so 12.2 points show as 13.
  drawHudText(gameFonts.font24, std::to_string(static_cast<long long>(std::ceil(pointCount))), 14,
              top + 8);
  if (pointNew != 0) {
    long long pending = static_cast<long long>(std::ceil(pointNew));
    setDrawColor(255, 200, 80);
    // Only a positive amount gets a plus sign, since a negative one carries its own minus; -0.5
    // rounds up to 0 and shows as "0".
    drawHudText(gameFonts.font24, (pending > 0 ? "+" : "") + std::to_string(pending), 14, top + 48);
  }
  float multiplier = pointMultiplier();
  // Infinite multipliers are skipped and a NaN fails the first test. The figure shown is the
  // multiplier plus one, truncated and capped at 99: 1.4 shows "x2" and 150 shows "x99".
  if (multiplier >= 1 && std::isfinite(multiplier)) {
    DrawState before = drawState();
    setDrawScale(1.5f, 1.5f);
    setDrawAlpha(0.8f);
    if (multiplier >= 2 && frameTiming.blinkOn)
      setDrawColor(255, 180, 25);
    else
      setDrawColor(255, 255, 255);
    int shown = static_cast<int>(std::min(99.0f, multiplier + 1));
    drawHudText(gameFonts.font24, "x" + std::to_string(shown), 168, top + 4);
    restoreDrawState(before);
  }
  setDrawColor(255, 255, 255);
}

void HUD_game::drawRadar() {
  const float cx = 80, cy = 80;
  const Image* radar = frameOf(radar_gfx, 0);
  // The radar's radius is half the image height, or 75 px with no image.
  float radius = radar ? radar->height() / 2.0f : 75;
  setDrawColor(255, 255, 255);
  if (radar) {
    setDrawAlpha(0.7f);
    drawImage(*radar, cx, cy);
  }
  if (const Image* arc = frameOf(radararc_gfx, 0)) {
    DrawState before = drawState();
    setDrawAlpha(0.1f);
    setDrawRotation(localShip->rot + 90);
    drawImage(*arc, cx, cy);
    restoreDrawState(before);
  }
  float px = localShip->x, py = localShip->y;
  // Terrain within range, as faint squares (the spawners are not shown).
  if (std::isfinite(px) && std::isfinite(py)) {
    // Terrain lives on a grid of 256-px cells shifted by 50, so the cell holding the world origin
    // is 50; the clamp keeps the int conversion in range. px = -300 gives floor(-1.17) = -2, so
    // column 48, and a 17x17 block of cells around it is scanned.
    int centreCol = static_cast<int>(std::floor(std::clamp(px, -1.0e6f, 1.0e6f) / 256)) + 50;
    int centreRow = static_cast<int>(std::floor(std::clamp(py, -1.0e6f, 1.0e6f) / 256)) + 50;
    float cell = 256 * radius / hudRadarRange;
    setGrey(90);
    setDrawAlpha(0.35f);
    for (int col = centreCol - 8; col <= centreCol + 8; ++col)
      for (int row = centreRow - 8; row <= centreRow + 8; ++row) {
        const std::string& name = terrainAt(col, row);
        if (name.empty() || name == "respawn") continue;
        // Offsets are taken from cell centres: column 48 has its centre at -384, so with px =
        // -300, dx = -84.
        float dx = (col - 50) * 256.0f + 128 - px, dy = (row - 50) * 256.0f + 128 - py;
        // Cells whose centre lies farther than the range less half a cell are left out.
        if (std::hypot(dx, dy) > hudRadarRange - 128) continue;
        drawRect(cx + dx * radius / hudRadarRange - cell / 2,
                 cy + dy * radius / hudRadarRange - cell / 2, cell, cell);
      }
  }
  setDrawAlpha(1);
  // The sprites with a radar kind.
  for (RefList<Sprite>& layer : effects().spriteLayers) {
    layer.forEach([&](Sprite& sprite) {
      if (&sprite == localShip.get() || sprite.skipDraw || sprite.iconable == 0 ||
          !(sprite.alpha > 0))
        return;
      RadarBlip blip = radarBlipFor(sprite.x - px, sprite.y - py, sprite.minimap, sprite.color,
                                    radius, frameTiming.blinkOn);
      if (!blip.shown) return;
      setColour(blip.colour);
      float half = blip.size / 2.0f;
      drawRect(std::round(cx + blip.x - half), std::round(cy + blip.y - half), blip.size,
               blip.size);
      if (blip.greyCentre) {
        setGrey(80);
        drawRect(std::round(cx + blip.x) - 1, std::round(cy + blip.y) - 1, 2, 2);
      }
    });
  }
  // The player at the centre.
  setDrawColor(255, 255, 255);
  drawRect(cx - 1, cy - 1, 3, 3);
}

void HUD_game::drawBossBar() {
  // The bar is half the screen wide, capped at 480: an 800-px screen gives 400 and a 1920-px one
  // gives 480.
  float width = std::min(480.0f, screenWidth() * 0.5f), height = 16;
  float capWidth = bosscap_gfx ? static_cast<float>(bosscap_gfx->width()) : 8;
  float capHeight = bosscap_gfx ? static_cast<float>(bosscap_gfx->height()) : 24;
  float left = std::round(screenWidth() / 2 - width / 2), top = 18;
  // Centres the bar vertically on the caps: a 24-px cap puts barTop at 18 + 4 = 22.
  float barTop = top + (capHeight - height) / 2;
  setDrawAlpha(0.85f);
  setGrey(16);
  drawRect(left, barTop, width, height);
  setColour(bossBarColour(bossFriendly, bossTween));
  // The fill is inset by 2 px and scaled by bossHP, clamped to 0..1.
  drawRect(left + 2, barTop + 2, (width - 4) * std::clamp(bossHP, 0.0f, 1.0f), height - 4);
  setGrey(120);
  drawRectOutline(left, barTop, width, height);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  if (bosscap_gfx) {
    drawImage(*bosscap_gfx, left - capWidth, top);
    DrawState before = drawState();
    // A horizontal scale of -1 mirrors the right-hand cap.
    setDrawScale(-1, 1);
    drawImage(*bosscap_gfx, left + width + capWidth, top);
    restoreDrawState(before);
  }
  setGrey(200);
  drawHudTextCentred(gameFonts.font24, bossName, screenWidth() / 2, top + capHeight + 2);
  setDrawColor(255, 255, 255);
  // bossTween decays by 15% on each call to this method rather than on each update, snapping to 0
  // below 0.05: from 1 it takes 19 calls to reach zero.
  bossTween = bossTween > 0.05f ? bossTween * 0.85f : 0;
}

// onscreenMarks 1, as draw passes, draws arrows only for off-screen beacons; 0 draws marks only
// for on-screen beacons of type 2; any other value draws neither.
void HUD_game::draw_beacons(int onscreenMarks) {
  if (!shipShown() || minimalHUD) return;
  float camX = 0, camY = 0;
  cameraOffset(camX, camY);
  DrawState before = drawState();
  setDrawColor(255, 255, 255);
  for (const HudBeacon& beacon : parseBeacons(beacons)) {
    float x = beacon.x + camX, y = beacon.y + camY;
    bool onscreen = x >= 0 && y >= 0 && x < screenWidth() && y < screenHeight();
    if (onscreen) {
      if (onscreenMarks != 0 || beacon.type != 2) continue;
      if (const Image* mark = frameOf(beacon_gfx, frameTiming.blinkOn)) {
        setDrawRotation(0);
        setDrawAlpha(0.8f);
        drawImage(*mark, x, y);
      }
    } else if (onscreenMarks == 1) {
      const Ref<Image>& arrow =
          arrow_gfx[static_cast<std::size_t>(std::clamp(beacon.type, 1, 3) - 1)];
      if (!arrow) continue;
      EdgeArrow place = edgeArrowToward(x, y, screenWidth(), screenHeight(), 28);
      // Arrows slide along the edge out from under the radar and the counter.
      if (place.x < kTopLeftBlockWidth && place.y < kTopLeftBlockHeight) {
        // An arrow inside the top-left block moves along the edge nearer to it: (100, 28) counts
        // as the top edge, so x becomes 185, while a left-edge arrow gets y 270.
        if (place.y < place.x)
          place.x = kTopLeftBlockWidth + 10;
        else
          place.y = kTopLeftBlockHeight + 10;
      }
      setDrawAlpha(0.85f);
      setDrawRotation(place.angle);
      drawImage(*arrow, place.x, place.y);
    }
  }
  restoreDrawState(before);
}

void HUD_game::drawFlashText() {
  // Hidden when empty or once the flashText timer has dinged.
  if (flashText.empty() || namedTimerDinged(timerList, "flashText")) return;
  // A banner shakes as it comes and as it goes, and rests between.
  constexpr float kFlashMs = 4500, kShakeMs = 500;
  float left = std::clamp(namedTimerFraction(timerList, "flashText"), 0.0f, 1.0f) * kFlashMs;
  float shown = kFlashMs - left;
  // The shake is strongest when the banner appears and as it ends, and zero between. With a
  // fraction of 0.95, left is 4275 ms and shown 225 ms, so strength is 1 - 225/500 = 0.55 and the
  // second term is 0.
  float strength = std::max(0.0f, 1 - shown / kShakeMs) + std::max(0.0f, 1 - left / kShakeMs);
  float amount = static_cast<float>(flashShake_) * 2 * strength;
  float dx = amount * std::sin(shown * 0.09f), dy = amount * std::cos(shown * 0.13f);
  setDrawColor(240, 240, 240);
  drawHudTextCentred(gameFonts.font44, flashText, screenWidth() / 2 + dx, screenHeight() / 3 + dy);
  setDrawColor(255, 255, 255);
}

void HUD_game::draw_backdrop() {
  // The clear colour is set on every call, so a minimal HUD still gets a plain dark clear.
  setClearColor(2, 4, 8);
  clearBackBuffer();
  if (minimalHUD) return;
  float camX = 0, camY = 0;
  cameraOffset(camX, camY);
  DrawState before = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawRotation(0);
  setDrawScale(1, 1);
  setDrawColor(255, 255, 255);
  setDrawAlpha(0.9f);
  // A layer is usable only if it exists, is not null and is at least 32 px on each side.
  auto usable = [](std::size_t index, const std::vector<Ref<Image>>& tiles) -> const Image* {
    if (index >= tiles.size() || !tiles[index]) return nullptr;
    const Image& tile = *tiles[index];
    return tile.width() >= kSmallestBackdropTile && tile.height() >= kSmallestBackdropTile
               ? &tile
               : nullptr;
  };
  // Parallax: the far layer moves at 1/15 of the camera's offset, and the near image is drawn
  // twice, at 1/9 by 1/8 and at 1/3. A camera x of 300 gives offsets of 20, 33.3 and 100.
  if (const Image* far = usable(0, backdrop_gfx)) tileBackdrop(*far, camX / 15, camY / 15);
  if (const Image* near = usable(1, backdrop_gfx)) {
    tileBackdrop(*near, camX / 9, camY / 8);
    tileBackdrop(*near, camX / 3, camY / 3);
  }
  restoreDrawState(before);
}

void HUD_game::draw_postproduction() {
  // Skips a fade that is zero, negative or NaN; the alpha is capped at 1.
  if (!(fadeCurrent > 0)) return;
  DrawState before = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawRotation(0);
  setDrawScale(1, 1);
  setDrawColor(0, 0, 0);
  setDrawAlpha(std::min(1.0f, fadeCurrent));
  drawRect(0, 0, screenWidth(), screenHeight());
  restoreDrawState(before);
}
