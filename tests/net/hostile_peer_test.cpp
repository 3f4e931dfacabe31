// A hostile peer sends hand-made packets to a host that also serves an honest
// client. Whatever it sends, the host keeps running, drops the bad records
// (logging it once), keeps everything it already held, and the honest client
// is unaffected.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "base/packed_reader.h"
#include "net/net_wire.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"

namespace {

// Builds packets byte by byte, well-formed or not.
class Packet {
 public:
  // The version byte always comes first; passing another value, such as 0x00 or
  // kNetWireOlderVersion below, builds a packet the host must refuse before it reads any record.
  explicit Packet(std::uint8_t version = kNetWireVersion) { out_.u8(version); }
  // The head byte packs the kind into the bits above the low six and the slot count into the low
  // six, so a count above 63 would spill into the kind. Message records carry no object-number
  // delta. Within one packet the deltas add up, so deltas 2 then 1 name objects 2 and 3.
  Packet& record(NetRecordKind kind, int slotCount, int idDelta = 1) {
    out_.u8(static_cast<std::uint8_t>((static_cast<int>(kind) << 6) | slotCount));
    if (kind != NetRecordKind::message) out_.varInt(idDelta);
    return *this;
  }
  // The tag byte holds the slot index in its low five bits and the form in the top three: form 0
  // here, 1 for a float and 2 for a string. The hand-written tags in the table use forms 3 to 7.
  Packet& intSlot(int slot, int value) {
    out_.u8(static_cast<std::uint8_t>(slot));
    out_.varInt(value);
    return *this;
  }
  Packet& floatSlot(int slot, float value) {
    out_.u8(static_cast<std::uint8_t>(slot | 1 << 5));
    out_.f32(value);
    return *this;
  }
  Packet& stringSlot(int slot, std::string_view value) {
    out_.u8(static_cast<std::uint8_t>(slot | 2 << 5));
    out_.string(value);
    return *this;
  }
  Packet& byte(std::uint8_t value) {
    out_.u8(value);
    return *this;
  }
  // Conversion takes the writer's bytes, so each Packet is meant to be turned into a string once.
  operator std::string() { return out_.take(); }

 private:
  PackedWriter out_;
};

using Packets = std::vector<std::string>;
constexpr auto kCreate = NetRecordKind::create;
constexpr auto kChange = NetRecordKind::change;
constexpr auto kClose = NetRecordKind::close;
constexpr auto kMessage = NetRecordKind::message;

// One table row: the packets the hostile peer sends, and what the host must show afterwards.
struct HostileCase {
  const char* name;
  std::function<Packets()> packets;
  int rogueObjects;  // live objects of the hostile peer afterwards (it starts with 1)
  int messages;      // messages the host takes in
  bool dropped;      // whether bad input is reported
  // When set, this is applied to the host's limits before anyone connects, so one case can lower a
  // cap without touching the others.
  std::function<void(TGNetLimits&)> limits = nullptr;
};

// Seeded, so the garbage case sends the same bytes on every run and a failure can be repeated.
std::string randomBytes(int count, std::uint32_t seed) {
  GameRandom random;
  random.seed(seed);
  std::string bytes;
  for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>(random.range(0, 255)));
  return bytes;
}

