// The battle HUD on screen: a player object filled frame by frame as a
// battle fills it, drawn over a backdrop around the mirror of the player's
// ship, compared with reference shots at three resolutions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "hud_screen_support.h"
#include "hud_test_support.h"
#include "platform/input.h"
#include "platform/system_events.h"
#include "screens/hud_game.h"
#include "screens/hud_messages.h"
#include "shell/camera.h"
#include "shell/key_bindings.h"
#include "sim/beam.h"
#include "sim/effects.h"
#include "sim/sprite.h"
#include "sim/world_drawing.h"
#include "stage/level.h"
#include "ui/messages.h"

namespace {

class BattleHud : public HudBattleScreen {
 protected:
  void SetUp() override {
    HudBattleScreen::SetUp();
    resetEffects();
    clearMessageLists();
    pointMultiplier() = 0;
    hud = makeRef<HUD_game>();
    hud->init();
    // As the client frame starts a battle: backdrops and terrain from the player object.
    hud->backdrop_name = {maker.object().GetString(player_slots::backdrop1),
                          maker.object().GetString(player_slots::backdrop2)};
    hud->initBackdrop();
    hud->getTerrain(maker.object().GetString(player_slots::mapText));
    ship = makeRef<Sprite>();
    ship->x = 300;
    ship->y = 200;
    ship->wid = 48;
    ship->het = 48;
    ship->rot = -30;
    hud->localShip = ship;
  }
  void TearDown() override {
    resetBindingsToDefaults();
    enemies.clear();
    resetEffects();
    clearMessageLists();
    pointMultiplier() = 0;
    currentCamera() = makeRef<Camera>();
    HudBattleScreen::TearDown();
  }

  // The camera centred on the ship, as the client frame puts it.
  void followShip() {
    currentCamera()->x = displaySettings.resolutionWidth / 2 - ship->x;
    currentCamera()->y = displaySettings.resolutionHeight / 2 - ship->y;
  }

  // A sprite on a drawing layer with a radar kind, at world (x, y).
  void radarSprite(float x, float y, int kind, int scheme) {
    Ref<Sprite> sprite = makeRef<Sprite>();
    sprite->x = x;
    sprite->y = y;
    sprite->minimap = kind;
    sprite->color = scheme;
    sprite->layer = 2;
    sprite->init();
  }

  // One client frame of the HUD: the player object in, then backdrop, the
  // ship (a plain wedge standing in for its mirror), beacons under the ships,
  // the overlay and the fade.
  void clientFrame() {
    nominalTimerFrame();
    hud->syncToNetObject(maker.object());
    followShip();
    hud->draw_backdrop();
    hud->draw_beacons(0);
    setDrawColor(150, 160, 180);
    setDrawAlpha(1);
    float sx = ship->x + currentCamera()->x, sy = ship->y + currentCamera()->y;
    drawRect(sx - 18, sy - 10, 36, 20);
    drawRect(sx - 6, sy - 22, 12, 44);
    setDrawColor(255, 255, 255);
    hud->draw();
    hud->draw_postproduction();
    hud->update(theCursor().click);
  }

