// Feeds arbitrary bytes to the replicated-object layer: first to the packet
// decoder alone, then as a series of packets (each a varint length and its
// bytes) from a peer to a host that also holds objects of its own. Nothing
// may read outside a buffer, crash, or leave the host unable to sync.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/packed_reader.h"
#include "net/net_wire.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    NetWireReader reader(bytes);
    NetRecord record;
    while (reader.next(record)) {
    }
  }

  startLogCapture();  // the host's complaints would flood the fuzzer's output
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  host->limits.maxObjectsPerPeer = 64;
  host->limits.maxMessagesPerSync = 16;
  host->limits.maxStringBytesPerPeer = 4096;
  MemoryTransport peer(network);
  host->Listen(0);
  NetPeerId toHost = peer.connect("127.0.0.1", host->ListeningPort());
  Ref<TGNetObject> own = host->CreateObject();
  own->SetString(1, "playing...");

  PackedReader packets(bytes);
  int sent = 0;
  while (packets.ok() && !packets.atEnd() && sent < 64) {
    std::string packet = packets.string(size);
    if (!packets.ok()) break;
    peer.send(toHost, packet);
    if (++sent % 4 == 0) host->Sync();
  }
  host->Sync();
  for (auto* link = host->Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    for (int slot = 0; slot < TGNetObject::kSlotCount; ++slot) object.GetString(slot);
  }
  peer.close();
  host->Sync();
  host->Sync();
  if (own->GetString(1) != "playing...") __builtin_trap();
  host = nullptr;
  stopLogCapture();
  return 0;
}
