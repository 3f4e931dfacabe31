// Replication of a busy battle: 2,000 objects with 12 changed slots each per
// frame (5 ints, 6 floats, one short string), written on the host, encoded,
// carried by the in-memory transport, decoded and applied on one client.
// Reports microseconds per frame, per changed slot, bytes per frame per peer
// and the bytes spent per changed slot beyond the values' own size (4 bytes
// per int or float, a string's length).
// Targets: 1 us or less per changed slot; 1.5 bytes or less of overhead per slot.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"

namespace {

constexpr int objectCount = 2000;
constexpr int slotsPerObject = 12;

void replicationFrame(benchmark::State& state) {
  Ref<MemoryNetwork> network = makeRef<MemoryNetwork>();
  auto host = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  auto client = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  startLogCapture();  // keep the connection lines out of the figures
  host->Listen(0);
  client->Connect("127.0.0.1", host->ListeningPort(), 1000);
  stopLogCapture();
  std::vector<Ref<TGNetObject>> objects;
  for (int i = 0; i < objectCount; ++i) {
    objects.push_back(host->CreateObject());
    objects.back()->SetInt(0, 2);
    objects.back()->SetInt(1, i + 1);
  }
  host->Sync();
  client->Sync();

  const char* labels[] = {"idle", "hit!", "warp", "boom"};
  std::uint64_t ownBytes = 0, frames = 0;
  const std::uint64_t bytesBefore = host->BytesSent();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < objectCount; ++i) {
      TGNetObject& object = *objects[i];
      int wave = frame * 7 + i * 13;
      object.SetInt(3, wave & 7);                           // animation mode
      object.SetInt(4, frame & 1);                          // skipDraw
      object.SetInt(5, wave % 256);                         // red
      object.SetInt(8, (wave / 3) % 256);                   // shade
      object.SetInt(19, frame % 5);                         // colour scheme
      object.SetFloat(9, -3000.0f + (wave % 6000));         // x
      object.SetFloat(10, 3000.0f - (wave % 5000));         // y
      object.SetFloat(11, static_cast<float>(wave % 360));  // rot
      object.SetFloat(12, 1.0f + (frame % 10) * 0.01f);     // scale
      object.SetFloat(14, 0.5f + (frame % 2) * 0.25f);      // alpha
      object.SetFloat(23, 150.0f + frame % 50);             // speed
      object.SetString(18, labels[frame % 4]);              // text
    }
    host->Sync();
    client->Sync();
    ownBytes += objectCount * (11 * 4 + 4);
    ++frames;
  }
  Ref<TGNetObject> last = client->Objects().last();
  if (!last || last->GetInt(19) != frame % 5) state.SkipWithError("the client did not keep up");

  const double bytesPerFrame = static_cast<double>(host->BytesSent() - bytesBefore) / frames;
  const double slots = static_cast<double>(objectCount) * slotsPerObject;
  state.counters["bytes_per_frame_per_peer"] = bytesPerFrame;
  state.counters["overhead_bytes_per_slot"] =
      (bytesPerFrame - static_cast<double>(ownBytes) / frames) / slots;
  startLogCapture();  // and the parting lines
  client = nullptr;
  host = nullptr;
  stopLogCapture();
  // Shown in seconds with an SI prefix: "250n" is 250 ns per changed slot.
  state.counters["per_changed_slot"] = benchmark::Counter(
      slots, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(replicationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
