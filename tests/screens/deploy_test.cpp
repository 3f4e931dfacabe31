// The deploy carousel and the unlock menu driven through the event queue:
// launch costs, the configuration arrows, Tab and Shift+Tab, buying a colour
// scheme, the developer's points key, leaving, and a screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "base/files.h"
#include "base/text_format.h"
#include "hangar_fixture.h"
#include "pilot/pilot_file.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "platform/pixmap.h"
#include "screens/deploy_screen.h"
#include "screens/unlock_menu.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/game_fonts.h"
#include "shell/launch_options.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int keyTab = 9;
constexpr int keyShift = 160;
constexpr int keySpace = 32;
constexpr int keyEscape = 27;

// Builds one tagged ship entry; the chassis name also gives the lower-case image file, and the
// written cost comes last.
std::string shipText(const std::string& chassis, const std::string& config, int cost) {
  return "[name]" + chassis + "[config]" + config + "[gfxpath]" + toLowerText(chassis) +
         ".png[color]1[desc]A ship for the tests.[armourmax]12[barriermax]4[speedmax]"
         "300[gun1]gun_pulse[cost]" +
         std::to_string(cost);
}

class Deploy : public HangarScreenTest {
 protected:
  // Mode, entries and bank are filled in before init is called.
  Ref<HUD_deploy> deployScreen(const std::string& text, int bank, int mode = 0) {
    Ref<HUD_deploy> screen = makeRef<HUD_deploy>();
    screen->mode = mode;
    screen->entryList = parseEntryList(text);
    screen->bank = bank;
    screen->init();
    return screen;
  }
  // Runs frames until the queued input steps are used up, then `extra` frames more so the last
  // input shows; returns the highest value any frame returned, or -1 when none went above it.
  int run(HUD_deploy& screen, int extra = 2) {
    int result = -1;
    while (stepsLeft()) result = std::max(result, deployMenuFrame(screen));
    for (int i = 0; i < extra; ++i) result = std::max(result, deployMenuFrame(screen));
    return result;
  }
  void clickButton(const Button& b) { click(b.x + b.wid / 2, b.y + b.het / 2); }
  // The leftmost light pixel of the cost line's row, or INT_MAX when it is empty.
  static int costLineLeft(const Pixmap& picture, int top) {
    // Scans the 26 rows from `top` for pixels with every channel above 180.
    int left = INT_MAX;
    for (int y = top; y < top + 26; ++y)
      for (int x = 0; x < picture.width(); ++x) {
        Rgba p = picture.pixel(x, y);
        if (p.r > 180 && p.g > 180 && p.b > 180) left = std::min(left, x);
      }
    return left;
  }
};

TEST_F(Deploy, LaunchCostsAFifthAndAFreeShipShowsNoCostLine) {
  struct Case {
    int written, launch;
    bool line;
  };
  // A written cost of 1000 launches for 200, a fifth; a written cost of 4 comes to 0 and must draw
  // no cost line at all.
  for (const Case& c : {Case{1000, 200, true}, Case{4, 0, false}}) {
    SCOPED_TRACE(c.written);
    Ref<HUD_deploy> screen = deployScreen(shipText("Lamjet", "alpha", c.written), 1000);
    ASSERT_TRUE(screen->selEntry);
    EXPECT_EQ(screen->selEntry->cost, c.launch);
    idle(8);  // the fade in
    run(*screen);
    // The picture is taken on the next frame, which the one extra frame of run supplies.
    shootNextFrame();
    run(*screen, 1);
    // The cost line's row starts 20 px below the top plus the name's height.
    int top = 20 + screen->namehet;
    int left = costLineLeft(shot, top);
    if (c.line) {
      setTextFont(gameFonts.font24);
      int expected = 400 - textWidth("LAUNCH COST : 200") / 2;
      EXPECT_NEAR(left, expected, 4) << "\"LAUNCH COST : 200\" centred";
    } else {
      EXPECT_EQ(left, INT_MAX) << "no cost line";
    }
  }
}

TEST_F(Deploy, ConfigurationArrowsShowOnlyWithSeveralAndWrap) {
  // Lamjet has three configurations, a to c, and Warbird only one, so the arrows show for the
  // first chassis and not for the second.
  Ref<HUD_deploy> screen =
      deployScreen(shipText("Lamjet", "a", 10) + shipText("Lamjet", "b", 10) +
                       shipText("Lamjet", "c", 10) + shipText("Warbird", "x", 10),
                   1000);
  run(*screen);
  EXPECT_EQ(screen->nextConfigB->active, 1);
  // Next steps from a through b and c and wraps back to a.
  for (const char* expected : {"b", "c", "a"}) {
    clickButton(*screen->nextConfigB);
    run(*screen);
    EXPECT_EQ(screen->selEntry->config, expected);
  }
  clickButton(*screen->prevConfigB);
  run(*screen);
  EXPECT_EQ(screen->selEntry->config, "c") << "backwards from the first wraps to the last";
  key(keyTab);
  run(*screen);
  EXPECT_EQ(screen->selEntry->name, "Warbird");
  EXPECT_EQ(screen->prevConfigB->active, 0);
  EXPECT_EQ(screen->nextConfigB->active, 0);
}

