#pragma once
// The in-battle overlay: the backdrop behind the world, then over it the
// player's armour and shield gauges around the ship, the EMP, cloak and
// overheat warnings, the aim cursor with the gun marks, the point counter
// and multiplier, the radar, the boss bar, the beacons toward waypoints and
// tracked ships, the stage messages and the flash text, and finally the
// stage's fade. It draws only from the values of the player's HUD object
// (syncToNetObject) and the mirror of the player's ship, so the host's own
// player and every LAN client see the same HUD from the same data.

#include <array>
#include <string>
#include <vector>

#include "screens/hud_game_model.h"
#include "ui/hud.h"

class Image;
class Sprite;
class TGNetObject;

class HUD_game : public HUD, public HudGameModel {
 public:
  HUD_game();
  ~HUD_game() override;

  // Loads the interface images; "maptoggle" 0; the timers "flashText"
  // (4500 ms) and "pointDisplay" (1800 ms), both non-looping.
  void init() override;
  // One frame of the timers, the point counter and the flashes; the map
  // key (Tab, when no action is bound to it) opens and closes the map view.
  void update(int frame) override;
  // The overlay; nothing unless the player's ship is shown.
  void draw() override;
  // Loads the two backdrop tiles named in backdrop_name from the effect images.
  virtual void initBackdrop();
  // Stores the stage's terrain names from its terrain list (map text).
  virtual void getTerrain(const std::string& list);
  // Copies the HUD values from the player's HUD object.
  virtual void syncToNetObject(const TGNetObject& obj);
  // The stage fade: black over the screen at fadeCurrent.
  virtual void draw_postproduction();
  // Clears to deep space and tiles the backdrops at three parallax depths.
  virtual void draw_backdrop();
  // The aim cursor and the gun marks.
  virtual void draw_cursor();
  // Beacons: on-screen markers (onscreenMarks 0) or edge arrows (1).
  virtual void draw_beacons(int onscreenMarks);

  // syncToNetObject for scripts, which hand a player object or nil.
  void syncToNetObjectHandle(TGNetObject* obj);

  // Shows a centred banner text for the "flashText" time. Each update also
  // takes the stage's latest banner (queueFlashText, ui/messages.h) here.
  void showFlashText(const std::string& text);

  // The mirror of the player's own ship, set by the client frame (null
  // while the ship is not known): the gauges sit around it.
  Ref<Sprite> localShip;

  std::vector<Ref<Image>> backdrop_gfx;
  Ref<Image> shieldbar_gfx;
  std::vector<Ref<Image>> radar_gfx, radararc_gfx;
  std::vector<Ref<Image>> beacon_gfx;
  std::vector<Ref<Image>> pointcounter_gfx;
  Ref<Image> bosscap_gfx;
  std::vector<Ref<Image>> drunk_gfx;
  std::array<Ref<Image>, 3> arrow_gfx;

 private:
  bool shipShown() const;
  void drawMinimalCursor();
  void drawArmourGauge(float sx, float sy);
  void drawWarnings(float sx, float sy);
  void drawShieldGauge(float sx, float sy);
  void drawPointCounter();
  void drawRadar();
  void drawBossBar();
  void drawFlashText();
  unsigned shownFlashSerial_ = 0;  // the stage banner already shown
  int flashShake_ = 0;             // its shake in steps of 2 pixels
  // The whole arena while map_toggle is 1: terrain, beacons, radar
  // contacts, the player and the part of the arena on screen.
  void drawMapView();
};
