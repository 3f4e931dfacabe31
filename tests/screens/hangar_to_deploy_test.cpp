// A new pilot's whole way from the hangar to the launch: a configuration of
// the Lamjet is made, a gun placed and moved, the ship painted and saved; the
// hangar opened again shows it so; the deploy screen picks it and returns it
// with its launch cost.
#include <gtest/gtest.h>

#include "hangar_fixture.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_factory.h"
#include "screens/deploy_choice.h"
#include "screens/hangar_screen.h"
#include "ships/ship.h"
#include "ui/widget_rules.h"

namespace {

constexpr int keyEnter = 13;
constexpr int keySpace = 32;

class HangarToDeploy : public HangarScreenTest {
 protected:
  void run(HUD_hanger& s) {
    while (stepsLeft()) runHangarFrame(s);
    runHangarFrame(s);
  }
  int cellX(const HUD_hanger& s, int cx) { return s.shipx + cx * s.csize + s.csize / 2; }
  int cellY(const HUD_hanger& s, int cy) { return s.shipy + cy * s.csize + s.csize / 2; }
  void clickButton(const Button& b) { click(b.x + b.wid / 2, b.y + b.het / 2); }
  Ref<HUD_hanger> openFor(const Ref<Profile>& pilot) {
    std::list<Ref<Component>> stock = pilotInventory(pilot, 100);
    Ref<HUD_hanger> s = makeHangar(pilot->name, configShipsOf(pilot->name, 0), &stock, -1, 0, 0);
    runHangarFrame(*s);
    return s;
  }
  static Component* gunOf(Ship& ship) {
    Component* gun = nullptr;
    ship.compList.forEach([&](Component& c) {
      if (c.name == "gun_pulse") gun = &c;
    });
    return gun;
  }
};

TEST_F(HangarToDeploy, ANewPilotsLamjetIsRefittedPaintedSavedAndLaunched) {
  Ref<Profile> pilot = createPilot("Rookie", 0, 0);
  ASSERT_TRUE(pilot);
  pilotState.pilots[0] = pilot;
  setCurrentPilot(pilot);

  // The hangar as the main menu opens it; a new configuration of the Lamjet.
  Ref<HUD_hanger> s = openFor(pilot);
  ASSERT_TRUE(s->modifyShip[0][0]);
  ASSERT_EQ(s->modifyShip[0][0]->name, "Lamjet");
  click(s->newconfigB->x + 20, s->newconfigB->y + 20);
  typeText("mine");
  then([] { postKeyEvent(keyEnter, true); });
  then([] { postKeyEvent(keyEnter, false); });
  run(*s);
  ASSERT_EQ(s->mode, 1);
  ASSERT_EQ(s->selShip->config, "mine");

  // A gun from the stock (the Gun filter, paged to it), placed, then moved.
  clickButton(*s->gunB);
  run(*s);
  int slot = 0;
  while (s->modifyComp[slot] && s->modifyComp[slot]->name != "gun_pulse") ++slot;
  ASSERT_TRUE(s->modifyComp[slot]);
  Ref<Button> entry = s->inventoryButton(slot);
  for (int turn = 0; turn < 20; ++turn) {
    int index = 0;
    for (auto* link = s->compSList->pageList.firstLink(); link && link->value != entry;
         link = link->next)
      ++index;
    ListPaging paging =
        pageListEntries(s->compSList->het, s->compSList->pageButtonHet, s->compSList->entryHet,
                        static_cast<int>(s->compSList->pageList.size()));
    if (index / paging.perPage == s->compSList->page) break;
    clickButton(*s->compSList->pagefwdB);
    run(*s);
  }
  clickButton(*entry);
  run(*s);
  ASSERT_TRUE(s->selcomp);
  click(cellX(*s, 5), cellY(*s, 3));
  run(*s);
  ASSERT_TRUE(gunOf(*s->selShip));
  click(cellX(*s, 5), cellY(*s, 3));  // picked up again
  click(cellX(*s, 5), cellY(*s, 4));  // and put down one cell back
  run(*s);
  Component* gun = gunOf(*s->selShip);
  ASSERT_TRUE(gun);
  EXPECT_EQ(gun->x, 5);
  EXPECT_EQ(gun->y, 4);

  // Paint: scheme 2 is the pilot's, scheme 5 is not.
  auto colourButton = [&](int scheme) {
    auto* link = s->cschemeBList.firstLink();
    for (int i = 0; i < scheme; ++i) link = link->next;
    return link->value;
  };
  Ref<Button> colour2 = colourButton(2), colour5 = colourButton(5);
  EXPECT_EQ(colour5->active, 0);
  clickButton(*colour2);
  run(*s);
  EXPECT_EQ(s->selShip->color, 2);

  // Finished: the hangar closes and keeps the ship.
  clickButton(*s->backB);
  runHangar(*s);
  EXPECT_EQ(s->result, 1);

  // Opened again, the configuration is as it was left.
  Ref<HUD_hanger> again = openFor(pilot);
  Ref<Ship> mine = again->modifyShip[0][1];
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->config, "mine");
  EXPECT_EQ(mine->color, 2);
  Component* kept = gunOf(*mine);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->x, 5);
  EXPECT_EQ(kept->y, 4);

  // The deploy screen opens on the Lamjet, takes its next configuration and launches it.
  std::string text;
  for (const Ref<Ship>& ship : configShipsOf(pilot->name, 0)) text += shipEntryText(ship, 0, 1);
  deployMemory.lastPlayedChassis = "Lamjet";
  idle(8);
  click(506, 254);  // the configuration arrow ">"
  idle(3);
  then([] { postKeyEvent(keySpace, true); });
  then([] { postKeyEvent(keySpace, false); });
  DeployChoice choice = chooseShipToDeploy(text, pilot->points);
  EXPECT_EQ(choice.chassis, "Lamjet");
  EXPECT_EQ(choice.config, "mine");
  EXPECT_EQ(choice.cost, 200 / 5) << "a fifth of the gun's 200";
  EXPECT_EQ(choice.index, 1);
}

}  // namespace