TEST_F(Deploy, TabShiftTabAndTheSidesOfTheScreenWrapThroughTheRows) {
  Ref<HUD_deploy> screen = deployScreen(
      shipText("Lamjet", "a", 0) + shipText("Warbird", "a", 0) + shipText("Zukhov", "a", 0), 0);
  run(*screen);
  struct Step {
    std::function<void()> input;
    int row;
  };
  // Tab moves forward through rows 0, 1, 2 and wraps to 0; Shift+Tab from row 0 wraps back to 2; a
  // click at the right edge (x 790) acts as the next arrow and one at the left edge (x 10) as the
  // previous arrow.
  std::vector<Step> steps{
      {[&] { key(keyTab); }, 1},
      {[&] { key(keyTab); }, 2},
      {[&] { key(keyTab); }, 0},
      {[&] {
         // Shift is pressed before the Tab and released after it, so the Tab arrives while Shift
         // is held.
         then([] { postKeyEvent(keyShift, true); });
         key(keyTab);
         then([] { postKeyEvent(keyShift, false); });
       },
       2},
      {[&] { click(790, 300); }, 0},  // the right side is the next arrow
      {[&] { click(10, 300); }, 2},   // the left side the previous one
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    steps[i].input();
    run(*screen);
    EXPECT_EQ(screen->selChassis, steps[i].row);
  }
  EXPECT_EQ(screen->selEntry->name, "Zukhov");
}

TEST_F(Deploy, TheJoystickSteersTheCursorOntoTheArrowsAndFires) {
  Ref<HUD_deploy> screen =
      deployScreen(shipText("Lamjet", "a", 0) + shipText("Warbird", "a", 0), 0);
  ASSERT_TRUE(attachVirtualJoystick(2, 16));
  idle(2);  // the joystick is seen plugged in
  // Button 3 is held for 10 frames before the aim mode is checked to be the joystick's.
  then([] { setVirtualJoystickButton(3, true); });
  idle(10);
  then([] { setVirtualJoystickButton(3, false); });
  run(*screen);
  ASSERT_EQ(aimMode(), aimModeJoystick);
  // From (400, 260), axis 0 held at full right for 20 frames must push the cursor to x 800, beside
  // the next arrow.
  theCursor().move(400, 260);
  then([] { setVirtualJoystickAxis(0, 1); });
  idle(20);
  then([] { setVirtualJoystickAxis(0, 0); });
  run(*screen);
  EXPECT_EQ(theCursor().x, 800) << "pushed to the right edge, beside the next arrow";
  // Button 0 fires at the cursor, which steps to the second chassis.
  then([] { setVirtualJoystickButton(0, true); });  // fire
  idle(2);
  then([] { setVirtualJoystickButton(0, false); });
  run(*screen);
  EXPECT_EQ(screen->selEntry->name, "Warbird");
}

TEST_F(Deploy, LaunchingReturnsTheEntryOnceTheScreenIsBlack) {
  // Lamjet's 500 launches for 100, more than the bank of 50, so launch stays inactive until Tab
  // selects the free Warbird.
  Ref<HUD_deploy> screen =
      deployScreen(shipText("Lamjet", "a", 500) + shipText("Warbird", "a", 0), 50);
  run(*screen, 8);
  EXPECT_EQ(screen->launchB->active, 0) << "a launch cost of 100 is more than the bank";
  key(keyTab);
  run(*screen);
  EXPECT_EQ(screen->launchB->active, 1);
  key(keySpace);
  int chosen = -1;
  // After Space the screen fades; within 40 frames a frame returns the chosen entry, 1, and by
  // then the fade has reached 1, a black screen.
  for (int frame = 0; frame < 40 && chosen == -1; ++frame) chosen = deployMenuFrame(*screen);
  EXPECT_EQ(chosen, 1);
  EXPECT_FLOAT_EQ(screen->fadeCurrent, 1);
}