// The table is built once. Each row's packets are produced by a lambda, so a row can be sent again
// with fresh strings, which the message cases need.
const std::vector<HostileCase>& hostileCases() {
  static const std::vector<HostileCase> cases = {
      {"truncated record after a whole one",
       [] {
         // The first record creates object 2 whole. The second claims two slots but ends after
         // one, so the packet ends mid-record. The expected count of 2 shows the whole record
         // before the cut is kept.
         std::string packet =
             Packet().record(kCreate, 1, 2).intSlot(0, 5).record(kCreate, 2).intSlot(0, 6);
         return Packets{packet};
       },
       2, 0, true},
      {"packet cut inside a value",
       [] {
         std::string packet = Packet().record(kChange, 1, 1).floatSlot(3, 2.0f);
         // This drops the last of the float's four bytes, so the value is cut short.
         packet.pop_back();
         return Packets{packet};
       },
       1, 0, true},
      {"empty packet", [] { return Packets{std::string()}; }, 1, 0, true},
      {"wrong version byte",
       [] { return Packets{Packet(0x00).record(kCreate, 1, 1).intSlot(0, 1)}; }, 1, 0, true},
      {"garbage",
       [] {
         // The second packet is raw seeded bytes, not built by Packet.
         return Packets{Packet().byte(0xFF).byte(0xFF), randomBytes(300, 7)};
       },
       1, 0, true},
      {"oversized packet",
       [] {
         // A string as long as the default packet limit, plus its head bytes, is over that limit.
         // The rogue's transport allows twice the default, so the send succeeds and the host side
         // has to reject it.
         std::string huge(MemoryTransport::kDefaultMaxPacketBytes, 'x');
         return Packets{Packet().record(kCreate, 1).stringSlot(0, huge)};
       },
       1, 0, true},
      {"replayed creation",
       [] {
         std::string packet = Packet().record(kCreate, 1, 2).intSlot(0, 5);
         // Object 2 is created once and its replay is a duplicate. The third packet tries to
         // recreate object 1, which already holds 7, so the rogue ends with exactly objects 1 and
         // 2.
         return Packets{packet, packet, Packet().record(kCreate, 1, 1).intSlot(0, 99)};
       },
       2, 0, true},
      {"forged object number",
       [] { return Packets{Packet().record(kChange, 1, 50).intSlot(0, 1)}; }, 1, 0, true},
      {"the honest client's object numbers",
       [] {
         // Object numbers are per peer, so numbers 3 and 2 from the rogue name objects it never
         // created, not the honest client's. Slot 15 is where the honest objects keep their names.
         return Packets{Packet().record(kChange, 1, 3).stringSlot(15, "pwned"),
                        Packet().record(kClose, 0, 2)};
       },
       1, 0, true},
      {"slot form 6", [] { return Packets{Packet().record(kChange, 1, 1).byte(6 << 5).byte(0)}; },
       1, 0, true},
      {"slot form 7", [] { return Packets{Packet().record(kChange, 1, 1).byte(7 << 5).byte(0)}; },
       1, 0, true},
      {"a step on a creation that copies nothing",
       [] { return Packets{Packet().record(kCreate, 1, 2).byte(3 << 5).byte(2)}; }, 1, 0, true},
      {"a float step on a slot holding an int",
       [] { return Packets{Packet().record(kChange, 1, 1).byte(5 << 5).byte(2)}; }, 1, 0, true},
      {"a step on a slot holding nothing",
       [] { return Packets{Packet().record(kChange, 1, 1).byte(4 | 3 << 5).byte(2)}; }, 1, 0, true},
      {"a step in a message",
       [] { return Packets{Packet().record(kMessage, 1).byte(3 << 5).byte(2)}; }, 1, 0, true},
      {"a closing of more objects than it holds",
       [] { return Packets{Packet().record(kClose, 1, 1)}; }, 1, 0, true},
      {"a closing run past the last object number",
       [] { return Packets{Packet().record(kClose, 63, -2)}; }, 1, 0, true},
      {"slot form 6 on slot 31",
       [] { return Packets{Packet().record(kChange, 1, 1).byte(0xDF).byte(0)}; }, 1, 0, true},
      {"33 slots in a record",
       [] {
         // The head claims 33 slots on a change: 32 distinct slots, then slot 0 again.
         Packet packet;
         packet.record(kChange, 33, 1);
         for (int slot = 0; slot < 32; ++slot) packet.intSlot(slot, slot);
         packet.intSlot(0, 0);
         return Packets{packet};
       },
       1, 0, true},
      {"slot given twice",
       [] { return Packets{Packet().record(kChange, 2, 1).intSlot(0, 1).intSlot(0, 2)}; }, 1, 0,
       true},
      {"float not finite",
       [] {
         return Packets{
             Packet().record(kChange, 1, 1).floatSlot(0, std::numeric_limits<float>::infinity())};
       },
       1, 0, true},
      {"object number 0", [] { return Packets{Packet().record(kCreate, 0, 0)}; }, 1, 0, true},
      {"closing with slots", [] { return Packets{Packet().record(kClose, 1, 1).intSlot(4, 1)}; }, 1,
       0, true},
      {"string at the cap",
       [] {
         // Exactly kMaxStringBytes is accepted, so nothing is dropped and object 2 lives. One byte
         // more, in the next case, is refused.
         return Packets{Packet()
                            .record(kCreate, 1, 2)
                            .stringSlot(21, std::string(TGNetObject::kMaxStringBytes, 'm'))};
       },
       2, 0, false},
      {"string past the cap",
       [] {
         return Packets{Packet()
                            .record(kCreate, 1, 2)
                            .stringSlot(21, std::string(TGNetObject::kMaxStringBytes + 1, 'm'))};
       },
       1, 0, true},
      {"flood of creations",
       [] {
         Packet packet;
         // Objects 2 to 101 are asked for. With a cap of 50 per peer, the existing object 1 plus
         // 49 new ones gives the expected 50.
         for (int i = 0; i < 100; ++i) packet.record(kCreate, 1, i == 0 ? 2 : 1).intSlot(0, 2);
         return Packets{packet};
       },
       50, 0, true, [](TGNetLimits& limits) { limits.maxObjectsPerPeer = 50; }},
      {"flood of messages",
       [] {
         Packet packet;
         // Thirty messages arrive in one sync against a cap of 10, so the host takes in 10.
         for (int i = 0; i < 30; ++i) packet.record(kMessage, 1).intSlot(0, 3);
         return Packets{packet};
       },
       1, 10, true, [](TGNetLimits& limits) { limits.maxMessagesPerSync = 10; }},
      {"too much text held",
       [] { return Packets{Packet().record(kCreate, 1, 2).stringSlot(1, std::string(2000, 't'))}; },
       1, 0, true, [](TGNetLimits& limits) { limits.maxStringBytesPerPeer = 1000; }},
      {"creation copying an unknown object",
       [] { return Packets{Packet().record(kCreate, 33 + 1, 5).byte(2).intSlot(0, 5)}; }, 1, 0,
       true},
      {"copy from before the first object number",
       [] { return Packets{Packet().record(kCreate, 33, 2).byte(2)}; }, 1, 0, true},
      {"copies holding too much text",
       [] {
         // Object 2 holds 600 bytes of text. Object 3 copies it (33 slots means a copy; the byte
         // after it is the distance back, here 1), which would bring the peer to 1200 bytes
         // against a cap of 1000. Only the copy is dropped, so 2 objects remain.
         return Packets{Packet()
                            .record(kCreate, 1, 2)
                            .stringSlot(1, std::string(600, 't'))
                            .record(kCreate, 33, 1)
                            .byte(1)};
       },
       2, 0, true, [](TGNetLimits& limits) { limits.maxStringBytesPerPeer = 1000; }},
      {"honest traffic: a copy of its own object",
       [] { return Packets{Packet().record(kCreate, 33 + 1, 2).byte(1).intSlot(1, 9)}; }, 2, 0,
       false},
      {"honest traffic: sixteenths, steps and a row of closings",
       [] {
         // Changes using the sixteenths and step forms, then two creations (objects 2 and 3) and
         // one closing. The expected count of 1 shows the closing takes out both objects 2 and 3,
         // and no drop is reported.
         return Packets{Packet()
                            .record(kChange, 2, 1)
                            .byte(2 | 4 << 5)
                            .byte(48)  // 1.5
                            .byte(3 << 5)
                            .byte(0)  // slot 0 as it is
                            .record(kChange, 1, 0)
                            .byte(2 | 5 << 5)
                            .byte(15)  // less half a pixel
                            .record(kCreate, 1, 1)
                            .intSlot(0, 5)
                            .record(kCreate, 1, 1)
                            .intSlot(0, 5)
                            .record(kClose, 1, -1)};
       },
       1, 0, false},
      {"honest traffic: a change and a message",
       [] { return Packets{Packet().record(kChange, 1, 1).intSlot(5, 8).record(kMessage, 0)}; }, 1,
       1, false},
  };
  return cases;
}

