// The battle HUD's values without pixels: what it takes from the player
// object, how the point counter rolls, the gauges' shapes, and the texts from
// the host that it must survive.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "hud_test_support.h"
#include "screens/hud_game_model.h"
#include "screens/hud_messages.h"
#include "script/named_timers.h"
#include "ui/messages.h"

namespace {

// A model with the HUD's "pointDisplay" timer, stepped one nominal frame at a time.
struct CounterRig {
  // hud reads the same timer list that frame() ticks, one nominal frame at a time.
  HudGameModel hud;
  TimerList timers;
  CounterRig() {
    // An 1800 ms "pointDisplay" timer with looping set to 0.
    namedTimerReset(timers, "pointDisplay", 1800);
    namedTimerSetLoop(timers, "pointDisplay", 0);
  }
  void frame() {
    nominalTimerFrame();
    namedTimerTick(timers, "pointDisplay", -1);
    // Steps the HUD's counters against the ticked timers.
    hud.stepCounters(timers, 1);
  }
};

TEST(HudModel, ReadsEveryValueTheWorldStepWrites) {
  // Fields this test does not set come from whatever maker.write produces for a default
  // HudBattleValues (faction 1, armour 18 of 24, barrier 26 of 40, 1234 points).
  HudPlayerObjectMaker maker;
  HudBattleValues v;
  v.overheat = 2.5f;
  v.emp = 1.25f;
  v.bossHP = 0.75f;
  v.bossFriendly = 1;
  v.bossName = "WRAITH";
  v.beacons = "[wp]2[x]300[y]-200";
  v.fade = 0.25f;
  HudGameModel hud;
  hud.readPlayerObject(maker.write(v));
  EXPECT_EQ(hud.faction, 1);
  EXPECT_FLOAT_EQ(hud.armour, 18);
  EXPECT_FLOAT_EQ(hud.armourMax, 24);
  EXPECT_FLOAT_EQ(hud.barrier, 26);
  EXPECT_FLOAT_EQ(hud.barrierMax, 40);
  EXPECT_FLOAT_EQ(hud.points, 1234);
  EXPECT_FLOAT_EQ(hud.overheat, 2.5f);
  EXPECT_FLOAT_EQ(hud.emp, 1.25f);
  EXPECT_FLOAT_EQ(hud.mtween, 1);
  EXPECT_FLOAT_EQ(hud.fadeCurrent, 0.25f);
  EXPECT_EQ(hud.beacons, v.beacons);
  EXPECT_EQ(hud.gunblips, v.gunBlips);
  EXPECT_EQ(hud.drawinfo, 1);
  EXPECT_EQ(hud.bossFriendly, 1);
  EXPECT_EQ(hud.bossName, "WRAITH");
  EXPECT_FLOAT_EQ(hud.bossHP, 0.75f);
  // First sight of the values: the gauges and the boss bar flash.
  EXPECT_EQ(hud.armourTween, 1);
  EXPECT_EQ(hud.shieldTween, 1);
  EXPECT_EQ(hud.bossTween, 1);
  EXPECT_EQ(hud.minimalHUD, 0);
  // hudMode 2 switches the HUD to its minimal form.
  v.hudMode = 2;
  hud.readPlayerObject(maker.write(v));
  EXPECT_EQ(hud.minimalHUD, 1);
}

TEST(HudModel, FlashesOnlyWhenTheWholePartChanges) {
  HudPlayerObjectMaker maker;
  HudBattleValues v;
  HudGameModel hud;
  hud.readPlayerObject(maker.write(v));
  // The flags are cleared so that only changes made by the next reads can raise them.
  hud.armourTween = hud.shieldTween = hud.bossTween = 0;
  // Both values keep the whole parts of the defaults (18 and 26), so neither gauge counts as
  // changed.
  v.armour = 18.6f;   // same whole part
  v.barrier = 26.9f;  // same whole part
  hud.readPlayerObject(maker.write(v));
  EXPECT_EQ(hud.armourTween, 0);
  EXPECT_EQ(hud.shieldTween, 0);
  // 17.9 drops the whole part from 18 to 17, so the armour gauge flashes.
  v.armour = 17.9f;
  v.barrier = -3;  // a shield in deficit does not flash
  hud.readPlayerObject(maker.write(v));
  EXPECT_EQ(hud.armourTween, 1);
  EXPECT_EQ(hud.shieldTween, 0);
}

TEST(HudModel, SpendingSnapsTheCounter) {
  CounterRig rig;
  rig.hud.points = 900;
  // The first frame brings pointCount straight to 900.
  rig.frame();
  EXPECT_FLOAT_EQ(rig.hud.pointCount, 900);
  // A drop, such as spending, moves the counter down at once and clears any pending "+N".
  rig.hud.points = 400;
  rig.frame();
  EXPECT_FLOAT_EQ(rig.hud.pointCount, 400);
  EXPECT_FLOAT_EQ(rig.hud.pointNew, 0);
}

TEST(HudModel, NewPointsShowForAMomentThenCountInOnePerFrame) {
  CounterRig rig;
  rig.hud.points = 100;
  rig.frame();
  rig.hud.points = 105;
  rig.frame();
  EXPECT_FLOAT_EQ(rig.hud.pointNew, 5) << "shown as +5";
  // The flash is expected one 0.85 step below its starting value of 1.
  EXPECT_FLOAT_EQ(rig.hud.pointTween, 1 * 0.85f);
  // 1800 ms at 45 frames a second, the timer counting whole milliseconds:
  // the 79th frame rolls the first point in.
  int waiting = 0;
  while (rig.hud.pointCount == 100 && waiting < 200) {
    rig.frame();
    ++waiting;
  }
  EXPECT_EQ(waiting, 79);
  EXPECT_FLOAT_EQ(rig.hud.pointCount, 101);
  std::vector<float> counts{rig.hud.pointCount};
  for (int i = 0; i < 5; ++i) {
    rig.frame();
    counts.push_back(rig.hud.pointCount);
  }
  // After the wait, one point rolls in per frame until 105, and then the counter holds.
  EXPECT_EQ(counts, (std::vector<float>{101, 102, 103, 104, 105, 105}));
  EXPECT_FLOAT_EQ(rig.hud.pointNew, 0);
  EXPECT_EQ(rig.hud.pointTween, 0) << "the flash has faded meanwhile";
}

TEST(HudModel, ShieldBelowZeroIsRedFromItsAbsoluteValue) {
  HudGameModel hud;
  // barrierMax 40 gives ten cells. |-25| / 40 * 10 = 6.25, which is 6 full cells plus a partial
  // one.
  hud.barrierMax = 40;  // ten cells a side
  hud.barrier = -25;
  ShieldGaugeShape red = shieldGaugeShape(hud, 0);
  EXPECT_EQ(red.cells, 10);
  EXPECT_EQ(red.full, 6);
  EXPECT_TRUE(red.partial);
  EXPECT_EQ(red.fullColour, (HudColour{112, 0, 0}));
  EXPECT_EQ(red.partialColour, (HudColour{66, 0, 0}));
  hud.barrier = 25;
  ShieldGaugeShape blue = shieldGaugeShape(hud, 0);
  // The same magnitude gives the same fill; only the colour depends on the sign.
  EXPECT_EQ(blue.full, 6);
  EXPECT_EQ(blue.fullColour, (HudColour{0, 66, 112}));
  hud.barrier = 0;
  // The second argument picks the blink phase of an empty gauge: grey 10 instead of 30.
  EXPECT_EQ(shieldGaugeShape(hud, 1).unlitGrey, 10) << "an empty shield blinks darker";
  EXPECT_EQ(shieldGaugeShape(hud, 0).unlitGrey, 30);
}

TEST(HudModel, ArmourGaugeCellsAndDanger) {
  struct Case {
    float armour, armourMax;
    int cells, lit;
    bool danger;
  };
  // Cells come to one per 2 armour, capped at 12 (10 max gives 5, 5000 gives 12). Lit cells follow
  // armour: 4 of 24 lights 2 and counts as danger, while 12 of 24 does not.
  for (const Case& c : std::vector<Case>{{24, 24, 12, 12, false},
                                         {12, 24, 12, 6, false},
                                         {4, 24, 12, 2, true},
                                         {10, 10, 5, 5, false},
                                         {5000, 5000, 12, 12, false}}) {
    HudGameModel hud;
    hud.armour = c.armour;
    hud.armourMax = c.armourMax;
    ArmourGaugeShape gauge = armourGaugeShape(hud, 1);
    EXPECT_EQ(gauge.cells, c.cells) << c.armour << "/" << c.armourMax;
    EXPECT_EQ(gauge.lit, c.lit) << c.armour << "/" << c.armourMax;
    EXPECT_EQ(gauge.danger, c.danger) << c.armour << "/" << c.armourMax;
    if (c.danger) {
      EXPECT_EQ(gauge.litColour, (HudColour{223, 56, 56}));
    }
  }
}

TEST(HudModel, ZeroAndHugeMaximaDrawNothingOrABoundedGauge) {
  HudPlayerObjectMaker maker;
  HudBattleValues v;
  v.armourMax = 0;
  v.barrierMax = 0;
  HudGameModel hud;
  hud.readPlayerObject(maker.write(v));
  // A zero maximum means no cells at all, rather than a division by zero.
  EXPECT_EQ(armourGaugeShape(hud, 0).cells, 0);
  EXPECT_EQ(shieldGaugeShape(hud, 0).cells, 0);
  v.armourMax = 3.0e38f;
  v.barrierMax = 3.0e38f;
  v.barrier = 3.0e38f;
  hud.readPlayerObject(maker.write(v));
  // Near-float-max values are bounded by the cell caps, and the barrier that is read stays finite.
  EXPECT_EQ(armourGaugeShape(hud, 0).cells, hudMaxArmourCells);
  ShieldGaugeShape shield = shieldGaugeShape(hud, 0);
  EXPECT_EQ(shield.cells, hudMaxShieldCells);
  EXPECT_LE(shield.full, shield.cells);
  EXPECT_TRUE(std::isfinite(hud.barrier));
  // The shapes hold even for values that never passed the player-object reader.
  hud.barrierMax = 3.0e38f;
  hud.barrier = 1;
  EXPECT_EQ(shieldGaugeShape(hud, 0).cells, hudMaxShieldCells);
}

TEST(HudModel, OverheatPips) {
  const HudColour bright{130, 200, 100}, lit{70, 170, 40}, dark{20, 20, 20};
  // Above 6 all six pips are bright. Otherwise each pip that has begun is lit (2.2 lights three),
  // and the rest are dark.
  EXPECT_EQ(overheatPips(7.5f),
            (std::array<HudColour, 6>{bright, bright, bright, bright, bright, bright}));
  EXPECT_EQ(overheatPips(2.2f), (std::array<HudColour, 6>{lit, lit, lit, dark, dark, dark}));
  EXPECT_EQ(overheatPips(6), (std::array<HudColour, 6>{lit, lit, lit, lit, lit, lit}));
  // Short numbers are given three significant figures.
  EXPECT_EQ(hudShortNumber(2.5f), "2.50");
  EXPECT_EQ(hudShortNumber(12.25f), "12.2");
}

TEST(HudModel, BeaconRecordsMissingAKeyOrZeroAreSkipped) {
  struct Case {
    const char* text;
    int count;
  };
  // A record counts only with all of wp, x and y present and numeric, and with a nonzero wp and x.
  // In the last case the second record has no x, so only the first survives.
  for (const Case& c : std::vector<Case>{{"[wp]2[x]300[y]-200", 1},
                                         {"[wp]1[x]10.5[y]20[wp]3[x]-40[y]50", 2},
                                         {"[wp]2[x]300", 0},
                                         {"[x]300[y]200", 0},
                                         {"[wp]0[x]300[y]200", 0},
                                         {"[wp]2[x]0[y]200", 0},
                                         {"[wp]2[x]abc[y]200", 0},
                                         {"[wp]2[x]300[y", 0},
                                         {"[wp[x]]]][y]", 0},
                                         {"", 0},
                                         {"garbage without brackets", 0},
                                         {"[wp]2[x]300[y]200[wp]1[y]5", 1}}) {
    EXPECT_EQ(static_cast<int>(parseBeacons(c.text).size()), c.count) << c.text;
  }
  std::vector<HudBeacon> two = parseBeacons("[wp]1[x]10.5[y]20[wp]3[x]-40[y]50");
  ASSERT_EQ(two.size(), 2u);
  // Records are read from the end of the string, so the later record (type 3) comes first.
  EXPECT_EQ(two[0].type, 3) << "read from the end";
  EXPECT_FLOAT_EQ(two[1].x, 10.5f);
  std::string flood;
  for (int i = 0; i < 5000; ++i) flood += "[wp]1[x]5[y]5";
  // 5000 well-formed records are cut to hudMaxBeacons.
  EXPECT_EQ(static_cast<int>(parseBeacons(flood).size()), hudMaxBeacons);
}

TEST(HudModel, GunMarksKeepZeroOffsets) {
  // The third record is dropped. The first two come out in reverse, with the first record's 0
  // offsets kept.
  std::vector<HudGunBlip> blips = parseGunBlips("[blip]1[x]0[y]0[blip]0[x]2[y]-1[blip]-1[x]x[y]1");
  ASSERT_EQ(blips.size(), 2u);
  EXPECT_EQ(blips[0].state, 0);
  EXPECT_EQ(blips[1].state, 1);
  EXPECT_FLOAT_EQ(blips[1].x, 0);
}

TEST(HudModel, TerrainListKeepsCellsInsideTheMapOnly) {
  HudGameModel hud;
  // Only rock2, rock and ice lie inside the map with a name and whole coordinates; that is 3
  // stored. The far, neg, bad, empty-name, half, noise and x entries are all rejected.
  int stored = hud.readTerrainList(
      "|rock:50,50|ice:99,0|far:100,5|neg:-1,4|bad:4|:3,3|half:2.5,3|noise|x:7,y|rock2:50,50");
  EXPECT_EQ(stored, 3);
  // rock2 and rock share 50,50. Because reading starts from the end, rock is written last and
  // stays.
  EXPECT_EQ(hud.terrainAt(50, 50), "rock") << "read from the end: the first entry wins";
  EXPECT_EQ(hud.terrainAt(99, 0), "ice");
  EXPECT_EQ(hud.terrainAt(100, 5), "");
  EXPECT_EQ(hud.terrainAt(-1, 4), "");
  EXPECT_EQ(hud.terrainAt(3, 3), "");
  std::string longName(200, 'a');
  // A 200-character name is rejected, and 100000 empty separators store nothing.
  EXPECT_EQ(hud.readTerrainList("|" + longName + ":1,1"), 0);
  EXPECT_EQ(hud.readTerrainList(std::string(100000, '|')), 0);
}

TEST(HudModel, ValuesOutsideTheirRangeAreBrought) {
  HudPlayerObjectMaker maker;
  HudBattleValues v;
  v.bossFriendly = 7;
  v.bossHP = 40;
  v.fade = -3;
  HudGameModel hud;
  TGNetObject& player = maker.write(v);
  // The faction is written straight into its slot, past the maker, to give an out-of-range value.
  player.SetInt(player_slots::faction, 99);
  hud.readPlayerObject(player);
  // Out-of-range values are pulled back: bossFriendly 7 to -1, bossHP 40 to 1, fade -3 to 0,
  // faction 99 to 7.
  EXPECT_EQ(hud.bossFriendly, -1);
  EXPECT_FLOAT_EQ(hud.bossHP, 1);
  EXPECT_FLOAT_EQ(hud.fadeCurrent, 0);
  EXPECT_EQ(hud.faction, 7);
}

TEST(HudModel, RadarBlips) {
  RadarBlip far = radarBlipFor(1900, 0, 3, 0, 75, 0);
  EXPECT_FALSE(far.shown);
  EXPECT_FALSE(radarBlipFor(10, 10, 0, 0, 75, 0).shown) << "no radar kind";
  // At 900 the blip is drawn at 37.5, half of the 75 radius, while 1900 falls off the radar.
  RadarBlip shot = radarBlipFor(900, 0, 3, 0, 75, 1);
  EXPECT_TRUE(shot.shown);
  EXPECT_FLOAT_EQ(shot.x, 37.5f);
  EXPECT_EQ(shot.colour, (HudColour{60, 60, 200}));
  EXPECT_EQ(radarBlipFor(0, 100, 2, 0, 75, 0).colour, (HudColour{120, 120, 120}));
  // A nonzero fourth argument gives the larger blip, 4 in size, with a grey centre.
  RadarBlip painted = radarBlipFor(0, 100, 2, 3, 75, 0);
  EXPECT_EQ(painted.size, 4);
  EXPECT_TRUE(painted.greyCentre);
}

TEST(HudModel, EdgeArrowsSitInsideTheScreen) {
  EdgeArrow right = edgeArrowToward(5000, 300, 800, 600, 28);
  // The arrow is held 28 px inside the edge: 800 - 28 = 772 on the right, and y = 28 at the top.
  EXPECT_FLOAT_EQ(right.x, 772);
  EXPECT_NEAR(right.y, 300, 0.01);
  EXPECT_NEAR(right.angle, 0, 0.01);
  EdgeArrow up = edgeArrowToward(400, -9000, 800, 600, 28);
  EXPECT_FLOAT_EQ(up.y, 28);
  EXPECT_NEAR(up.angle, -90, 0.01);
}

TEST(HudModel, MapViewFitsTheArenaKeepingItsShape) {
  // A wide arena on a 4:3 screen: the width decides, the map is centred.
  MapViewLayout wide = mapViewLayout(2000, 1000, 1024, 768);
  // The half-extents 2000 by 1000 give a 2:1 map. It is 70% of the screen width, and its height is
  // half of that.
  EXPECT_NEAR(wide.width, 0.7f * 1024, 0.01);
  EXPECT_NEAR(wide.height, wide.width / 2, 0.01);
  EXPECT_FLOAT_EQ(wide.screenX(-2000), wide.left);
  EXPECT_NEAR(wide.screenX(2000), wide.left + wide.width, 0.01);
  EXPECT_NEAR(wide.screenY(0), 768 / 2.0f, 1);
  EXPECT_NEAR(wide.left + wide.width / 2, 512, 1);
  // A tall one: the height decides.
  MapViewLayout tall = mapViewLayout(500, 3000, 1920, 1080);
  EXPECT_NEAR(tall.height, 0.7f * 1080, 0.01);
  // The half-extents 500 by 3000 give a 1:6 map, fitted to 70% of the screen height.
  EXPECT_NEAR(tall.width, tall.height / 6, 0.01);
  EXPECT_TRUE(tall.contains(-500, 3000));
  EXPECT_FALSE(tall.contains(501, 0));
  // No stage size yet, or a hostile one: the whole terrain grid, or a cap.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (float bad : {0.0f, -5.0f, 1.0e-43f, nan, std::numeric_limits<float>::infinity()}) {
    MapViewLayout fallback = mapViewLayout(bad, bad, 800, 600);
    // A zero, tiny, negative, NaN or infinite stage size falls back to a half-width of 12800 and
    // still gives a positive scale.
    EXPECT_FLOAT_EQ(fallback.halfWidth, 12800) << bad;
    EXPECT_GT(fallback.scale, 0) << bad;
  }
  // An oversized arena is capped at a half-width of 1e6, and a NaN screen size yields scale 0.
  EXPECT_FLOAT_EQ(mapViewLayout(1e30f, 100, 800, 600).halfWidth, 1.0e6f);
  EXPECT_FLOAT_EQ(mapViewLayout(100, 100, nan, 600).scale, 0);
}

}  // namespace