class UnlockMenu : public Deploy {
 protected:
  // Creates a pilot in slot 0, makes it the current pilot and gives it the points and 12 pixels
  // the tests then check.
  Ref<Profile> newPilot(int points) {
    Ref<Profile> pilot = createPilot("Buyer", 0, 0);
    EXPECT_TRUE(pilot);
    pilotState.pilots[0] = pilot;
    setCurrentPilot(pilot);
    pilot->points = points;
    pilot->pixels = 12;
    return pilot;
  }
  void TearDown() override {
    // The developer flag is cleared so later tests do not inherit it.
    launchOptions.developer = false;
    Deploy::TearDown();
  }
};

TEST_F(UnlockMenu, ABoughtColourShowsUnlockedAndCosts300TimesItsNumber) {
  Ref<Profile> pilot = newPilot(5000);
  ASSERT_FALSE(pilot->isColorUnlocked(7));
  std::list<Ref<Entry>> entries = buildUnlockEntries(*pilot);
  ASSERT_GE(entries.size(), 7u);
  // The list ends with the Hangar at 10000, and the entry before it is colour scheme 7 at 300 × 7
  // = 2100.
  Ref<Entry> hangar = entries.back(), seven = *std::prev(entries.end(), 2);
  EXPECT_EQ(hangar->name, "Hangar");
  EXPECT_EQ(hangar->cost, 10000);
  EXPECT_EQ(seven->entryClass, 2);
  EXPECT_EQ(seven->scheme, 7);
  EXPECT_EQ(seven->cost, 2100);

  idle(8);
  // Shift+Tab from the first row: the hangar, then colour scheme 7.
  for (int i = 0; i < 2; ++i) {
    then([] { postKeyEvent(keyShift, true); });
    key(keyTab);
    then([] { postKeyEvent(keyShift, false); });
  }
  idle(2);
  key(keySpace);
  // Thirty frames cover the fade out, the purchase and the fade in before the picture is taken and
  // Escape leaves.
  idle(30);  // the fade out, the purchase, the fade in
  then([this] { shootNextFrame(); });
  idle(2);
  key(keyEscape);
  runUnlockMenu();

  ASSERT_FALSE(shot.empty());
  setTextFont(gameFonts.font24);
  // The unlock menu's cost line sits at 20 + 64 and must now read "UNLOCKED!", centred.
  EXPECT_NEAR(costLineLeft(shot, 20 + 64), 400 - textWidth("UNLOCKED!") / 2, 4)
      << "the cost line reads UNLOCKED!";
  // Leaving saved the pilot and read it back.
  Ref<Profile> saved = pilotState.pilots[0];
  ASSERT_TRUE(saved);
  // Scheme 7 cost 2100, leaving 5000 - 2100 = 2900.
  EXPECT_EQ(saved->points, 5000 - 2100);
  EXPECT_TRUE(std::find(saved->colorList.begin(), saved->colorList.end(), "7") !=
              saved->colorList.end());
  updateMenuParticles(8);
  // Eight frames of updates must give one menu square for each of the pilot's 12 pixels.
  EXPECT_EQ(menuParticles().size(), 12u) << "one square per pixel of the pilot";
}

TEST_F(UnlockMenu, ThePointsKeyWorksOnlyInDeveloperMode) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    launchOptions.developer = developer;
    Ref<Profile> pilot = newPilot(100);
    idle(3);
    // P is held for 5 frames; only in developer mode must it add at least 500 points.
    then([] { postKeyEvent('P', true); });
    idle(5);
    then([] { postKeyEvent('P', false); });
    key(keyEscape);
    runUnlockMenu();
    Ref<Profile> saved = pilotState.pilots[0];
    ASSERT_TRUE(saved);
    if (developer)
      EXPECT_GE(saved->points, 100 + 500);
    else
      EXPECT_EQ(saved->points, 100);
    // The pilot state is reset so the second pass starts from a fresh slot.
    resetPilotState();
  }
}

TEST_F(UnlockMenu, AFailedUnlockChargesNothing) {
  Ref<Profile> pilot = newPilot(5000);
  // An entry of class 0 named Nowhere cannot be bought: the call returns 0 and neither points nor
  // the unlocked flag change.
  Entry missing;
  missing.entryClass = 0;
  missing.name = "Nowhere";
  missing.cost = 700;
  missing.unlocked = 0;
  EXPECT_EQ(buyUnlockEntry(*pilot, missing), 0);
  EXPECT_EQ(pilot->points, 5000);
  EXPECT_EQ(missing.unlocked, 0);
  Entry colour;
  // Colour scheme 4 costs 1200 (300 × 4): the first buy takes 5000 down to 3800, and a second buy
  // of the same scheme returns 0 without charging.
  colour.entryClass = 2;
  colour.scheme = 4;
  colour.cost = 1200;
  colour.unlocked = 0;
  EXPECT_EQ(buyUnlockEntry(*pilot, colour), 1);
  EXPECT_EQ(pilot->points, 3800);
  EXPECT_EQ(buyUnlockEntry(*pilot, colour), 0) << "an unlocked item is not bought again";
  EXPECT_EQ(pilot->points, 3800);
}

