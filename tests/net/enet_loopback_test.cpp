// A host and a client over real ENet on the loopback interface (port 0, so
// runs never collide). Waits are short socket polls in bounded loops.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <random>

#include "base/log.h"
#include "net/tg_net_host.h"
#include "platform/enet_transport.h"

namespace {

// Services both ends until `done` holds or the bounded loop runs out.
bool pumpUntil(TGNetHost& host, TGNetHost& client, const std::function<bool()>& done) {
  for (int round = 0; round < 500; ++round) {
    host.Sync();
    client.Sync();
    if (done()) return true;
    host.Wait(2);
    client.Wait(2);
  }
  return false;
}

Ref<TGNetObject> firstRemote(TGNetHost& host) {
  for (auto* link = host.Objects().firstLink(); link; link = link->next)
    if (link->value->IsRemote()) return link->value;
  return nullptr;
}

TEST(EnetLoopback, HostAndClientSyncObjectsAndMessagesBothWays) {
  auto host = makeRef<TGNetHost>();
  auto client = makeRef<TGNetHost>();
  ASSERT_EQ(host->Listen(0, "127.0.0.1"), 1);
  const int port = host->ListeningPort();
  ASSERT_GT(port, 0);
  ASSERT_EQ(client->BeginConnect("127.0.0.1", port), 1);
  ASSERT_TRUE(
      pumpUntil(*host, *client, [&] { return client->IsConnected() && host->PeerCount() == 1; }));

  Ref<TGNetObject> player = host->CreateObject();
  player->SetInt(0, 0);
  player->SetString(1, "joining...");
  player->SetFloat(6, 0.5f);
  player->SetString(21, std::string(200000, 'r'));  // a big map text: fragmented by ENet
  Ref<TGNetObject> input = client->CreateObject();
  input->SetInt(0, 1);
  input->SetString(14, "join plz");
  input->SetFloat(10, -3.25f);
  Ref<TGNetObject> spare = client->CreateObject();
  ASSERT_TRUE(
      pumpUntil(*host, *client, [&] { return firstRemote(*host) && firstRemote(*client); }));
  Ref<TGNetObject> inputMirror = firstRemote(*host);
  Ref<TGNetObject> playerMirror = firstRemote(*client);
  EXPECT_EQ(inputMirror->GetString(14), "join plz");
  EXPECT_FLOAT_EQ(inputMirror->GetFloat(10), -3.25f);
  EXPECT_EQ(playerMirror->GetString(1), "joining...");
  EXPECT_FLOAT_EQ(playerMirror->GetFloat(6), 0.5f);
  EXPECT_EQ(playerMirror->GetString(21).size(), 200000u);

  // A change each way, and a message each way.
  input->SetString(14, "ok joined");
  player->SetString(1, "joined...");
  Ref<TGNetObject> effect = host->CreateMessage();
  effect->SetInt(0, 3);
  ASSERT_EQ(host->SendMessage(*effect, *inputMirror), 1);
  Ref<TGNetObject> note = client->CreateMessage();
  note->SetString(1, "hello host");
  ASSERT_EQ(client->SendMessage(*note, *playerMirror), 1);
  bool hostGotMessage = false, clientGotMessage = false;
  ASSERT_TRUE(pumpUntil(*host, *client, [&] {
    for (auto& message : host->Messages()) hostGotMessage |= message->GetString(1) == "hello host";
    for (auto& message : client->Messages()) clientGotMessage |= message->GetInt(0) == 3;
    return hostGotMessage && clientGotMessage && inputMirror->GetString(14) == "ok joined" &&
           playerMirror->GetString(1) == "joined...";
  }));

  // A proper close, then the client goes away: what is left of it turns zombie.
  input->Close();
  ASSERT_TRUE(pumpUntil(*host, *client, [&] { return inputMirror->State() == kNetClosed; }));
  client->Close();
  Ref<TGNetObject> spareMirror = host->Objects().last();
  ASSERT_TRUE(spareMirror->IsRemote());
  ASSERT_TRUE(pumpUntil(*host, *client, [&] { return host->PeerCount() == 0; }));
  EXPECT_EQ(spareMirror->State(), kNetZombie);
  EXPECT_EQ(host->DroppedRecords(), 0u);
}

TEST(EnetLoopback, BlockingConnectSucceedsWhileTheHostServices) {
  // The host runs its own frame loop, as another process would.
  auto host = makeRef<TGNetHost>();
  ASSERT_EQ(host->Listen(0, "127.0.0.1"), 1);
  const int port = host->ListeningPort();
  std::atomic<bool> stop{false};
  std::thread hostLoop([&] {
    for (int round = 0; round < 2000 && !stop; ++round) {
      host->Sync();
      host->Wait(2);
    }
  });
  auto client = makeRef<TGNetHost>();
  int connected = client->Connect("127.0.0.1", port, 2000);
  stop = true;
  hostLoop.join();
  EXPECT_EQ(connected, 1);
  EXPECT_TRUE(client->IsConnected());
}

TEST(EnetLoopback, ListenFailsWhenThePortIsTaken) {
  auto first = makeRef<TGNetHost>();
  auto second = makeRef<TGNetHost>();
  ASSERT_EQ(first->Listen(0, "127.0.0.1"), 1);
  startLogCapture();
  EXPECT_EQ(second->Listen(first->ListeningPort(), "127.0.0.1"), 0);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("net: could not listen on UDP port " + std::to_string(first->ListeningPort())),
            std::string::npos);
}

