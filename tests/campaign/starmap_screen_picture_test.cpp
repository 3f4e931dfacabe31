// The starmap screen drawn whole, headless, at 800 x 600 and 1024 x 768: the
// fixture campaign's first leg as the generator makes it (its actors shown
// with pictures of the game), a fleet of three (resting, ready, tired), a
// shop open at the player's node, the side panel and a dialogue box. Set
// VANTREL_KEEP_SCREENSHOTS to a folder to keep the pictures.
#include <cstdlib>
#include <filesystem>

#include "base/game_random.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starnode_generator.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "shell/sound_player.h"
#include "support/headless_screen.h"
#include "ui/button.h"
#include "ui/messages.h"

namespace {

namespace fs = std::filesystem;

class StarmapPicture : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() / ("vantrel_starmappicture_" + std::string(info->name()) +
                                         "_" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(VANTREL_FIXTURES_DIR) / "starmap_generation" / "code", root_ / "code",
             fs::copy_options::recursive);
    fs::create_directory_symlink(fs::path(VANTREL_DATA_DIR) / "gfx", root_ / "gfx");
    fs::create_directory_symlink(fs::path(VANTREL_DATA_DIR) / "sfx", root_ / "sfx");
    setDataDirectories(root_.string());
    resetImageCache();
    resetSoundState();
    clearMessageLists();
    // TearDown sets this hook back to null, so the generator factory does not outlive the test.
    // The factory builds each starnode generator from the session's name, the starmap name and the
    // size it is given.
    sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
    session_ = makeRef<GameMode>();
    session_->name = "galaxy";
    // A fixed seed keeps the generated leg the same on every run, so the picture and the checks
    // below see the same map.
    gameRandom().seed(2029);
  }

  void TearDown() override {
    clearMessageLists();
    // The nodes are unlinked while currentStarmap() still holds the screen, because their list is
    // read through it; clearing the starmap first would leave the nodes linked.
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    session_ = nullptr;
    sessionHooks().newStarnodeGenerator = nullptr;
    resetScriptTables();
    resetScriptEngine();
    resetImageCache();
    resetSoundState();
    fs::remove_all(root_);
    HeadlessScreen::TearDown();
  }

  void useResolution(int width, int height) {
    GraphicsMode wanted;
    wanted.width = width;
    wanted.height = height;
    wanted.backend = RenderBackend::Software;
    ASSERT_TRUE(openGraphicsMode(wanted));
    // The display settings are set to the opened size so that the screen lays itself out for the
    // resolution being drawn.
    displaySettings.resolutionWidth = static_cast<float>(width);
    displaySettings.resolutionHeight = static_cast<float>(height);
  }

  // The generated leg with pictures for its actors, a fleet and a shop.
  Ref<HUD_starnode> dressedLeg() {
    StarmapLegResult leg = generateStarmapLeg(*session_, "sector1");
    // If generation fails, the generator's failure text is reported and null is returned, and the
    // test's ASSERT_TRUE then stops the test.
    EXPECT_TRUE(leg.screen) << leg.failure;
    if (!leg.screen) return nullptr;
    Ref<HUD_starnode> screen = leg.screen;
    currentStarmap() = screen;
    screen->init();
    screen->nodeList.forEach([&](Node& node) {
      node.actorList.forEach([&](Actor& actor) {
        // Actors are matched by display name. Any actor not named here keeps what the generator
        // gave it.
        if (actor.displayName == "Raiders") {
          actor.setShipIcon("corsair.png");
        } else if (actor.displayName == "Waystation") {
          actor.setEffectIcon("earth1.png");
          actor.scale = 0.12f;
        } else if (actor.displayName == "Derelict") {
          actor.setShipIcon("derelict.png");
        } else if (actor.displayName == "Nebula") {
          actor.setEffectIcon("mars1.png");
          actor.scale = 0.2f;
        }
      });
    });
    // When the generator leaves no player node, the first node stands in as home.
    if (!screen->pnode) screen->pnode = screen->nodeList.first();
    Node& home = *screen->pnode;
    // Layer 9 puts the home node past its last event layer. In the screen tests a node counts as
    // done once eventLayer is above 8.
    home.eventLayer = 9;
    Ref<Actor> station = newActor("");
    station->setEffectIcon("earth1.png");
    station->scale = 0.14f;
    station->displayName = "Kestrel Station";
    station->solid = 1;
    // The station becomes the shop's actor on the home node, and the SHOP button is switched on by
    // hand.
    screen->shopActor = home.addActor(station.get(), 0, 0, 1);
    screen->shopB->active = 1;
    screen->setScrollToNode(&home, 1);

    // timer becomes repairTimer; damaged adds the member to fleetDamagedList and mobilized to
    // fleetMobilizedList. So Oskel (3, damaged) is resting, Pilot Vey (0, mobilized) is ready and
    // Archangel (1) is still counting down.
    struct Member {
      const char* name;
      const char* portrait;
      int timer;
      bool damaged, mobilized;
    };
    for (const Member& m :
         {Member{"Oskel", "oskel", 3, true, false}, Member{"Pilot Vey", "pilot", 0, false, true},
          Member{"Archangel", "archangel", 1, false, false}}) {
      Ref<Actor> member = makeRef<Actor>();
      member->name = m.name;
      member->displayName = m.name;
      member->portrait = m.portrait;
      member->repairTimer = m.timer;
      // The portrait name picks the HUD file: "oskel" loads char_oskel.png, and front() takes the
      // first image loaded.
      member->icon =
          loadImageCached(dataDirectories.hudGfxDir + "char_" + m.portrait + ".png", 0, 0, 1, 0)
              .front();
      member->makeFleetButton(screen.get());
      screen->fleetList.addLast(member);
      if (m.damaged) screen->fleetDamagedList.addLast(member);
      if (m.mobilized) screen->fleetMobilizedList.addLast(member);
    }
    screen->health = 70;
    screen->healthMax = screen->healthMax_old = 100;
    screen->bank = screen->bank_old = 1234;
    screen->repairCost = 120;
    screen->pixels = 3;
    screen->newcompList = {"Flak Cannon"};
    screen->ship_gfx = scaleImage(
        *loadImageCached(dataDirectories.shipGfxDir + "corsair.png", 0, 0, 1, 1).front(), 2);
    // The dialogue box is moved right by half the side panel's width.
    showDialogue("Dock with the station and see what they are selling.", "stolenrobot", 1)->x +=
        screen->sidewid / 2;
    // Setting both fade values to 0 lets the frames start without a fade.
    screen->fadeCurrent = screen->fadeTarget = 0;
    return screen;
  }

  fs::path root_;
  Ref<GameMode> session_;
};

