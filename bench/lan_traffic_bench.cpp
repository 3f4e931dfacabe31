// The LAN traffic of a 100-ship battle (two factions of 50 armed ships
// firing at each other) over the in-memory transport: one host with its own
// player and one remote client, every net sprite, beam, emitter message and
// player object as the session sends them. Reports the bytes per second the
// host sends to one client at 45 frames a second ("bytes_per_s_per_client"),
// how much of it are emitter messages ("message_share"), and the net sprites
// and messages of an average frame. With "moving" every ship also strafes
// from side to side while it turns to its target, so that ships are sent
// too and not only shots.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>

#include "base/files.h"
#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/battle_frame.h"
#include "session/lan_protocol.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "shell/data_directories.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "sim/effects.h"
#include "sim/world_lists.h"
#include "stage/battle_harness.h"
#include "stage/stage_hooks.h"

namespace {

// With VANTREL_LAN_PROFILE set, the host's transport reads back every packet
// it sends and tallies its bytes by kind of object (player object, or net
// sprite by drawing layer), record kind and slot, printed after the run.
class ProfilingTransport : public MemoryTransport {
 public:
  using MemoryTransport::MemoryTransport;
  // Read from the environment once, when the transport is constructed; when it is unset, send only
  // forwards to MemoryTransport and no packet is decoded.
  bool on = std::getenv("VANTREL_LAN_PROFILE") != nullptr;
  // Set by the benchmark only after warm-up; tally still decodes warm-up packets so that classes_
  // learns the ids created then.
  bool counting = false;  // sums only the timed frames

  // Tallies before forwarding, so a packet is counted whether or not the base send succeeds.
  bool send(NetPeerId peer, std::string_view packet) override {
    if (on) tally(packet);
    return MemoryTransport::send(peer, packet);
  }

  // Every figure is divided by the timed frame count; with zero frames nothing prints. Rows follow
  // the map's sorted key order of label, then record kind, then slot.
  void print(double frames) const {
    if (frames <= 0) return;
    std::fprintf(stderr, "per frame: %.1f bytes in %.2f packets (%.1f version bytes)\n",
                 total_ / frames, packets_ / frames, packets_ / frames);
    for (const auto& [key, sum] : sums_) {
      const auto& [what, kind, slot] = key;
      // Indexed by the record kind's integer value.
      static const char* kinds[] = {"create", "change", "close", "message"};
      // Slot -1 rows hold record header bytes and print as "head"; the other rows print their slot
      // number.
      std::fprintf(stderr, "  %-10s %-7s %-5s %8.1f bytes %8.2f times\n", what.c_str(), kinds[kind],
                   slot < 0 ? "head" : std::to_string(slot).c_str(), sum.first / frames,
                   sum.second / frames);
    }
  }

 private:
  // Each create record fixes a label for its object id in classes_. Later change and close records
  // for that id reuse that label, and message records stay "message".
  void tally(std::string_view packet) {
    if (counting) {
      total_ += static_cast<double>(packet.size());
      packets_ += 1;
    }
    NetWireReader reader(packet);
    NetRecord record;
    while (reader.next(record)) {
      std::string what = "message";
      if (record.kind == NetRecordKind::create) {
        // A create that copies another object starts from that object's label; otherwise it starts
        // from "?".
        std::string base = record.copiedId ? classes_[record.copiedId] : std::string("?");
        int kind = -1, layer = -1;
        // Slot 0 gives the kind and slot 2 the drawing layer; either stays -1 when the record
        // lacks that slot.
        for (int i = 0; i < record.slotCount; ++i) {
          if (record.slots[i].slot == 0) kind = static_cast<int>(record.slots[i].bits);
          if (record.slots[i].slot == 2) layer = static_cast<int>(record.slots[i].bits);
        }
        // The first match wins: kind 0 is "player", kind 5 is "beam", else a known layer gives
        // e.g. "layer4", else the copied label or "?" is kept.
        if (kind == 0)
          base = "player";
        else if (kind == 5)
          base = "beam";
        else if (layer >= 0)
          base = "layer" + std::to_string(layer);
        classes_[record.id] = base;
      }
      // An id never seen created gets an empty label, since operator[] inserts a default string.
      if (record.kind != NetRecordKind::message) what = classes_[record.id];
      if (!counting) continue;
      // The head row adds the header bytes and one occurrence; each slot row then adds that slot's
      // wire bytes.
      auto& head = sums_[{what, static_cast<int>(record.kind), -1}];
      head.first += record.headBytes;
      head.second += 1;
      for (int i = 0; i < record.slotCount; ++i) {
        auto& sum = sums_[{what, static_cast<int>(record.kind), record.slots[i].slot}];
        sum.first += record.slots[i].wireBytes;
        sum.second += 1;
      }
    }
  }

