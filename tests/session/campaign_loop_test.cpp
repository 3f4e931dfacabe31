// A campaign from the stage select to its end, headless, with the frames
// driven by the test: the starmap is generated, the player moves from node
// to node, the nodes' events fire, a battle is fought and its results come
// back to the starmap; quitting saves and continuing resumes at the same
// node; the restart rules of normal and hardcore games; a leg left before it
// could be saved; the gate to the next leg and the credits that pay once.
//
// The fixture mission "voyage" (tests/fixtures/campaign_loop): leg "sector"
// is a start node, a raider node (a cache of 50 points at layer 1, a battle at
// layer 3) and a gate node, one column wide; leg "sector2" ends with the credits.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/menu_wiring.h"
#include "base/files.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/memory_transport.h"
#include "protocol_peer.h"
#include "screens/menu_actions.h"
#include "session/battle_menu_hooks.h"
#include "session/lan_slots.h"
#include "session_fixture.h"
#include "shell/frame_timing.h"
#include "ships/ship.h"
#include "ui/modal_frame.h"

namespace {

class CampaignLoop : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    namespace fs = std::filesystem;
    fs::path fixture = fs::path(VANTREL_FIXTURES_DIR) / "campaign_loop";
    // A real mission folder: battles write their map and setup script into it.
    fs::remove(root_ / "code" / "missionSource");
    fs::copy(fixture / "missionSource", root_ / "code" / "missionSource",
             fs::copy_options::recursive);
    // The voyage's rooms and actors stand in for the game's own.
    fs::remove(root_ / "code" / "starmapSource");
    fs::create_directory_symlink(fixture / "starmapSource", root_ / "code" / "starmapSource");
    currentStarmap() = nullptr;
    // The menu's entries as the game fills them: PLAY starts newGame.
    installMenuWiring();
    pilotState.currentPilot->points = 1000;
    sessionHooks().endFrame = [this] {
      // A campaign that runs away is ended (and fails the test).
      if (++framesEnded_ == 20000) {
        ADD_FAILURE() << "the campaign never ended";
        if (currentSession()) currentSession()->abort = 1;
      }
      if (eachFrame_) eachFrame_();
      if (currentStage())
        battleFrame();
      else if (const Ref<HUD_starnode>& starmap = currentStarmap())
        starmapFrame(*starmap);
    };
    // The credits roll is skipped a few frames in.
    setModalFrameHooks({[this] {
                          if (++modalFrames_ % 30 == 0) feedKey(27, true);
                        },
                        nullptr});
  }

  void TearDown() override {
    setModalFrameHooks({});
    currentStarmap() = nullptr;
    SessionTest::TearDown();
  }

  // ---- The player's hand ----

  // The node `layer` steps up the leg from its start (one column: one node
  // per layer, the start first in the node list).
  static Node* nodeOnLayer(HUD_starnode& starmap, int layer) {
    Ref<Node> node = starmap.nodeList.first();
    for (int step = 0; step < layer && node; ++step) node = node->gateList.first();
    return node.get();
  }
  static bool atLayer(HUD_starnode& starmap, int layer) {
    return starmap.pnode && starmap.pnode.get() == nodeOnLayer(starmap, layer);
  }
  static bool nodeDone(HUD_starnode& starmap) {
    return starmap.pnode && starmap.pnode->eventLayer > 8;
  }

  // What the test does on every frame, and on each starmap frame and battle
  // frame.
  std::function<void()> eachFrame_;
  std::function<void(HUD_starnode&)> onStarmap_;
  std::function<void(Ship&)> onBattle_;

  void starmapFrame(HUD_starnode& starmap) {
    ++starmapFrames_;
    if (onStarmap_) onStarmap_(starmap);
  }
  void battleFrame() {
    Ref<Entity> first = currentStage()->playerShipList.first();
    Ship* ship = first ? asShip(*first) : nullptr;
    if (!ship) return;
    lastBattleArmour_ = ship->armour;
    lastBattlePoints_ = ship->points;
    if (onBattle_) onBattle_(*ship);
  }

  // The escape key, pressed on one frame and let go on the next.
  void pressEscape() {
    feedKey(27, true);
    escapeHeld_ = true;
  }
  void letGoOfEscape() {
    if (escapeHeld_) feedKey(27, false);
    escapeHeld_ = false;
  }

  std::string savePath() const { return campaignSavePath(); }

  int starmapFrames_ = 0;
  int modalFrames_ = 0;
  bool escapeHeld_ = false;
  float lastBattleArmour_ = -1, lastBattlePoints_ = -1;
};

