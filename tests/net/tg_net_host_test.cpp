// The replicated-object layer over the in-memory transport: states, mirrors,
// messages, late joiners and lost peers.
#include <gtest/gtest.h>

#include <bit>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"

namespace {

// Each host gets its own MemoryTransport on one shared MemoryNetwork, which lets them find each
// other by port.
class NetLayer : public ::testing::Test {
 protected:
  Ref<TGNetHost> makeHost() {
    return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  }
  // A listening host and one client connected to it.
  void connectClient() {
    ASSERT_EQ(host->Listen(0), 1);
    ASSERT_EQ(client->Connect("127.0.0.1", host->ListeningPort(), 1000), 1);
    // The host only counts the client as a peer once it has synced.
    syncBoth();
    ASSERT_EQ(host->PeerCount(), 1);
  }
  void syncBoth() {
    host->Sync();
    client->Sync();
  }
  static int count(RefList<TGNetObject>& list) { return static_cast<int>(list.size()); }

  // network must stay declared before host and client: members are built in declaration order, and
  // makeHost reads network.
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  Ref<TGNetHost> host = makeHost();
  Ref<TGNetHost> client = makeHost();
};

// CreateObject lists the object at once, before any sync. The table then walks it through created,
// synced, modified, synced and closed.
TEST_F(NetLayer, LocalObjectIsListedAtOnceAndWalksItsStates) {
  Ref<TGNetObject> object = host->CreateObject();
  object->SetInt(0, 2);
  object->SetString(16, "ship.png");
  ASSERT_EQ(count(host->Objects()), 1);
  EXPECT_EQ(host->Objects().first(), object);
  EXPECT_TRUE(object->IsLocal());
  EXPECT_EQ(object->GetString(16), "ship.png");

  struct Step {
    const char* action;
    int state;
  };
  const Step steps[] = {{"start", kNetCreated}, {"sync", kNetSynced},  {"write", kNetModified},
                        {"sync", kNetSynced},   {"close", kNetClosed}, {"sync", kNetClosed}};
  for (const Step& step : steps) {
    std::string action = step.action;
    if (action == "sync") host->Sync();
    if (action == "write") object->SetFloat(9, 12.5f);
    if (action == "close") object->Close();
    EXPECT_EQ(object->State(), step.state) << "after " << action;
  }
  // The closed object is removed at the second sync after Close, not the first.
  EXPECT_EQ(count(host->Objects()), 1) << "a closed object stays listed for one sync";
  host->Sync();
  EXPECT_EQ(count(host->Objects()), 0);
}

TEST_F(NetLayer, MirrorFollowsOwnerThroughEveryState) {
  connectClient();
  Ref<TGNetObject> object = host->CreateObject();
  object->SetInt(0, 0);
  object->SetFloat(6, 0.25f);
  object->SetString(1, "joining...");

  struct Step {
    const char* action;
    int mirrorState;
  };
  // syncBoth runs the host first, so every step's change reaches the mirror within the same step.
  const Step steps[] = {{"sync", kNetCreated},
                        {"sync", kNetSynced},
                        {"write", kNetModified},
                        {"sync", kNetSynced},
                        {"close", kNetClosed}};
  Ref<TGNetObject> mirror;
  for (const Step& step : steps) {
    std::string action = step.action;
    if (action == "write") object->SetString(1, "joined...");
    if (action == "close") object->Close();
    syncBoth();
    // The mirror only exists after the first step, so it is taken then and kept through the later
    // steps.
    if (!mirror) {
      ASSERT_EQ(count(client->Objects()), 1);
      mirror = client->Objects().first();
    }
    EXPECT_EQ(mirror->State(), step.mirrorState) << "after " << action;
  }
  EXPECT_TRUE(mirror->IsRemote());
  EXPECT_EQ(mirror->GetInt(0), 0);
  EXPECT_FLOAT_EQ(mirror->GetFloat(6), 0.25f);
  EXPECT_EQ(mirror->GetString(1), "joined...");
  // The closed mirror shows up in ClosedObjects during the sync that closed it, then leaves both
  // lists at the next one.
  EXPECT_EQ(client->ClosedObjects().size(), 1u);
  syncBoth();
  EXPECT_EQ(count(client->Objects()), 0);
  EXPECT_EQ(count(host->Objects()), 0);
}

TEST_F(NetLayer, ClosedBeforeFirstSyncIsZombieAndNeverSent) {
  connectClient();
  Ref<TGNetObject> object = host->CreateObject();
  object->SetInt(0, 2);
  // Closing before any sync makes the object a zombie, so no creation or closing for it is ever
  // sent.
  object->Close();
  EXPECT_EQ(object->State(), kNetZombie);
  syncBoth();
  EXPECT_EQ(count(client->Objects()), 0);
  EXPECT_EQ(host->ClosedObjects().size(), 1u);
  syncBoth();
  EXPECT_EQ(count(host->Objects()), 0);
  EXPECT_EQ(host->DroppedRecords(), 0u);
  EXPECT_EQ(client->DroppedRecords(), 0u);
}

TEST_F(NetLayer, ClientObjectsAreMirroredOnTheHostAndBecomeZombiesWhenItIsLost) {
  connectClient();
  Ref<TGNetObject> input = client->CreateObject();
  input->SetInt(0, 1);
  input->SetString(14, "join plz");
  syncBoth();
  // syncBoth syncs the host before the client sends, so one more host sync is needed to read the
  // client's object.
  host->Sync();
  ASSERT_EQ(count(host->Objects()), 1);
  Ref<TGNetObject> mirror = host->Objects().first();
  EXPECT_TRUE(mirror->IsRemote());
  EXPECT_EQ(mirror->GetString(14), "join plz");

  startLogCapture();
  client = nullptr;  // the process vanishes without closing anything
  host->Sync();
  std::string log = stopLogCapture();
  // The peer's loss makes its mirror a zombie, which keeps its values and leaves the list at the
  // next sync.
  EXPECT_EQ(mirror->State(), kNetZombie);
  EXPECT_EQ(host->PeerCount(), 0);
  EXPECT_EQ(host->ClosedObjects().size(), 1u);
  EXPECT_NE(log.find("net: peer 1 lost; 1 of its objects are zombies"), std::string::npos) << log;
  EXPECT_EQ(mirror->GetString(14), "join plz") << "a zombie keeps its last values";
  host->Sync();
  EXPECT_EQ(count(host->Objects()), 0);
}

TEST_F(NetLayer, UpdatesOfSeveralFramesArriveWholeAndInOrder) {
  connectClient();
  Ref<TGNetObject> object = host->CreateObject();
  object->SetInt(1, 1);
  host->Sync();
  // Frames 2 to 4 are each synced by the host alone, so the client has four frames waiting.
  for (int frame = 2; frame <= 4; ++frame) {
    object->SetInt(1, frame);
    object->SetInt(2, frame * 10);
    if (frame == 3) object->SetString(3, "frame three");
    host->Sync();
  }
  client->Sync();  // one sync takes in all four frames
  ASSERT_EQ(count(client->Objects()), 1);
  Ref<TGNetObject> mirror = client->Objects().first();
  // Still kNetCreated: the client sees the creation and every later change in the same sync, and
  // ends with the last frame's values.
  EXPECT_EQ(mirror->State(), kNetCreated);
  EXPECT_EQ(mirror->GetInt(1), 4);
  EXPECT_EQ(mirror->GetInt(2), 40);
  EXPECT_EQ(mirror->GetString(3), "frame three");
}

TEST_F(NetLayer, OnlyChangedSlotsTravelAndUnchangedWritesLeaveMirrorsSynced) {
  connectClient();
  Ref<TGNetObject> object = host->CreateObject();
  for (int slot = 0; slot < 32; ++slot) object->SetFloat(slot, static_cast<float>(slot));
  syncBoth();
  // A second round moves the mirror from created to synced, so the later checks start from synced.
  syncBoth();
  Ref<TGNetObject> mirror = client->Objects().first();
  std::uint64_t before = host->BytesSent();
  // Writing the value a slot already holds marks nothing, so the next sync sends no bytes at all.
  object->SetFloat(9, 9.0f);  // the same value again
  syncBoth();
  EXPECT_EQ(mirror->State(), kNetSynced);
  EXPECT_EQ(host->BytesSent() - before, 0u) << "nothing changed, nothing sent";
  object->SetFloat(9, 99.3f);  // no whole number of sixteenths away: the float itself
  syncBoth();
  EXPECT_EQ(mirror->State(), kNetModified);
  EXPECT_FLOAT_EQ(mirror->GetFloat(9), 99.3f);
  // version byte, record head, object number, slot tag, the float
  EXPECT_EQ(host->BytesSent() - before, 1u + 1 + 1 + 1 + 4);
}

// Numbers travel in the shortest form that gives back the very same bits: a
// step from what the peer holds, or sixteenths, or the float itself. Every
// value of the table arrives exactly, after every other value, on a live
// client and on one that joins afterwards.
TEST_F(NetLayer, NumbersArriveExactlyWhicheverFormTheyTake) {
  connectClient();
  const float floats[] = {0.0f,
                          -0.0f,
                          0.0625f,
                          -0.0625f,
                          1.0f / 3.0f,
                          2559.9375f,
                          -2560.0f,
                          359.9375f,
                          360.0f,
                          -180.0f,
                          180.0f,
                          0.03125f,
                          1.0e6f,
                          -1.0e6f + 0.0625f,
                          134217727.0f,
                          3.0e38f,
                          -3.0e38f,
                          std::numeric_limits<float>::denorm_min(),
                          -std::numeric_limits<float>::max(),
                          123456.7f};
  const int ints[] = {0,
                      1,
                      -1,
                      63,
                      -64,
                      8191,
                      std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min(),
                      -2,
                      1 << 20};
  Ref<TGNetObject> object = host->CreateObject();
  syncBoth();
  for (float from : floats) {
    for (float to : floats) {
      object->SetFloat(9, from);
      // Slot 1 takes its value from the low 16 bits of from's bit pattern, so an int slot changes
      // in the same syncs as the float.
      object->SetInt(1, static_cast<int>(std::bit_cast<std::uint32_t>(from) & 0xFFFF));
      syncBoth();
      object->SetFloat(9, to);
      syncBoth();
      TGNetObject& mirror = *client->Objects().first();
      // Bits are compared, not floats: == would treat 0.0 and -0.0 as equal and miss a sign lost
      // on the way.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(mirror.GetFloat(9)), std::bit_cast<std::uint32_t>(to))
          << from << " then " << to;
    }
  }
  for (int from : ints) {
    for (int to : ints) {
      object->SetInt(1, from);
      syncBoth();
      object->SetInt(1, to);
      syncBoth();
      ASSERT_EQ(client->Objects().first()->GetInt(1), to) << from << " then " << to;
    }
  }
  // A place a sixteenth of a pixel on: version, head, object number, tag, one byte.
  object->SetFloat(9, 1000.0f);
  syncBoth();
  std::uint64_t before = host->BytesSent();
  // A step of one sixteenth from what the client already holds travels as a single byte after the
  // tag.
  object->SetFloat(9, 1000.0625f);
  syncBoth();
  EXPECT_EQ(host->BytesSent() - before, 1u + 1 + 1 + 1 + 1);

  Ref<TGNetHost> late = makeHost();
  ASSERT_EQ(late->Connect("127.0.0.1", host->ListeningPort(), 1000), 1);
  // This change happens in the same sync that brings the joiner. The joiner must get the value
  // itself, not a step from a value it never had.
  object->SetFloat(9, 1000.125f);  // changes in the sync that brings the late joiner
  host->Sync();
  late->Sync();
  ASSERT_EQ(late->Objects().size(), 1u);
  EXPECT_EQ(late->Objects().first()->GetFloat(9), 1000.125f);
  // The int loop ended on its last to value, ints[size - 1], which is what the joiner must see.
  EXPECT_EQ(late->Objects().first()->GetInt(1), ints[std::size(ints) - 1]);
  object->SetFloat(9, 999.0f);
  host->Sync();
  late->Sync();
  EXPECT_EQ(late->Objects().first()->GetFloat(9), 999.0f);
  EXPECT_EQ(late->DroppedRecords(), 0u);
}

// Objects numbered in a row that close in one sync travel as one closing.
TEST_F(NetLayer, ARowOfClosingsTravelsAsOneRecord) {
  connectClient();
  std::vector<Ref<TGNetObject>> shots;
  for (int i = 0; i < 5; ++i) shots.push_back(host->CreateObject());
  syncBoth();
  std::uint64_t before = host->BytesSent();
  shots[0]->Close();
  shots[1]->Close();
  shots[2]->Close();
  // Objects 1 to 3 form one run and object 5 stands alone. Object 4 (shots[3]) stays open and
  // breaks the row.
  shots[4]->Close();
  syncBoth();
  // version, then head and object number for 1-3 and for 5
  EXPECT_EQ(host->BytesSent() - before, 1u + 2 + 2);
  std::vector<int> states;
  for (auto* link = client->Objects().firstLink(); link; link = link->next)
    states.push_back(link->value->State());
  // The client keeps its mirrors in creation order, so shots[3] is the only one still synced.
  EXPECT_EQ(states, (std::vector<int>{kNetClosed, kNetClosed, kNetClosed, kNetSynced, kNetClosed}));
  EXPECT_EQ(client->DroppedRecords(), 0u);
}

// A burst of like objects (a gun's shots): each creation after the first
// travels as a copy of one before it with only the slots that differ, and
// arrives whole, on a live client and on one that joins later.
TEST_F(NetLayer, LikeCreationsTravelAsCopiesAndArriveWhole) {
  connectClient();
  auto makeShot = [&](int identity, float x) {
    Ref<TGNetObject> object = host->CreateObject();
    object->SetInt(0, 2);
    object->SetInt(1, identity);
    for (int slot = 2; slot < 9; ++slot) object->SetInt(slot, 255);
    object->SetFloat(9, x);
    object->SetFloat(10, 50.0f);
    object->SetString(16, "shot_pulse.png");
    object->SetString(20, "light");
    return object;
  };
  Ref<TGNetObject> first = makeShot(1, 10.0f);
  syncBoth();
  const std::uint64_t alone = host->BytesSent();
  Ref<TGNetObject> second = makeShot(2, 20.0f);
  second->SetString(20, "alpha");
  // The change to first is sent before the copies, so the third, copying first, copies its new y.
  first->SetFloat(10, 60.0f);  // the copy is of the first as it stands now
  Ref<TGNetObject> third = makeShot(3, 30.0f);
  syncBoth();
  // The version byte; first's change (head, number, tag, a step of 10 in
  // sixteenths); then each copy: head, number, distance back, and the slots
  // that differ (the identity, x, y in sixteenths, the blend text). The
  // third copies the first.
  EXPECT_EQ(host->BytesSent() - alone,
            1u + (1 + 1 + 1 + 2) + (3 + 2 + 3 + 3 + 7) + (3 + 2 + 3 + 3));
  EXPECT_EQ(client->DroppedRecords(), 0u);

  auto late = makeHost();
  ASSERT_EQ(late->Connect("127.0.0.1", host->ListeningPort(), 1000), 1);
  host->Sync();
  late->Sync();
  EXPECT_EQ(late->DroppedRecords(), 0u);
  // The same checks run for the client that saw the copies live and for the joiner that only ever
  // saw whole objects.
  for (TGNetHost* peer : {client.get(), late.get()}) {
    ASSERT_EQ(count(peer->Objects()), 3);
    std::vector<Ref<TGNetObject>> mirrors;
    for (auto* link = peer->Objects().firstLink(); link; link = link->next)
      mirrors.push_back(link->value);
    for (std::size_t i = 0; i < 3; ++i) {
      const TGNetObject& local = i == 0 ? *first : i == 1 ? *second : *third;
      for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) {
        // Both each slot's type and its string form must match the local object.
        EXPECT_EQ(mirrors[i]->SlotType(slot), local.SlotType(slot)) << i << " slot " << slot;
        EXPECT_EQ(mirrors[i]->GetString(slot), local.GetString(slot)) << i << " slot " << slot;
      }
    }
  }
}

