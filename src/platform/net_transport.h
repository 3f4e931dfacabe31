#pragma once
// A connection-oriented packet transport under the replicated-object layer:
// it listens and connects, carries whole packets reliably and in order on one
// channel, and reports connections, packets and lost peers as events. The
// real one runs over ENet (EnetTransport); MemoryTransport links instances in
// one process for tests.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A connection, numbered by the transport from 1 and never reused by it.
using NetPeerId = std::uint32_t;

// One thing that happened on the transport.
struct NetEvent {
  enum class Kind { connected, received, disconnected };
  Kind kind = Kind::received;
  NetPeerId peer = 0;
  std::string data;  // the packet, for `received`
};

class NetTransport {
 public:
  virtual ~NetTransport() = default;

  // Accepts connections on a UDP port (0 = any free port) at `bindAddress`
  // ("" = every interface). False when the port cannot be bound.
  virtual bool listen(int port, std::string_view bindAddress) = 0;
  // The port actually bound by `listen`, 0 when not listening.
  virtual int boundPort() const = 0;
  // Starts a connection; the `connected` event (or `disconnected` on failure)
  // comes later. Returns the new peer, or 0 when the address is unusable.
  virtual NetPeerId connect(std::string_view address, int port) = 0;
  // Queues a packet for a connected peer (reliable, ordered). False when the
  // peer is unknown or the packet is larger than `maxPacketBytes`.
  virtual bool send(NetPeerId peer, std::string_view packet) = 0;
  // Takes the next event, waiting up to `waitMs` for one; false when none came.
  virtual bool service(NetEvent& event, int waitMs) = 0;
  // Pushes queued packets out now.
  virtual void flush() = 0;
  // Ends one connection; no event follows for it.
  virtual void disconnect(NetPeerId peer) = 0;
  // Ends every connection and stops listening.
  virtual void close() = 0;
  // The largest packet this transport carries either way.
  virtual std::size_t maxPacketBytes() const = 0;
};
