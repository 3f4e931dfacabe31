#pragma once
// The in-process transport: instances on one MemoryNetwork connect to each
// other by port number and exchange packets through queues, in order and
// without loss, and without ever waiting. Tests use it to run hosts, clients
// and hand-made hostile peers in one process, deterministically.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>

#include "base/object.h"
#include "platform/net_transport.h"

class MemoryTransport;

// The shared medium: which transport listens on which port.
class MemoryNetwork : public Object {
 private:
  friend class MemoryTransport;
  std::map<int, MemoryTransport*> listeners_;
  int nextFreePort_ = 49152;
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
  };

  NetPeerId addLink(MemoryTransport* other, NetPeerId otherPeer);
  // The far end went away: drop the link and report the loss.
  void lose(NetPeerId peer);

  Ref<MemoryNetwork> network_;
  std::size_t maxPacketBytes_;
  int port_ = 0;
  NetPeerId nextPeer_ = 1;
  std::unordered_map<NetPeerId, Link> links_;
  std::deque<NetEvent> events_;
  std::uint64_t bytesSent_ = 0;
};
