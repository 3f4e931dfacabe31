#pragma once
// The small set of content the ship tests build from: two chassis of
// different mass and armour, a primary gun, an alternate gun, an armour plate
// and a dead weight.

#include "weapons_fixture.h"

class ShipContentFixture : public ShipsFixture {
 protected:
  void SetUp() override {
    ShipsFixture::SetUp();
    frameLength(20);
    gunScript("pulse",
              "gun.fireDelay = 400 gun.shotspeed = 600 gun.shotrange = 900 gun.shotdamage = 2 "
              "gun.fixed = 3");
    componentScript("pulse", "c.setShape(0) c.addWeapon('Pulse.lua', 'auto')");
    componentScript("sidegun", "c.setShape(0) c.addWeapon('pulse', 'semi') c.alt = 1");
    componentScript("plate", "c.setShape(0) c.bonus.armour = 0.25");
    componentScript("weight", "c.setShape(0) c.mass = 10");
    chassisScript("Dart",
                  "c.mass = 10 c.stat.armour = 10 c.stat.turnRate = 360 c.stat.maxSpeed = 200");
    chassisScript("Brick", "c.mass = 40 c.stat.armour = 30 c.stat.maxSpeed = 100 c.emitFX = 0");
    loadContent();
  }
};
