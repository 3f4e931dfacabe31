// A campaign leg's starmap made from the fixture campaign's "long_haul"
// script (seven columns, twelve layers; the starmap, room, actor and banter
// scripts run every time), and one battle's map and setup script written for
// a raider fleet of it. Targets: under 20 ms for the starmap and 2 ms for the
// battle files (release build).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "base/game_random.h"
#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/battle_generator.h"
#include "campaign/hud_starnode.h"
#include "campaign/mob_wave.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starnode_generator.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/data_directories.h"

namespace {

// A game directory in the temporary folder with the fixture campaign.
class FixtureCampaign {
 public:
  FixtureCampaign() {
    namespace fs = std::filesystem;
    root_ = fs::temp_directory_path() / ("vantrel_starmap_bench_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(
        fs::path(VANTREL_DATA_DIR) / ".." / "tests" / "fixtures" / "starmap_generation" / "code",
        root_ / "code", fs::copy_options::recursive);
    setDataDirectories(root_.string());
    sessionHooks().newStarnodeGenerator = [](GameMode& owner, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(owner.name, starmap, wid, het);
    };
    session = makeRef<GameMode>();
    session->name = "galaxy";
    startLogCapture();  // keeps the generator's log lines off the report
  }
  ~FixtureCampaign() {
    stopLogCapture();
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    std::filesystem::remove_all(root_);
  }

  // A fresh starmap; the previous one is dropped.
  Ref<HUD_starnode> makeStarmap(std::uint64_t seed) {
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    gameRandom().seed(seed);
    return generateStarmapLeg(*session, "long_haul").screen;
  }

  Ref<GameMode> session;

 private:
  std::filesystem::path root_;
};

void starmapLongHaul(benchmark::State& state) {
  FixtureCampaign campaign;
  std::uint64_t seed = 1;
  std::size_t nodes = 0;
  for (auto _ : state) {
    Ref<HUD_starnode> screen = campaign.makeStarmap(seed++);
    if (!screen) {
      state.SkipWithError("the starmap was not made");
      break;
    }
    nodes += screen->nodeList.size();
    (void)stopLogCapture();  // the captured log would grow without end
    startLogCapture();
  }
  state.counters["nodes"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(starmapLongHaul)->Unit(benchmark::kMillisecond);

void battleFiles(benchmark::State& state) {
  FixtureCampaign campaign;
  Ref<Actor> fleet;
  for (std::uint64_t seed = 1; !fleet && seed < 100; ++seed) {
    Ref<HUD_starnode> screen = campaign.makeStarmap(seed);
    if (!screen) break;
    screen->nodeList.forEach([&](Node& node) {
      node.actorList.forEach([&](Actor& actor) {
        if (!fleet && !actor.waveList.empty()) fleet = Ref<Actor>(&actor);
      });
    });
  }
  if (!fleet) {
    state.SkipWithError("no raider fleet on the starmap");
    return;
  }
  std::array<std::list<std::string>, battleMessageGroups> messages;
  messages[0] = {"pirate", "Cut your engines."};
  messages[1] = {"pilot", "Not today."};
  for (auto _ : state) {
    auto battle = makeRef<BattleGenerator>();
    battle->init("galaxy", fleet->eventList, fleet->waveList, messages);
    if (!battle->generate()) {
      state.SkipWithError("the battle files were not written");
      break;
    }
    (void)stopLogCapture();
    startLogCapture();
  }
}
BENCHMARK(battleFiles)->Unit(benchmark::kMillisecond);

}  // namespace