// The campaign of the done-when: generated, moved, events fired, a battle
// fought and brought home, quit with a save and continued at the same node.
TEST_F(CampaignLoop, ANewCampaignFightsComesBackQuitsAndContinuesAtTheSameNode) {
  int suspendOffered = -1;
  sessionHooks().pauseMenu = [&](int, int, int suspendable, int) {
    suspendOffered = suspendable;
    return 0;  // SAVE & SUSPEND
  };
  enum class Step { atStart, toRaiders, battleDone, quit } step = Step::atStart;
  float healthBefore = 0;
  int bankAfterBattle = -1, healthAfterBattle = -1;
  int savedX = 0, savedY = 0;
  bool damaged = false;
  onBattle_ = [&](Ship& ship) {
    if (damaged) return;
    damaged = true;
    ship.armour -= 5;
    ship.points += 40;
  };
  onStarmap_ = [&](HUD_starnode& starmap) {
    letGoOfEscape();
    switch (step) {
      case Step::atStart:
        if (!nodeDone(starmap)) return;
        EXPECT_EQ(starmap.bank, 100);
        EXPECT_EQ(starmap.savable, 1);
        healthBefore = starmap.health;
        starmap.moveToNode(nodeOnLayer(starmap, 1), 0);
        step = Step::toRaiders;
        return;
      case Step::toRaiders:
        if (!damaged || !nodeDone(starmap)) return;
        // Back from the battle with its results.
        bankAfterBattle = starmap.bank;
        healthAfterBattle = static_cast<int>(starmap.health);
        savedX = starmap.pnode->x;
        savedY = starmap.pnode->y;
        step = Step::battleDone;
        pressEscape();
        return;
      default:
        return;
    }
  };
  menuActions().playStage("voyage", "starnode_sector", 0, 1, 0);

  EXPECT_EQ(count("EVENT TRIGGER points_50"), 1);
  EXPECT_EQ(count("EVENT : battle"), 1);
  EXPECT_EQ(count("stage over: cleared"), 1);
  EXPECT_TRUE(damaged) << "the battle was fought";
  EXPECT_EQ(bankAfterBattle, static_cast<int>(lastBattlePoints_));
  EXPECT_EQ(healthAfterBattle, static_cast<int>(lastBattleArmour_));
  EXPECT_LT(healthAfterBattle, static_cast<int>(healthBefore));
  EXPECT_GE(bankAfterBattle, 150 + 40) << "arrival points and the battle's";
  EXPECT_EQ(suspendOffered, 1);
  EXPECT_EQ(count("-end starmap game, savable = 1   restart = 0     abort = 1"), 1);
  ASSERT_TRUE(fileExists(savePath()));
  EXPECT_FALSE(currentStarmap());

  // Continue: the same node, the same bank.
  int continuedX = -1, continuedY = -1, continuedBank = -1;
  step = Step::quit;
  onStarmap_ = [&](HUD_starnode& starmap) {
    continuedX = starmap.pnode ? starmap.pnode->x : -1;
    continuedY = starmap.pnode ? starmap.pnode->y : -1;
    continuedBank = starmap.bank;
    currentSession()->abort = 1;
  };
  menuActions().loadSavedGame();
  EXPECT_EQ(count("----- LAOD ING SAVED GAME -----"), 1);
  EXPECT_EQ(continuedX, savedX);
  EXPECT_EQ(continuedY, savedY);
  EXPECT_EQ(continuedBank, bankAfterBattle);
}