// A creation never copies an object that closes in the same sync: the
// closing may reach the peer first.
TEST_F(NetLayer, ACreationNeverCopiesAClosingObject) {
  connectClient();
  Ref<TGNetObject> first = host->CreateObject();
  first->SetInt(0, 2);
  first->SetString(16, "shot_pulse.png");
  syncBoth();
  // first closes in the same sync that creates an identical second. second must travel whole,
  // because the client may handle the closing before the copy.
  first->Close();
  Ref<TGNetObject> second = host->CreateObject();
  second->SetInt(0, 2);
  second->SetString(16, "shot_pulse.png");
  syncBoth();
  EXPECT_EQ(client->DroppedRecords(), 0u);
  ASSERT_EQ(count(client->Objects()), 2);
  EXPECT_EQ(client->Objects().last()->GetString(16), "shot_pulse.png");
}

TEST_F(NetLayer, MessagesReachTheOwnerForOneSync) {
  connectClient();
  Ref<TGNetObject> player = host->CreateObject();
  Ref<TGNetObject> input = client->CreateObject();
  syncBoth();
  // Two rounds, so each side holds a mirror of the other's object to address messages to.
  syncBoth();
  Ref<TGNetObject> playerMirror = client->Objects().last();
  Ref<TGNetObject> inputMirror = host->Objects().last();
  ASSERT_TRUE(playerMirror->IsRemote());
  ASSERT_TRUE(inputMirror->IsRemote());

  Ref<TGNetObject> effect = host->CreateMessage();
  effect->SetInt(0, 3);
  effect->SetString(11, "spark");
  EXPECT_EQ(effect->State(), kNetMessage);
  // A message goes to whoever owns the target. The mirror of the client's object sends it to the
  // client, and the host's own object delivers it to the host itself.
  EXPECT_EQ(host->SendMessage(*effect, *inputMirror), 1);  // to the client
  EXPECT_EQ(host->SendMessage(*effect, *player), 1);       // to ourselves
  Ref<TGNetObject> reply = client->CreateMessage();
  reply->SetFloat(2, 1.5f);
  EXPECT_EQ(client->SendMessage(*reply, *playerMirror), 1);  // to the host
  syncBoth();
  // The client sends its reply during its sync, after the host already synced, so the host needs
  // one more sync to read it.
  host->Sync();

  ASSERT_EQ(client->Messages().size(), 1u);
  EXPECT_EQ(client->Messages()[0]->State(), kNetMessage);
  EXPECT_EQ(client->Messages()[0]->GetString(11), "spark");
  EXPECT_EQ(client->Objects().size(), 2u) << "messages are not objects";
  ASSERT_EQ(host->Messages().size(), 1u) << "the reply; our own message came the sync before";
  EXPECT_FLOAT_EQ(host->Messages()[0]->GetFloat(2), 1.5f);
  // Messages are kept for one sync only, then dropped.
  client->Sync();
  EXPECT_TRUE(client->Messages().empty());
}

