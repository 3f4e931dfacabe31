// The battles of the shipped campaign, Last Light: every leg generated, the
// battle of each kind of its battle nodes written by the battle generator the
// way the starmap starts a battle, and played on the campaign's own stage
// scripts: they load without a script error or a missing file, their waves
// come group by group, and an autopilot wins an ordinary battle.

#include <algorithm>
#include <array>
#include <cstdio>
#include <list>
#include <map>
#include <set>
#include <string>

#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/battle_generator.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starnode_generator.h"
#include "mission_fixture.h"
#include "session/autopilot.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/level.h"

namespace {

class CampaignBattles : public MissionFixture {
 protected:
  void SetUp() override {
    MissionFixture::SetUp();
    sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
  }
  void TearDown() override {
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    sessionHooks().newStarnodeGenerator = nullptr;
    MissionFixture::TearDown();
  }

  // The leg's starmap, made as the session makes it.
  static Ref<HUD_starnode> generateLeg(const std::string& leg) {
    Ref<GameMode> session = makeRef<GameMode>();
    session->name = "lastlight";
    StarmapLegResult made = generateStarmapLeg(*session, leg);
    EXPECT_EQ(made.failure, "") << leg;
    return made.screen;
  }

  // Writes the node's battle as the starmap does before a battle: the
  // enemies' waves and every event of its actors, their battle messages by
  // wave group, the stage script a "battlescript_" event names. Returns that
  // script's name ("" when the node has no battle).
  static std::string writeBattle(Node& node) {
    RefList<MobWave> waves;
    RefList<Event> events;
    std::array<std::list<std::string>, battleMessageGroups> messages;
    std::set<std::string> groups;
    std::string script = "galaxy_battle";
    node.actorList.forEach([&](Actor& actor) {
      actor.waveList.forEach([&](MobWave& wave) {
        waves.addLast(Ref<MobWave>(&wave));
        groups.insert(std::to_string(wave.group));
      });
      actor.eventList.forEach([&](Event& event) {
        if (!event.text.empty() && event.group == -1) {
          auto& list = messages[std::min(groups.size(), messages.size() - 1)];
          list.push_back(event.mug);
          list.push_back(event.text);
        }
        if (event.name.rfind("battlescript_", 0) == 0) script = "galaxy_" + event.name.substr(13);
        events.addLast(Ref<Event>(&event));
      });
    });
    if (waves.empty()) return "";
    Ref<BattleGenerator> battle = makeRef<BattleGenerator>();
    battle->battleScript = script;
    battle->init("lastlight", events, waves, messages);
    EXPECT_EQ(battle->generate(), 1) << battle->failure;
    return script;
  }
};

// A node of each battle kind (by its stage script and its first wave's ship).
std::map<std::string, Node*> battleNodes(HUD_starnode& screen) {
  std::map<std::string, Node*> kinds;
  screen.nodeList.forEach([&](Node& node) {
    node.actorList.forEach([&](Actor& actor) {
      if (!actor.waveList.empty() && !actor.waveList.first()->behavior.starts_with("survivor"))
        kinds.emplace(actor.displayName + " / " + actor.waveList.first()->name, &node);
    });
  });
  return kinds;
}

}  // namespace

TEST_F(CampaignBattles, EveryKindOfBattleOfEveryLegLoadsAndRunsCleanly) {
  for (const char* leg : {"cinders", "shoals", "eden"}) {
    TearDown();
    SetUp();
    Ref<HUD_starnode> screen = generateLeg(leg);
    ASSERT_TRUE(screen) << leg;
    std::map<std::string, Node*> kinds = battleNodes(*screen);
    EXPECT_GE(kinds.size(), 2u) << leg;
    for (const auto& [kind, node] : kinds) {
      const std::string where = std::string(leg) + ": " + kind;
      testing::internal::CaptureStderr();
      startLogCapture();
      std::string script = writeBattle(*node);
      Level& stage = startStage("lastlight", script);
      ASSERT_TRUE(stage.stageScript) << where;
      hold(false, false, 0, 0);
      int enemies = 0;  // the most enemy ships out at once (seekers die on the idle player)
      for (int frame = 0; frame < 300; ++frame) {
        step();
        int out = 0;
        simWorld().shipList.forEach([&](Entity& ship) { out += ship.faction == 3; });
        enemies = std::max(enemies, out);
      }
      std::string log = stopLogCapture();
      std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_EQ(errors.find("ERROR"), std::string::npos) << where << "\n" << errors;
      EXPECT_EQ(errors.find("Error loading script"), std::string::npos) << where << "\n" << errors;
      for (const char* bad : {"does not exist", "cannot build a ship", "failed to load",
                              "no ship factory", "refused", "null sound", "Could not load"})
        EXPECT_EQ(log.find(bad), std::string::npos) << where << ": \"" << bad << "\"\n" << log;
      EXPECT_GE(stage.vars->get("wave"), 1) << where << ": the first wave was forced in";
      EXPECT_GT(enemies, 0) << where << ": enemies came out";
      EXPECT_EQ(stage.finished, 0) << where;
      if (script != "galaxy_battle") {
        EXPECT_FALSE(stage.bossList.empty()) << where;
      }
      // The stage is left as the session leaves it, for the next one.
      currentStage() = nullptr;
      resetSimWorld();
    }
  }
}