  std::unordered_map<std::uint32_t, std::string> classes_;
  // The key is (label, record kind, slot or -1 for header); the value is (bytes, occurrences).
  std::map<std::tuple<std::string, int, int>, std::pair<double, double>> sums_;
  double total_ = 0, packets_ = 0;
};

void writeContent(const std::filesystem::path& root) {
  auto put = [&](const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root / relative).parent_path());
    writeFileWhole((root / relative).string(), text);
  };
  put("code/gunSource/pulse.lua",
      "function init() gun.fixed = 3 gun.fireDelay = 260 gun.shotspeed = 700 gun.shotrange = 650 "
      "gun.shotdamage = 3 gun.shotcritbonus = 1 end\n"
      "function fire() gun.addShot('shot_pulse.png', gun.firex, gun.firey, gun.firetheta, 1) "
      "end\n");
  put("code/componentSource/pulse.lua",
      "function init() c.name = 'pulse' c.setShape(0) c.addWeapon('pulse', 'auto') end\n");
  put("code/shipSource/Hulk.lua",
      "function init() c.name = 'Hulk' c.mass = 20 c.stat.armour = 1000000 c.emitFX = 1 end\n");
  for (const char* effect : {"shotcrackle", "impact", "sparks", "shield", "pointtrail", "trail",
                             "trail_afterburn", "shipexplode"})
    put(std::string("code/effectSource/") + effect + ".lua",
        "function init() e.num = 3 e.lifetimer = 400 e.addGFX('spark.png') end\n");
}

