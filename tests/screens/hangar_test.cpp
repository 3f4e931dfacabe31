// The hangar driven through the event queue: the drop rules, needs-space
// parts, recycling, Shift to repeat, the locked stock configurations, the
// NEW CONFIG box, answering NO to saving, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>

#include "base/files.h"
#include "hangar_fixture.h"
#include "pilot/pilot_roster.h"
#include "pilot/ship_config.h"
#include "pilot/ship_factory.h"
#include "screens/hangar_screen.h"
#include "shell/data_directories.h"
#include "ships/ship.h"
#include "ui/slist.h"
#include "ui/widget_rules.h"

namespace {

constexpr int keyLeftShift = 160;
constexpr int keyEnter = 13;
constexpr int keyEscape = 27;

// Builds a hangar in one of two ways, then drives it with the fixture's queued input; grid cells
// are turned into the pixel at their centre, so clicks land inside a cell whatever its size.
class Hangar : public HangarScreenTest {
 protected:
  // The campaign's hangar: one Lamjet in its default configuration (its two
  // locked engines only) and a small stock.
  Ref<HUD_hanger> campaignHangar(const std::vector<std::pair<std::string, int>>& stock, int bank) {
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in a function
    // returning void.
    Ref<Ship> lamjet = makeShip("Lamjet", "", "", 0, "", 0, 0);
    EXPECT_TRUE(lamjet);
    std::list<Ref<Component>> inventory;
    // Each pair gives that many separate components, so {"Armour Plate", 5} puts five plates into
    // the inventory.
    for (const auto& [name, count] : stock)
      for (int i = 0; i < count; ++i) inventory.push_back(newComponent(name));
    Ref<HUD_hanger> screen = makeHangar("", {lamjet}, &inventory, bank, 0, 0);
    runHangarFrame(*screen);  // lays the lists out
    return screen;
  }
  // A new pilot's free-edit hangar, as the main menu opens it.
  Ref<HUD_hanger> pilotHangar(int root, const std::string& name = "Rookie") {
    // The default name takes roster slot 0 and any other name slot 1, so the two pilots of the
    // root-mode test do not share a slot.
    int slot = name == "Rookie" ? 0 : 1;
    Ref<Profile> pilot = createPilot(name, slot, 0);
    EXPECT_TRUE(pilot);
    // The pilot goes into the roster and becomes current before the hangar is built from its
    // configurations.
    pilotState.pilots[slot] = pilot;
    setCurrentPilot(pilot);
    std::list<Ref<Component>> stock = pilotInventory(pilot, 100);
    Ref<HUD_hanger> screen =
        makeHangar(pilot->name, configShipsOf(pilot->name, 0), &stock, -1, root, 0);
    runHangarFrame(*screen);
    return screen;
  }

  // Each frame takes one queued step; once the queue is empty, the extra frames (two unless asked)
  // let the last input take effect, so a lone click of three steps draws five frames.
  void run(HUD_hanger& screen, int extra = 2) {
    while (stepsLeft()) runHangarFrame(screen);
    for (int i = 0; i < extra; ++i) runHangarFrame(screen);
  }
  // Centre of column cx: if shipx were 100 and csize 20, column 3 would be 100 + 60 + 10 = 170.
  static int cellX(const HUD_hanger& s, int cx) { return s.shipx + cx * s.csize + s.csize / 2; }
  static int cellY(const HUD_hanger& s, int cy) { return s.shipy + cy * s.csize + s.csize / 2; }
  void clickCell(const HUD_hanger& s, int cx, int cy) { click(cellX(s, cx), cellY(s, cy)); }
  void clickButton(const Button& b) { click(b.x + b.wid / 2, b.y + b.het / 2); }