// The battle is lost, the player pays the continue: a normal game reloads
// its save, a hardcore game starts a new campaign and its save is gone.
TEST_F(CampaignLoop, RestartReloadsTheSaveInNormalModeAndStartsAnewInHardcore) {
  for (int hardcore : {0, 1}) {
    SCOPED_TRACE(hardcore ? "hardcore" : "normal");
    log();
    log_.clear();
    sessionHooks().makeGameOver = [] {
      struct PaysTheContinue : GameOverView {
        void prepare(const GameOverSetup& setup) override { cost = setup.restartCost; }
        int awardedPoints() const override { return 0; }
        float pointsLeftFraction() override { return 0; }
        void frame() override { battleMenuHooks().continueGame(cost); }
        int cost = 0;
      };
      return std::unique_ptr<GameOverView>(std::make_unique<PaysTheContinue>());
    };
    int sessions = 0;
    bool saveSeenAtRestart = true;
    int pointsAtRestart = -1;
    int startX = 0, startY = 0, restartX = -1, restartY = -1;
    Ref<HUD_starnode> first;
    onBattle_ = [&](Ship& ship) { ship.armour = 0; };  // the raiders win
    onStarmap_ = [&](HUD_starnode& starmap) {
      if (&starmap != first.get()) {
        first = Ref<HUD_starnode>(&starmap);
        ++sessions;
        if (sessions == 1) {
          startX = starmap.pnode->x;
          startY = starmap.pnode->y;
        } else {
          // The campaign that follows the restart, on its first frame.
          saveSeenAtRestart = fileExists(savePath());
          pointsAtRestart = pilotState.currentPilot->points;
          restartX = starmap.pnode->x;
          restartY = starmap.pnode->y;
          currentSession()->abort = 1;
        }
      }
      if (sessions == 1 && atLayer(starmap, 0) && nodeDone(starmap))
        starmap.moveToNode(nodeOnLayer(starmap, 1), 0);  // saved at the start node
    };
    menuActions().playStage("voyage", "starnode_sector", 0, 1, hardcore);
    EXPECT_EQ(sessions, 2);
    EXPECT_EQ(count("stage over: failed"), 1);
    if (hardcore) {
      EXPECT_FALSE(saveSeenAtRestart) << "a lost hardcore campaign keeps no save";
      EXPECT_EQ(count("---- LOADSTARNODE ----"), 0) << "the restart is a new campaign";
      EXPECT_EQ(pointsAtRestart, 1000) << "a hardcore continue is free";
    } else {
      EXPECT_TRUE(saveSeenAtRestart);
      EXPECT_EQ(count("----- LAOD ING SAVED GAME -----"), 1);
      EXPECT_EQ(restartX, startX);
      EXPECT_EQ(restartY, startY);
      EXPECT_EQ(pointsAtRestart, 500) << "the continue costs 500";
    }
    pilotState.currentPilot->points = 1000;
    deleteFile(savePath());
  }
}

// Outside hardcore a leg left before its node is done keeps the last save;
// in hardcore the save goes.
TEST_F(CampaignLoop, LeavingBeforeTheNodeIsDoneKeepsTheLastSaveOutsideHardcore) {
  sessionHooks().pauseMenu = [](int, int, int, int) { return 0; };
  for (int hardcore : {0, 1}) {
    SCOPED_TRACE(hardcore ? "hardcore" : "normal");
    bool moved = false, left = false;
    onStarmap_ = [&](HUD_starnode& starmap) {
      letGoOfEscape();
      if (moved && !left) {
        left = true;
        pressEscape();  // left on the frame after arriving, before any event
      }
      if (!moved && nodeDone(starmap)) {
        starmap.moveToNode(nodeOnLayer(starmap, 1), 0);  // saves before the move
        moved = true;
      }
    };
    menuActions().playStage("voyage", "starnode_sector", 0, 1, hardcore);
    EXPECT_TRUE(moved);
    EXPECT_EQ(fileExists(savePath()), hardcore == 0);
    EXPECT_EQ(count("savable = 0"), hardcore + 1);
    deleteFile(savePath());
  }
  EXPECT_EQ(count("the leg was left before it could be saved: the last campaign save is kept"), 1);
}

// Through the gate to the last leg (end texts, the bank inherited), then the
// credits: the bank is paid to the pilot once and the free-edit hangar opens.
TEST_F(CampaignLoop, TheGateLeadsOnAndTheCreditsPayTheBankOnce) {
  ASSERT_EQ(pilotState.currentPilot->hangarUnlocked, 0);
  int bankOnArrival = -1;
  int pointsAtCredits = -1;
  onStarmap_ = [&](HUD_starnode& starmap) {
    if (starmap.name == "sector") {
      if (atLayer(starmap, 0) && nodeDone(starmap))
        starmap.moveToNode(nodeOnLayer(starmap, 2), 0);  // straight to the gate
      return;
    }
    if (bankOnArrival < 0) bankOnArrival = starmap.bank;
    if (atLayer(starmap, 0) && nodeDone(starmap)) starmap.moveToNode(nodeOnLayer(starmap, 1), 0);
    if (starmap.callEvent == "credits1") pointsAtCredits = pilotState.currentPilot->points;
  };
  menuActions().playStage("voyage", "starnode_sector", 0, 1, 0);
  EXPECT_EQ(count("GATING"), 1);
  EXPECT_TRUE(pilotState.currentPilot->isMapUnlocked("sector2"));
  EXPECT_EQ(bankOnArrival, 100) << "the first leg's bank came along";
  EXPECT_EQ(count("EVENT : credits1"), 1);
  EXPECT_EQ(pointsAtCredits, 1000 + 100) << "the credits event paid the bank";
  EXPECT_EQ(pilotState.currentPilot->points, 1000 + 100) << "and nothing more after the leg";
  EXPECT_EQ(pilotState.currentPilot->hangarUnlocked, 1);
}