TEST_F(CampaignBattles, TheAutopilotWinsAPatrolOfTheCinders) {
  Ref<HUD_starnode> screen = generateLeg("cinders");
  ASSERT_TRUE(screen);
  Node* patrol = nullptr;
  screen->nodeList.forEach([&](Node& node) {
    node.actorList.forEach([&](Actor& actor) {
      if (!patrol && actor.displayName == "Nemesis patrol") patrol = &node;
    });
  });
  ASSERT_NE(patrol, nullptr);
  Level& stage = startStage("lastlight", writeBattle(*patrol));
  const int groups = static_cast<int>(stage.vars->get("wavecount"));
  EXPECT_GE(groups, 2) << "a patrol comes in two groups";
  int frames = 0;
  int mostWave = 0;
  for (; frames < 45 * 240 && stage.finished == 0 && !player->dead; ++frames) {
    Steering steer = autopilotSteering(stage, *player);
    fly(steer);
    step();
    mostWave = std::max(mostWave, static_cast<int>(stage.vars->get("wave")));
  }
  std::printf("the autopilot's patrol of the Cinders: %d frames, %d wave groups\n", frames,
              mostWave);
  EXPECT_FALSE(player->dead) << "shot down after " << frames << " frames";
  EXPECT_EQ(stage.finished, 1) << "after " << frames << " frames, wave " << mostWave;
  EXPECT_EQ(mostWave, groups) << "every group came";
}

// The keeper of Eden yields at a quarter of its hull: a pilot who holds fire
// for ten seconds ends the battle with it alive (the boss list still holds
// it, so the ending takes the merciful road); one who fires on kills it.
TEST_F(CampaignBattles, TheKeeperYieldsAndAPilotWhoHoldsFireSparesIt) {
  for (bool spare : {true, false}) {
    TearDown();
    SetUp();
    Ref<HUD_starnode> screen = generateLeg("eden");
    ASSERT_TRUE(screen);
    Node* throne = nullptr;
    screen->nodeList.forEach([&](Node& node) {
      node.actorList.forEach([&](Actor& actor) {
        if (actor.displayName == "ARCHANGEL") throne = &node;
      });
    });
    ASSERT_NE(throne, nullptr);
    std::string script = writeBattle(*throne);
    ASSERT_EQ(script, "galaxy_finale");
    Level& stage = startStage("lastlight", script);
    hold(false, false, 0, 0);
    Ship* angel = nullptr;
    for (int frame = 0; frame < 90; ++frame) step();
    simWorld().shipList.forEach([&](Entity& e) {
      Ship* ship = asShip(e);
      if (ship && ship->name == "Archangel") angel = ship;
    });
    ASSERT_NE(angel, nullptr);
    ASSERT_GT(stage.bossHPmax, 0);
    // Beaten down to a fifth: it yields.
    angel->armour = stage.bossHPmax * 0.2f;
    step();
    EXPECT_EQ(stage.vars->get("yielded"), 1);
    int frames = 0;
    for (; frames < 45 * 20 && stage.finished == 0; ++frames) {
      player->armour = 1000;                          // the test watches the keeper, not the pilot
      if (!spare && frames == 45) angel->armour = 0;  // the pilot fires on
      step();
    }
    EXPECT_EQ(stage.finished, 1) << (spare ? "spared" : "killed") << " after " << frames;
    EXPECT_EQ(stage.bossList.empty(), !spare) << frames;
    if (spare) {
      EXPECT_GE(frames, 440) << "ten seconds of held fire";
    }
  }
}

// Every boss of the campaign against the autopilot on its own stage, to a
// result: the battle won or the pilot shot down, with no script error.
TEST_F(CampaignBattles, EveryBossOfTheCampaignFightsTheAutopilotToAResult) {
  for (const auto& [leg, boss] :
       {std::pair{"cinders", "THE BULWARK"}, std::pair{"shoals", "THE REEF"},
        std::pair{"eden", "ARCHANGEL"}}) {
    TearDown();
    SetUp();
    Ref<HUD_starnode> screen = generateLeg(leg);
    ASSERT_TRUE(screen);
    Node* lair = nullptr;
    screen->nodeList.forEach([&, wanted = boss](Node& node) {
      node.actorList.forEach([&](Actor& actor) {
        if (actor.displayName == wanted) lair = &node;
      });
    });
    ASSERT_NE(lair, nullptr) << leg;
    testing::internal::CaptureStderr();
    Level& stage = startStage("lastlight", writeBattle(*lair));
    int frames = 0;
    for (; frames < 45 * 300 && stage.finished == 0 && !player->dead; ++frames) {
      Steering steer = autopilotSteering(stage, *player);
      fly(steer);
      step();
    }
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << leg << "\n" << errors;
    EXPECT_TRUE(stage.finished == 1 || player->dead) << leg << ": no result in " << frames;
    std::printf("%s, %s: %s after %d frames\n", leg, boss,
                stage.finished == 1 ? "won" : "pilot lost", frames);
  }
}