  // Scans the inventory slots up to the first empty one; a missing name records a failure and
  // gives slot 0 so the test can go on.
  static int slotOf(const HUD_hanger& s, const std::string& name) {
    for (int slot = 0; slot < HUD_hanger::slots && s.modifyComp[slot]; ++slot)
      if (s.modifyComp[slot]->name == name) return slot;
    ADD_FAILURE() << name << " is not in the inventory";
    return 0;
  }
  // Picks a part up from the inventory, paging the list to it.
  void pick(HUD_hanger& s, const std::string& name) {
    Ref<Button> entry = s.inventoryButton(slotOf(s, name));
    ASSERT_TRUE(entry);
    // At most 40 pages forward; each turn finds the entry's place in the page list and the page
    // size from the list's heights, so with six entries a page, index 14 is on page 14 / 6 = 2 and
    // the loop stops once that page is shown.
    for (int turn = 0; turn < 40; ++turn) {
      int index = 0;
      bool found = false;
      for (auto* link = s.compSList->pageList.firstLink(); link; link = link->next, ++index)
        if (link->value == entry) {
          found = true;
          break;
        }
      // An entry that is not in the list at all could never be paged to, so the search stops here.
      ASSERT_TRUE(found) << name << " is not listed";
      ListPaging paging =
          pageListEntries(s.compSList->het, s.compSList->pageButtonHet, s.compSList->entryHet,
                          static_cast<int>(s.compSList->pageList.size()));
      if (index / paging.perPage == s.compSList->page) break;
      clickButton(*s.compSList->pagefwdB);
      run(s);
    }
    // The entry is clicked once its page is shown; the part should then be in hand, under the
    // right name.
    clickButton(*entry);
    run(s);
    ASSERT_TRUE(s.selcomp) << name << " was not picked up";
    ASSERT_EQ(s.selcomp->name, name);
  }
  static int countOf(Ship& ship, const std::string& name) {
    int n = 0;
    ship.compList.forEach([&](Component& c) { n += c.name == name ? 1 : 0; });
    return n;
  }
};

TEST_F(Hangar, TheDropCellFollowsTheFitRules) {
  Ref<HUD_hanger> s = campaignHangar({{"Armour Plate", 5}}, 0);
  EXPECT_EQ(s->mode, 1) << "the campaign's one ship opens for fitting";
  pick(*s, "Armour Plate");
  struct Case {
    int cx, cy;
    std::vector<int> expected;
    const char* why;
  };
  // Three outcomes: an empty vector where the part has nowhere to go (off the grid or off the
  // hull), the cell itself where it fits, and the cell negated where it is over the hull but may
  // not be put down.
  const Case cases[] = {
      {10, 5, {}, "its second tile would leave the grid"},
      {0, 0, {}, "no hull under it"},
      {4, 4, {4, 4}, "plain hull"},
      {1, 5, {-1, -5}, "half of it off the hull"},
      {4, 9, {-4, -9}, "over a locked engine"},
  };
  for (const Case& c : cases) {
    // The step captures c by reference; run drains the queue before the loop moves on, so the case
    // is still alive when the step runs, and one extra frame updates the hover before it is read.
    then([&] { postMouseMotionEvent(cellX(*s, c.cx), cellY(*s, c.cy)); });
    run(*s, 1);
    EXPECT_EQ(s->selcompClearDropCoords(), c.expected) << c.why;
  }
  // A click off the grid's edge refuses the part: the hull is unchanged and the hand empty.
  std::size_t before = s->selShip->compList.size();
  clickCell(*s, 10, 5);
  run(*s);
  EXPECT_EQ(s->selShip->compList.size(), before);
  EXPECT_FALSE(s->selcomp);
  // Picking up does not take from the stock: the count stays 5 after a refused drop, and only a
  // placed part lowers it.
  EXPECT_EQ(s->stockComp[slotOf(*s, "Armour Plate")], 5) << "the stock keeps it";
}

TEST_F(Hangar, PartsThatNeedSpaceKeepApart) {
  Ref<HUD_hanger> s = campaignHangar({{"Shield Projector", 2}, {"Armour Plate", 1}}, 0);
  pick(*s, "Shield Projector");
  clickCell(*s, 2, 6);
  run(*s);
  ASSERT_EQ(countOf(*s->selShip, "Shield Projector"), 1);
  EXPECT_FALSE(s->selcomp);
  pick(*s, "Shield Projector");
  clickCell(*s, 5, 6);  // right beside the first
  run(*s);
  EXPECT_EQ(countOf(*s->selShip, "Shield Projector"), 1) << "refused beside another";
  ASSERT_TRUE(s->selcomp) << "a blocked drop keeps the part in hand";
  EXPECT_EQ(s->stockComp[slotOf(*s, "Shield Projector")], 1);
  // A part that needs no space may stand there.
  s->selcomp = nullptr;
  pick(*s, "Armour Plate");
  clickCell(*s, 5, 6);
  run(*s);
  EXPECT_EQ(countOf(*s->selShip, "Armour Plate"), 1);
}

TEST_F(Hangar, RecyclingGivesHalfTheCostBack) {
  // A template of its own with cost 75, added before the hangar is built so newComponent can make
  // it.
  Ref<Component> scrap = makeRef<Component>();
  scrap->name = "Scrap Plate";
  scrap->componentClass = "misc";
  scrap->cost = 75;
  scrap->playable = 1;
  scrap->setShape(0);
  componentTemplates().addLast(scrap);
  Ref<HUD_hanger> s = campaignHangar({{"Scrap Plate", 2}}, 100);
  // With nothing held the button is greyed: its text in brackets and inactive.
  EXPECT_EQ(s->recycleB->text, "(Recycle)");
  EXPECT_EQ(s->recycleB->active, 0);
  pick(*s, "Scrap Plate");
  // Half of 75 in integer arithmetic is 37, so the bank grows from 100 to 137.
  EXPECT_EQ(s->recycleB->text, "Recycle for 37");
  clickButton(*s->recycleB);
  run(*s);
  EXPECT_EQ(s->bank, 137);
  EXPECT_EQ(s->stockComp[slotOf(*s, "Scrap Plate")], 1);
  EXPECT_FALSE(s->selcomp);
}

TEST_F(Hangar, ShiftPlacesUntilTheStockRunsOut) {
  Ref<HUD_hanger> s = campaignHangar({{"Armour Plate", 3}}, 0);
  pick(*s, "Armour Plate");
  // Shift goes down as a step of its own before the clicks and stays down until it is released
  // after all three.
  then([] { postKeyEvent(keyLeftShift, true); });
  clickCell(*s, 2, 6);
  run(*s);
  EXPECT_TRUE(s->selcomp) << "a copy stays in hand while Shift is held";
  clickCell(*s, 4, 6);
  clickCell(*s, 6, 6);
  run(*s);
  then([] { postKeyEvent(keyLeftShift, false); });
  run(*s);
  EXPECT_EQ(countOf(*s->selShip, "Armour Plate"), 3);
  // Three plates in stock and three clicks: the stock reaches 0 and the hand empties with it.
  EXPECT_EQ(s->stockComp[slotOf(*s, "Armour Plate")], 0);
  EXPECT_FALSE(s->selcomp) << "the hand is empty once the stock is used up";
}

TEST_F(Hangar, AlphaStaysLockedOutsideRootMode) {
  // The two passes use different names and so different slots; resetPilotState at the end of each
  // clears the roster for the next.
  for (int root : {0, 1}) {
    SCOPED_TRACE(root);
    Ref<HUD_hanger> s = pilotHangar(root, root ? "Builder" : "Rookie");
    ASSERT_TRUE(s->modifyShip[0][0]);
    EXPECT_EQ(s->modifyShip[0][0]->config, "alpha");
    Ref<Button> alpha = s->configButton(0, 0);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->text, "ALPHA");
    // The button's active flag equals the root flag: 0 for the rookie, 1 for the builder.
    EXPECT_EQ(alpha->active, root);
    EXPECT_EQ(alpha->childList.size(), root ? 1u : 0u)
        << "a delete button only when it can be used";
    clickButton(*alpha);
    run(*s);
    EXPECT_EQ(s->mode, root) << "opened for fitting only in root mode";
    resetPilotState();
  }
}

