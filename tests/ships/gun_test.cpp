// Guns: the trigger of each firing class, bursts, magazines, mounts and shot life.
#include <cmath>
#include <vector>

#include "script/lua_bridge.h"
#include "ships/gun.h"
#include "weapons_fixture.h"
#include "sim/gertrude.h"
#include "sim/shot.h"
#include "sim/sprite.h"

namespace {

// Each test gets a 20 ms frame and one Gertrude owner with "ai" behaviour. Frame counts times 20
// therefore give milliseconds in the timing tests below.
class GunTest : public ShipsFixture {
 protected:
  void SetUp() override {
    ShipsFixture::SetUp();
    frameLength(20);
    owner = makeRef<Gertrude>();
    owner->behavior = "ai";
  }

  // make writes a gun script named testgun from the init body and any extra Lua, builds a gun of
  // the given firing class and hands it the shared owner. EXPECT_TRUE is used because gtest's
  // fatal ASSERT macros only work in functions returning void, so a null gun is still returned.
  Ref<Gun> make(const std::string& gunClass, const std::string& init,
                const std::string& extra = "") {
    gunScript("testgun", init, extra);
    Ref<Gun> gun = makeGun("testgun", gunClass, 0, 0);
    EXPECT_TRUE(gun);
    gun->owner = owner;
    return gun;
  }

  // Runs frames; in each the trigger is pulled (when `held` says so) before the
  // gun's update, as the world step does. Gives the frame numbers with new shots.
  std::vector<int> run(Gun& gun, int frames, const std::function<bool(int)>& held) {
    std::vector<int> shotFrames;
    for (int frame = 0; frame < frames; ++frame) {
      // Shot counts are compared before and after each frame, so a frame that adds several shots
      // is listed once.
      std::size_t before = simWorld().shotList.size();
      if (held(frame)) gun.fire(500, 0, 0);
      gun.update();
      if (simWorld().shotList.size() > before) shotFrames.push_back(frame);
    }
    return shotFrames;
  }

  // Gathers the text of every sprite in the world, so tests can look for the messages a gun puts
  // up.
  std::vector<std::string> texts() {
    std::vector<std::string> found;
    simWorld().spriteList.forEach([&](Entity& sprite) { found.push_back(sprite.text); });
    return found;
  }

