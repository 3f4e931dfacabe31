// A small starmap drawn headless from the real content: links in their
// colours, blips, actors dimmed away from the player, behaviours, effects and
// a name box. Set VANTREL_KEEP_SCREENSHOTS to a folder to keep the picture.
#include <cstdlib>

#include "campaign/hud_starnode.h"
#include "platform/graphics.h"
#include "platform/pixmap.h"
#include "script/lua_bridge.h"
#include "script/timer_frame_time.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"
#include "support/headless_screen.h"

namespace {

// The fixture draws into a headless screen and reads images and actor icons from the real content
// folders.
class StarmapDrawing : public HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    setDataDirectories(VANTREL_DATA_DIR);
  }
  void TearDown() override {
    // The nodes' gate lists hold references to one another. They are unlinked while the screen is
    // still reachable, because once currentStarmap is cleared nothing leads back to the node list.
    if (currentStarmap()) unlinkNodes(currentStarmap()->nodeList);
    currentStarmap() = nullptr;
    resetScriptEngine();
    HeadlessScreen::TearDown();
  }
};

// Each node is marked explored because the drawing loop only draws nodes that are explored and not
// hidden. The screen's node list drives every later behave and draw pass.
Ref<Node> addNode(HUD_starnode& screen, int x, int y) {
  Ref<Node> node = makeRef<Node>();
  node->x = x;
  node->y = y;
  node->explored = 1;
  screen.nodeList.addLast(node);
  return node;
}

// The icon type picks the setter: 0 is a plain icon, 1 a ship icon and 2 an effect icon. Any other
// value leaves the actor with no icon, and only the scale is set.
Ref<Actor> actorWith(int iconType, const std::string& file, float scale) {
  Ref<Actor> actor = newActor("");
  if (iconType == 0) actor->setIcon(file);
  if (iconType == 1) actor->setShipIcon(file);
  if (iconType == 2) actor->setEffectIcon(file);
  actor->scale = scale;
  return actor;
}