TEST(EnetLoopback, ConnectTimesOutWhenNobodyAnswers) {
  int port = 0;
  {
    auto gone = makeRef<TGNetHost>();
    ASSERT_EQ(gone->Listen(0, "127.0.0.1"), 1);
    port = gone->ListeningPort();
  }
  auto client = makeRef<TGNetHost>();
  EXPECT_EQ(client->Connect("127.0.0.1", port, 60), 0);
  EXPECT_FALSE(client->IsConnected());
}

// Junk datagrams from an address that is no peer, queued ahead of an honest
// client's packet: the host drains them all in one service (the drain's time
// budget made generous, so nothing here depends on the machine's speed),
// drops them unread, and the honest packet comes through in that service.
TEST(EnetLoopback, AFloodOfJunkDatagramsDoesNotCrowdOutAPeer) {
  EnetTransport host;
  host.setDrainBudgetMs(60000);
  ASSERT_TRUE(host.listen(0, "127.0.0.1"));
  EnetTransport client;
  NetPeerId toHost = client.connect("127.0.0.1", host.boundPort());
  ASSERT_NE(toHost, 0u);
  NetEvent event;
  bool hostSawClient = false, clientConnected = false;
  for (int round = 0; round < 500 && !(hostSawClient && clientConnected); ++round) {
    while (host.service(event, 2)) hostSawClient |= event.kind == NetEvent::Kind::connected;
    while (client.service(event, 2)) clientConnected |= event.kind == NetEvent::Kind::connected;
  }
  ASSERT_TRUE(hostSawClient && clientConnected);

  int junk = ::socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(junk, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(host.boundPort()));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::mt19937 bytes(4004);
  constexpr int kJunk = 1500;  // more than five of ENet's 256-datagram passes
  for (int i = 0; i < kJunk; ++i) {
    char datagram[48];
    for (char& b : datagram) b = static_cast<char>(bytes());
    ::sendto(junk, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  ::close(junk);
  ASSERT_TRUE(client.send(toHost, "honest"));
  client.flush();

  // One pump of the host, as one frame's sync does it: events until none.
  bool honest = false;
  while (host.service(event, 0))
    honest |= event.kind == NetEvent::Kind::received && event.data == "honest";
  EXPECT_TRUE(honest) << "the honest packet waited behind the junk";
  EXPECT_GE(host.strangerDatagrams(), static_cast<std::uint64_t>(kJunk) * 9 / 10)
      << "junk is dropped unread";
}

}  // namespace
