// A single-player game is the same session as a LAN game, over the
// in-process transport: the own player joins its own host, deploys and plays
// through every handshake, and sees the battle only through mirrors.

#include <gtest/gtest.h>

#include <cmath>

#include "net/tg_net_host.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/memory_transport.h"
#include "session/lan_protocol.h"
#include "session/player_slots.h"
#include "session_fixture.h"
#include "shell/launch_options.h"
#include "ships/ship.h"
#include "sim/hosted_entity.h"
#include "sim/sprite.h"

namespace {

class SinglePlayer : public SessionTest {};

// The stub deploy screen counts its frames and would pick entry 0. The solo mission's list has one
// ship, so the screen should never be shown.
TEST_F(SinglePlayer, GoesThroughEveryHandshakeAndPlaysTheStageToItsEnd) {
  int screens = 0;
  sessionHooks().deployScreenFrame = [&](const std::string&, int, bool) {
    ++screens;
    return 0;
  };
  newGame("solo", "battle_Arena", 0, 0, 0);
  // Each handshake message must appear exactly once in the log; count does not check their order.
  for (const char* step :
       {"single player session: no port opened", "   [1] client sets up its localinput",
        "   [2] host sees new client", "   [3] client sees player object",
        "   [4] host confirms client join", "   [ALPHA] -- host sending",
        "   [BETA] -- client is selecting", "   [GAMMA] -- client selected ship 0",
        "   [DELTA] -- host acknowledging", "set playedship to Lamjet",
        "   [A] -- tell clients we're playing", "   [B] -- client sees that game has started",
        "FOUND p1 ", "   [C] -- tell clients that it's game over man",
        "   [D] -- client sees that stage is done", "stage result: cleared", "---- END GAME ----"})
    EXPECT_EQ(count(step), 1) << step;
  // The stage is played under its lower-case name; a 1-ship list needs no screen.
  EXPECT_EQ(count("initing stage"), 1);
  EXPECT_EQ(screens, 0);
  // framesEnded_ is counted by the fixture's endFrame hook, so these bounds limit the whole
  // session's length in frames.
  EXPECT_GT(framesEnded_, 90);
  EXPECT_LT(framesEnded_, 400);
  EXPECT_FALSE(netSessionState().netHost);
}

TEST_F(SinglePlayer, ATwoShipListIsChosenOnTheDeployScreen) {
  int screens = 0;
  sessionHooks().deployScreenFrame = [&](const std::string& entries, int, bool opening) {
    EXPECT_EQ(shipEntryCount(entries), 2);
    // Frames 1 and 2 return -1 and keep the screen open; the third returns 1, the second entry, so
    // screens ends at 3.
    return ++screens < 3 ? -1 : 1;  // two frames of looking, then the Warbird
  };
  newGame("landuel", "battle_arena", 0, 0, 0);
  EXPECT_EQ(screens, 3);
  EXPECT_EQ(count("set playedship to Warbird"), 1);
  EXPECT_EQ(count("stage result: cleared"), 1);
}

TEST_F(SinglePlayer, LeavingTheDeployScreenEndsTheSession) {
  // -2 leaves the screen at once: no stage starts, yet the session still reaches its end.
  sessionHooks().deployScreenFrame = [](const std::string&, int, bool) { return -2; };
  newGame("landuel", "battle_arena", 0, 0, 0);
  EXPECT_EQ(count("PLAYING A STAGE"), 0);
  EXPECT_EQ(count("---- END GAME ----"), 1);
}

TEST_F(SinglePlayer, EveryPlayerShipDeadFailsTheStageAndShowsTheGameOverScreen) {
  int gameOverFrames = 0;
  // The game-over view is replaced by one that only counts frames and aborts the session on the
  // 30th, so the test does not wait on that screen.
  sessionHooks().makeGameOver = [&]() -> std::unique_ptr<GameOverView> {
    struct Counting : GameOverView {
      int* frames;
      explicit Counting(int* counter) : frames(counter) {}
      void prepare(const GameOverSetup&) override {}
      int awardedPoints() const override { return 0; }
      float pointsLeftFraction() override { return 0; }
      void frame() override {
        if (++*frames == 30) currentSession()->abort = 1;  // the player picks [A]BORT
      }
    };
    return std::make_unique<Counting>(&gameOverFrames);
  };
  bool killed = false;
  // On the first input callback that has a stage, every player ship is marked dead; the killed
  // flag keeps this from repeating.
  sessionHooks().scriptedInput = [&](TGNetObject&) {
    if (killed || !currentStage()) return;
    currentStage()->playerShipList.forEach([&](Entity& ship) {
      if (Ship* s = asShip(ship)) s->dead = 1, killed = true;
    });
  };
  newGame("solo", "battle_arena", 0, 0, 0);
  EXPECT_TRUE(killed);
  EXPECT_EQ(gameOverFrames, 30);
  EXPECT_EQ(count("stage result: failed"), 1);
}

// The 0 key finishes the stage at once, but only in the developer's game.
TEST_F(SinglePlayer, TheZeroKeyFinishesTheStageOnlyForTheDeveloper) {
  // The array is indexed by the bool: [0] holds the player's run and [1] the developer's.
  int framesToEnd[2] = {0, 0};
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer ? "--developer" : "a player's game");
    launchOptions.developer = developer;
    int battleFrames = 0;
    // This replaces the fixture's counting hook, so framesEnded_ does not change here;
    // battleFrames counts only frames that have a stage.
    sessionHooks().endFrame = [&] {
      if (!currentStage()) return;
      // Held from the third frame of the battle on (the solo stage ends by itself at 2 s).
      if (++battleFrames == 3) feedKey(48, true);
    };
    newGame("solo", "battle_arena", 0, 0, 0);
    // This releases the held key so that the next run does not start with it down.
    resetInput();
    framesToEnd[developer] = battleFrames;
  }
  // launchOptions is global, so it is set back for the tests that follow.
  launchOptions.developer = false;
  EXPECT_EQ(count("stage result: cleared"), 2);
  EXPECT_GT(framesToEnd[0], 85) << "the stage ran its two seconds";
  EXPECT_LT(framesToEnd[1], 50) << "0 then the finish's 800 ms";
}