TEST_F(Hangar, TheNewConfigBoxTakesLettersAndRefusesReservedNames) {
  Ref<HUD_hanger> s = pilotHangar(0);
  int boxX = s->newconfigB->x + 20, boxY = s->newconfigB->y + 20;
  click(boxX, boxY);
  // Typing "al1pha" keeps only its letters, which spell the reserved "alpha", so the name is
  // refused and no second configuration appears.
  typeText("al1pha");
  key(keyEnter);
  run(*s);
  EXPECT_EQ(s->mode, 0) << "\"alpha\" is refused outside root mode";
  EXPECT_FALSE(s->modifyShip[0][1]);
  click(boxX, boxY);
  // Underscore, space and digit are dropped: "my_ship 2" becomes "myship", shown on its button in
  // capitals.
  typeText("my_ship 2");
  key(keyEnter);
  run(*s);
  ASSERT_TRUE(s->modifyShip[0][1]);
  EXPECT_EQ(s->modifyShip[0][1]->config, "myship");
  EXPECT_EQ(s->mode, 1) << "the new configuration opens for fitting";
  EXPECT_EQ(s->newconfigB->text, "NEW CONFIG");
  EXPECT_EQ(s->configButton(0, 1)->text, "MYSHIP");
}

TEST_F(Hangar, AnsweringNoRestoresTheStoredConfiguration) {
  Ref<HUD_hanger> s = pilotHangar(0);
  click(s->newconfigB->x + 20, s->newconfigB->y + 20);
  typeText("spare");
  key(keyEnter);
  run(*s);
  ASSERT_EQ(s->mode, 1);
  pick(*s, "Armour Plate");
  clickCell(*s, 4, 4);
  // Leaving the fitting asks whether to save; the answering click is queued right behind it, so
  // the dialog's own frames take it through the fixture's hook.
  clickButton(*s->shipB);
  click(400 - 10 - 110, 300 + 50 + 42);  // "Save changes to Lamjet: SPARE?" YES
  run(*s);
  ASSERT_EQ(s->mode, 0);
  clickButton(*s->configButton(0, 1));
  run(*s);
  ASSERT_EQ(s->mode, 1);
  pick(*s, "Armour Plate");
  clickCell(*s, 4, 6);
  run(*s);
  EXPECT_EQ(countOf(*s->modifyShip[0][1], "Armour Plate"), 2);
  clickButton(*s->shipB);
  then([] { postKeyEvent(keyEscape, true); });  // NO
  idle(3);
  then([] { postKeyEvent(keyEscape, false); });
  run(*s);
  EXPECT_EQ(s->mode, 0);
  EXPECT_EQ(s->result, 0) << "the answer does not close the hangar";
  ASSERT_TRUE(s->modifyShip[0][1]);
  EXPECT_EQ(countOf(*s->modifyShip[0][1], "Armour Plate"), 1) << "as stored";
  EXPECT_EQ(s->modifyShip[0][1]->config, "spare");
  // The question is also written to the log, with the chassis and the configuration named in it.
  EXPECT_NE(log().find("asking:Save changes to Lamjet: SPARE?"), std::string::npos);
}