// Lets gtest print a row by its name instead of dumping the struct's bytes.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
  *out << hostile.name;
}

class HostilePeer : public ::testing::TestWithParam<HostileCase> {};

// Counts occurrences, not lines. A line holding the text twice counts twice, and searching from at
// + 1 also finds overlapping matches.
int countLines(const std::string& log, const std::string& part) {
  int lines = 0;
  for (std::size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + 1))
    ++lines;
  return lines;
}

TEST_P(HostilePeer, HostKeepsRunningAndHonestPeersAreUnaffected) {
  const HostileCase& hostile = GetParam();
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  auto client = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  // Twice the default packet limit, so the oversized case reaches the host instead of failing at
  // the rogue's own send.
  MemoryTransport rogue(network, 2 * MemoryTransport::kDefaultMaxPacketBytes);
  if (hostile.limits) hostile.limits(host->limits);

  ASSERT_EQ(host->Listen(0), 1);
  ASSERT_EQ(client->Connect("127.0.0.1", host->ListeningPort(), 100), 1);
  // The rogue connects after the honest client, which is why the log checks below expect it to be
  // named peer 2.
  NetPeerId toHost = rogue.connect("127.0.0.1", host->ListeningPort());
  Ref<TGNetObject> hostObject = host->CreateObject();
  // The host's own object. It is changed after the attack, so the client receiving that change
  // shows the host still serves it.
  hostObject->SetInt(0, 0);
  std::vector<Ref<TGNetObject>> honest;
  for (int i = 0; i < 3; ++i) {
    honest.push_back(client->CreateObject());
    honest.back()->SetString(15, "ace " + std::to_string(i));
  }
  // Delta 1 makes this the rogue's object 1. The value 7 is the marker used to find its mirror on
  // the host.
  const std::string ownObject = Packet().record(kCreate, 1).intSlot(0, 7);
  ASSERT_TRUE(rogue.send(toHost, ownObject));  // its own object 1
  // The first host sync takes in both connections and the rogue's object. The client sync sends
  // the three honest objects, and the second host sync reads them. That makes 5 objects: 1 own, 3
  // honest, 1 rogue.
  host->Sync();
  client->Sync();
  host->Sync();
  ASSERT_EQ(host->Objects().size(), 5u);
  ASSERT_EQ(host->DroppedRecords(), 0u);
  Ref<TGNetObject> rogueObject;
  // The rogue's mirror is the remote object holding the marker 7.
  for (auto* link = host->Objects().firstLink(); link; link = link->next)
    if (link->value->IsRemote() && link->value->GetInt(0) == 7) rogueObject = link->value;
  ASSERT_TRUE(rogueObject);

  // Capture starts only now, so the log checks see just what the hostile packets cause.
  startLogCapture();
  for (const std::string& packet : hostile.packets())
    ASSERT_TRUE(rogue.send(toHost, packet)) << hostile.name;
  host->Sync();
  if (hostile.dropped)
    rogue.send(toHost, std::string("\x00", 1));  // more bad input: no more log lines
  hostObject->SetInt(1, 11);
  host->Sync();
  client->Sync();
  std::string log = stopLogCapture();

  int rogueObjects = 0;
  for (auto* link = host->Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    if (object.IsRemote() && object.State() != kNetClosed && object.State() != kNetZombie)
      ++rogueObjects;
  }
  // The 3 honest mirrors are remote too, so they are subtracted to leave the hostile peer's count.
  EXPECT_EQ(rogueObjects - 3, hostile.rogueObjects);
  EXPECT_EQ(countLines(log, "net: dropped bad input from peer 2"), hostile.dropped ? 1 : 0) << log;
  // Every drop line must name peer 2, so the honest client is never blamed.
  EXPECT_EQ(countLines(log, "dropped bad input"), countLines(log, "from peer 2")) << log;
  EXPECT_EQ(host->DroppedRecords() > 0, hostile.dropped);
  // Bad input drops records, not the peer: both peers stay connected.
  EXPECT_EQ(host->PeerCount(), 2);
  EXPECT_EQ(rogueObject->GetInt(0), 7) << "what the host held is kept";
  EXPECT_NE(rogueObject->State(), kNetClosed);
  if (hostile.messages) {
    // Messages taken in during the first of the two syncs above are gone by now;
    // count them on a fresh sync instead.
    for (const std::string& packet : hostile.packets()) rogue.send(toHost, packet);
    host->Sync();
    EXPECT_EQ(static_cast<int>(host->Messages().size()), hostile.messages);
  }

  // The honest client's objects are intact on the host, and it still hears the host.
  int honestSeen = 0;
  // The honest mirrors are expected in list order as "ace 0", "ace 1", "ace 2", so none was
  // renamed or reordered.
  for (auto* link = host->Objects().firstLink(); link; link = link->next) {
    std::string name = link->value->GetString(15);
    if (name.rfind("ace ", 0) == 0) {
      EXPECT_EQ(name, "ace " + std::to_string(honestSeen));
      EXPECT_NE(link->value->State(), kNetClosed);
      ++honestSeen;
    }
  }
  EXPECT_EQ(honestSeen, 3);
  // The client holds its own 3 objects plus the mirror of the host's object. That mirror arrived
  // last, so it is the list's last entry and must hold the 11 written after the attack.
  ASSERT_EQ(client->Objects().size(), 4u);
  EXPECT_EQ(client->Objects().last()->GetInt(1), 11);
  EXPECT_EQ(client->DroppedRecords(), 0u);
}