TEST_F(StarmapPicture, GeneratedLegWithFleetAndShop) {
  // Each resolution gets a freshly opened mode, reloaded fonts and a newly generated leg. The
  // previous leg is unlinked at the end of the loop body.
  for (auto [width, height] : {std::pair{800, 600}, {1024, 768}}) {
    SCOPED_TRACE(width);
    useResolution(width, height);
    loadFonts();
    setTextFont(gameFonts.font24);
    clearMessageLists();
    Ref<HUD_starnode> screen = dressedLeg();
    ASSERT_TRUE(screen);
    // The cursor rests 30 pixels into the fleet list, over its first entry, Oskel. Oskel is the
    // resting damaged member whose tooltip is checked below.
    feedMouseMove(screen->fleetSList->x + 30, screen->fleetSList->y + 30);
    // Forty frames let the screen settle before the single draw and grab.
    for (int frame = 0; frame < 40; ++frame) screen->update(0);
    screen->draw();
    Pixmap shot = grabPixmap(0, 0, width, height);
    ASSERT_FALSE(shot.empty());
    if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
      savePng(shot, std::string(keep) + "/starmap_" + std::to_string(width) + ".png");

    // The side panel's fill, and the resting member's tooltip under the cursor.
    Rgba panel = shot.pixel(4, height - 4);
    // A pixel 4 pixels in from the bottom-left corner falls on the side panel. Only its red and
    // blue channels are checked.
    EXPECT_EQ(panel.r, 8);
    EXPECT_EQ(panel.b, 20);
    EXPECT_EQ(screen->fleetTooltip,
              "< This character's ship was damaged in battle. They need some time before they can "
              "be repaired. >");
    EXPECT_TRUE(screen->shopB->active);
    EXPECT_EQ(screen->mode, "MODE_NAVIGATION");
    // Unlinking here clears the first leg before the next resolution builds its own. TearDown does
    // the same for the last one.
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
  }
}

}  // namespace