TEST_F(Hangar, DeletingAConfigurationRemovesItsFileAndItsPlaceInTheFleet) {
  Ref<HUD_hanger> s = pilotHangar(0);
  click(s->newconfigB->x + 20, s->newconfigB->y + 20);
  typeText("spare");
  key(keyEnter);
  run(*s);
  pick(*s, "Armour Plate");
  clickCell(*s, 4, 4);
  clickButton(*s->shipB);
  click(400 - 10 - 110, 300 + 50 + 42);  // YES, save it
  run(*s);
  // The file name joins pilot, chassis and configuration in lower case with underscores.
  std::string file = dataDirectories.configSourceDir + "rookie_lamjet_spare.ship";
  ASSERT_TRUE(fileExists(file));
  Ref<Button> spare = s->configButton(0, 1);
  ASSERT_TRUE(spare);
  auto* remove = dynamic_cast<Button*>(spare->childList.first().get());
  ASSERT_TRUE(remove);
  // The pointer rests over the delete button for one frame first, so its hover state can be
  // checked before the click.
  then([=] { postMouseMotionEvent(remove->x + 9, remove->y + 9); });
  run(*s, 1);
  EXPECT_EQ(remove->pressed, 3) << "the delete button is under the pointer";
  click(remove->x + 9, remove->y + 9);
  run(*s);
  EXPECT_FALSE(fileExists(file));
  EXPECT_FALSE(s->modifyShip[0][1]);
  EXPECT_FALSE(s->configButton(0, 1));
  EXPECT_EQ(spare->childList.size(), 1u);
  const auto& fleet = pilotState.currentPilot->fleet;
  // No fleet cell may still name the deleted configuration in its second field.
  for (const auto& row : fleet)
    for (const auto& cell : row) EXPECT_NE(cell[1], "spare");
  EXPECT_TRUE(s->modifyShip[0][0]) << "the stock configuration stays";
}

