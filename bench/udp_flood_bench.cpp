// A LAN host under a flood of junk UDP datagrams at its port, in real time:
// a host and one honest client (both over real ENet on the loopback
// interface) run at 45 frames a second while another thread sends random
// datagrams at the host's port at a fixed rate for ten seconds. The client
// changes its input object every frame; the host watches the changes come
// in. Printed per flood rate (first argument, datagrams a second) and drain
// budget (second argument, ms; 0 reads one ENet pass of 256 datagrams a
// frame, as the game did before it drained the socket):
//   survived     1 when the client was still connected at the end
//   worst_gap_ms the longest time the host went without the client's news
//   junk_per_s   the rate the flooder really reached
//   dropped      junk datagrams the host dropped unread
//   host_ms      the host's mean time in one frame's network sync
//
//   vantrel_bench --benchmark_filter=UdpFlood
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>

#include "net/tg_net_host.h"
#include "platform/enet_transport.h"

namespace {

using Clock = std::chrono::steady_clock;

void floodPort(int port, int perSecond, const std::atomic<bool>& stop, std::atomic<long>& sent) {
  int junk = ::socket(AF_INET, SOCK_DGRAM, 0);
  if (junk < 0) return;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::mt19937 bytes(7);
  char datagram[64];
  const Clock::time_point start = Clock::now();
  while (!stop) {
    // Keep up with the rate: send what is due, then rest a millisecond.
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    long due = static_cast<long>(seconds * perSecond);
    while (sent < due && !stop) {
      for (char& b : datagram) b = static_cast<char>(bytes());
      ::sendto(junk, datagram, sizeof datagram, 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
      ++sent;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ::close(junk);
}

void BM_UdpFlood(benchmark::State& state) {
  const int perSecond = static_cast<int>(state.range(0));
  const int budgetMs = static_cast<int>(state.range(1));
  for (auto _ : state) {
    auto transport = std::make_unique<EnetTransport>();
    transport->setDrainBudgetMs(budgetMs);
    EnetTransport* hostTransport = transport.get();
    auto host = makeRef<TGNetHost>(std::move(transport));
    auto client = makeRef<TGNetHost>();
    if (!host->Listen(0, "127.0.0.1") ||
        !client->BeginConnect("127.0.0.1", host->ListeningPort())) {
      state.SkipWithError("no loopback ENet");
      return;
    }
    Ref<TGNetObject> input = client->CreateObject();
    input->SetInt(0, 1);
    const auto frame = std::chrono::microseconds(1000000 / 45);
    Clock::time_point next = Clock::now();
    for (int i = 0; i < 90 && host->PeerCount() == 0; ++i) {  // connect, two seconds at most
      host->Sync();
      client->Sync();
      std::this_thread::sleep_until(next += frame);
    }

    std::atomic<bool> stop{false};
    std::atomic<long> sent{0};
    std::thread flooder(floodPort, host->ListeningPort(), perSecond, std::cref(stop),
                        std::ref(sent));
    const Clock::time_point start = Clock::now();
    Clock::time_point lastNews = start;
    double worstGapMs = 0, syncSeconds = 0;
    int frames = 0, lastSeen = -1;
    for (int tick = 0; Clock::now() - start < std::chrono::seconds(10); ++tick) {
      input->SetInt(1, tick);
      client->Sync();
      Clock::time_point before = Clock::now();
      host->Sync();
      syncSeconds += std::chrono::duration<double>(Clock::now() - before).count();
      ++frames;
      for (auto* link = host->Objects().firstLink(); link; link = link->next) {
        TGNetObject& mirror = *link->value;
        if (!mirror.IsRemote() || mirror.State() == kNetZombie) continue;
        if (mirror.GetInt(1) != lastSeen) {
          lastSeen = mirror.GetInt(1);
          lastNews = Clock::now();
        }
      }
      worstGapMs = std::max(
          worstGapMs, std::chrono::duration<double, std::milli>(Clock::now() - lastNews).count());
      std::this_thread::sleep_until(next += frame);
      if (Clock::now() > next + frame) next = Clock::now();  // a late frame is not made up
    }
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    flooder.join();
    state.counters["survived"] = client->IsConnected() && host->PeerCount() == 1 ? 1 : 0;
    state.counters["worst_gap_ms"] = worstGapMs;
    state.counters["junk_per_s"] = static_cast<double>(sent) / seconds;
    state.counters["dropped"] = static_cast<double>(hostTransport->strangerDatagrams());
    state.counters["host_ms"] = frames ? syncSeconds * 1000.0 / frames : 0;
  }
}
BENCHMARK(BM_UdpFlood)
    ->ArgsProduct({{5000, 20000, 50000, 100000, 200000}, {0, EnetTransport::kDrainBudgetMs}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
