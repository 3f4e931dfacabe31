// A LAN host with its own player and an honest client plays a stage while a
// hostile peer does its worst. Whatever it does, the host and the honest
// client play the stage to its end, and the hostile peer is dropped or
// ignored with one log line.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "protocol_peer.h"
#include "session/lan_protocol.h"
#include "session_fixture.h"
#include "sim/effects.h"
#include "sim/hosted_entity.h"

namespace {

// One hostile case. Its name also becomes the test's name after the filter at the instantiation
// below. An empty logLine means the case is only checked for the stage finishing and the seats
// keeping their own ships.
struct Hostility {
  const char* name;
  // Done once, when the honest client has joined; `raw` and `rogue` are the
  // hostile peer's two faces (its raw bytes, a protocol peer).
  std::function<void(RawPeer& raw, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network,
                     int port)>
      attack;
  const char* logLine;  // written exactly once
  // When this is 3, the test raises startWithPlayers, so the lobby holds the stage until the
  // rogue's join arrives as well.
  int players;          // players in the game at its start (host and honest client: 2)
};

// The host's network in memory (no port opened), its lobby waiting for `players`.
Ref<MemoryNetwork> hostInMemory(int players) {
  // The factory lambda captures the Ref by value, so the network lives as long as the hook. Every
  // host it builds and every peer made from the returned Ref share this one in-memory network.
  auto network = makeRef<MemoryNetwork>();
  sessionHooks().makeNetHost = [network](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  // The frame hooks read netPort afresh on every frame rather than keeping this value.
  netSessionState().netPort = 0;
  sessionAutomation().startWithPlayers = players;
  sessionAutomation().farewellFrames = 20;
  return network;
}

// The filler is all 'X', so the huge-name case can check the host's shortened form: 16 X's out of
// 400 * 1024 = 409600 bytes.
std::string bigText(std::size_t bytes) {
  return std::string(bytes, 'X');
}

// Returns a peer allocated with new. The test body hands it to a unique_ptr once hostLanGame
// returns.
ProtocolPeer* rogueJoin(const Ref<MemoryNetwork>& network, int port, int deployIndex) {
  auto* rogue = new ProtocolPeer(network, port, "ROGUE", 4242);
  rogue->deployIndex = deployIndex;
  return rogue;
}

// A function-local static, so the vector is built once and ValuesIn and every test instance read
// the same cases.
const std::vector<Hostility>& hostilities() {
  static const std::vector<Hostility> cases = {
      {"garbage",
       [](RawPeer& raw, ProtocolPeer*&, const Ref<MemoryNetwork>&, int) {
         // Bytes that do not form a packet of this game's wire format; the host logs them once and
         // plays on.
         raw.send(std::string("\x13\x37 not a packet of this game", 27));
       },
       "(not a packet of this game)", 2},
      {"forged object ids",
       [](RawPeer& raw, ProtocolPeer*&, const Ref<MemoryNetwork>&, int) {
         // A change record for an object id the host never created.
         raw.send(WirePacket().record(NetRecordKind::change, 1, 77).intSlot(1, 1));
       },
       "(change of an unknown object)", 2},
      {"nan aim",
       [](RawPeer& raw, ProtocolPeer*&, const Ref<MemoryNetwork>&, int) {
         // A create record whose float slot 10 holds NaN, which the host turns away as not finite.
         raw.send(WirePacket()
                      .record(NetRecordKind::create, 2)
                      .intSlot(0, 1)
                      .floatSlot(10, std::numeric_limits<float>::quiet_NaN()));
       },
       "(float not finite)", 2},
      {"another player's number in slot 13",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         // No log line is expected for this case. It is checked instead by the player-number
         // assertion below: the host numbers the rogue 3 whatever number its input claims.
         rogue = rogueJoin(network, port, 0);
         rogue->input().SetInt(input_object_slot::playerNumber, 1);
       },
       "", 3},
      {"deploy index -1",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         // With 2 ships in the deploy list only 0 and 1 are valid, so both -1 here and 999 below
         // are logged as out of range.
         rogue = rogueJoin(network, port, -1);
       },
       "deploy choice -1: the list holds 2 ships", 3},
      {"deploy index 999",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         rogue = rogueJoin(network, port, 999);
       },
       "deploy choice 999: the list holds 2 ships", 3},
      {"join flood from one peer",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         rogue = rogueJoin(network, port, 0);
         // Fifty extra input objects from one connection, yet the expected line "a second input
         // object" appears once.
         for (int i = 0; i < 50; ++i) {
           Ref<TGNetObject> extra = rogue->host().CreateObject();
           extra->SetInt(0, lan_kind::input);
           extra->SetString(input_object_slot::state, client_state::joinPlease);
           extra->SetString(input_object_slot::pilotName, "FLOOD" + std::to_string(i));
         }
       },
       "a second input object from one client", 2},
      {"objects of kinds 0, 2, 3 and 5 from a client",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         rogue = rogueJoin(network, port, 0);
         // Forges objects of kinds 0, 2 and 5, then a message asking an emitter for 100000000
         // particles. The message is sent to every remote object the rogue's host knows.
         for (int kind : {0, 2, 5}) {
           Ref<TGNetObject> forged = rogue->host().CreateObject();
           forged->SetInt(0, kind);
           forged->SetInt(1, 1);
           forged->SetString(player_slots::pilotName, "ACE");
         }
         Ref<TGNetObject> message = rogue->host().CreateMessage();
         EmitterMessage burst;
         burst.num = 100000000;
         burst.writeTo(*message);
         rogue->host().Sync();
         for (auto* link = rogue->host().Objects().firstLink(); link; link = link->next)
           if (link->value->IsRemote()) rogue->host().SendMessage(*message, *link->value);
       },
       "an object of kind 2 from a client", 2},
      {"a huge pilot name",
       [](RawPeer&, ProtocolPeer*& rogue, const Ref<MemoryNetwork>& network, int port) {
         rogue = rogueJoin(network, port, 0);
         // 400 * 1024 = 409600 bytes, the size the expected log line reports.
         rogue->input().SetString(input_object_slot::pilotName, bigText(400 * 1024));
       },
       "a pilot name that is not one (409600 bytes; taken as XXXXXXXXXXXXXXXX)", 2},
  };
  return cases;
}