// gtest test names must be identifiers, so each character of a case name that is not a letter or
// digit becomes '_'.
INSTANTIATE_TEST_SUITE_P(Table, HostilePeer, ::testing::ValuesIn(hostileCases()),
                         [](const ::testing::TestParamInfo<HostileCase>& param) {
                           std::string name;
                           for (char c : std::string(param.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace

namespace {

// A game speaking the older wire form is refused with a line that says so,
// and nothing of what it sent is read.
TEST(OlderPeer, IsRefusedWithAClearLine) {
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  MemoryTransport older(network);
  ASSERT_EQ(host->Listen(0), 1);
  NetPeerId toHost = older.connect("127.0.0.1", host->ListeningPort());
  // This sync accepts the connection, making the older game peer 1.
  host->Sync();
  startLogCapture();
  // A well-formed creation under the older version byte. The host must refuse the whole packet, so
  // no object appears.
  const std::string packet = Packet(kNetWireOlderVersion).record(kCreate, 1, 2).intSlot(0, 1);
  older.send(toHost, packet);
  host->Sync();
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("net: dropped bad input from peer 1 (a packet of an older version of the "
                     "game, which this one does not speak)"),
            std::string::npos)
      << log;
  EXPECT_EQ(host->Objects().size(), 0u);
}

}  // namespace
