#pragma once
// The real transport: ENet over UDP, one reliable ordered channel. The only
// place in the game that knows ENet.
//
// A listening host stands up to a flood of junk datagrams at its port: its
// socket gets a large receive buffer, each service drains the socket for up
// to `kDrainBudgetMs` (not just the 256 datagrams of one ENet pass), and a
// datagram from an address that is no peer is dropped unread unless it is
// shaped like a connection request.

#include <cstddef>
#include <cstdint>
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
  // The socket's receive buffer asked for (the system may grant less).
  static constexpr int kReceiveBufferBytes = 4 * 1024 * 1024;
  // How long one service may keep reading a socket that stays full.
  static constexpr int kDrainBudgetMs = 4;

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

  // How long one service may keep reading a full socket (tests give it
  // time enough never to run out).
  void setDrainBudgetMs(int ms) { drainBudgetMs_ = ms; }
  // Datagrams dropped unread because they came from no peer.
  std::uint64_t strangerDatagrams() const;

 private:
  bool makeHost(bool listening, int port, std::string_view bindAddress);
  NetPeerId remember(_ENetPeer* peer);

  _ENetHost* host_ = nullptr;
  int port_ = 0;
  int drainBudgetMs_ = kDrainBudgetMs;
  NetPeerId nextPeer_ = 1;
  std::unordered_map<NetPeerId, _ENetPeer*> peers_;
};