// A purchase reaches the pilot file with its charge: a kill right after it
// neither gives the item away nor loses the points.
TEST_F(UnlockMenu, ABuyAndItsChargeAreSavedTogether) {
  // 20000 points cover one locked entry of class 1 and one of class 2.
  Ref<Profile> pilot = newPilot(20000);
  std::list<Ref<Entry>> entries = buildUnlockEntries(*pilot);
  auto onSale = [&](int entryClass) {
    for (const Ref<Entry>& entry : entries)
      if (entry->entryClass == entryClass && !entry->unlocked) return entry;
    return Ref<Entry>();
  };
  for (int entryClass : {1, 2}) {
    SCOPED_TRACE(entryClass);
    Ref<Entry> entry = onSale(entryClass);
    ASSERT_TRUE(entry);
    int before = pilot->points;
    ASSERT_EQ(buyUnlockEntry(*pilot, *entry), 1);
    Ref<Profile> onDisk = makeRef<Profile>();
    // The file in slot 0 is read straight after the buy, without leaving the menu, so the item and
    // its charge must both be saved by the buy itself.
    ASSERT_TRUE(decodePilotFile(readFileBytes(pilotFilePath(0)).value(), *onDisk));
    EXPECT_EQ(onDisk->points, before - entry->cost);
    if (entryClass == 1) {
      EXPECT_TRUE(onDisk->isComponentUnlocked(entry->name));
    } else {
      EXPECT_NE(std::find(onDisk->colorList.begin(), onDisk->colorList.end(),
                          std::to_string(entry->scheme)),
                onDisk->colorList.end());
    }
  }
}

// Leaving the menu reads the pilot back into the very object the game uses:
// the current pilot is never a stale copy that later saves write back.
TEST_F(UnlockMenu, LeavingKeepsOnePilotObjectForTheSlot) {
  Ref<Profile> pilot = newPilot(300);
  idle(3);
  key(keyEscape);
  runUnlockMenu();
  // After Escape both the slot and the current pilot must still be the same object created above.
  EXPECT_EQ(pilotState.pilots[0], pilot);
  EXPECT_EQ(pilotState.currentPilot, pilot);
  // Adding 55 to that object and saving slot 0 must put 300 + 55 = 355 on disk, so the slot holds
  // the live pilot.
  pilot->points += 55;
  ASSERT_EQ(pilotState.pilots[0]->save(), 1);
  Ref<Profile> onDisk = makeRef<Profile>();
  ASSERT_TRUE(decodePilotFile(readFileBytes(pilotFilePath(0)).value(), *onDisk));
  EXPECT_EQ(onDisk->points, 355);
}

// A new swarm of menu squares starts spread over the whole strip, not as
// one diagonal streak entering at the right edge.
TEST_F(Deploy, MenuSquaresStartSpreadAcrossTheScreen) {
  pilotState.menuParticleCount = 60;
  menuParticles().clear();
  // Sixty new squares must span more than half the screen width and put more than 10 in its left
  // half.
  updateMenuParticles(8);
  float least = 1e9f, most = -1e9f;
  int leftHalf = 0;
  menuParticles().forEach([&](MenuParticle& particle) {
    least = std::min(least, particle.x);
    most = std::max(most, particle.x);
    if (particle.x < displaySettings.resolutionWidth / 2) ++leftHalf;
  });
  EXPECT_GT(most - least, displaySettings.resolutionWidth / 2);
  EXPECT_GT(leftHalf, 10);
  // The squares are cleared so later tests start with none.
  menuParticles().clear();
}

// Every row of both stats panels, the bank and the arrows fit and stay apart
// at the smallest display size and at the common larger ones.
TEST_F(Deploy, Screenshots) {
  // 800x600 is the size the fixture starts at, so only the larger sizes are switched to.
  for (auto [width, height] : {std::pair{800, 600}, {1024, 768}, {1920, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    if (width != 800) useResolution(width, height);
    // A fixed count of 40 squares for each picture.
    pilotState.menuParticleCount = 40;
    menuParticles().clear();
    Ref<HUD_deploy> screen =
        deployScreen(shipText("Lamjet", "alpha", 1000) + shipText("Lamjet", "mine", 1200) +
                         shipText("Warbird", "alpha", 800),
                     600);
    idle(10);
    run(*screen);
    shootNextFrame();
    run(*screen, 1);
    // Each picture is compared with a stored reference named after its resolution.
    expectShotMatchesReference(shot,
                               "deploy_" + std::to_string(width) + "x" + std::to_string(height));
  }
}

}  // namespace
