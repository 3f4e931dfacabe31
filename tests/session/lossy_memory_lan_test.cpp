// A LAN game over an in-memory link that loses 20 % of its datagrams and
// delays each by 200 ms (plus jitter that makes them overtake each other),
// on every machine: the stage finishes with the same result on both sides,
// the client's mirrors find its ship, and every mirror shows a state the
// host really had, never more than a few seconds old.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "protocol_peer.h"
#include "session/lan_slots.h"
#include "session_fixture.h"
#include "shell/frame_timing.h"

namespace {

// The host's net sprite (or the client's mirror) with this identity.
TGNetObject* netSprite(TGNetHost& host, int idnum, bool local) {
  for (auto* link = host.Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    if (object.IsLocal() != local || object.GetInt(0) != lan_kind::netSprite) continue;
    if (object.State() == kNetClosed || object.State() == kNetZombie) continue;
    if (object.GetInt(1) == idnum) return &object;
  }
  return nullptr;
}

TEST_F(SessionTest, MirrorsConvergeOverALossyDelayedLink) {
  auto network = makeRef<MemoryNetwork>();
  LinkConditions poor;
  poor.loss = 0.2;
  poor.delayMs = 200;
  poor.jitterMs = 60;
  poor.retransmitMs = 450;
  poor.seed = 27;
  network->setConditions(poor);
  sessionHooks().makeNetHost = [&](int) {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  };
  netSessionState().netPort = 0;
  sessionAutomation().startWithPlayers = 2;
  sessionAutomation().farewellFrames = 600;

  std::unique_ptr<ProtocolPeer> client;
  // The host's positions of the client's ship, one per frame, newest last.
  std::deque<std::pair<float, float>> hostHistory;
  int frames = 0, mirrorFrames = 0, staleFrames = 0, foundShipAt = -1;
  std::size_t worstLag = 0;
  sessionHooks().endFrame = [&] {
    ++frames;
    network->advance(static_cast<int>(frameTiming.msPerFrame));
    int port = netSessionState().netPort;
    if (!client) client = std::make_unique<ProtocolPeer>(network, port, "GUEST", 31);
    client->step();
    const Ref<TGNetHost>& host = netSessionState().netHost;
    if (!host) return;
    // The host's own record of the client's ship, from the first frame on.
    int idnum = 0;
    for (const PlayerSeat& seat : lanState().seats)
      if (seat.peer != 0) idnum = seat.player->GetInt(player_slots::shipIdentity);
    if (idnum < 1) return;
    if (TGNetObject* own = netSprite(*host, idnum, true)) {
      hostHistory.emplace_back(own->GetFloat(9), own->GetFloat(10));
      if (hostHistory.size() > 400) hostHistory.pop_front();
    }
    const Ref<TGNetObject>& player = client->player();
    if (!player || player->GetInt(player_slots::shipIdentity) != idnum) return;
    TGNetObject* mirror = netSprite(client->host(), idnum, false);
    if (!mirror || hostHistory.empty()) return;
    if (foundShipAt < 0) foundShipAt = frames;
    ++mirrorFrames;
    std::pair<float, float> shown{mirror->GetFloat(9), mirror->GetFloat(10)};
    std::size_t lag = 0;
    for (auto held = hostHistory.rbegin(); held != hostHistory.rend(); ++held, ++lag)
      if (*held == shown) break;
    if (lag == hostHistory.size())
      ++staleFrames;  // a position the host never had (or one older than the history)
    else
      worstLag = std::max(worstLag, lag);
  };
  hostLanGame("landuel", "battle_arena");

  ASSERT_TRUE(client);
  EXPECT_EQ(client->stagesStarted, 1);
  EXPECT_EQ(count("stage result: cleared"), 1) << log();
  EXPECT_EQ(client->lastResult, "cleared") << "the client saw the host's result";
  EXPECT_GT(foundShipAt, 0) << "the client's mirrors found its ship";
  EXPECT_GT(mirrorFrames, 100);
  EXPECT_EQ(staleFrames, 0) << "every mirror shows a position the host had";
  // 200 ms and the resending of losses: well inside three seconds.
  EXPECT_LT(worstLag, 135u);
  EXPECT_GT(worstLag, 8u) << "the link really was slow";
}

}  // namespace