// A LAN campaign: the host runs the starmap while its client waits with the
// starnode ping, sees the battle as any stage, and is still there after it.
TEST_F(CampaignLoop, ALanClientWaitsOnTheStarmapAndPlaysTheBattle) {
  auto network = makeRef<MemoryNetwork>();
  sessionHooks().makeNetHost = [&](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  netSessionState().netPort = 0;
  sessionAutomation().startWithPlayers = 2;
  std::unique_ptr<ProtocolPeer> client;
  int pingFramesBefore = 0, pingFramesAfter = 0;
  eachFrame_ = [&] {
    network->advance(static_cast<int>(frameTiming.msPerFrame));
    if (!client)
      client = std::make_unique<ProtocolPeer>(network, netSessionState().netPort, "GUEST", 7);
    client->step();
    const Ref<TGNetObject>& player = client->player();
    if (player && player->GetString(player_slots::state) == player_state::starnodePing)
      ++(client->stagesStarted == 0 ? pingFramesBefore : pingFramesAfter);
  };
  int seatsAtEnd = 0;
  onStarmap_ = [&](HUD_starnode& starmap) {
    if (atLayer(starmap, 0) && nodeDone(starmap)) starmap.moveToNode(nodeOnLayer(starmap, 1), 0);
    if (atLayer(starmap, 1) && nodeDone(starmap) && pingFramesAfter > 30) {
      seatsAtEnd = static_cast<int>(lanState().seats.size());
      currentSession()->abort = 1;
    }
  };
  hostLanGame("voyage", "starnode_sector");
  ASSERT_TRUE(client);
  EXPECT_GT(pingFramesBefore, 10) << "the client saw the host on the starmap";
  EXPECT_EQ(client->stagesStarted, 1);
  EXPECT_EQ(client->lastResult, "cleared");
  EXPECT_GT(pingFramesAfter, 30) << "and again after the battle";
  EXPECT_EQ(seatsAtEnd, 2) << "both players were still there";
}

// HANGAR on the starmap: the player's ship and the leg's finds go to the
// hangar; what it gives back becomes the leg's finds, bank and ship.
TEST_F(CampaignLoop, TheHangarTakesTheLegsFindsAndGivesBackBankStockAndShip) {
  int shipsOffered = -1, partsOffered = -1, moneyOffered = -1;
  std::string refitted;
  sessionHooks().modifyShips = [&](GameMode& session, int money) {
    shipsOffered = static_cast<int>(session.deployList.size());
    partsOffered = static_cast<int>(session.inventoryList.size());
    moneyOffered = money;
    HangarOutcome outcome;
    outcome.money = money - 30;
    outcome.stock = {{"Ankh", 2}, {"Sweet Rims", 1}};
    // The player flew off in a Warbird instead.
    SessionHooks& hooks = sessionHooks();
    outcome.shipLine = hooks.shipConfigLine(hooks.makeDeployableShip("warbird", "alpha", ""));
    refitted = outcome.shipLine;
    return outcome;
  };
  std::list<std::string> finds;
  int bank = -1;
  std::string shipLine;
  bool asked = false;
  onStarmap_ = [&](HUD_starnode& starmap) {
    if (!asked && nodeDone(starmap)) {
      starmap.purchaseList = {"Ankh", "Ankh", "Ankh"};
      starmap.newcompList = {"Ankh"};
      starmap.callEvent = "modify";  // the HANGAR button
      asked = true;
      return;
    }
    if (asked && moneyOffered >= 0) {
      finds = starmap.purchaseList;
      bank = starmap.bank;
      EXPECT_TRUE(starmap.newcompList.empty());
      for (const PlayerSeat& seat : lanState().seats)
        if (seat.input->IsLocal())
          shipLine = seat.player->GetString(player_slots::shipConfiguration);
      currentSession()->abort = 1;
    }
  };
  menuActions().playStage("voyage", "starnode_sector", 0, 1, 0);
  EXPECT_EQ(count("MODIFYING"), 1);
  EXPECT_EQ(shipsOffered, 1);
  EXPECT_EQ(partsOffered, 3);
  EXPECT_EQ(moneyOffered, 100);
  EXPECT_EQ(bank, 70);
  EXPECT_EQ(finds, (std::list<std::string>{"Ankh", "Ankh", "Sweet Rims"}));
  EXPECT_FALSE(refitted.empty());
  EXPECT_EQ(shipLine, refitted);
  EXPECT_EQ(count(" item : +Ankh  x 2"), 1);
}

}  // namespace
