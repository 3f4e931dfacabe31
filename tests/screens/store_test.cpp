// The store of a starmap station driven through the event queue, with the
// game's own components: the survivor and price tables (normal and
// hardcore), buying (the bank, the finds lists, the shop's stock, the empty
// slot on the next visit), locked offers, the HANGAR way out, the
// developer's points key, and a 1024 x 768 picture. Set
// VANTREL_KEEP_SCREENSHOTS to a folder to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "hangar_fixture.h"
#include "platform/pixmap.h"
#include "screens/store_screen.h"
#include "shell/launch_options.h"

namespace {

constexpr int keyEscape = 27;

// The shop's stock as the starmap reads it: the rest of every "comp_" event
// name, in event order ("" for a slot sold earlier).
std::vector<std::string> offersOf(Actor& shop) {
  std::vector<std::string> offers;
  for (auto* link = shop.eventList.firstLink(); link; link = link->next)
    if (link->linked && link->value->name.rfind("comp_", 0) == 0)
      offers.push_back(link->value->name.substr(5));
  return offers;
}

class Store : public HangarScreenTest {
 protected:
  void SetUp() override {
    HangarScreenTest::SetUp();
    launchOptions.developer = false;
    map = makeRef<HUD_starnode>();
    currentStarmap() = map;
    map->health = map->healthMax = map->healthMax_old = 100;
    map->init();
    map->shopActor = makeRef<Actor>();
    for (const char* name : {"Coolant Tank", "gun_flak", "Shield Projector", "heavy armour",
                             "Cloak Field", "Point Defence"}) {
      Ref<Event> event = makeRef<Event>();
      event->name = std::string("comp_") + name;
      map->shopActor->eventList.addLast(event);
    }
  }
  void TearDown() override {
    launchOptions.developer = false;
    unlinkNodes(map->nodeList);
    currentStarmap() = nullptr;
    map = nullptr;
    HangarScreenTest::TearDown();
  }

  // Runs the store on the shop's stock with the steps queued so far.
  std::string visit() { return runStore(offersOf(*map->shopActor), "hanger"); }

  // The middle of an offer's button, by slot, laid out for the screen size.
  static std::pair<int, int> offerCentre(int slot) {
    int w = static_cast<int>(displaySettings.resolutionWidth);
    int h = static_cast<int>(displaySettings.resolutionHeight);
    int left = (w + 120) / 2 - 225, top = h / 2 - 160;
    return {left + 150 * (slot % 3) + 75, top + 125 * (slot / 3) + 37};
  }
  void clickOffer(int slot) {
    auto [x, y] = offerCentre(slot);
    click(x, y);
  }