TEST_F(StarmapDrawing, NodesActorsAndEffects) {
  Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
  // The screen is registered as the current starmap so that TearDown finds and unlinks its nodes.
  currentStarmap() = screen;
  screen->node_gfx =
      loadImageCached(dataDirectories.hudGfxDir + "iconnode.png", 0, 0, 1, 1).front();
  screen->boxpointer_gfx =
      loadImageCached(dataDirectories.hudGfxDir + "boxpointer.png", 0, 0, 1, 1).front();
  Ref<Node> home = addNode(*screen, 5, 10);
  Ref<Node> aimed = addNode(*screen, 10, 4);
  Ref<Node> other = addNode(*screen, 13, 11);
  Ref<Node> far = addNode(*screen, 17, 5);
  Ref<Node> hidden = addNode(*screen, 8, 14);
  hidden->hidden = 1;
  home->gateList.addLast(aimed);
  home->gateList.addLast(other);
  home->gateList.addLast(hidden);
  aimed->gateList.addLast(far);
  other->gateList.addLast(far);
  // The player's node and the highlighted node decide the link colours checked at the end: home to
  // aimed, then home's other links.
  screen->pnode = home;
  screen->highlight = aimed;

  Ref<Actor> earth = actorWith(2, "earth1.png", 0.14f);
  earth->solid = 1;
  earth->displayName = "Kestrel Station";
  // The label list takes the copy that addActor places on the node, not the prototype, so the name
  // box belongs to the placed actor.
  screen->actorLabelList.addLast(home->addActor(earth.get(), 0, 0, 0));
  Ref<Actor> mars = actorWith(2, "mars1.png", 0.3f);
  // A set piece is held apart from ordinary actors and drawn by draw_setpieces before the nodes.
  mars->setpiece = 1;
  mars->dist = 2;
  aimed->addActor(mars.get(), 2, 1, 0);
  Ref<Actor> colony = actorWith(2, "mars1.png", 0.08f);
  colony->behavior = "colonies";
  aimed->addActor(colony.get(), 0, 0, 0);
  Ref<Actor> raider = actorWith(1, "corsair.png", 1);
  raider->behavior = "explodes";
  other->addActor(raider.get(), 0, 0, 0);
  // The relays land on tiles (-1, -1), (0, 1) and (1, -1) as i runs 0, 1, 2.
  for (int i = 0; i < 3; ++i) {
    Ref<Actor> relay = actorWith(1, "beamturret.png", 1);
    relay->name = "relay" + std::to_string(i);
    relay->behavior = "node";
    far->addActor(relay.get(), i - 1, i % 2 ? 1 : -1, 0);
  }
  other->addText("SOS!", 0, -30);
  far->addWarpEffect(0, 0);
  Ref<OrbitingPixel> pixel = makeRef<OrbitingPixel>();

  // Thirty frames at 22 ms give the behaviours and effects 660 ms to run before the picture is
  // taken.
  setTimerFrameMs(22);
  for (int frame = 0; frame < 30; ++frame) {
    screen->nodeList.forEach([](Node& node) {
      node.actorList.forEach([&](Actor& actor) { actor.behave(&node); });
      node.effectList.forEach([](StarEffect& effect) { effect.update(); });
    });
  }
  // This clear colour is also the "nothing drawn" colour that the hidden link check expects.
  setClearColor(2, 4, 8);
  clearBackBuffer();
  // The order gives the layering: set pieces first, then nodes, then info boxes on top.
  screen->nodeList.forEach([](Node& node) { node.draw_setpieces(); });
  screen->nodeList.forEach([](Node& node) {
    if (node.explored && !node.hidden) node.draw();
  });
  screen->nodeList.forEach([](Node& node) { node.drawInfoBoxes(); });
  for (int frame = 0; frame < 20; ++frame)
    pixel->draw(static_cast<int>(home->screenX()), static_cast<int>(home->screenY()));
  Pixmap shot = grabPixmap(0, 0, 800, 600);
  ASSERT_FALSE(shot.empty());
  if (const char* keep = std::getenv("VANTREL_KEEP_SCREENSHOTS"))
    savePng(shot, std::string(keep) + "/starmap_nodes.png");

  // The link from the player's node to the aimed one is yellow, to another
  // of its links olive, and the link between two other nodes grey.
  // Whether a pixel within one of (x, y) has the colour.
  auto near = [&](float x, float y, Rgba want) {
    // The check scans the 3 by 3 pixels around the point and allows up to 2 per colour channel.
    // Alpha is not compared.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        Rgba got = shot.pixel(static_cast<int>(x) + dx, static_cast<int>(y) + dy);
        if (std::abs(got.r - want.r) <= 2 && std::abs(got.g - want.g) <= 2 &&
            std::abs(got.b - want.b) <= 2)
          return true;
      }
    return false;
  };
  // This gives the point a share of the way from a to b in screen space. For example, with a at
  // 100 and b at 200, a share of 0.6 gives 160.
  auto midpoint = [](const Ref<Node>& a, const Ref<Node>& b, float share) {
    return std::pair{a->screenX() + (b->screenX() - a->screenX()) * share,
                     a->screenY() + (b->screenY() - a->screenY()) * share};
  };
  auto [yx, yy] = midpoint(home, aimed, 0.6f);
  EXPECT_TRUE(near(yx, yy, {255, 230, 0, 255}));
  auto [ox, oy] = midpoint(home, other, 0.4f);
  EXPECT_TRUE(near(ox, oy, {128, 128, 0, 255}));
  auto [gx, gy] = midpoint(other, far, 0.5f);
  EXPECT_TRUE(near(gx, gy, {110, 110, 110, 255}));
  auto [hx, hy] = midpoint(home, hidden, 0.5f);
  // The hidden node's link is expected to show only the clear colour set before drawing.
  EXPECT_TRUE(near(hx, hy, {2, 4, 8, 255})) << "no link is drawn to a hidden node";
}

}  // namespace