  // The same frame with the world drawn as the client frame draws it: the
  // ship is a real mirror on layer 4, the beacons go under layer 3.
  void clientFrameWithWorld(const std::vector<Ref<BeamGraphic>>& beams) {
    nominalTimerFrame();
    hud->syncToNetObject(maker.object());
    followShip();
    hud->draw_backdrop();
    drawWorldLayers(effects(), *currentCamera(), beams, [&](int layer) {
      if (layer == 3) hud->draw_beacons(0);
    });
    hud->draw();
    hud->draw_postproduction();
    hud->update(theCursor().click);
  }
  // A battle around the ship: the player's hull, two enemies (one just
  // hit), shots, an engine trail of smoke, sparks, a glow.
  void populateWorld() {
    resetWorldDrawingImages();
    ship->gfxPath = dataDirectories.shipGfxDir + "hornet.png";
    ship->layer = 4;
    ship->RGB = {255, 255, 255};
    ship->init();
    ship->frameoffset = 0;
    auto enemy = [&](const char* file, float x, float y, float rot, float hit) {
      Ref<Sprite> e = makeRef<Sprite>();
      e->gfxPath = dataDirectories.shipGfxDir + file;
      e->layer = 4;
      e->RGB = {255, 255, 255};
      e->x = x;
      e->y = y;
      e->rot = rot;
      e->hitTween = hit;
      e->minimap = 2;
      e->color = 3;
      e->init();
      return e;
    };
    enemies = {enemy("destrier.png", 520, 60, 160, 0), enemy("corsair.png", 90, 330, -20, 0.8f)};
    ParticleLayers& particles = effects().particles;
    auto particle = [&](const char* file, const char* blend, float x, float y, float scale,
                        float rot, int layer, std::array<std::uint8_t, 3> rgb, float alpha) {
      Particle p;
      p.image = particles.intern(dataDirectories.effectGfxDir + file);
      p.blend = particles.intern(blend);
      p.x = x;
      p.y = y;
      p.scale = scale;
      p.rot = rot;
      p.alpha = alpha;
      p.RGB[0] = rgb[0];
      p.RGB[1] = rgb[1];
      p.RGB[2] = rgb[2];
      particles.add(layer, p);
    };
    for (int i = 0; i < 8; ++i)  // the trail, thinning out behind the ship
      particle("glow_soft.png", "light", 300 - 14.0f * i, 200 + 8.0f * i, 0.5f - 0.04f * i, 0, 3,
               {255, 140, 60}, 0.8f - 0.08f * i);
    for (int i = 0; i < 4; ++i)  // shots toward the first enemy
      particle("shot_laser.png", "light", 360 + 40.0f * i, 160 - 30.0f * i, 1, -37, 5,
               {255, 255, 255}, 1);
    for (int i = 0; i < 10; ++i)  // sparks off the hit enemy
      particle("spark.png", "light", 90 + 9.0f * (i % 5) - 18, 330 + 7.0f * (i / 5) - 7,
               0.6f + 0.1f * (i % 3), 20.0f * i, 5, {255, 230, 180}, 0.9f);
  }
  std::vector<Ref<Sprite>> enemies;

  // Mid-battle: damaged, shield half full, new points arriving, a boss, a
  // waypoint on screen and tracked ships off it, radar contacts, a line of
  // dialogue and a floating text.
  HudBattleValues midBattle() {
    HudBattleValues v;
    v.bossHP = 0.62f;
    v.bossName = "WRAITH OF THE REEF";
    v.beacons = "[wp]2[x]420[y]120[wp]1[x]2400[y]600[wp]3[x]-900[y]-700";
    return v;
  }
  void populateRadar() {
    radarSprite(900, 100, 2, 3);
    radarSprite(-400, 900, 2, 6);
    radarSprite(500, -300, 3, 0);
    radarSprite(600, 500, 1, 0);
  }