  Ref<HUD_starnode> map;
};

TEST(StoreTables, SurvivorsNeededAndPrices) {
  const int normal[] = {0, 0, 0, 1, 5, 9};
  const int hardcore[] = {0, 0, 0, 3, 15, 27};
  for (int i = 0; i < storeOfferSlots; ++i) {
    EXPECT_EQ(storeHumanityRequired(i, 0), normal[i]) << "offer " << i;
    EXPECT_EQ(storeHumanityRequired(i, 1), hardcore[i]) << "offer " << i << " in hardcore";
  }
}

TEST_F(Store, PricesComeFromTheTemplateIgnoringCaseAndRiseAQuarterInHardcore) {
  struct Case {
    const char* name;
    int cost;
    int normal, hardcore;
  };
  const Case cases[] = {
      {"Coolant Tank", 250, 250, 312},
      {"coolant TANK", 250, 250, 312},
      {"Heavy Armour", 383, 383, 478},  // trunc(478.75)
      {"Nothing Like It", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (Component* templ = findComponentTemplateIgnoringCase(c.name)) templ->cost = c.cost;
    EXPECT_EQ(storeOfferPrice(c.name, 0), c.normal);
    EXPECT_EQ(storeOfferPrice(c.name, 1), c.hardcore);
  }
  // A negative cost in a component script never pays the player.
  findComponentTemplate("Coolant Tank")->cost = -40;
  EXPECT_EQ(storeOfferPrice("Coolant Tank", 1), 0);
}

TEST_F(Store, BuyingChargesTheBankAndLeavesTheSlotEmptyOnTheNextVisit) {
  int tank = storeOfferPrice("Coolant Tank", 0);
  int shield = storeOfferPrice("Shield Projector", 0);
  map->bank = tank + shield;
  map->cryopods = 9;
  idle(3);
  clickOffer(0);
  idle(3);
  key(keyEscape);
  EXPECT_EQ(visit(), "");
  EXPECT_EQ(map->bank, shield);
  ASSERT_EQ(map->purchaseList.size(), 1u);
  EXPECT_EQ(map->purchaseList.front(), "Coolant Tank");
  ASSERT_EQ(map->newcompList.size(), 1u);
  EXPECT_EQ(map->newcompList.back(), "Coolant Tank");
  std::vector<std::string> stock = offersOf(*map->shopActor);
  ASSERT_EQ(stock.size(), 6u);
  EXPECT_EQ(stock[0], "") << "the sold offer's event is renamed \"comp_\"";
  EXPECT_EQ(stock[3], "heavy armour");

  // The next visit: slot 0 empty, the others in their places; buying
  // Shield Projector spends the rest, and everything else is then greyed.
  {
    StoreScreen store(*map, stock, "hanger");
    ASSERT_EQ(store.offers().size(), 5u);
    EXPECT_EQ(store.offers()[0].index, 1);
    EXPECT_EQ(store.offers()[1].button->x, store.gridLeft() + 300);
    EXPECT_EQ(store.offers()[2].button->y, store.gridTop() + 125);
  }
  idle(3);
  clickOffer(2);
  idle(3);
  then([this] {
    EXPECT_EQ(map->bank, 0);
    shootNextFrame();
  });
  idle(2);
  key(keyEscape);
  EXPECT_EQ(visit(), "");
  EXPECT_EQ(map->purchaseList.front(), "Shield Projector");
  EXPECT_EQ(map->newcompList.back(), "Shield Projector");
  // A bought offer stays bought: the same event is not renamed twice.
  stock = offersOf(*map->shopActor);
  EXPECT_EQ(stock, (std::vector<std::string>{"", "gun_flak", "", "heavy armour", "Cloak Field",
                                             "Point Defence"}));
}

TEST_F(Store, OffersNeedSurvivorsAndHideTheirNamesUntilThen) {
  struct Case {
    int hardcore;
    int cryopods;
    std::vector<int> open;  // the slots that can be bought
  };
  const Case cases[] = {
      {0, 2, {1, 1, 1, 1, 0, 0}},
      {1, 2, {1, 1, 1, 0, 0, 0}},
      {1, 27, {1, 1, 1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("hardcore " + std::to_string(c.hardcore) + ", cryopods " +
                 std::to_string(c.cryopods));
    map->hardcore = c.hardcore;
    map->cryopods = c.cryopods;
    map->bank = 100000;
    idle(2);
    key(keyEscape);
    std::vector<int> open;
    std::vector<std::string> captions;
    {
      StoreScreen store(*map, offersOf(*map->shopActor), "hanger");
      std::string result;
      while (!store.frame(result)) {
      }
      for (const StoreOffer& offer : store.offers()) {
        open.push_back(offer.button->active);
        captions.push_back(storeOfferCaption(offer, map->cryopods));
      }
    }
    EXPECT_EQ(open, c.open);
    for (std::size_t i = 0; i < captions.size(); ++i)
      EXPECT_EQ(captions[i] == "???", c.open[i] == 0) << "slot " << i;
  }
  EXPECT_EQ(storeHumanityText(1),
            "You must have rescued at least 1 cryopod to purchase this product.");
  EXPECT_EQ(storeHumanityText(15),
            "You must have rescued at least 15 cryopods to purchase this product.");
  // A click on a locked offer buys nothing.
  map->hardcore = 0;
  map->cryopods = 0;
  idle(3);
  clickOffer(5);
  idle(2);
  key(keyEscape);
  visit();
  EXPECT_EQ(map->bank, 100000);
  EXPECT_TRUE(map->purchaseList.empty());
}

TEST_F(Store, TheHangarButtonLeavesForTheHangar) {
  map->bank = 1000;
  idle(3);
  clickOffer(1);
  idle(3);
  click(map->hangerB->x + 50, map->hangerB->y + 32);
  EXPECT_EQ(visit(), "hanger");
  ASSERT_FALSE(map->newcompList.empty());
  EXPECT_EQ(map->newcompList.back(), "gun_flak");
}

TEST_F(Store, ThePointsKeyWorksOnlyInDeveloperMode) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    launchOptions.developer = developer;
    map->bank = 100;
    idle(3);
    then([] { postKeyEvent('P', true); });
    idle(5);
    then([] { postKeyEvent('P', false); });
    key(keyEscape);
    visit();
    if (developer)
      EXPECT_GE(map->bank, 100 + 500);
    else
      EXPECT_EQ(map->bank, 100);
  }
}

// The store at 1024 x 768 over a starmap, with two survivors: four offers
// on sale, two locked, the pointer on a locked one; a fleet member can be
// upgraded and the ship repaired from the side panel.
TEST_F(Store, Picture) {
  useResolution(1024, 768);
  map->init();
  map->bank = 1900;
  map->cryopods = 2;
  map->health = 60;
  map->newcompList = {"Coolant Tank"};
  Ref<Node> home, last;
  for (auto [x, y] : {std::pair{6, 8}, {10, 6}, {13, 10}, {17, 7}, {9, 12}}) {
    Ref<Node> node = makeRef<Node>();
    node->x = x;
    node->y = y;
    node->explored = 1;
    map->nodeList.addLast(node);
    if (last) last->gateList.addLast(node);
    if (!home) home = node;
    last = node;
  }
  map->pnode = home;
  map->setScrollToNode(home.get(), 1);
  map->fadeCurrent = 0;  // long faded in
  Ref<Actor> member = makeRef<Actor>();
  member->name = member->displayName = "Ilsa";
  member->makeFleetButton(map.get());
  map->fleetList.addLast(member);
  idle(3);
  auto [x, y] = offerCentre(4);
  then([x = x, y = y] { postMouseMotionEvent(x, y); });
  idle(3);
  then([this] { shootNextFrame(); });
  idle(2);
  key(keyEscape);
  visit();
  ASSERT_FALSE(shot.empty());
  EXPECT_EQ(shot.width(), 1024);
  if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
    savePng(shot, std::string(keep) + "/store.png");
}

}  // namespace
