// VarArray, ObjMap, Timer and the named-timer operations, from C++ and from scripts.
#include "base/game_random.h"
#include "script/named_timers.h"
#include "script/obj_map.h"
#include "script/script_class.h"
#include "script/timer_frame_time.h"
#include "script/var_array.h"
#include "script_test_support.h"

namespace {

struct Turret : Object {
  TimerList timerList;
  Ref<VarArray> vars = makeRef<VarArray>();
  Ref<ObjMap> objects = makeRef<ObjMap>();
};

}  // namespace

// Exposes the three members to scripts under the same names. The script test below reaches them as
// turret.timerList, turret.vars and turret.objects.
VANTREL_SCRIPT_CLASS(Turret, Object) {
  script.field("timerList", &Turret::timerList);
  script.field("vars", &Turret::vars);
  script.field("objects", &Turret::objects);
}

namespace {

class Containers : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // Each tick takes 22.22 from the time, and the numbers below show that the fraction is
    // dropped. So 100 becomes 77.78, which is stored as 77.
    setTimerFrameMs(1000.0 / 45.0);  // one frame at 45 Hz
  }
};

TEST_F(Containers, VarArrayHoldsSixteenVariables) {
  VarArray vars;
  // Each new name takes a free row and returns 1 until all VarArray::rows are filled.
  for (int i = 0; i < VarArray::rows; ++i)
    EXPECT_EQ(vars.set("v" + std::to_string(i), i * 1.5f), 1);
  EXPECT_EQ(vars.set("v3", 99.0f), 1);  // an existing name still fits
  EXPECT_EQ(vars.get("v3"), 99.0f);
  EXPECT_EQ(vars.init("v4", -1.0f), 0);  // init keeps the old value
  EXPECT_EQ(vars.get("v4"), 6.0f);
  EXPECT_EQ(vars.get("missing"), 0.0f);
  EXPECT_EQ(vars.get("V3"), 0.0f);  // names are compared exactly
  // Three cases must throw the same FatalError: a 17th new name (row -1) when every row is taken,
  // row 16 (one past the last index), and row 1000.
  for (auto [name, row] : {std::pair<const char*, int>{"v17", -1}, {"x", 16}, {"x", 1000}}) {
    try {
      vars.myset(name, 1.0f, row);
      ADD_FAILURE() << name << " row " << row;
    } catch (const FatalError& error) {
      EXPECT_STREQ(error.what(), "VARARRAY EXCEEDS MAXIMUM NUMBER OF VARIABLES");
    }
  }
  // An explicit row in range is written directly, replacing whatever name row 15 held.
  EXPECT_EQ(vars.myset("direct", 2.5f, 15), 1);
  EXPECT_EQ(vars.vars[15][0], "direct");
  // Values are kept as text. With nine significant digits, 2.5 becomes "2.50000000", and a float
  // such as 1/3 still reads back to the same value below.
  EXPECT_EQ(vars.vars[15][1], "2.50000000");  // nine significant digits
  VarArray other;
  other.set("third", 1.0f / 3.0f);
  EXPECT_EQ(other.get("third"), 1.0f / 3.0f);
}

TEST_F(Containers, ObjMapStoresNamedObjects) {
  ObjMap map;
  Ref<Object> a = makeRef<Timer>();
  Ref<Object> b = makeRef<Timer>();
  // init leaves an existing key alone, so the second init keeps a. set then replaces it, and clear
  // removes the key so get yields an empty reference.
  map.init("k", a);
  map.init("k", b);
  EXPECT_EQ(map.get("k"), a);
  map.set("k", b);
  EXPECT_EQ(map.get("k"), b);
  map.clear("k");
  EXPECT_FALSE(map.get("k"));
}

TEST_F(Containers, LoopingTimerCountsDownWithFrameTime) {
  Timer timer;
  timer.setInterval(100, 1);
  std::vector<int> times;
  std::vector<int> results;
  for (int frame = 0; frame < 6; ++frame) {
    // tick returns 1 only on the frame the timer expires, which is the fifth frame here.
    results.push_back(timer.tick());
    times.push_back(timer.time);
  }
  // 100 -> 77, 54, 31, 8, -14 (expires, reloads to 100 + 14), then counts on.
  EXPECT_EQ(times, (std::vector<int>{77, 54, 31, 8, 114, 91}));
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 1, 0}));
}