TEST_F(NetLayer, MessageToOwnObjectArrivesAtNextSync) {
  Ref<TGNetObject> own = host->CreateObject();
  Ref<TGNetObject> message = host->CreateMessage();
  message->SetInt(0, 3);
  ASSERT_EQ(host->SendMessage(*message, *own), 1);
  // The message is taken as it stood at SendMessage, so this later write never arrives.
  message->SetInt(0, 99);  // sent as it was
  EXPECT_TRUE(host->Messages().empty());
  host->Sync();
  ASSERT_EQ(host->Messages().size(), 1u);
  EXPECT_EQ(host->Messages()[0]->GetInt(0), 3);
  host->Sync();
  EXPECT_TRUE(host->Messages().empty());
}

TEST_F(NetLayer, LateJoinerReceivesEveryLiveObjectAsItStands) {
  ASSERT_EQ(host->Listen(0), 1);
  Ref<TGNetObject> kept = host->CreateObject();
  kept->SetInt(1, 5);
  Ref<TGNetObject> closing = host->CreateObject();
  host->Sync();
  kept->SetInt(1, 6);
  host->Sync();
  // Both the closing and the write come after the last sync and before the client connects, so the
  // first sync with the client must send the current state and leave out the closing object.
  closing->Close();
  kept->SetInt(2, 7);
  ASSERT_EQ(client->Connect("localhost", host->ListeningPort(), 1000), 1);
  syncBoth();
  EXPECT_EQ(client->DroppedRecords(), 0u);
  // The object closing in the sync that brings the client never reaches it.
  ASSERT_EQ(count(client->Objects()), 1);
  Ref<TGNetObject> mirror = client->Objects().first();
  EXPECT_EQ(mirror->State(), kNetCreated);
  EXPECT_EQ(mirror->GetInt(1), 6);
  EXPECT_EQ(mirror->GetInt(2), 7);
}