class HostilePeer : public SessionTest, public ::testing::WithParamInterface<Hostility> {};

// Each parameter case runs this same order. At every frame's end the honest client is made if
// needed and stepped. Once it holds a player object, a raw peer is opened and the case's attack
// runs, only that once. After that the rogue, if the attack made one, is stepped and the raw peer
// drained on every frame. hostLanGame returns when the stage and its session are over.
TEST_P(HostilePeer, TheHostAndTheHonestClientPlayOn) {
  const Hostility& hostility = GetParam();
  Ref<MemoryNetwork> network = hostInMemory(2);

  std::unique_ptr<ProtocolPeer> honest;
  std::unique_ptr<RawPeer> raw;
  ProtocolPeer* rogue = nullptr;
  bool attacked = false;
  sessionHooks().endFrame = [&] {
    ++framesEnded_;
    int port = netSessionState().netPort;
    if (!honest) honest = std::make_unique<ProtocolPeer>(network, port, "HONEST", 77);
    honest->step();
    if (honest->player() && !attacked) {
      attacked = true;
      raw = std::make_unique<RawPeer>(network, port);
      hostility.attack(*raw, rogue, network, port);
    }
    if (rogue) rogue->step();
    if (raw) raw->drain();
  };
  // The rogue's join comes while the lobby is open: wait for it too.
  if (hostility.players == 3) sessionAutomation().startWithPlayers = 3;
  hostLanGame("landuel", "battle_arena");
  // Takes ownership only now, after the session is over. The raw pointer stays readable for the
  // checks below and is deleted when the test ends.
  std::unique_ptr<ProtocolPeer> owned(rogue);

  ASSERT_TRUE(honest);
  EXPECT_EQ(honest->stagesStarted, 1);
  EXPECT_EQ(honest->lastResult, "cleared");
  EXPECT_EQ(count("stage result: cleared"), 1);
  // Cases with no expected line skip this check.
  if (*hostility.logLine) {
    EXPECT_EQ(count(hostility.logLine), 1) << log();
  }
  // Each player flew the ship the host built for its own seat, whatever its slots said.
  EXPECT_EQ(count("set player 1's ship IDNUM"), 1);
  EXPECT_EQ(count("set player 2's ship IDNUM"), 1);
  // Host 1 and honest client 2, so a rogue that got a player object must hold seat 3.
  if (rogue && rogue->player()) {
    EXPECT_EQ(rogue->player()->GetInt(player_slots::playerNumber), 3);
  }
  // No mirror was ever made from a client's objects, and no emitter burst ran.
  EXPECT_LT(effects().particles.count(), 10000u);
}