namespace {

TEST(HudMessages, DialogueRevealsHoldsThenLeavesFloatingTextsExpire) {
  clearMessageLists();
  Ref<Messagebox> first = showDialogue("Hello", "", 30);
  showDialogue("Next line", "", 30);
  showMessage("x2!", 0);
  const float frameMs = 1000.0f / 45;
  int frames = 0;
  while (first->progress < 5 && frames < 100) {
    stepBattleMessages(frameMs);
    ++frames;
  }
  // Five letters take one at once plus 4 * 30 = 120 ms. That is about 5.4 frames of 22.2 ms each,
  // so 6 frames.
  EXPECT_EQ(frames, 6) << "the first letter at once, then one every 30 ms";
  EXPECT_EQ(dialogueList().size(), 2u);
  int held = 0;
  while (!first->fin && held < 1000) {
    stepBattleMessages(frameMs);
    ++held;
  }
  EXPECT_NEAR(held * frameMs, battleDialogueHoldMs(5), 2 * frameMs)
      << "counted in whole ms a frame";
  EXPECT_EQ(dialogueList().size(), 1u) << "the next line's turn";
  EXPECT_EQ(messageTextList().size(), 0u) << "the floating text lived its 2000 ms";
  // The second box waits at progress 0 until the first one leaves.
  EXPECT_EQ(dialogueList().first()->progress, 0) << "only the first box reveals";
  // A NaN time step is fed in to check that stepping the messages survives it.
  stepBattleMessages(std::numeric_limits<float>::quiet_NaN());
  clearMessageLists();
}

}  // namespace
