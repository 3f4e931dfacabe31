/*
 * Implements NetTransport over ENet with one host, which is either listening for up to kMaxPeers
 * or created lazily by the first connect with room for one peer. Each peer gets a numeric id,
 * starting at 1, that is stored in the ENet peer's data pointer and in peers_. A null data pointer
 * marks a peer this side has dropped, and service skips that peer's events. On a listening host,
 * the dropStrangers intercept discards datagrams from unknown addresses before ENet parses them,
 * counting them per host in a table that close() erases.
 */
#include "platform/enet_transport.h"

#include <enet/enet.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
constexpr enet_uint8 kChannel = 0;

// ENet is initialised once per process, on first use, and deinitialised at exit. The result is
// cached, so a failed start is not retried.
bool startEnet() {
  static const bool started = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  return started;
}

// Ids start at 1, so a null data pointer never stands for a live id.
NetPeerId idOf(const ENetPeer* peer) {
  return static_cast<NetPeerId>(reinterpret_cast<std::uintptr_t>(peer->data));
}

// Datagrams dropped unread, by listening host (ENet's intercept carries no
// context of its own).
std::unordered_map<const ENetHost*, std::uint64_t>& strangersDropped() {
  static std::unordered_map<const ENetHost*, std::uint64_t> dropped;
  return dropped;
}

// ENet reads at most this many datagrams in one pass of enet_host_service.
constexpr enet_uint32 kDatagramsPerPass = 256;

// Whether a datagram from an unknown address is shaped like ENet's
// connection request: the "no peer yet" id, then a CONNECT command.
bool looksLikeConnect(const enet_uint8* data, std::size_t length) {
  if (length < 2 + sizeof(ENetProtocolConnect)) return false;
  // The first two bytes hold the peer id in big-endian order. All id bits set means the sender has
  // no peer yet.
  enet_uint16 header = static_cast<enet_uint16>(data[0] << 8 | data[1]);
  if ((header & ENET_PROTOCOL_MAXIMUM_PEER_ID) != ENET_PROTOCOL_MAXIMUM_PEER_ID) return false;
  // When the sent-time flag is set, a two-byte timestamp precedes the command byte.
  std::size_t command = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? 4 : 2;
  return (data[command] & ENET_PROTOCOL_COMMAND_MASK) == ENET_PROTOCOL_COMMAND_CONNECT;
}

// Drops, before ENet parses it, a datagram from an address that is no peer
// of this host and asks for no connection (1: dropped).
int ENET_CALLBACK dropStrangers(ENetHost* host, ENetEvent*) {
  const ENetAddress& from = host->receivedAddress;
  // Any datagram from the address of a peer that is not disconnected passes, whatever its content.
  for (std::size_t i = 0; i < host->peerCount; ++i) {
    const ENetPeer& peer = host->peers[i];
    if (peer.state != ENET_PEER_STATE_DISCONNECTED && peer.address.host == from.host &&
        peer.address.port == from.port)
      return 0;
  }
  if (looksLikeConnect(host->receivedData, host->receivedDataLength)) return 0;
  ++strangersDropped()[host];
  return 1;
}
}  // namespace

EnetTransport::EnetTransport() {
  startEnet();
}

EnetTransport::~EnetTransport() {
  close();
}

// A connecting host binds no address and holds one peer. A listening host takes kMaxPeers and a
// large receive buffer. Reading the bound port back gives boundPort() the real port when 0 asked
// the system to choose one.
bool EnetTransport::makeHost(bool listening, int port, std::string_view bindAddress) {
  if (!startEnet()) return false;
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = static_cast<enet_uint16>(port);
  if (!bindAddress.empty() &&
      enet_address_set_host(&address, std::string(bindAddress).c_str()) != 0)
    return false;
  // One channel per host. The zero bandwidth arguments leave bandwidth unlimited.
  host_ = enet_host_create(listening ? &address : nullptr, listening ? kMaxPeers : 1, 1, 0, 0);
  if (!host_) return false;
  host_->maximumPacketSize = kMaxPacketBytes;
  if (listening) {
    enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, kReceiveBufferBytes);
    host_->intercept = dropStrangers;
    ENetAddress bound{};
    if (enet_socket_get_address(host_->socket, &bound) == 0) port_ = bound.port;
  }
  return true;
}

bool EnetTransport::listen(int port, std::string_view bindAddress) {
  if (host_ || port < 0 || port > 65535) return false;
  return makeHost(true, port, bindAddress);
}

// Ties an ENet peer to the next id, both on the peer and in peers_. Outgoing connects call this
// before ENet reports the connection; incoming peers get their id at their CONNECT event.
NetPeerId EnetTransport::remember(ENetPeer* peer) {
  NetPeerId id = nextPeer_++;
  peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
  peers_[id] = peer;
  return id;
}