TEST_F(Containers, TimerEdgeCases) {
  TimerList list;
  // A zero-period timer fires on its first tick and stays quiet afterwards. dinged stays 1.
  Timer& zero = *namedTimerCreate(list, "zero", 0);
  EXPECT_EQ(zero.tick(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(zero.tick(), 0);
  EXPECT_EQ(zero.dinged, 1);
  zero.reset();  // reset of a zero period: dinged at once, so it stays quiet
  EXPECT_EQ(zero.tick(), 0);

  Timer once;
  // With loop set to 0 the timer is one-shot. After expiring it keeps its negative time and
  // returns 0 until reset.
  once.loop = 0;
  once.setInterval(30, 1);
  EXPECT_EQ(once.tick(), 0);
  EXPECT_EQ(once.tick(), 1);
  EXPECT_EQ(once.time, -15);  // 30 -> 7 -> -15
  EXPECT_EQ(once.tick(), 0);
  EXPECT_EQ(once.time, -15);  // not counted down again until reset

  // At half frame time each tick takes 11.11, so 100 becomes 88.89, stored as 88.
  setTimerFrameMs(22.22 * 0.5);  // slow motion halves the count-down
  Timer slow;
  slow.setInterval(100, 1);
  slow.tick();
  EXPECT_EQ(slow.time, 88);
}

TEST_F(Containers, NamedTimerOperations) {
  TimerList list;
  // Queries on a missing name return 0 rather than creating a timer.
  EXPECT_EQ(namedTimerExists(list, "reload"), 0);
  EXPECT_EQ(namedTimerTime(list, "reload"), 0);
  EXPECT_EQ(namedTimerSetLoop(list, "reload", 0), 0);
  // Add returns 1 only when it creates the timer. Because the names match regardless of case, the
  // later 500 is ignored and the period stays 100.
  EXPECT_EQ(namedTimerAdd(list, "RELOAD", 100, 0), 1);
  EXPECT_EQ(namedTimerAdd(list, "reload", 500, 0), 0);  // names ignore case
  EXPECT_EQ(namedTimerExists(list, "Reload"), 1);
  EXPECT_EQ(namedTimerMax(list, "reload"), 100);
  EXPECT_EQ(namedTimerFraction(list, "reload"), 1.0f);
  // A period of -1 leaves the period as it is and just counts down one frame, 100 to 77.
  EXPECT_EQ(namedTimerTick(list, "reload", -1), 0);
  EXPECT_EQ(namedTimerTime(list, "reload"), 77);
  // setTime sets the period as well, as namedTimerMax shows.
  EXPECT_EQ(namedTimerSetTime(list, "reload", 250), 1);
  EXPECT_EQ(namedTimerMax(list, "reload"), 250);
  EXPECT_EQ(namedTimerDing(list, "reload"), 1);
  EXPECT_EQ(namedTimerDinged(list, "reload"), 1);
  // reset sets both the time and the period to 60 and clears dinged.
  EXPECT_EQ(namedTimerReset(list, "reload", 60), 1);
  EXPECT_EQ(namedTimerTime(list, "reload"), 60);
  EXPECT_EQ(namedTimerDinged(list, "reload"), 0);
  // A disabled timer returns 0 on every tick and its time does not move.
  EXPECT_EQ(namedTimerSetDisabled(list, "reload", 1), 1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(namedTimerTick(list, "reload", -1), 0);
  EXPECT_EQ(namedTimerTime(list, "reload"), 60);     // frozen and refilled
  EXPECT_EQ(namedTimerReset(list, "fresh", 40), 1);  // made when missing
  EXPECT_EQ(namedTimerTime(list, "fresh"), 40);
  // A missing name is created with period 10. The tick takes it from 10 to -12, so it fires at
  // once.
  EXPECT_EQ(namedTimerTick(list, "auto", 10), 1);  // made and ticked at once
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(Containers, NamedTimerTickSetsEveryTimerOfTheNameAndTicksTheLast) {
  TimerList list;
  Ref<Timer> first = namedTimerCreate(list, "burst", 100);
  Ref<Timer> second = namedTimerCreate(list, "BURST", 100);
  // The new period 300 goes to both timers that match the name. Only the last one created is
  // counted down; the first keeps its time of 100.
  namedTimerTick(list, "burst", 300);
  EXPECT_EQ(first->maxTime, 300);
  EXPECT_EQ(second->maxTime, 300);
  EXPECT_EQ(first->time, 100);
  EXPECT_EQ(second->time, 77);
}

TEST_F(Containers, NamedTimerAddRandomStart) {
  // Seeding makes the random start times repeatable. Each start falls between 1 and the period.
  gameRandom().seed(7);
  TimerList list;
  for (int i = 0; i < 20; ++i) {
    std::string name = "t" + std::to_string(i);
    namedTimerAdd(list, name, 50, 1);
    int time = namedTimerTime(list, name);
    EXPECT_GE(time, 1);
    EXPECT_LE(time, 50);
  }
  EXPECT_EQ(namedTimerAdd(list, "zero", 0, 1), 1);  // no range: starts at its period
  EXPECT_EQ(namedTimerTime(list, "zero"), 0);
  EXPECT_EQ(namedTimerAdd(list, "negative", -5, 1), 1);
  EXPECT_EQ(namedTimerTime(list, "negative"), -5);
}

TEST_F(Containers, NamedTimerFractionSkipsZeroPeriods) {
  TimerList list;
  namedTimerCreate(list, "x", 0);
  // The zero-period timer is skipped. The fraction comes from the other one, 50 / 200 = 0.25.
  namedTimerCreate(list, "x", 200)->time = 50;
  EXPECT_EQ(namedTimerFraction(list, "x"), 0.25f);
  EXPECT_EQ(namedTimerFraction(list, "none"), 0.0f);
}

TEST_F(Containers, ScriptsDriveTimersAndVariables) {
  Ref<Turret> turret = makeRef<Turret>();
  registerObject(turret.get(), "turret");
  // 'fire' starts at 30. The tick through 'FIRE' takes it to 7 and returns 0; the second tick
  // takes it to -15, fires, and reloads to 30 + 15 = 45. So fired is 1, and 'shots' sits in row 0.
  EXPECT_EQ(run("function f()\n"
                "  namedTimerAdd(turret.timerList, 'fire', 30, 0)\n"
                "  local fired = namedTimerTick(turret.timerList, 'FIRE', -1) + "
                "namedTimerTick(turret.timerList, 'fire', -1)\n"
                "  local t = turret.timerList.first()\n"
                "  turret.vars.set('shots', fired)\n"
                "  turret.objects.set('timer', t)\n"
                "  return t.name .. ' ' .. t.time .. ' ' .. turret.vars.get('shots') .. ' ' .. "
                "turret.vars.vars[0][0]\n"
                "end"),
            "fire 45 1 shots");
  EXPECT_EQ(turret->objects->get("timer"), Ref<Object>(turret->timerList.first()));
  // The script can also read stored objects by key through the map field.
  EXPECT_EQ(eval("turret.objects.map.timer == turret.objects.get('timer')"), "true");
  testing::internal::CaptureStderr();
  // Passing a VarArray where a TimerList is wanted raises a script argument error on stderr, and
  // run returns nullopt.
  EXPECT_EQ(run("function f() namedTimerTick(turret.vars, 'x', 1) end"), std::nullopt);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bad argument #1 (list of Timer expected)"),
            std::string::npos);
  // Seventeen distinct names overflow the VarArray. The FatalError passes out of the script into
  // C++.
  EXPECT_THROW(run("function f() for i = 1, 17 do turret.vars.set('v' .. i, i) end end"),
               FatalError);
}

}  // namespace