TEST_F(Hangar, RootModePaintsTheChassisShape) {
  Ref<Ship> lamjet = makeShip("Lamjet", "", "", 0, "", 0, 0);
  ASSERT_TRUE(lamjet);
  // No inventory, bank -1 and the root flag 1.
  Ref<HUD_hanger> s = makeHangar("base", {lamjet}, nullptr, -1, 1, 0);
  runHangarFrame(*s);
  ASSERT_EQ(s->selShip, lamjet);
  EXPECT_EQ(s->shapeB->text, "Edit Ship Shape");
  clickButton(*s->shapeB);
  run(*s);
  ASSERT_EQ(s->mode, 2);
  EXPECT_EQ(s->shapeB->text, "Save & Finish");
  EXPECT_EQ(s->backB->active, 0) << "Finished waits until painting ends";
  // Fire paints hull, thrust clears it.
  then([&] { postMouseMotionEvent(cellX(*s, 0), cellY(*s, 0)); });
  then([&] { postMouseButtonEvent(1, true, cellX(*s, 0), cellY(*s, 0)); });
  then([&] { postMouseButtonEvent(1, false, cellX(*s, 0), cellY(*s, 0)); });
  then([&] { postMouseMotionEvent(cellX(*s, 4), cellY(*s, 4)); });
  then([&] { postMouseButtonEvent(2, true, cellX(*s, 4), cellY(*s, 4)); });
  then([&] { postMouseButtonEvent(2, false, cellX(*s, 4), cellY(*s, 4)); });
  run(*s);
  EXPECT_EQ(lamjet->cshape[0][0], 1);
  EXPECT_EQ(lamjet->cshape[4][4], 0);
  // Pressing the shape button again ends painting; the cells painted on the ship are then on its
  // base as well.
  clickButton(*s->shapeB);
  run(*s);
  EXPECT_EQ(s->mode, 0);
  ASSERT_TRUE(lamjet->base);
  EXPECT_EQ(lamjet->base->cshape[0][0], 1);
  EXPECT_EQ(lamjet->base->cshape[4][4], 0);
  EXPECT_NE(log().find("rcalcing shape for hanger ship Lamjet"), std::string::npos);
}

// A hangar left without a ship says so once, not in every frame.
TEST_F(Hangar, AMissingShipIsLoggedOnce) {
  Ref<HUD_hanger> screen = campaignHangar({}, 0);
  // The ship is removed and fitting mode set directly, without input, so drawShip meets the
  // missing ship.
  screen->selShip = nullptr;
  screen->mode = 1;
  for (int frame = 0; frame < 20; ++frame) screen->drawShip();
  const std::string& text = log();
  std::size_t first = text.find("IN HANGAR WITH NULL SHIP");
  ASSERT_NE(first, std::string::npos);
  // The second search starts just past the first hit, so any repeat would be found.
  EXPECT_EQ(text.find("IN HANGAR WITH NULL SHIP", first + 1), std::string::npos);
}

TEST_F(Hangar, Screenshot) {
  Ref<HUD_hanger> s =
      campaignHangar({{"Armour Plate", 3}, {"gun_pulse", 2}, {"Shield Projector", 1}}, 250);
  // A gun is placed and a plate held over (3, 6), so the shot shows both a fitted part and one in
  // hand.
  pick(*s, "gun_pulse");
  clickCell(*s, 5, 3);
  run(*s);
  pick(*s, "Armour Plate");
  then([&] { postMouseMotionEvent(cellX(*s, 3), cellY(*s, 6)); });
  run(*s);
  shootNextFrame();
  runHangarFrame(*s);
  expectShotMatchesReference(shot, "hangar_800x600");
}

// Paint shows: the ship's picture takes the red scheme's tones (the grid
// turns clearly redder on the whole), and the screen looks as it should.
TEST_F(Hangar, PaintedScreenshot) {
  Ref<HUD_hanger> s = campaignHangar({{"Armour Plate", 1}}, 0);
  // Mean of red minus the mean of green and blue over the ship's grid square: a pure red pixel
  // adds 255, a grey one 0.
  auto redness = [&](const Pixmap& picture) {
    double sum = 0;
    int side = HUD_hanger::gridCells * s->csize;
    for (int y = s->shipy; y < s->shipy + side; ++y)
      for (int x = s->shipx; x < s->shipx + side; ++x) {
        Rgba p = picture.pixel(x, y);
        sum += p.r - (p.g + p.b) / 2.0;
      }
    return sum / (side * side);
  };
  // The pointer is parked at the same point before both shots, so hover effects do not differ
  // between them.
  then([&] { postMouseMotionEvent(400, 500); });
  run(*s);
  shootNextFrame();
  runHangarFrame(*s);
  double unpainted = redness(shot);
  Ref<Button> red;
  int scheme = 0;
  // Buttons are counted in list order; the fourth, at index 3, is the scheme the ship then reports
  // as its colour.
  s->cschemeBList.forEach([&](Button& b) {
    if (scheme++ == 3) red = Ref<Button>(&b);
  });
  ASSERT_TRUE(red);
  clickButton(*red);
  then([&] { postMouseMotionEvent(400, 500); });
  run(*s);
  ASSERT_EQ(s->selShip->color, 3);
  shootNextFrame();
  runHangarFrame(*s);
  EXPECT_GT(redness(shot), unpainted + 15)
      << "painted " << redness(shot) << ", unpainted " << unpainted;
  expectShotMatchesReference(shot, "hangar_painted_800x600");
}

}  // namespace