  HudPlayerObjectMaker maker;
  Ref<HUD_game> hud;
  Ref<Sprite> ship;
};

TEST_F(BattleHud, DrawsEveryFrameFromThePlayerObject) {
  HudBattleValues v = midBattle();
  populateRadar();
  for (int frame = 0; frame < 180; ++frame) {
    v.armour = 24 - std::min(frame, 120) / 10.0f;  // then steady, its flash faded
    v.barrier = 40 - frame / 4.0f;                 // runs into deficit near the end
    if (frame == 30) v.points += 7;
    maker.write(v);
    clientFrame();
  }
  EXPECT_FLOAT_EQ(hud->armour, v.armour);
  EXPECT_FLOAT_EQ(hud->barrier, v.barrier);
  EXPECT_FLOAT_EQ(hud->pointCount, v.points) << "+7 counted in by now";
  EXPECT_FLOAT_EQ(hud->bossHP, v.bossHP);
  // The armour row under the ship shows red cells.
  float sx = displaySettings.resolutionWidth / 2, sy = displaySettings.resolutionHeight / 2;
  Rgba cell =
      backBuffer().pixel(static_cast<int>(sx - 7 * 12 / 2 + 3.5f), static_cast<int>(sy + 38));
  EXPECT_GT(cell.r, 100);
  EXPECT_LT(cell.g, 60);
}

TEST_F(BattleHud, ShieldInDeficitDrawsRed) {
  HudBattleValues v;
  v.barrier = -30;
  maker.write(v);
  clientFrame();
  float sx = displaySettings.resolutionWidth / 2, sy = displaySettings.resolutionHeight / 2;
  Rgba right = backBuffer().pixel(static_cast<int>(sx + 24 + 5 - 1), static_cast<int>(sy));
  EXPECT_GT(right.r, 60);
  EXPECT_LT(right.b, 30);
  EXPECT_LT(right.g, 30);
  v.barrier = 30;
  maker.write(v);
  for (int frame = 0; frame < 40; ++frame) clientFrame();  // past the flash of the change
  Rgba blue = backBuffer().pixel(static_cast<int>(sx + 24 + 5 - 1), static_cast<int>(sy));
  EXPECT_GT(blue.b, 60);
  EXPECT_LT(blue.r, 30);
}

TEST_F(BattleHud, NoShipNoOverlay) {
  maker.write(midBattle());
  hud->localShip = nullptr;
  clientFrame();
  Pixmap without = backBuffer();
  // Only the backdrop: the radar's corner stays dark.
  Rgba corner = without.pixel(80, 80);
  EXPECT_LT(corner.r + corner.g + corner.b, 120);
  ship->alpha = 0;
  hud->localShip = ship;
  clientFrame();
  Rgba stillDark = backBuffer().pixel(80, 80);
  EXPECT_LT(stillDark.r + stillDark.g + stillDark.b, 120);
}

TEST_F(BattleHud, MidBattleAt800x600) {
  populateRadar();
  theCursor().x = 560;
  theCursor().y = 390;
  pointMultiplier() = 1.4f;
  showDialogue("Contact ahead. Hold the line until the gate opens.", "", 1);
  showMessage("x2!", 2000);
  hud->showFlashText("WAVE 3");
  HudBattleValues v = midBattle();
  maker.write(v);
  for (int frame = 0; frame < 3; ++frame) clientFrame();
  v.points += 50;
  maker.write(v);
  for (int frame = 0; frame < 40; ++frame) clientFrame();
  expectMatchesReference("hud_battle_800x600");
}

TEST_F(BattleHud, WarningsAt1024x768) {
  useResolution(1024, 768);
  populateRadar();
  theCursor().x = 700;
  theCursor().y = 300;
  HudBattleValues v = midBattle();
  v.armour = 4;
  v.barrier = -14;
  v.overheat = 3.2f;
  v.emp = 2.5f;
  v.bossFriendly = 1;
  maker.write(v);
  for (int frame = 0; frame < 3; ++frame) clientFrame();
  expectMatchesReference("hud_warnings_1024x768");
}

TEST_F(BattleHud, MidBattleAt1920x1080) {
  useResolution(1920, 1080);
  populateRadar();
  theCursor().x = 1300;
  theCursor().y = 420;
  pointMultiplier() = 2.2f;
  frameTiming.blinkOn = 1;
  showDialogue("The reef is waking up. Stay near the beacon.", "", 1);
  HudBattleValues v = midBattle();
  v.fade = 0.2f;
  maker.write(v);
  for (int frame = 0; frame < 60; ++frame) clientFrame();
  expectMatchesReference("hud_battle_1920x1080");
}

TEST_F(BattleHud, MidBattleWithTheWorldAt1024x768) {
  useResolution(1024, 768);
  populateRadar();
  populateWorld();
  theCursor().x = 660;
  theCursor().y = 250;
  pointMultiplier() = 1.4f;
  showDialogue("Two of them. Break the destrier's shield first.", "", 1);
  HudBattleValues v = midBattle();
  maker.write(v);
  auto beam = makeRef<BeamGraphic>();
  beam->x1 = 520;
  beam->y1 = 60;
  beam->x2 = 330;
  beam->y2 = 185;
  beam->style = 0;  // the plain look: its widths and alpha do not flicker
  for (int frame = 0; frame < 40; ++frame) clientFrameWithWorld({});
  clientFrameWithWorld({beam});
  expectMatchesReference("hud_battle_world_1024x768");
}

TEST_F(BattleHud, TabOpensAndClosesTheMap) {
  auto tab = [&] {
    postKeyEvent(hudMapKey, true);
    postKeyEvent(hudMapKey, false);
    pollInput();
    hud->update(0);
  };
  tab();
  EXPECT_EQ(hud->map_toggle, 1);
  EXPECT_EQ(hud->vars->get("maptoggle"), 1);
  tab();
  EXPECT_EQ(hud->map_toggle, 0);
  // A player who bound Tab to an action keeps it for that action.
  keyBindings[3][0] = hudMapKey;
  tab();
  EXPECT_EQ(hud->map_toggle, 0);
}

TEST_F(BattleHud, MapViewAt1024x768) {
  useResolution(1024, 768);
  currentCamera()->stagewid = 3072;
  currentCamera()->stagehet = 2048;
  hud->getTerrain(
      "|rock:50,50|rock:51,50|ice:49,51|rock:44,46|rock:45,46|rock:45,47|ice:56,53"
      "|ice:57,53|ice:57,54|respawn:52,48|rock:40,54|rock:41,54");
  populateRadar();
  populateWorld();
  theCursor().x = 700;
  theCursor().y = 300;
  HudBattleValues v = midBattle();
  maker.write(v);
  hud->map_toggle = 1;
  for (int frame = 0; frame < 3; ++frame) clientFrameWithWorld({});
  expectMatchesReference("hud_map_1024x768");
}

// A stage's banner ("WAVE 2") is the HUD's flash text: still up two seconds
// later, gone once its time is over.
TEST_F(BattleHud, AStageBannerStaysUpForSeconds) {
  maker.write(HudBattleValues{});
  theCursor().x = 20;
  theCursor().y = displaySettings.resolutionHeight - 20;
  makeRef<Level>()->newShakyText("WAVE 2", 3);
  // Light pixels around the banner's place, the middle half of the screen
  // at a third of its height.
  auto lightInBannerRow = [] {
    Pixmap shot = backBuffer();
    int light = 0, middle = static_cast<int>(displaySettings.resolutionHeight / 3);
    for (int y = middle - 30; y < middle + 50; ++y)
      for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x) {
        Rgba p = shot.pixel(x, y);
        if (p.r > 200 && p.g > 200 && p.b > 200) ++light;
      }
    return light;
  };
  for (int frame = 0; frame < 90; ++frame) clientFrame();
  EXPECT_EQ(hud->flashText, "WAVE 2");
  EXPECT_GT(lightInBannerRow(), 100);
  for (int frame = 0; frame < 150; ++frame) clientFrame();
  EXPECT_EQ(lightInBannerRow(), 0);
}

