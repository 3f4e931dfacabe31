#pragma once
// The real transport: ENet over UDP, one reliable ordered channel. The only
// place in the game that knows ENet.

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "platform/net_transport.h"

struct _ENetHost;
struct _ENetPeer;

class EnetTransport : public NetTransport {
 public:
  // The largest packet sent or accepted: room for a whole object with its map text.
  static constexpr std::size_t kMaxPacketBytes = 4 * 1024 * 1024;
  // Connections a listening host accepts.
  static constexpr int kMaxPeers = 32;

  EnetTransport();
  ~EnetTransport() override;

  bool listen(int port, std::string_view bindAddress) override;
  int boundPort() const override { return port_; }
  NetPeerId connect(std::string_view address, int port) override;
  bool send(NetPeerId peer, std::string_view packet) override;
  bool service(NetEvent& event, int waitMs) override;
  void flush() override;
  void disconnect(NetPeerId peer) override;
  void close() override;
  std::size_t maxPacketBytes() const override { return kMaxPacketBytes; }

 private:
  bool makeHost(bool listening, int port, std::string_view bindAddress);
  NetPeerId remember(_ENetPeer* peer);

  _ENetHost* host_ = nullptr;
  int port_ = 0;
  NetPeerId nextPeer_ = 1;
  std::unordered_map<NetPeerId, _ENetPeer*> peers_;
};