// A session whose host the test drives by hand, frame by frame.
class HandDrivenHost : public SessionTest {
 protected:
  void SetUp() override {
    // joinsOpen is set before client_join, which must return 1 for these tests to go on.
    SessionTest::SetUp();
    session_ = makeRef<GameMode>();
    currentSession() = session_;
    session_->host_host();
    lanState().joinsOpen = true;
    ASSERT_EQ(session_->client_join(), 1);
  }
  TGNetHost& host() { return *netSessionState().netHost; }
  Ref<GameMode> session_;
};

TEST_F(HandDrivenHost, AClosedNetSpriteLeavesTheMapAndItsMirrorGoes) {
  Ref<TGNetObject> sprite = host().CreateObject();
  sprite->SetInt(net_sprite_slot::kind, netSpriteKind);
  sprite->SetInt(net_sprite_slot::idnum, 7);
  sprite->SetInt(net_sprite_slot::layer, 12);  // held to the top layer
  host().Sync();
  clientFrame();
  ASSERT_EQ(lanState().netSpriteMap.count("7"), 1u);
  // The mirror is held by its own Ref, so it can still be checked after the map drops it on close.
  Ref<Sprite> mirror = lanState().netSpriteMap["7"];
  EXPECT_EQ(mirror->layer, 8);
  EXPECT_TRUE(mirror->onLayer());
  sprite->Close();
  host().Sync();
  clientFrame();
  // Closing the host's object and syncing once removes the mirror under key "7" from the map and
  // from its layer.
  EXPECT_EQ(lanState().netSpriteMap.count("7"), 0u);
  EXPECT_FALSE(mirror->onLayer());
}

// This is a plain test, not a fixture one: it resets the LAN state and effects itself, and it
// points the global net host at the client so that clientFrame reads the client's objects.
TEST(LanClientMirrors, DriftAlongTheirLastMotionWhenNotUpdated) {
  resetLanState();
  resetEffects();
  auto network = makeRef<MemoryNetwork>();
  auto server = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  // Listen(0) picks a port, and ListeningPort reports it for the client's connect.
  ASSERT_EQ(server->Listen(0), 1);
  auto client = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  client->BeginConnect("127.0.0.1", server->ListeningPort());
  netSessionState().netHost = client;
  Ref<TGNetObject> sprite = server->CreateObject();
  sprite->SetInt(net_sprite_slot::kind, netSpriteKind);
  sprite->SetInt(net_sprite_slot::idnum, 3);
  float x = 0;
  // x is sent as 0, 10 and 20, one value per frame, so the mirror ends at 20 with a motion of 10 a
  // frame.
  for (int frame = 0; frame < 3; ++frame) {
    sprite->SetFloat(net_sprite_slot::x, x);
    x += 10;
    server->Sync();
    client->Sync();
    clientFrame();
  }
  Ref<Sprite> mirror = lanState().netSpriteMap["3"];
  ASSERT_TRUE(mirror);
  EXPECT_FLOAT_EQ(mirror->x, 20);
  // No more updates: the mirror carries on at about 10 pixels a frame.
  for (int frame = 0; frame < 3; ++frame) {
    server->Sync();
    client->Sync();
    clientFrame();
  }
  // Three frames of drift from 20 at 10 a frame give 50, checked to within one pixel.
  EXPECT_NEAR(mirror->x, 50, 1.0);
  // This sets back the globals that the test changed.
  netSessionState().netHost = nullptr;
  resetLanState();
  resetEffects();
}

}  // namespace
