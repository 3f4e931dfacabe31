#pragma once
// Ships with abilities for the ability and damage tests: the ship content
// set plus one component per ability under test, 20 ms frames, and helpers
// to run a ship's frames and read its timers.

#include <string>

#include "script/named_timers.h"
#include "ship_content.h"
#include "ships/ability.h"
#include "ships/ship.h"
#include "sim/sprite.h"
#include "sim/world_lists.h"
#include "stage/faction_table.h"

class AbilityFixture : public ShipContentFixture {
 protected:
  void SetUp() override {
    ShipContentFixture::SetUp();
    for (const char* ability : {"Shield", "EMP", "Pulsar", "Noxious", "Blink", "Cloak", "Timewarp",
                                "Kickstarter", "Coolant", "Ankh", "PD"})
      componentScript(ability, std::string("c.setShape(0) c.abilityName = '") + ability + "'");
    for (const char* ability : {"Tron", "Initshield", "Timewarp2"})
      componentScript(ability, std::string("c.setShape(0) c.abilityName = '") + ability + "'");
    componentScript("rims", "c.setShape(0) c.abilityName = 'Sweet Rims'");
    gunScript("tron", "gun.fireDelay = 100 gun.shotspeed = 4 gun.shotrange = 8 gun.shotdamage = 1");
    componentScript("oddcase", "c.setShape(0) c.abilityName = 'sHiElD'");
    componentScript("unknown", "c.setShape(0) c.abilityName = 'Warpdrive'");
    gunScript("beam_pd", "gun.fireDelay = 100 gun.shotspeed = 600 gun.shotrange = 500");
    componentScript("pdgun", "c.setShape(0) c.addWeapon('Beam_PD.lua', 'auto') c.alt = 1");
    for (const char* effect : {"emp_burst", "blink", "shottrail"})
      write(std::string("code/effectSource/") + effect + ".lua", "function init() e.num = 0 end\n");
    loadContent();
    initFactionTable(-1);
  }

  // Runs the ship's own frame this many times (20 ms each).
  static void frames(Ship& ship, int count) {
    for (int i = 0; i < count; ++i) ship.update();
  }
  static int shipTimer(Ship& ship, const char* name) {
    return namedTimerTime(ship.timerList, name);
  }
  // Whether a floating text with these words is in the world.
  static bool textShown(const std::string& text) {
    bool found = false;
    simWorld().spriteList.forEach([&](Entity& e) {
      if (auto* sprite = dynamic_cast<Sprite*>(&e); sprite && sprite->text == text) found = true;
    });
    return found;
  }
};