void BM_LanTrafficPerClient(benchmark::State& state) {
  const int ships = static_cast<int>(state.range(0));
  const bool messages = state.range(1) != 0;
  const bool moving = state.range(2) != 0;
  // The process id keeps concurrent runs out of each other's directory.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("vantrel_lan_bench_" + std::to_string(::getpid()));
  writeContent(root);
  setDataDirectories(root.string());
  resetScriptTables();
  resetScriptEngine();
  startLogCapture();
  makeRef<Chassis>()->add_dropship("");
  // Templates and chassis are cleared before loading, so only the content written above is loaded.
  clearComponentTemplates();
  chassisList().clear();
  loadAllComponents();
  loadAllChassis();

  auto network = makeRef<MemoryNetwork>();
  auto transport = std::make_unique<ProfilingTransport>(network);
  // Taken before ownership moves into the host; it stays valid while host lives.
  ProfilingTransport& profile = *transport;
  auto host = makeRef<TGNetHost>(std::move(transport));
  host->Listen(0);
  // Registered so the session hooks send through this host.
  netSessionState().netHost = host;
  auto client = makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network));
  client->BeginConnect("127.0.0.1", host->ListeningPort());
  Ref<TGNetObject> input = client->CreateObject();
  input->SetInt(0, lan_kind::input);
  // One sync each way delivers the client's input object to the host as a remote object.
  client->Sync();
  host->Sync();
  Ref<TGNetObject> mirror;
  // The last remote object found becomes the client's mirror.
  for (auto* link = host->Objects().firstLink(); link; link = link->next)
    if (link->value->IsRemote()) mirror = link->value;
  Ref<TGNetObject> player = host->CreateObject();
  player->SetInt(0, lan_kind::player);
  resetLanState();
  lanState().seats.push_back(PlayerSeat{mirror, player, mirror->OwnerPeer(), 2});
  installSessionHooks();

  double bytes = 0, sprites = 0, frames = 0, messageCount = 0;
  {
    BattleHarness battle(20, 20, 3);
    // Even i goes to side 0 at x from -600, odd i to side 1 at x from 600. Pairs fill rows of 10,
    // 40 px apart, with rows 80 px apart from y = -400. For i = 23: side 1, i/2 = 11, so x = 640
    // and y = -320.
    for (int i = 0; i < ships; ++i) {
      int side = i % 2;
      float x = (side == 0 ? -600.0f : 600.0f) + static_cast<float>((i / 2) % 10) * 40.0f;
      float y = static_cast<float>((i / 2) / 10) * 80.0f - 400.0f;
      battle.addArmedShip("Hulk", {{"pulse", -1, 0}, {"pulse", 1, 0}}, side + 1, x, y,
                          side == 0 ? 0.0f : 180.0f);
    }
    player->SetTarget(Ref<Object>(simWorld().shipList.first().get()));
    battle.fightEachOther();
    if (moving) {
      // A sideways push of about 200 px/s^2 that changes side every two seconds.
      auto aim = stageHooks().runBehavior;
      // Wraps the existing behaviour. frame lives in the lambda and advances only when the first
      // ship runs, so it counts steps. The push is at rot ± 90°, perpendicular to the heading, and
      // flips every 90 steps.
      stageHooks().runBehavior = [aim, frame = 0](Entity& ship) mutable {
        aim(ship);
        if (&ship == simWorld().shipList.first().get()) ++frame;
        float side = (frame / 90) % 2 == 0 ? 90.0f : -90.0f;
        ship.add_force(ship.rot + side, 0.2f * ship.mass);
      };
    }
    // Warm-up syncs and resets effects like the timed loop, so each ship's initial creation is
    // sent before counting starts.
    for (int warm = 0; warm < 90; ++warm) {
      battle.step(1);
      host->Sync();
      client->Sync();
      resetEffects();
    }
    profile.counting = true;
    for (auto _ : state) {
      if (messages) routeEmitterMessagesToPlayers();
      battle.step(1);
      // Only the host's sync is measured, so the figure is what this frame sends to the one
      // client.
      std::uint64_t before = host->BytesSent();
      host->Sync();
      bytes += static_cast<double>(host->BytesSent() - before);
      client->Sync();
      messageCount += static_cast<double>(client->Messages().size());
      // Ships plus shots in the world after the step.
      sprites += static_cast<double>(simWorld().shipList.size() + simWorld().shotList.size());
      frames += 1;
      resetEffects();
    }
  }
  stopLogCapture();
  if (profile.on) profile.print(frames);
  // Average bytes per frame times 45 frames a second; for example, 2,000 bytes a frame gives
  // 90,000 bytes/s.
  state.counters["bytes_per_s_per_client"] = frames > 0 ? bytes / frames * 45.0 : 0;
  state.counters["net_sprites"] = frames > 0 ? sprites / frames : 0;
  state.counters["messages_per_frame"] = frames > 0 ? messageCount / frames : 0;
  // Clearing the seats and the net host keeps the next Args run from seeing this session.
  lanState().seats.clear();
  netSessionState().netHost = nullptr;
  std::filesystem::remove_all(root);
}

BENCHMARK(BM_LanTrafficPerClient)
    ->Args({100, 1, 0})
    ->Args({100, 0, 0})
    ->Args({100, 0, 1})
    ->ArgNames({"ships", "messages", "moving"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
