/*
 * Links MemoryTransport instances through a shared MemoryNetwork, in which listen registers an
 * instance in the port table and connect looks the listener up there. Both ends then get linked
 * peer ids and connected events. On a plain network, send appends the packet to the far end's
 * event queue. On a poor link, the packet waits in the far end's crossing_ map until advance moves
 * the clock to its arrival time, and service then moves it into the queue.
 */
#include "platform/memory_transport.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

void MemoryNetwork::setConditions(const LinkConditions& conditions) {
  conditions_ = conditions;
  // Any delay, jitter or loss switches send to the timed path. Reseeding makes each setting replay
  // the same draws.
  poorLink_ = conditions.loss > 0 || conditions.delayMs > 0 || conditions.jitterMs > 0;
  draw_.seed(conditions.seed);
}

std::int64_t MemoryNetwork::arrivalTime() {
  std::int64_t at = nowMs_ + conditions_.delayMs;
  if (conditions_.jitterMs > 0)
    at += std::uniform_int_distribution<int>(0, conditions_.jitterMs)(draw_);
  // Each loss costs one retransmit time (at most 20 in a row: the link holds).
  std::bernoulli_distribution lost(std::clamp(conditions_.loss, 0.0, 0.95));
  // Loss is clamped to 0.95 and capped at 20 retries, so the loop always ends. With delay 100,
  // retransmit 500 and two losses in a row, the packet is due at now + 100 + jitter + 1000.
  for (int tries = 0; tries < 20 && lost(draw_); ++tries) at += conditions_.retransmitMs;
  return at;
}

MemoryTransport::MemoryTransport(Ref<MemoryNetwork> network, std::size_t maxPacketBytes)
    : network_(std::move(network)), maxPacketBytes_(maxPacketBytes) {}

// Closing removes this instance from the network's port table and from every linked transport's
// links.
MemoryTransport::~MemoryTransport() {
  close();
}

bool MemoryTransport::listen(int port, std::string_view) {
  if (port_ != 0 || port < 0 || port > 65535) return false;
  if (port == 0) {
    while (network_->listeners_.count(network_->nextFreePort_)) ++network_->nextFreePort_;
    port = network_->nextFreePort_++;
  }
  if (network_->listeners_.count(port)) return false;
  network_->listeners_[port] = this;
  port_ = port;
  return true;
}

NetPeerId MemoryTransport::addLink(MemoryTransport* other, NetPeerId otherPeer) {
  NetPeerId peer = nextPeer_++;
  links_[peer] = Link{other, otherPeer};
  events_.push_back(NetEvent{NetEvent::Kind::connected, peer, {}});
  return peer;
}

NetPeerId MemoryTransport::connect(std::string_view, int port) {
  auto found = network_->listeners_.find(port);
  if (found == network_->listeners_.end() || found->second == this) {
    // Nobody answers: the attempt fails at the next service.
    NetPeerId peer = nextPeer_++;
    events_.push_back(NetEvent{NetEvent::Kind::disconnected, peer, {}});
    return peer;
  }
  MemoryTransport* listener = found->second;
  NetPeerId peer = nextPeer_++;
  // The listener records the link first, so both ends queue a connected event at once.
  NetPeerId farPeer = listener->addLink(this, peer);
  links_[peer] = Link{listener, farPeer};
  events_.push_back(NetEvent{NetEvent::Kind::connected, peer, {}});
  return peer;
}

bool MemoryTransport::send(NetPeerId peer, std::string_view packet) {
  auto found = links_.find(peer);
  if (found == links_.end() || packet.size() > maxPacketBytes_) return false;
  bytesSent_ += packet.size();
  Link& link = found->second;
  NetEvent event{NetEvent::Kind::received, link.otherPeer, std::string(packet)};
  if (!network_->poorLink_) {
    link.other->events_.push_back(std::move(event));
    return true;
  }
  // In order: a packet never arrives before one sent ahead of it.
  link.lastArrivalMs = std::max(link.lastArrivalMs, network_->arrivalTime());
  link.other->crossing_.emplace(std::pair{link.lastArrivalMs, network_->sent_++}, std::move(event));
  return true;
}

void MemoryTransport::takeDuePackets() {
  // The map is ordered by arrival time, so only its front needs checking.
  while (!crossing_.empty() && crossing_.begin()->first.first <= network_->nowMs_) {
    events_.push_back(std::move(crossing_.begin()->second));
    crossing_.erase(crossing_.begin());
  }
}

bool MemoryTransport::service(NetEvent& event, int) {
  takeDuePackets();
  if (events_.empty()) return false;
  event = std::move(events_.front());
  events_.pop_front();
  return true;
}

void MemoryTransport::lose(NetPeerId peer) {
  if (links_.erase(peer)) events_.push_back(NetEvent{NetEvent::Kind::disconnected, peer, {}});
}

void MemoryTransport::disconnect(NetPeerId peer) {
  auto found = links_.find(peer);
  if (found == links_.end()) return;
  // The link is copied because erase destroys the entry. Only the far end reports a disconnected
  // event.
  Link link = found->second;
  links_.erase(found);
  link.other->lose(link.otherPeer);
}

void MemoryTransport::close() {
  // Peers are gathered first because disconnect erases from links_.
  std::vector<NetPeerId> peers;
  for (const auto& [peer, link] : links_) peers.push_back(peer);
  for (NetPeerId peer : peers) disconnect(peer);
  if (port_ != 0) network_->listeners_.erase(port_);
  port_ = 0;
  events_.clear();
  crossing_.clear();
}