TEST_F(NetLayer, ConnectFailsWhenNobodyListens) {
  startLogCapture();
  // Port 4004 has no listener on this fresh network. The 50 is the Connect timeout passed here,
  // and the failure returns 0 and logs the address.
  EXPECT_EQ(client->Connect("127.0.0.1", 4004, 50), 0);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("net: could not connect to 127.0.0.1:4004"), std::string::npos) << log;
  EXPECT_FALSE(client->IsConnected());
}

TEST_F(NetLayer, ListenFailsOnATakenPort) {
  ASSERT_EQ(host->Listen(4004), 1);
  // Both hosts share one network, so the second Listen on the same port fails with 0.
  EXPECT_EQ(client->Listen(4004), 0);
}

TEST_F(NetLayer, ObjectsTooBigForOnePacketAreSplitAndArriveComplete) {
  // A 1000-byte packet limit: four 600-byte strings must be split across packets, while a
  // 1200-byte message cannot be.
  auto smallHost = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network, 1000));
  auto smallClient = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network, 1000));
  ASSERT_EQ(smallHost->Listen(0), 1);
  ASSERT_EQ(smallClient->Connect("127.0.0.1", smallHost->ListeningPort(), 100), 1);
  Ref<TGNetObject> object = smallHost->CreateObject();
  for (int slot = 19; slot <= 22; ++slot)
    object->SetString(slot, std::string(600, 'a' + slot % 26));
  object->SetInt(0, 2);
  Ref<TGNetObject> message = smallHost->CreateMessage();
  message->SetString(1, std::string(600, 'm'));
  message->SetString(2, std::string(600, 'n'));
  smallHost->Sync();
  // Two rounds of syncs deliver the split object whole.
  smallClient->Sync();
  smallHost->Sync();
  smallClient->Sync();
  ASSERT_EQ(smallClient->Objects().size(), 1u);
  Ref<TGNetObject> mirror = smallClient->Objects().first();
  EXPECT_EQ(mirror->GetInt(0), 2);
  for (int slot = 19; slot <= 22; ++slot)
    EXPECT_EQ(mirror->GetString(slot), std::string(600, 'a' + slot % 26)) << "slot " << slot;
  EXPECT_EQ(smallClient->DroppedRecords(), 0u);
  startLogCapture();
  // The client's object gives the host a remote target, so the message would actually have to
  // travel.
  Ref<TGNetObject> input = smallClient->CreateObject();
  smallClient->Sync();
  smallHost->Sync();
  ASSERT_EQ(smallHost->Objects().size(), 2u);
  EXPECT_EQ(smallHost->SendMessage(*message, *smallHost->Objects().last()), 0);
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("net: a message too large for one packet was not sent"), std::string::npos);
}