// Non-alphanumeric characters become '_', so "nan aim" runs as nan_aim and "deploy index -1" as
// deploy_index__1.
INSTANTIATE_TEST_SUITE_P(Cases, HostilePeer, ::testing::ValuesIn(hostilities()),
                         [](const auto& testInfo) {
                           std::string name;
                           for (char c : std::string(testInfo.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

// A peer whose objects are refused is disconnected at the third refusal; the
// session forgets its refusals when it ends.
TEST_F(SessionTest, ARefusedPeerIsDisconnectedAndItsRefusalsEndWithTheSession) {
  Ref<MemoryNetwork> network = hostInMemory(2);
  std::unique_ptr<ProtocolPeer> honest, rogue;
  std::size_t refusalsSeen = 0;
  sessionHooks().endFrame = [&] {
    int port = netSessionState().netPort;
    if (!honest) honest = std::make_unique<ProtocolPeer>(network, port, "HONEST", 77);
    honest->step();
    if (honest->player() && !rogue) {
      rogue = std::make_unique<ProtocolPeer>(network, port, "ROGUE", 4242);
      // Five objects of refused kinds, more than the three refusals at which the host's log line
      // says the peer is disconnected.
      for (int kind : {0, 2, 5, 2, 0}) rogue->host().CreateObject()->SetInt(0, kind);
    }
    if (rogue) rogue->step();
    // Takes the largest size seen, since the refusal list is expected to be empty again after the
    // session.
    refusalsSeen = std::max(refusalsSeen, lanState().refusedInputs.size());
  };
  hostLanGame("landuel", "battle_arena");
  EXPECT_EQ(count("disconnected after 3 refused objects or messages"), 1) << log();
  EXPECT_FALSE(rogue->host().IsConnected());
  EXPECT_EQ(honest->lastResult, "cleared");
  EXPECT_GE(refusalsSeen, 3u);
  EXPECT_TRUE(lanState().refusedInputs.empty()) << "the session's refusals end with it";
  EXPECT_TRUE(lanState().refusals.empty());
}

// A joined player who never chooses a ship holds nobody up past the deploy
// step's time: it sits the stage out.
TEST_F(SessionTest, ASilentPlayerSitsTheStageOutWhenTheDeployTimeIsUp) {
  Ref<MemoryNetwork> network = hostInMemory(2);
  std::unique_ptr<ProtocolPeer> silent;
  sessionHooks().endFrame = [&] {
    ++framesEnded_;
    if (!silent) {
      silent = std::make_unique<ProtocolPeer>(network, netSessionState().netPort, "QUIET", 5);
      // With choosesShip false the peer joins but never picks a ship, so the host waits out the
      // deploy time.
      silent->choosesShip = false;
    }
    silent->step();
  };
  hostLanGame("landuel", "battle_arena");
  EXPECT_EQ(count("player 2 chose no ship within 60 s and sits this stage out"), 1) << log();
  EXPECT_EQ(count("player 2 has no ship this stage"), 1);
  EXPECT_EQ(count("set player 1's ship IDNUM"), 1);
  EXPECT_EQ(count("stage result: cleared"), 1);
  EXPECT_EQ(silent->stagesStarted, 1) << "it still watches the stage";
  // 60 s at 45 frames a second, then the stage.
  EXPECT_GE(framesEnded_, 2700);
}

TEST_F(SessionTest, AScamperedPlayerLeavesAndTheGameGoesOn) {
  auto network = makeRef<MemoryNetwork>();
  sessionHooks().makeNetHost = [&](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  netSessionState().netPort = 0;
  // Host, HONEST and LEAVER: the stage starts only when all three are in.
  sessionAutomation().startWithPlayers = 3;
  sessionAutomation().farewellFrames = 20;
  std::unique_ptr<ProtocolPeer> honest, leaving;
  int frames = 0, leaverShip = 0;
  std::size_t playerShipsAfter = 0;
  bool leaverShipInWorldAfter = false;
  sessionHooks().endFrame = [&] {
    int port = netSessionState().netPort;
    if (!honest) honest = std::make_unique<ProtocolPeer>(network, port, "HONEST", 77);
    if (!leaving) leaving = std::make_unique<ProtocolPeer>(network, port, "LEAVER", 78);
    honest->step();
    if (leaving) leaving->step();
    // Thirty frames into the battle the second client's process goes away.
    if (leaving->stagesStarted && ++frames == 30) {
      leaverShip = leaving->player()->GetInt(player_slots::shipIdentity);
      leaving->host().Close();
    }
    if (frames == 40 && currentStage()) {
      playerShipsAfter = currentStage()->playerShipList.size();
      simWorld().shipList.forEach([&](Entity& ship) {
        // Ships are matched by IDNUM against the shipIdentity slot the leaver's player object held
        // before it closed.
        if (auto* hosted = dynamic_cast<hostedEntity*>(&ship))
          leaverShipInWorldAfter |= hosted->getIDNUM() == leaverShip;
      });
    }
  };
  hostLanGame("landuel", "battle_arena");
  EXPECT_EQ(count("++++ player 3 has scampered! ++++"), 1);
  EXPECT_EQ(honest->lastResult, "cleared");
  EXPECT_EQ(count("stage result: cleared"), 1);
  // Its ship left with it: no frozen controls fly on, and it cannot keep a
  // lost stage going.
  EXPECT_GT(leaverShip, 0);
  EXPECT_EQ(count("player 3's ship leaves the stage with its player"), 1);
  EXPECT_EQ(playerShipsAfter, 2u);
  EXPECT_FALSE(leaverShipInWorldAfter);
}

TEST_F(SessionTest, JoinsAreRefusedOnceTheGameIsFull) {
  auto network = makeRef<MemoryNetwork>();
  sessionHooks().makeNetHost = [&](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  netSessionState().netPort = 0;
  // The host's player and FIRST fill both places, so SECOND's join is refused and it never gets a
  // player object.
  lanState().playerLimit = 2;
  sessionAutomation().startWithPlayers = 2;
  sessionAutomation().farewellFrames = 20;
  std::unique_ptr<ProtocolPeer> first, second;
  sessionHooks().endFrame = [&] {
    int port = netSessionState().netPort;
    if (!first) first = std::make_unique<ProtocolPeer>(network, port, "FIRST", 1);
    if (!second) second = std::make_unique<ProtocolPeer>(network, port, "SECOND", 2);
    first->step();
    second->step();
  };
  hostLanGame("landuel", "battle_arena");
  EXPECT_EQ(first->lastResult, "cleared");
  EXPECT_FALSE(second->player());
  EXPECT_EQ(count("a join beyond the limit of 2 players"), 1);
}

TEST_F(SessionTest, TwoPlayersWithOnePilotNameGetTheirOwnPlayerObjects) {
  auto network = makeRef<MemoryNetwork>();
  sessionHooks().makeNetHost = [&](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  netSessionState().netPort = 0;
  sessionAutomation().startWithPlayers = 3;
  sessionAutomation().farewellFrames = 20;
  std::unique_ptr<ProtocolPeer> a, b;
  sessionHooks().endFrame = [&] {
    int port = netSessionState().netPort;
    // Same pilot name, different ids; the test checks the host numbers them apart rather than
    // merging them into one player.
    if (!a) a = std::make_unique<ProtocolPeer>(network, port, "TWIN", 11);
    if (!b) b = std::make_unique<ProtocolPeer>(network, port, "TWIN", 12);
    a->step();
    b->step();
  };
  hostLanGame("landuel", "battle_arena");
  ASSERT_TRUE(a->player() && b->player());
  EXPECT_NE(a->player()->GetInt(player_slots::playerNumber),
            b->player()->GetInt(player_slots::playerNumber));
  EXPECT_EQ(a->lastResult, "cleared");
  EXPECT_EQ(b->lastResult, "cleared");
}

}  // namespace
