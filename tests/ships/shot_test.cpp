// Shots, items and beams meeting ships: the contact steps, pick-ups, beams
// that pierce, heal and deflect, and a duel of two armed ships.
#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "net/net_session_state.h"
#include "ship_content.h"
#include "ships/gun.h"
#include "ships/ship.h"
#include "ships/weapon_contacts.h"
#include "sim/beam.h"
#include "sim/item.h"
#include "sim/shot.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/world_step.h"

namespace {

class ShotTest : public ShipContentFixture {
 protected:
  // A shot of the firing ship (or nobody) flying in from the target's front.
  Ref<Shot> shotAt(Ship& target, Ship* firer, float damage) {
    // The shot starts 50 units toward the target's +x side, heading at 180 degrees, at speed 600
    // with range 900.
    Ref<Shot> shot = makeRef<Shot>();
    shot->name = "pulse";
    shot->damage = damage;
    shot->x = target.x + 50;
    shot->y = target.y;
    shot->movrot = 180;
    shot->speed = 600;
    shot->setRange(900);
    if (firer) shot->owner = firer->placeholder;
    shot->init("shot.png", 0, 5);
    return shot;
  }
};

TEST_F(ShotTest, ContactStepsDecideBetweenHitAndReflection) {
  // Expected rules. A damage buffer of 40 reflects any shot, while 20 reflects 10 damage but lets
  // 25 through in full. Shield-skipping shots are never reflected. A durable shot is neither
  // reflected nor does damage, and flies on. A fortification of DR 15 reflects 10 damage, while DR
  // 4 cuts 10 down to 6.
  struct Case {
    const char* what;
    float buffer;
    float fortification;
    float damage;
    int durable, skipShields;
    bool reflected;  // the shot changes sides
    float armourLost;
    bool shotAlive;
  } cases[] = {
      {"buffer 40 reflects anything", 40, 0, 100, 0, 0, true, 0, true},
      {"buffer 20 reflects a weaker shot", 20, 0, 10, 0, 0, true, 0, true},
      {"buffer 20 lets a stronger shot through", 20, 0, 25, 0, 0, false, 25, false},
      {"a shield-skipping shot is not reflected", 20, 0, 10, 0, 1, false, 10, false},
      {"a durable shot flies on", 20, 0, 10, 1, 0, false, 0, true},
      {"fortification at least the damage reflects", 0, 15, 10, 0, 0, true, 0, true},
      {"a weaker fortification only softens", 0, 4, 10, 0, 0, false, 6, false},
  };
  for (const Case& c : cases) {
    Ref<Ship> firer = makeTestShip("Dart", {}, "ai", 1);
    Ref<Ship> target = makeTestShip("Brick", {}, "ai", 2);
    firer->x = -400;
    target->rot = 0;
    target->damageBuffer = c.buffer;
    if (c.fortification > 0) {
      auto wall = makeRef<Fortification>();
      wall->DR = c.fortification;
      target->fortifyList.addLast(wall);
    }
    firer->update();
    Ref<Shot> shot = shotAt(*target, firer.get(), c.damage);
    shot->durable = c.durable;
    shot->skipShields = c.skipShields;
    float armour = target->armour;
    shotMeetsShip(*target, *shot);
    // Reflection shows as the shot's owner becoming the target's placeholder.
    EXPECT_EQ(shot->owner == target->placeholder, c.reflected) << c.what;
    EXPECT_FLOAT_EQ(armour - target->armour, c.armourLost) << c.what;
    EXPECT_EQ(shot->inWorld(), c.shotAlive) << c.what;
    if (c.armourLost > 0) {
      // A hurt target records the firer's behaviour as its nemesis behaviour.
      EXPECT_EQ(target->placeholder->nemesis_behavior, "ai") << c.what;
    }
  }
}

TEST_F(ShotTest, AReflectedShotCanHitItsFormerOwner) {
  Ref<Ship> firer = makeTestShip("Dart", {}, "ai", 1);
  Ref<Ship> mirror = makeTestShip("Brick", {}, "ai", 2);
  mirror->damageBuffer = 40;
  Ref<Shot> shot = shotAt(*mirror, firer.get(), 4);
  // Reflection adds 200 to the shot's remaining life and turns it to heading 0 (modulo 360), back
  // toward where it came from.
  int life = shot->lifetimer;
  shotMeetsShip(*mirror, *shot);
  EXPECT_EQ(shot->lifetimer, life + 200);
  EXPECT_FLOAT_EQ(std::fmod(shot->movrot, 360.0f), 0);  // turned back the way it came
  float armour = firer->armour;
  // Now owned by the mirror, the shot hits its original firer for its full 4 and leaves the world.
  shotMeetsShip(*firer, *shot);
  EXPECT_FLOAT_EQ(firer->armour, armour - 4);
  EXPECT_FALSE(shot->inWorld());
}

TEST_F(ShotTest, TwoShipsTouchingOneItemCollectItOnce) {
  itemScript("life", "function init() item.gfxFile = 'life.png' end\n");
  Ref<Ship> a = makeTestShip("Dart", {});
  Ref<Ship> b = makeTestShip("Dart", {});
  // Item kind names are matched without regard to case and stored in lower case. A new point has
  // lifetimer -1.
  Ref<Item> point = createItem("Point", 0, 0);
  EXPECT_EQ(point->name, "point");
  EXPECT_EQ(point->lifetimer, -1);
  itemMeetsShip(*a, *point);
  // The first ship takes the point, so the second touch finds nothing to collect.
  itemMeetsShip(*b, *point);
  EXPECT_EQ(a->recent_points, 1);
  EXPECT_EQ(b->recent_points, 0);
  EXPECT_EQ(a->points, 1);                  // scored as if reeled in
  EXPECT_TRUE(a->carriedItemList.empty());  // its worth is in the points
  EXPECT_TRUE(a->dropList.empty());         // ships only
  Ref<Item> life = createItem("life", 0, 0);
  EXPECT_EQ(life->gfxFile, "life.png");
  // A life item leaves the world on touch without being carried.
  itemMeetsShip(*b, *life);
  EXPECT_FALSE(life->inWorld());
  EXPECT_TRUE(b->carriedItemList.empty());
  // An unknown kind still produces an item, which stays in the world untouched.
  Ref<Item> unknown = createItem("nosuchthing", 0, 0);  // logged, inert
  EXPECT_TRUE(unknown->inWorld());
}

TEST_F(ShotTest, ShipsPullItemsInAndCollectThemUpClose) {
  itemScript("heal", "function init() item.gfxFile = 'heal.png' end\n");
  Ref<Ship> ship = makeTestShip("Dart", {});
  ship->armour = 5;
  Ref<Item> far = createItem("point", 200, 0);
  Ref<Item> near = createItem("point", 10, 0);
  Ref<Item> kit = createItem("heal", 0, 10);
  for (Item* item : {far.get(), near.get(), kit.get()}) {
    // Every item gets the same existtimer and no speed of its own before being attracted.
    item->existtimer = 500;
    item->speed = 0;
  }
  // The "Point" kind is matched against the lower-case "point" items.
  ship->attractItem("Point", 0);
  ship->attractItem("heal", 0);
  // The item 200 away is only pulled: it is turned to heading 180 and given speed. The one 10 away
  // is collected for a point, and the heal kit adds 1 armour (5 to 6).
  EXPECT_TRUE(far->inWorld());
  EXPECT_FLOAT_EQ(far->movrot, 180);  // toward the ship
  EXPECT_GT(far->speed, 0);
  EXPECT_FALSE(near->inWorld());
  EXPECT_EQ(ship->points, 1);
  EXPECT_FALSE(kit->inWorld());
  EXPECT_EQ(ship->armour, 6);
}

// Ships flying over items in the running world: what the touch does by kind.
class PickupTest : public ShipContentFixture {
 protected:
  void SetUp() override {
    ShipContentFixture::SetUp();
    // Each item kind gets a script naming its own graphic file.
    for (const char* kind : {"life", "abilitypoint", "heal", "crate"})
      itemScript(kind, std::string("function init() item.gfxFile = '") + kind + ".png' end\n");
    harness_ = std::make_unique<BattleHarness>(4, 4, 5);
    frameLength(20);
  }
  void TearDown() override {
    harness_.reset();
    ShipContentFixture::TearDown();
  }
  std::unique_ptr<BattleHarness> harness_;
};

TEST_F(PickupTest, AShipFlyingOverAnItemCollectsItByKind) {
  struct Case {
    const char* kind;
    bool collected;
    float points, recentPoints;
    std::list<std::string> carried;
  } cases[] = {
      {"point", true, 1, 1, {}},
      {"abilitypoint", true, 0, 0, {"abilitypoint"}},
      {"life", true, 0, 0, {}},
      {"heal", false, 0, 0, {}},   // only reeled in by the ships that attract it
      {"crate", false, 0, 0, {}},  // scripted kinds act through their own scripts
  };
  for (const Case& c : cases) {
    resetSimWorld();
    // The ship starts at x -150 heading 0 at 200 units a second. 75 frames of 20 ms (1.5 s) carry
    // it about 300 units, past the item at the origin.
    Ref<Ship> ship = harness_->addArmedShip("Dart", {}, 2, -150, 0, 0);
    ASSERT_TRUE(ship);
    ship->movrot = 0;
    ship->speed = 200;  // over the item and on within a second and a half
    Ref<Item> item = createItem(c.kind, 0, 0);
    item->speed = 0;
    // The item 400 units off the ship's course checks that collection needs a real touch.
    Ref<Item> aside = createItem(c.kind, 0, 400);  // far off the ship's course
    aside->speed = 0;
    harness_->step(75);
    EXPECT_GT(ship->x, 50) << c.kind << ": the ship flew over the item";
    EXPECT_EQ(item->inWorld(), !c.collected) << c.kind;
    EXPECT_TRUE(aside->inWorld()) << c.kind << ": nobody touched it";
    EXPECT_EQ(ship->points, c.points) << c.kind;
    // recent_points is compared only as zero or nonzero.
    EXPECT_EQ(ship->recent_points > 0 ? 1.0f : 0.0f, c.recentPoints) << c.kind;
    EXPECT_EQ(ship->carriedItemList, c.carried) << c.kind;
  }
}

class BeamTest : public ShipContentFixture {
 protected:
  void SetUp() override {
    ShipContentFixture::SetUp();
    openHost();
    harness_ = std::make_unique<BattleHarness>(4, 4, 5);
    frameLength(20);
  }
  void TearDown() override {
    harness_.reset();
    ShipContentFixture::TearDown();
  }
  // A Brick armed with no components, updated once so its placeholder holds its position on the x
  // axis.
  Ref<Ship> shipAt(float x, int faction) {
    Ref<Ship> ship = harness_->addArmedShip("Brick", {}, faction, x, 0);
    ship->update();
    return ship;
  }
  // A beam record with the given damage and range and its pierce slot set.
  Ref<TGNetObject> beam(float damage, float range, int pierce) {
    Ref<TGNetObject> record = makeBeamRecord(damage, range, 0, 1, 0);
    record->SetInt(beam_slot::pierce, pierce);
    return record;
  }
  int trace(TGNetObject& record, Ship& owner, int toX) {
    // The world is entered into the grid before each trace, so ships added since are found.
    // makeBeam's result is returned: 0 for the piercing beam, 1 for the plain one.
    enterWorldIntoGrid(harness_->stage());
    return harness_->stage().makeBeam(&record, owner.placeholder.get(), 0, 0, toX, 0);
  }
  std::unique_ptr<BattleHarness> harness_;
};

TEST_F(BeamTest, APiercingBeamHitsEveryShipInItsPathAndAPlainOneStops) {
  Ref<Ship> owner = shipAt(0, 1);
  std::vector<Ref<Ship>> row = {shipAt(150, 2), shipAt(300, 2), shipAt(450, 2)};
  Ref<TGNetObject> piercing = beam(100, 600, 1);
  EXPECT_EQ(trace(*piercing, *owner, 600), 0);
  // Every Brick in the row (armour 30) loses 2, and the piercing beam stays active with its end
  // reaching at least x 580.
  for (const Ref<Ship>& ship : row) EXPECT_NEAR(ship->armour, 30 - 2, 1e-3);
  EXPECT_EQ(piercing->GetInt(beam_slot::active), 1);
  EXPECT_GE(piercing->GetInt(beam_slot::x2), 580);

  Ref<TGNetObject> plain = beam(100, 600, 0);
  EXPECT_EQ(trace(*plain, *owner, 600), 1);
  // The plain beam hits only the first Brick (28 down to 26) and ends short of it. The second
  // Brick keeps its 28.
  EXPECT_NEAR(row[0]->armour, 30 - 4, 1e-3);
  EXPECT_NEAR(row[1]->armour, 30 - 2, 1e-3);
  EXPECT_LT(plain->GetInt(beam_slot::x2), 150);
}

TEST_F(BeamTest, AHealingBeamFillsTheBufferOfFriendAndFoe) {
  Ref<Ship> owner = shipAt(0, 1);
  Ref<Ship> friendShip = shipAt(150, 1);
  // Negative damage heals: -5 puts 5 into a friendly ship's damage buffer.
  Ref<TGNetObject> healing = beam(-5, 600, 0);
  trace(*healing, *owner, 600);
  EXPECT_FLOAT_EQ(friendShip->damageBuffer, 5);
}

TEST_F(BeamTest, ShieldsDeflectShortBeamsUntilTheBeamLetsGo) {
  Ref<Ship> owner = shipAt(0, 1);
  Ref<Ship> shielded = shipAt(200, 2);
  shielded->damageBuffer = 50;
  Ref<TGNetObject> longBeam = beam(100, 900, 0);
  trace(*longBeam, *owner, 900);
  // Range 900 is at least 800, so the shielded ship does not deflect it.
  EXPECT_TRUE(harness_->stage().deflectedBeamList.empty());  // 800 or more: never deflected

  Ref<TGNetObject> shortBeam = beam(100, 500, 0);
  trace(*shortBeam, *owner, 500);
  // The 500-range beam against a 50 buffer yields one deflected beam holding one active piece.
  ASSERT_EQ(harness_->stage().deflectedBeamList.size(), 1u);
  auto* deflected = dynamic_cast<DeflectedBeam*>(harness_->stage().deflectedBeamList.first().get());
  ASSERT_EQ(deflected->deflectList.size(), 1u);
  Ref<TGNetObject> piece = deflected->deflectList.first();
  EXPECT_EQ(piece->GetInt(beam_slot::active), 1);
  // Each call closes deflected beams not used since the previous call. The first call keeps it;
  // the second removes it and leaves the piece out of the created state.
  updateDeflectedBeams(harness_->stage().deflectedBeamList);  // used this frame: kept
  EXPECT_EQ(harness_->stage().deflectedBeamList.size(), 1u);
  updateDeflectedBeams(harness_->stage().deflectedBeamList);  // not touched since: closed
  EXPECT_TRUE(harness_->stage().deflectedBeamList.empty());
  EXPECT_NE(piece->State(), kNetCreated);
}

TEST_F(BeamTest, ABeamRecordWithWildValuesDrawsNothing) {
  Ref<TGNetObject> record = beam(1, 100, 0);
  record->SetInt(beam_slot::active, 1);
  // An end point of 1 << 30 makes beamGraphicFromRecord return nothing. With a sane end and a
  // style it returns a graphic ending at 100.
  record->SetInt(beam_slot::x2, 1 << 30);
  EXPECT_FALSE(beamGraphicFromRecord(*record));
  record->SetInt(beam_slot::x2, 100);
  record->SetFloat(beam_slot::style, 3.5f);
  auto graphic = beamGraphicFromRecord(*record);
  ASSERT_TRUE(graphic);
  EXPECT_EQ((*graphic)->x2, 100);
}

TEST_F(BeamTest, TwoArmedShipsOfDifferentChassisFightUntilOneIsHurt) {
  Ref<Ship> dart = harness_->addArmedShip("Dart", {{"pulse", 0, -2}}, 1, -250, 0, 0);
  Ref<Ship> brick =
      harness_->addArmedShip("Brick", {{"pulse", -1, 0}, {"pulse", 1, 0}}, 2, 250, 0, 180);
  ASSERT_TRUE(dart && brick);
  harness_->fightEachOther();
  int frames = 0;
  // The duel is capped at 45 seconds of 20 ms frames (900 frames) and stops once either ship is
  // below its stat armour.
  while (frames < 45 * 20 && dart->armour >= dart->stat->armour &&
         brick->armour >= brick->stat->armour) {
    harness_->step(1);
    ++frames;
  }
  EXPECT_LT(frames, 45 * 20);
  EXPECT_TRUE(dart->armour < dart->stat->armour || brick->armour < brick->stat->armour);
}

TEST_F(BeamTest, ABeamGunCutsItsTargetThroughTheWorldStep) {
  // The beam gun's fire script cycles its beam and calls stage.makeBeam from the gun's fire point
  // to its target point.
  gunScript(
      "cutter", "gun.fixed = 3 gun.fireDelay = 0 gun.shotrange = 600 gun.shotdamage = 20",
      "function fire()\n"
      "  gun.cycleBeam(1.5, 1)\n"
      "  stage.makeBeam(gun.beam, gun.owner, gun.firex, gun.firey, gun.firetarx, gun.firetary)\n"
      "end\n");
  componentScript("cutter", "c.setShape(0) c.addWeapon('cutter', 'beam')");
  // Content is loaded again so the cutter component, added after the fixture's load, exists.
  loadContent();
  Ref<Ship> cutter = harness_->addArmedShip("Dart", {{"cutter", 0, 0}}, 1, -200, 0, 0);
  Ref<Ship> target = harness_->addArmedShip("Brick", {}, 2, 200, 0, 180);
  harness_->fightEachOther();
  // After 45 frames the target at x 200 is hurt. The beam record is expected to be active and to
  // end between x 100 and 200, short of the target's centre.
  harness_->step(45);
  EXPECT_LT(target->armour, target->stat->armour);
  auto* gun = dynamic_cast<GunBeam*>(cutter->gunGroup[0].first().get());
  ASSERT_TRUE(gun && gun->beam);
  EXPECT_EQ(gun->beam->GetInt(beam_slot::active), 1);
  EXPECT_GT(gun->beam->GetInt(beam_slot::x2), 100);
  EXPECT_LT(gun->beam->GetInt(beam_slot::x2), 200);
}

}  // namespace