  Ref<Gertrude> owner;
};

// Trigger predicate for run: held in every frame.
auto always = [](int) { return true; };

// The test expects a lookup to ignore case and the .lua suffix, so "TestGun.lua" finds testgun. It
// also expects an unknown class, or a name that climbs out of the script folder, to give no gun.
TEST_F(GunTest, OnlyTheFourFiringClassesMakeGuns) {
  gunScript("testgun", "gun.fireDelay = 100");
  EXPECT_TRUE(makeGun("TestGun.lua", "auto", 0, 0));
  // A semi-automatic gun keeps the bare script name.
  EXPECT_EQ(makeGun("testgun", "semi", 0, 0)->name, "testgun");
  EXPECT_FALSE(makeGun("testgun", "laser", 0, 0));
  EXPECT_FALSE(makeGun("../testgun", "auto", 0, 0));
}

TEST_F(GunTest, BurstOfThreeComesAbout100MsApartAndTheNextPullWaitsTheFullDelay) {
  // At 20 ms a frame, the 1000 ms delay is 50 frames and the 100 ms burst gap is 5 frames.
  Ref<Gun> gun = make("auto", "gun.fireDelay = 1000 gun.burstNum = 3 gun.burstDelay = 100");
  // 200 frames is 4000 ms, enough for the first burst at 1000 ms and the first shot of the next
  // one.
  std::vector<int> shots = run(*gun, 200, always);
  ASSERT_GE(shots.size(), 4u);
  EXPECT_EQ(shots[0], 50);  // a new gun waits one fire delay (1000 ms)
  for (int i : {1, 2}) {
    // For example, 5 frames apart is 100 ms; 4 frames (80 ms) is also accepted.
    int gapMs = (shots[i] - shots[i - 1]) * 20;
    EXPECT_GE(gapMs, 80);
    EXPECT_LE(gapMs, 100);
  }
  // The next pull lands 49 to 51 frames after the burst's last shot.
  EXPECT_NEAR((shots[3] - shots[2]) * 20, 1000, 20);  // one frame of trigger-then-update
}

TEST_F(GunTest, MagazineReloadsAfterItsDelay) {
  // With a 100 ms delay the two clip shots come 5 frames apart, then the 1000 ms reload holds the
  // third back 50 frames. 120 frames (2400 ms) covers both.
  Ref<Gun> gun = make("auto", "gun.fireDelay = 100 gun.clipNum = 2 gun.reloadDelay = 1000");
  std::vector<int> shots = run(*gun, 120, always);
  ASSERT_GE(shots.size(), 3u);
  EXPECT_EQ((shots[1] - shots[0]) * 20, 100);
  EXPECT_EQ((shots[2] - shots[1]) * 20, 1000);
  std::vector<std::string> shown = texts();
  // The reload messages are sprite texts built from the gun's name.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "testgun reloading..."), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "testgun reloaded!"), shown.end());
}

TEST_F(GunTest, SemiAutomaticHeldFiresOnceAndReArmsAfterLettingGo) {
  Ref<Gun> gun = make("semi", "gun.fireDelay = 0");
  // Two updates without the trigger arm a new gun; held from then on it fires once.
  EXPECT_EQ(run(*gun, 12, [](int frame) { return frame >= 2; }).size(), 1u);
  // The same gun is run again. Frames 0 to 2 continue the earlier hold and do not fire. Letting go
  // in frames 3 and 4 re-arms it, so frame 5 gives the single shot.
  EXPECT_EQ(run(*gun, 10, [](int frame) { return frame != 3 && frame != 4; }).size(), 1u);
}

TEST_F(GunTest, ReleaseFiresOnLettingGoWithTheChargeReached) {
  // The script's fire copies gun.charge into the shot's damage, so each case can read the charge
  // that was reached.
  Ref<Gun> gun =
      make("release", "gun.fireDelay = 0",
           "function fire()\n"
           "  local s = gun.addShot('shot.png', gun.firex, gun.firey, gun.firetheta, 0)\n"
           "  s.damage = gun.charge\nend\n");
  struct Case {
    int heldFrames;
    float charge;
  } cases[] = {{15, 0.5f}, {60, 1.0f}};  // 375 ms and 1200 ms at 25 ms
  // The frame length is switched to 25 ms. Holding 15 frames is 375 ms and should give charge 0.5;
  // holding 60 frames is 1200 ms and should give 1.0.
  frameLength(25);
  for (const Case& c : cases) {
    // Clearing the world empties the shot list, so first() below is this case's shot even though
    // the gun is reused.
    resetSimWorld();
    // Three frames after letting go leave room for the release shot, which is expected in the
    // first released frame.
    std::vector<int> shots = run(*gun, c.heldFrames + 3, [&](int f) { return f < c.heldFrames; });
    ASSERT_EQ(shots.size(), 1u) << c.heldFrames;
    EXPECT_EQ(shots[0], c.heldFrames);
    auto* shot = dynamic_cast<Shot*>(simWorld().shotList.first().get());
    EXPECT_NEAR(shot->damage, c.charge, 1e-4) << c.heldFrames;
  }
}

TEST_F(GunTest, MountModesAimTheShot) {
  struct Case {
    int fixed, offsetx;
    float expected;
  } cases[] = {{5, -8, -13}, {5, 8, 13}, {2, 0, 30}, {6, 0, 210}, {3, 0, 0}};
  owner->rot = 30;
  for (const Case& c : cases) {
    // A fresh gun for each case, so no mount or timer state carries over.
    Ref<Gun> gun = make("auto", "gun.fireDelay = 0");
    gun->fixed = c.fixed;
    gun->offsetx = c.offsetx;
    owner->rot = c.fixed == 5 ? 0 : 30;
    gun->fire(1000, 0, 1);
    EXPECT_NEAR(gun->firetheta, c.expected, 1e-3) << c.fixed << " " << c.offsetx;
  }
}

TEST_F(GunTest, ShotLivesForItsRangeAndLivesFasterPastItsSpeedCap) {
  Ref<Shot> shot = makeRef<Shot>();
  shot->speed = 499;
  // A range of 500 at speed 499 is expected to give a lifetimer of 1000.
  shot->setRange(500);
  EXPECT_EQ(shot->lifetimer, 1000);
  shot->speed = 3000;
  // After the speed is raised to 3000, one update halves the speed to 1500 and sets lifetimerMod
  // to 2. The 20 ms frame then counts double: 1000 - 2 x 20 = 960.
  shot->update();
  EXPECT_EQ(shot->lifetimerMod, 2);
  EXPECT_EQ(shot->speed, 1500);
  EXPECT_EQ(shot->lifetimer, 960);
}

TEST_F(GunTest, RunawayScriptsAreCapped) {
  Ref<Gun> gun =
      make("auto", "gun.fireDelay = 0 gun.shotspeed = 0/0 gun.shotrange = 1e30 gun.burstNum = 1e9",
           "function fire()\n"
           "  for i = 1, 5000 do gun.addShot('missing.png', gun.firex, gun.firey, 0, 0) end\n"
           "end\n");
  EXPECT_EQ(gun->shotspeed, 0);
  EXPECT_LE(gun->shotrange, 20000);
  EXPECT_LE(gun->burstNum, 64);
  gun->fire(10, 10, 1);
  // The script asks for 5000 shots in one fire call but only maxShotsPerGunFrame enter the world,
  // even with an image name that does not exist.
  EXPECT_EQ(simWorld().shotList.size(), static_cast<std::size_t>(maxShotsPerGunFrame));
}

TEST_F(GunTest, BrokenScriptsLeaveTheGunAndTheBattleStanding) {
  // A low instruction limit stops the endless loop in update. The default is restored at the end;
  // EXPECT failures do not skip that line.
  setScriptInstructionLimit(100000);
  Ref<Gun> gun = make("auto", "gun.fireDelay = 0 gun.skipUpdate = 0",
                      "function fire() error('jammed') end\n"
                      "function update() while true do end end\n");
  // An error thrown in the script's fire still lets fire return 1.
  EXPECT_EQ(gun->fire(10, 10, 1), 1);
  // skipUpdate 0 leaves the script's update enabled. It is called directly and through the gun's
  // update, and both must return.
  gun->callScript("update");
  gun->update();
  EXPECT_EQ(gun->fire(10, 10, 1), 1);
  setScriptInstructionLimit(defaultScriptInstructionLimit);
}

}  // namespace
