#pragma once
// A stage with real ships: the world fixture plus one plain chassis
// ("Scout", made in place) and the stage's ship factory, AI and spawning hooks installed.

#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "stage/faction_table.h"
#include "stage/ship_stage_hooks.h"
#include "stage/world_fixture.h"

class SpawningFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    installShipStageHooks();
    initFactionTable(0);
    effectScript("trail", "function init() end\n");
    chassisList().clear();
    auto scoutChassis = makeRef<Chassis>();
    scoutChassis->name = scoutChassis->displayName = "Scout";
    scoutChassis->mass = 10;
    scoutChassis->stat->armour = 10;
    scoutChassis->behavior = "inert";
    chassisList().addLast(scoutChassis);
    stage().width = stage().height = 2048;
    stage().tileminx = stage().tileminy = 42;
    stage().tilemaxx = stage().tilemaxy = 58;
  }
  void TearDown() override {
    chassisList().clear();
    initFactionTable(0);
    WorldFixture::TearDown();
  }

  Ref<Ship> scout(int x, int y, int faction) {
    Ref<Ship> ship = stage().createShip("Scout", "", x, y, faction, "");
    EXPECT_TRUE(ship);
    if (!ship) return ship;
    ship->x = static_cast<float>(x);  // exactly there, whatever the nudging did
    ship->y = static_cast<float>(y);
    return ship;
  }
};