NetPeerId EnetTransport::connect(std::string_view address, int port) {
  // Returns 0 on any failure, since 0 is never a peer id.
  if (port <= 0 || port > 65535) return 0;
  if (!host_ && !makeHost(false, 0, {})) return 0;
  ENetAddress target{};
  if (enet_address_set_host(&target, std::string(address).c_str()) != 0) return 0;
  target.port = static_cast<enet_uint16>(port);
  ENetPeer* peer = enet_host_connect(host_, &target, 1, 0);
  if (!peer) return 0;
  return remember(peer);
}

bool EnetTransport::send(NetPeerId id, std::string_view packet) {
  auto found = peers_.find(id);
  if (found == peers_.end() || packet.size() > kMaxPacketBytes) return false;
  // Every packet is sent reliable on the single channel, so it arrives in order.
  ENetPacket* out = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!out) return false;
  // When ENet refuses a packet, the packet is still ours and must be freed here. Once it is
  // accepted, ENet owns it.
  if (enet_peer_send(found->second, kChannel, out) != 0) {
    enet_packet_destroy(out);
    return false;
  }
  return true;
}

bool EnetTransport::service(NetEvent& event, int waitMs) {
  if (!host_) return false;
  ENetEvent got;
  using Clock = std::chrono::steady_clock;
  // The drain budget is measured from entry, so the first blocking wait counts against it.
  const Clock::time_point drainEnd = Clock::now() + std::chrono::milliseconds(drainBudgetMs_);
  // Events of peers this side has already let go of are skipped. A pass that
  // read a full batch of datagrams may have left more in the socket: read on
  // (within the budget), or a flood would crowd out the peers' datagrams.
  for (;;) {
    enet_uint32 readBefore = host_->totalReceivedPackets;
    int served = enet_host_service(host_, &got, static_cast<enet_uint32>(waitMs > 0 ? waitMs : 0));
    // Only the first pass may block. Later passes only read what is already waiting.
    waitMs = 0;
    if (served <= 0) {
      // A pass that took kDatagramsPerPass datagrams without producing an event (for example, 256
      // dropped strangers) triggers another pass.
      bool fullPass = host_->totalReceivedPackets - readBefore >= kDatagramsPerPass;
      if (served < 0 || !fullPass || Clock::now() >= drainEnd) return false;
      continue;
    }
    switch (got.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        // Outgoing peers already carry an id from connect(); incoming ones are remembered here.
        NetPeerId id = got.peer->data ? idOf(got.peer) : remember(got.peer);
        event = NetEvent{NetEvent::Kind::connected, id, {}};
        return true;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        bool known = got.peer->data && peers_.count(idOf(got.peer));
        if (known) {
          event.kind = NetEvent::Kind::received;
          event.peer = idOf(got.peer);
          // The payload is copied out before the packet is destroyed below. Packets from peers
          // without an id are destroyed unread.
          event.data.assign(reinterpret_cast<const char*>(got.packet->data),
                            got.packet->dataLength);
        }
        enet_packet_destroy(got.packet);
        if (known) return true;
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        // Clearing data first means later events for this peer are skipped. Only a peer still in
        // peers_ is reported as disconnected.
        if (!got.peer->data) break;
        NetPeerId id = idOf(got.peer);
        got.peer->data = nullptr;
        if (!peers_.erase(id)) break;
        event = NetEvent{NetEvent::Kind::disconnected, id, {}};
        return true;
      }
      default:
        break;
    }
  }
  return false;
}

// A host that was closed, or never listened, reads 0.
std::uint64_t EnetTransport::strangerDatagrams() const {
  auto found = strangersDropped().find(host_);
  return found == strangersDropped().end() ? 0 : found->second;
}

void EnetTransport::flush() {
  if (host_) enet_host_flush(host_);
}

void EnetTransport::disconnect(NetPeerId id) {
  auto found = peers_.find(id);
  if (found == peers_.end()) return;
  // The id is cleared so that any event ENet still raises for this peer is skipped by service.
  found->second->data = nullptr;
  enet_peer_disconnect_now(found->second, 0);
  peers_.erase(found);
}

// Drops every peer without reporting a disconnect event and pushes out what is still queued before
// the host is destroyed. A later listen or connect can then make a new host.
void EnetTransport::close() {
  if (!host_) return;
  for (auto& [id, peer] : peers_) {
    peer->data = nullptr;
    enet_peer_disconnect_now(peer, 0);
  }
  peers_.clear();
  enet_host_flush(host_);
  strangersDropped().erase(host_);
  enet_host_destroy(host_);
  host_ = nullptr;
  port_ = 0;
}
