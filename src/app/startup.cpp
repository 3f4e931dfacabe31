#include "app/startup.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/automated_session.h"
#include "app/hook_audit.h"
#include "base/files.h"
#include "base/game_random.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/pilot_roster.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "screens/cutscene_intro.h"
#include "screens/main_menu.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/display_setup.h"
#include "shell/frame_loop.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/key_bindings.h"
#include "shell/launch_options.h"
#include "shell/music_player.h"
#include "shell/options_file.h"
#include "shell/sound_player.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "sim/effects.h"
#include "sim/emitter.h"
#include "stage/faction_table.h"
#include "ui/shows.h"
#include "ui/ui_drawing.h"

namespace {
std::chrono::steady_clock::time_point launchTime = std::chrono::steady_clock::now();
}  // namespace

void noteLaunchTime() {
  launchTime = std::chrono::steady_clock::now();
}

int runGame() {
  setHeadlessDisplay(launchOptions.headless);
  setFrameTimersFast(launchOptions.fast || launchOptions.benchmarkStartup);
  setFrameLimit(launchOptions.benchmarkStartup ? 1 : launchOptions.frames);

  // 1. The process-wide values: directory table, the 45 Hz frame timer, the fonts.
  setDataDirectories(currentDirectory());
  removeStaleTemporaryFilesOfTheGame();
  resetFrameTiming();
  loadGameFonts();
  // 1. (cont.) The script slot tables wait for the script host.

  // 2. The window title.
  setWindowTitle("Vantrel");

  // 3. The key-name table, then the default bindings.
  fillKeyNames();
  resetBindingsToDefaults();

  // 4. The options file (may divert the log and write its header).
  readOptions();

  // 5. The drawing back end and the display.
  setupDisplay();

  // 6. Audio: choose the output; the volumes read by the players came with the options.
  selectAudioDriver();

  // 7. The random generator: --seed, else the millisecond clock. The
  // particles' own generator starts from the same seed, kept apart. Particles
  // move beside the world step on a second thread unless the environment
  // says VANTREL_PARTICLE_THREAD=0.
  const std::uint64_t seed =
      launchOptions.seed ? *launchOptions.seed : static_cast<std::uint64_t>(millisecs());
  gameRandom().seed(seed);
  particleRandom().seed(particleSeedOf(seed));
  const char* particleThread = std::getenv("VANTREL_PARTICLE_THREAD");
  effects().particles.setThreaded(!(particleThread && std::string(particleThread) == "0"));

  // 8. Images loaded from now on are drawn centred on their position.
  setAutoMidHandle(true);

  // 9. Full screen with the game's own pointer: hide the system one.
  if (displaySettings.fullscreen == 1 && displaySettings.hideSystemCursor == 1)
    showSystemPointer(false);

  // 10. Every faction neutral to the others and allied to itself, no friendly fire.
  initFactionTable(0);

  // 11. Every component script, then every chassis script (chassis place
  // components), then the four pilots ("current_pilot" picks the current one).
  loadAllComponents();
  loadAllChassis();
  setupPilots(-1);
  // The hooks between the layers of the game.
  installGameWiring();
  // 12. The one Cursor. Widgets draw their text in font24 unless told otherwise.
  setTextFont(gameFonts.font24);
  setTheCursor(makeRef<Cursor>());
  theCursor().init();
  // Automated sessions (--play, --lan-host, --join) run here and end the program.
  setUpSessions();

  // 13. The intro logos (loading the music meanwhile), then the intro
  // cutscene unless the player skipped the logos.
  std::vector<Ref<Image>> logos;
  for (const char* name : {"intro_quoldane.png", "intro_marvishen.png", "intro_tobrefell.png"}) {
    std::vector<Ref<Image>> frames = loadImageCached(dataDirectories.hudGfxDir + name, 0, 0, 1, 1);
    if (!frames.empty()) logos.push_back(frames.front());
  }
  if (launchOptions.benchmarkStartup) {
    // The logos' own fixed time and the intro left out; what they load is not.
    if (displaySettings.loadMusicAtStart == 1)
      for (int step = 1; step <= static_cast<int>(logos.size()); ++step)
        preloadSounds(step, static_cast<int>(logos.size()));
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launchTime)
            .count();
    printLog("startup: content loaded, main menu starting " + formatDecimal(ms) +
             " ms after launch");
  } else if (showLogos(logos, displaySettings.loadMusicAtStart) == 0) {
    runIntro();
  }

  // 14. The game draws its own pointer.
  if (displaySettings.hideSystemCursor == 1) showSystemPointer(false);

  // 15. The main menu, until the player leaves.
  runMainMenu();

  // 16. The clean end.
  endWithGrace();
}
