#include "platform/memory_transport.h"

#include <string>
#include <utility>
#include <vector>

MemoryTransport::MemoryTransport(Ref<MemoryNetwork> network, std::size_t maxPacketBytes)
    : network_(std::move(network)), maxPacketBytes_(maxPacketBytes) {}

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
  NetPeerId farPeer = listener->addLink(this, peer);
  links_[peer] = Link{listener, farPeer};
  events_.push_back(NetEvent{NetEvent::Kind::connected, peer, {}});
  return peer;
}

bool MemoryTransport::send(NetPeerId peer, std::string_view packet) {
  auto found = links_.find(peer);
  if (found == links_.end() || packet.size() > maxPacketBytes_) return false;
  bytesSent_ += packet.size();
  found->second.other->events_.push_back(
      NetEvent{NetEvent::Kind::received, found->second.otherPeer, std::string(packet)});
  return true;
}

bool MemoryTransport::service(NetEvent& event, int) {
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
  Link link = found->second;
  links_.erase(found);
  link.other->lose(link.otherPeer);
}

void MemoryTransport::close() {
  std::vector<NetPeerId> peers;
  for (const auto& [peer, link] : links_) peers.push_back(peer);
  for (NetPeerId peer : peers) disconnect(peer);
  if (port_ != 0) network_->listeners_.erase(port_);
  port_ = 0;
  events_.clear();
}