TEST_F(NetLayer, SlotsReadAcrossTypesAndIgnoreBadWrites) {
  Ref<TGNetObject> object = host->CreateObject();
  object->SetFloat(10, -12.75f);
  object->SetInt(12, 42);
  object->SetString(15, "  17 pilots");
  object->SetInt(40, 1);  // outside the slots: ignored
  object->SetFloat(3, std::numeric_limits<float>::quiet_NaN());
  // Reads convert between types: -12.75 read as an int truncates toward zero to -12, and "  17
  // pilots" reads as 17.
  EXPECT_EQ(object->GetInt(10), -12);
  EXPECT_FLOAT_EQ(object->GetFloat(12), 42.0f);
  EXPECT_EQ(object->GetString(12), "42");
  EXPECT_EQ(object->GetInt(15), 17);
  EXPECT_EQ(object->GetInt(40), 0);
  EXPECT_EQ(object->GetString(-1), "");
  EXPECT_EQ(object->GetFloat(3), 0.0f) << "NaN is stored as 0";
  EXPECT_EQ(object->GetInt(20), 0) << "a slot never written";

  startLogCapture();
  object->SetString(21, std::string(TGNetObject::kMaxStringBytes, 'm'));
  // The refused string leaves the slot empty (type none). The logged size, 524289, is
  // kMaxStringBytes plus one.
  object->SetString(22, std::string(TGNetObject::kMaxStringBytes + 1, 'm'));
  std::string log = stopLogCapture();
  EXPECT_EQ(object->GetString(21).size(), TGNetObject::kMaxStringBytes);
  EXPECT_EQ(object->SlotType(22), TGNetSlotType::none);
  EXPECT_NE(log.find("net: refused a string of 524289 bytes for slot 22"), std::string::npos);
}

TEST_F(NetLayer, TargetsStayLocalAndMirrorsCannotBeWritten) {
  connectClient();
  Ref<TGNetObject> player = host->CreateObject();
  Ref<TGNetObject> input = host->CreateObject();
  // Targets form a reference cycle between two objects.
  player->SetTarget(input);  // a cycle: the host breaks it when it goes
  input->SetTarget(player);
  player->SetInt(3, 1);
  syncBoth();
  Ref<TGNetObject> mirror = client->Objects().first();
  // Targets are not replicated, so the mirror has none.
  EXPECT_FALSE(mirror->GetTarget());
  // Writes and Close on a mirror are ignored: it keeps the owner's value 1 and stays kNetCreated.
  mirror->SetInt(3, 9);
  mirror->Close();
  EXPECT_EQ(mirror->GetInt(3), 1);
  EXPECT_EQ(mirror->State(), kNetCreated);
}

}  // namespace
