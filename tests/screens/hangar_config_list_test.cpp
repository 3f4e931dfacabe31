// The hangar's configuration list when a chassis has more configurations
// than the side panel holds: it scrolls by the mouse wheel over it, by its
// Up and Down buttons, by Page Up / Page Down, and the Up and Down keys walk
// the selection through every configuration; Enter opens the chosen one.
// Everything arrives through the event queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "hangar_fixture.h"
#include "pilot/ship_factory.h"
#include "screens/hangar_screen.h"
#include "ships/ship.h"
#include "ui/slist.h"

namespace {

constexpr int keyEnter = 13;
constexpr int keyPageUp = 33;
constexpr int keyPageDown = 34;
constexpr int keyUp = 38;
constexpr int keyDown = 40;

class HangarConfigList : public HangarScreenTest {
 protected:
  // A campaign-style hangar (nothing saved) holding one Lamjet in `count`
  // configurations named "config" + a letter.
  Ref<HUD_hanger> manyConfigurations(int count) {
    std::list<Ref<Ship>> ships;
    for (int i = 0; i < count; ++i) {
      Ref<Ship> ship = makeShip("Lamjet", "", "", 0, "", 0, 0);
      EXPECT_TRUE(ship);
      ship->config = "config" + std::string(1, static_cast<char>('a' + i));
      ships.push_back(ship);
    }
    std::list<Ref<Component>> inventory;
    Ref<HUD_hanger> screen = makeHangar("", ships, &inventory, 0, 0, 0);
    runHangarFrame(*screen);
    return screen;
  }
  void run(HUD_hanger& screen) {
    while (stepsLeft()) runHangarFrame(screen);
    for (int i = 0; i < 2; ++i) runHangarFrame(screen);
  }
  void clickButton(const Button& b) { click(b.x + b.wid / 2, b.y + b.het / 2); }
  // The configurations in view, by name, top to bottom; each button stands
  // one entry below the one before.
  static std::vector<std::string> inView(const HUD_hanger& s) {
    std::vector<std::string> names;
    int previousY = -1;
    for (int column : s.configColumnsInView()) {
      Ref<Button> button = s.configButton(s.selChassis, column);
      EXPECT_TRUE(button);
      if (!button) continue;
      if (previousY >= 0) {
        EXPECT_EQ(button->y, previousY + s.configentry + 2);
      }
      previousY = button->y;
      names.push_back(s.modifyShip[s.selChassis][column]->config);
    }
    return names;
  }
  static std::string nameAt(const HUD_hanger& s, int index) {
    return s.modifyShip[s.selChassis][s.listedConfigColumns()[static_cast<std::size_t>(index)]]
        ->config;
  }
};

TEST_F(HangarConfigList, ScrollsByWheelButtonsAndPageKeys) {
  Ref<HUD_hanger> s = manyConfigurations(14);
  ASSERT_EQ(s->mode, 0);
  const int count = 14, shown = s->configRowsShown();
  ASSERT_EQ(static_cast<int>(s->listedConfigColumns().size()), count);
  ASSERT_GT(shown, 1);
  ASSERT_LT(shown, count) << "the side panel holds fewer than fourteen";
  std::vector<std::string> first = inView(*s);
  ASSERT_EQ(static_cast<int>(first.size()), shown);
  EXPECT_EQ(first.front(), nameAt(*s, 0));
  EXPECT_EQ(s->configUpB->active, 0);
  EXPECT_EQ(s->configDownB->active, 1);

  Ref<Button> top = s->configButton(s->selChassis, s->listedConfigColumns().front());
  const int overListX = 60, overListY = top->y + top->het / 2;
  int chassisPage = s->shipSList->page;
  struct Step {
    const char* what;
    std::function<void()> input;
    int scroll;
  };
  const std::vector<Step> steps = {
      {"two wheel notches toward the player",
       [&] {
         then([&] { postMouseMotionEvent(overListX, overListY); });
         then([] { postMouseWheelEvent(-2); });
       },
       2},
      {"the Down button", [&] { clickButton(*s->configDownB); }, 3},
      {"the Up button", [&] { clickButton(*s->configUpB); }, 2},
      {"Page Down", [&] { key(keyPageDown); }, 2 + shown},
      {"Page Up", [&] { key(keyPageUp); }, 2},
      {"a wheel notch away from the player, past the top",
       [&] {
         then([&] { postMouseMotionEvent(overListX, overListY); });
         then([] { postMouseWheelEvent(40); });
       },
       0},
      {"the wheel toward the player, past the end",
       [&] {
         then([&] { postMouseMotionEvent(overListX, overListY); });
         then([] { postMouseWheelEvent(-40); });
       },
       count - shown},
  };
  for (const Step& step : steps) {
    step.input();
    run(*s);
    EXPECT_EQ(s->configScroll, step.scroll) << step.what;
    std::vector<std::string> names = inView(*s);
    ASSERT_EQ(static_cast<int>(names.size()), shown) << step.what;
    EXPECT_EQ(names.front(), nameAt(*s, step.scroll)) << step.what;
  }
  EXPECT_EQ(s->shipSList->page, chassisPage)
      << "the wheel over the configurations leaves the chassis list";
  // The last configuration, scrolled into view, opens with a click.
  int last = s->listedConfigColumns().back();
  ASSERT_EQ(s->configColumnsInView().back(), last);
  clickButton(*s->configButton(s->selChassis, last));
  run(*s);
  EXPECT_EQ(s->mode, 1);
  ASSERT_TRUE(s->selShip);
  EXPECT_EQ(s->selShip->config, nameAt(*s, count - 1));
}

TEST_F(HangarConfigList, TheKeysReachAndOpenEveryConfiguration) {
  Ref<HUD_hanger> s = manyConfigurations(12);
  const int count = 12, shown = s->configRowsShown();
  ASSERT_LT(shown, count);
  then([] { postMouseMotionEvent(500, 300); });  // the pointer away from the list
  run(*s);
  for (int index = 1; index < count; ++index) {
    key(keyDown);
    run(*s);
    ASSERT_EQ(s->selConfig, s->listedConfigColumns()[static_cast<std::size_t>(index)]);
    std::vector<std::string> names = inView(*s);
    EXPECT_NE(std::find(names.begin(), names.end(), nameAt(*s, index)), names.end())
        << nameAt(*s, index) << " is chosen but out of view";
  }
  EXPECT_EQ(s->configScroll, count - shown);
  key(keyDown);  // already the last: stays
  key(keyUp);
  run(*s);
  EXPECT_EQ(s->selConfig, s->listedConfigColumns()[static_cast<std::size_t>(count - 2)]);
  key(keyEnter);
  run(*s);
  ASSERT_EQ(s->mode, 1) << "Enter opens the chosen configuration";
  ASSERT_TRUE(s->selShip);
  EXPECT_EQ(s->selShip->config, nameAt(*s, count - 2));
  // Keys pressed while fitting do nothing to the list on the way back.
  key(keyEnter);
  key(keyUp);
  run(*s);
  clickButton(*s->shipB);
  run(*s);
  EXPECT_EQ(s->mode, 0);
  EXPECT_EQ(s->selConfig, s->listedConfigColumns()[static_cast<std::size_t>(count - 2)]);
}

TEST_F(HangarConfigList, AShortListShowsEveryConfigurationAndNoArrows) {
  Ref<HUD_hanger> s = manyConfigurations(3);
  EXPECT_EQ(s->configRowsShown(), 3);
  EXPECT_EQ(inView(*s).size(), 3u);
  then([] { postMouseWheelEvent(-3); });
  key(keyPageDown);
  run(*s);
  EXPECT_EQ(s->configScroll, 0);
}

TEST_F(HangarConfigList, Screenshot) {
  Ref<HUD_hanger> s = manyConfigurations(14);
  key(keyPageDown);
  then([] { postMouseMotionEvent(500, 300); });
  run(*s);
  shootNextFrame();
  runHangarFrame(*s);
  expectShotMatchesReference(shot, "hangar_config_list_800x600");
}

}  // namespace