// The aim cursor is drawn last: over a dialogue box it stays bright.
TEST_F(BattleHud, TheCursorStaysOverTheDialogueBox) {
  maker.write(HudBattleValues{});
  showDialogue("A LINE LONG ENOUGH TO HOLD THE BOX", "stolenrobot", 1);
  theCursor().x = displaySettings.resolutionWidth / 2;
  theCursor().y = displaySettings.resolutionHeight - 70;
  for (int frame = 0; frame < 5; ++frame) clientFrame();
  ASSERT_FALSE(dialogueList().empty());
  Rgba arm =
      backBuffer().pixel(static_cast<int>(theCursor().x) + 9, static_cast<int>(theCursor().y));
  EXPECT_GT(arm.r, 170);
  EXPECT_GT(arm.b, 200);
}

TEST(SpeakerCaption, ShowsTheCharactersNameNotThePortraitName) {
  struct Case {
    const char* speaker;
    const char* caption;
  } cases[] = {{"stolenrobot", "STOLEN ROBOT"},
               {"stolenrobot_blank", "STOLEN ROBOT"},
               {"pilot_eyesclosed", "PILOT"},
               {"oskel", "OSKEL"},
               {"new_face", "NEW FACE"}};
  for (const Case& c : cases) EXPECT_EQ(speakerDisplayName(c.speaker), c.caption) << c.speaker;
}

TEST_F(BattleHud, MinimalHudDrawsOnlyTheCursor) {
  theCursor().x = 100;
  theCursor().y = 100;
  HudBattleValues v = midBattle();
  v.hudMode = 2;
  maker.write(v);
  clientFrame();
  Pixmap shot = backBuffer();
  Rgba box = shot.pixel(96, 100);  // the box's left edge
  EXPECT_GT(box.r, 200);
  Rgba counter = shot.pixel(20, 200);  // where the point counter would be
  EXPECT_LT(counter.r + counter.g + counter.b, 60);
}

}  // namespace
