/*
 * Gives pilot tests component templates and chassis built directly in code, emptying both global
 * tables after the base setup and again before the base teardown, so content from one test never
 * reaches the next. addComponent and addChassis append a new object to its table and return it by
 * reference, so a test can adjust it further. addStartingContent builds the fixed set that the
 * configuration tests look up by name.
 */
#pragma once
// Pilot tests with a small set of component templates and chassis made in
// code (no scripts): what unlocks and configurations look up.

#include <initializer_list>
#include <string>

#include "pilot_fixture.h"
#include "ships/chassis.h"
#include "ships/component.h"

class PilotContentTest : public PilotTest {
 protected:
  void SetUp() override {
    PilotTest::SetUp();
    clearComponentTemplates();
    chassisList().clear();
  }
  void TearDown() override {
    clearComponentTemplates();
    chassisList().clear();
    PilotTest::TearDown();
  }

  Component& addComponent(const std::string& name, int unlockable, int playable,
                          const std::string& componentClass = "misc", int cost = 200) {
    Ref<Component> c = makeRef<Component>();
    c->name = name;
    c->unlockable = unlockable;
    c->playable = playable;
    c->componentClass = componentClass;
    c->cost = cost;
    c->desc = name + " template";
    c->setShape(0);
    componentTemplates().addLast(c);
    return *c;
  }

  Chassis& addChassis(const std::string& name, std::initializer_list<const char*> parts = {},
                      std::initializer_list<const char*> drops = {}) {
    Ref<Chassis> c = makeRef<Chassis>();
    c->name = name;
    c->displayName = name;
    int x = 0;
    // Parts are placed one per column in list order, with x counting up from 0, so {"engine",
    // "shield"} puts engine at x 0 and shield at x 1; the other placement arguments are all 0.
    for (const char* part : parts) c->add_comp(part, x++, 0, 0, 0);
    for (const char* drop : drops) c->dropShipList.push_back(drop);
    chassisList().addLast(c);
    return *c;
  }

  // The three starting chassis; Lamjet carries an unlockable part.
  void addStartingContent() {
    addComponent("engine", 0, 1, "engine");
    addComponent("pulse", 0, 1, "gun", 150);
    addComponent("shield", 1, 0, "misc", 400);
    addChassis("Lamjet", {"engine", "shield"});
    addChassis("Warbird", {"engine", "pulse"});
    addChassis("Zukhov", {"engine"});
  }
};
