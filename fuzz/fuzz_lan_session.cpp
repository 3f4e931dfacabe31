// Feeds arbitrary packets (each a varint length and its bytes) to the LAN
// session from a peer: with the first byte even, to a host whose own player
// has joined (its join, deploy and play handshakes and departures run after
// every sync); odd, to a client whose host is the fuzzer (its join, deploy
// and play handshakes and the client frame: mirrors, beams, emitter
// messages, HUD values). Nothing may crash, read outside a buffer or loop.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/packed_reader.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "session/game_mode.h"
#include "session/lan_protocol.h"
#include "session/lan_state.h"
#include "session/session_hooks.h"
#include "sim/control.h"
#include "sim/effects.h"

namespace {

void reset() {
  currentSession() = nullptr;
  localInput() = nullptr;
  resetLanState();
  resetEffects();
  resetNetSessionState();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  bool hostSide = (data[0] & 1) == 0;
  PackedReader packets(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  startLogCapture();
  reset();
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  auto session = makeRef<GameMode>();
  currentSession() = session;
  MemoryTransport fuzzer(network);
  NetPeerId peer = 0;
  if (hostSide) {
    sessionHooks().makeNetHost = [&](int) {
      return makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
    };
    session->multiplayer = 1;
    netSessionState().netPort = 0;
    session->host_host();
    lanState().joinsOpen = true;
    session->client_join();
    peer = fuzzer.connect("127.0.0.1", netSessionState().netHost->ListeningPort());
  } else {
    fuzzer.listen(0, "");
    session->netHosting = 0;
    auto client = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
    client->BeginConnect("127.0.0.1", fuzzer.boundPort());
    netSessionState().netHost = client;
    Ref<TGNetObject> input = client->CreateObject();
    input->SetInt(0, 1);
    input->SetString(15, "PILOT");
    input->SetString(14, "join plz");
    localInput() = input;
    NetEvent event;
    while (fuzzer.service(event, 0))
      if (event.kind == NetEvent::Kind::connected) peer = event.peer;
  }
  const Ref<TGNetHost>& host = netSessionState().netHost;
  int sent = 0;
  while (packets.ok() && !packets.atEnd() && sent < 32) {
    std::string packet = packets.string(size);
    if (!packets.ok()) break;
    fuzzer.send(peer, packet);
    ++sent;
    host->Sync();
    NetEvent drained;
    while (fuzzer.service(drained, 0)) {
    }
    if (hostSide) {
      session->host_newclient_handshake();
      session->host_deploy_handshake();
      session->host_play_handshake();
      session->host_checkclients();
    } else {
      session->client_newclient_handshake();
      session->client_deploy_handshake();
      session->client_play_handshake();
    }
    clientFrame();
  }
  reset();
  sessionHooks() = SessionHooks();
  stopLogCapture();
  return 0;
}
