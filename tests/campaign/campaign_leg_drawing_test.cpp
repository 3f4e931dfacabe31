// The first and last nodes of each leg of Last Light, generated from the
// shipped content and drawn headless the way the starmap draws its nodes:
// every actor's picture is there (no placeholder) and the picture is more
// than the background. Set VANTREL_KEEP_SCREENSHOTS to a folder to keep the
// pictures (lastlight_<leg>_start.png, lastlight_<leg>_end.png).
#include <cstdlib>
#include <set>

#include "base/game_random.h"
#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_leg.h"
#include "campaign/starnode_generator.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "script/lua_bridge.h"
#include "script/script_index.h"
#include "script/timer_frame_time.h"
#include "session/game_mode.h"
#include "session/session_hooks.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "support/headless_screen.h"

namespace {

class LegDrawing : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
    sessionHooks().newStarnodeGenerator = [](GameMode& session, const std::string& starmap, int wid,
                                             int het) -> Ref<Object> {
      return makeStarnodeGenerator(session.name, starmap, wid, het);
    };
  }
  void TearDown() override {
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    lastStarnodeGenerator() = nullptr;
    sessionHooks().newStarnodeGenerator = nullptr;
    resetScriptTables();
    resetScriptEngine();
    HeadlessScreen::TearDown();
  }
};

// Draws every shown node around `centre`, as the starmap draws them.
Pixmap drawAround(HUD_starnode& screen, Node& centre) {
  screen.scrollx = static_cast<float>(centre.x * screen.tileSize + screen.tileSize / 2 - 400);
  screen.scrolly = static_cast<float>(centre.y * screen.tileSize + screen.tileSize / 2 - 300);
  setTimerFrameMs(22);
  for (int frame = 0; frame < 20; ++frame)
    screen.nodeList.forEach([](Node& node) {
      node.actorList.forEach([&](Actor& actor) { actor.behave(&node); });
      node.setpieceList.forEach([&](Actor& actor) { actor.behave(&node); });
    });
  setClearColor(2, 4, 8);
  clearBackBuffer();
  screen.nodeList.forEach([](Node& node) {
    if (!node.hidden) node.draw_setpieces();
  });
  screen.nodeList.forEach([](Node& node) {
    if (!node.hidden) node.draw();
  });
  return grabPixmap(0, 0, 800, 600);
}

}  // namespace

TEST_F(LegDrawing, TheStartAndTheEndOfEveryLegAreDrawnWithTheirPictures) {
  for (const char* leg : {"cinders", "shoals", "eden"}) {
    gameRandom().seed(11);
    Ref<GameMode> session = makeRef<GameMode>();
    session->name = "lastlight";
    startLogCapture();
    StarmapLegResult made = generateStarmapLeg(*session, leg);
    ASSERT_TRUE(made.screen) << made.failure;
    HUD_starnode& screen = *made.screen;
    screen.node_gfx =
        loadImageCached(dataDirectories.hudGfxDir + "iconnode.png", 0, 0, 1, 1).front();
    // Every node shown, as a chart-maker in the fleet shows them.
    screen.nodeList.forEach([](Node& node) { node.explored = 1; });
    Node* top = screen.pnode.get();
    screen.nodeList.forEach([&](Node& node) {
      if (!node.hidden && node.y < top->y) top = &node;  // the layers go up the screen
    });
    struct Shot {
      Node* centre;
      const char* name;
    } shots[] = {{screen.pnode.get(), "start"}, {top, "end"}};
    for (const Shot& shot : shots) {
      Pixmap picture = drawAround(screen, *shot.centre);
      ASSERT_FALSE(picture.empty());
      std::set<int> colours;
      for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3) {
          Rgba p = picture.pixel(x, y);
          colours.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
        }
      EXPECT_GT(colours.size(), 8u) << leg << " " << shot.name << ": more than a background";
      if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
        savePng(picture, std::string(keep) + "/lastlight_" + leg + "_" + shot.name + ".png");
    }
    std::string log = stopLogCapture();
    EXPECT_EQ(log.find("Could not load image"), std::string::npos) << leg << "\n" << log;
    unlinkNodes(screen.nodeList);
    currentStarmap() = nullptr;
  }
}
