#pragma once
// The in-process transport: instances on one MemoryNetwork connect to each
// other by port number and exchange packets through queues, in order and
// without loss, and without ever waiting. Tests use it to run hosts, clients
// and hand-made hostile peers in one process, deterministically.
//
// A network can also be made to behave like a poor link (`setConditions`):
// each datagram beneath the channel is delayed, jittered (so datagrams
// overtake each other) and lost at seeded random, and a lost one is sent
// again after the retransmit time, as a reliable channel does. The channel
// itself stays reliable and ordered, so the layer above sees what it sees
// over ENet on such a link: packets late, in bursts, held back behind a lost
// one. Time on such a network is the network's own clock, moved on by
// `advance`; nothing waits for real time.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/object.h"
#include "platform/net_transport.h"

class MemoryTransport;

// How a poor link treats each datagram.
struct LinkConditions {
  double loss = 0;         // chance that a datagram is lost (0..1)
  int delayMs = 0;         // one-way delay of every datagram
  int jitterMs = 0;        // a further random 0..jitterMs of delay
  int retransmitMs = 500;  // a lost datagram is sent again after this long
  std::uint64_t seed = 1;  // the draws of loss and jitter
};

// The shared medium: which transport listens on which port, and the link's
// conditions and clock.
class MemoryNetwork : public Object {
 public:
  // From now on every packet crosses a link of these conditions.
  void setConditions(const LinkConditions& conditions);
  // Moves the network's clock on; packets due by then can be taken.
  void advance(int ms) { nowMs_ += ms; }
  std::int64_t nowMs() const { return nowMs_; }

 private:
  friend class MemoryTransport;
  // When a packet sent now arrives: delay, jitter and the resending of each loss.
  std::int64_t arrivalTime();

  std::map<int, MemoryTransport*> listeners_;
  int nextFreePort_ = 49152;
  LinkConditions conditions_;
  bool poorLink_ = false;
  std::mt19937_64 draw_;
  std::int64_t nowMs_ = 0;
  std::uint64_t sent_ = 0;  // orders packets due at the same time
};

class MemoryTransport : public NetTransport {
 public:
  static constexpr std::size_t kDefaultMaxPacketBytes = 4 * 1024 * 1024;

  explicit MemoryTransport(Ref<MemoryNetwork> network,
                           std::size_t maxPacketBytes = kDefaultMaxPacketBytes);
  ~MemoryTransport() override;

  bool listen(int port, std::string_view bindAddress) override;
  int boundPort() const override { return port_; }
  NetPeerId connect(std::string_view address, int port) override;
  bool send(NetPeerId peer, std::string_view packet) override;
  bool service(NetEvent& event, int waitMs) override;
  void flush() override {}
  void disconnect(NetPeerId peer) override;
  void close() override;
  std::size_t maxPacketBytes() const override { return maxPacketBytes_; }

  // Every byte handed to `send` so far (benchmarks and tests).
  std::uint64_t bytesSent() const { return bytesSent_; }

 private:
  struct Link {
    MemoryTransport* other = nullptr;
    NetPeerId otherPeer = 0;
    std::int64_t lastArrivalMs = 0;  // a poor link keeps its packets in order
  };

  NetPeerId addLink(MemoryTransport* other, NetPeerId otherPeer);
  // The far end went away: drop the link and report the loss.
  void lose(NetPeerId peer);
  // Moves the packets due by the network's clock to the events.
  void takeDuePackets();

  Ref<MemoryNetwork> network_;
  std::size_t maxPacketBytes_;
  int port_ = 0;
  NetPeerId nextPeer_ = 1;
  std::unordered_map<NetPeerId, Link> links_;
  std::deque<NetEvent> events_;
  // Packets still crossing a poor link, by arrival time and sending order.
  std::map<std::pair<std::int64_t, std::uint64_t>, NetEvent> crossing_;
  std::uint64_t bytesSent_ = 0;
};
