/*
 * Sets up the campaign map screen: it registers the screen's fields and methods with scripts,
 * loads its pictures, timers, buttons and fleet list in init, and carries the player's state from
 * a finished leg into a new screen through inheritFrom. The scroll helpers turn a node's tile into
 * a scroll target that centres the node in the area right of the side panel. tileToPixel turns
 * tiles back into screen positions, with a parallax factor. getPlayerStats builds a ship from the
 * player's configuration line to read its armour, price a repair and paint the side-panel picture.
 * One static slot holds the current screen, and the free helpers fall back to 40-pixel tiles at
 * rest when that slot is empty.
 */
#include "campaign/hud_starnode.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "campaign/campaign_save.h"
#include "pilot/ship_factory.h"
#include "platform/image.h"
#include "script/named_timers.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/paint_schemes.h"
#include "ships/chassis.h"
#include "ships/component.h"
#include "ships/ship.h"
#include "sim/stat_records.h"
#include "ui/button.h"
#include "ui/slist.h"

// Registers each field and method with the script system under its quoted name, so scripts reach
// them by those names.
VANTREL_SCRIPT_CLASS(HUD_starnode, HUD) {
  script.field("name", &HUD_starnode::name);
  script.field("missionName", &HUD_starnode::missionName);
  script.field("battleScript", &HUD_starnode::battleScript);
  script.field("mode", &HUD_starnode::mode);
  script.field("level", &HUD_starnode::level);
  script.field("hardcore", &HUD_starnode::hardcore);
  script.field("sidewid", &HUD_starnode::sidewid);
  script.field("tileSize", &HUD_starnode::tileSize);
  script.field("scrolly", &HUD_starnode::scrolly);
  script.field("scrolly_target", &HUD_starnode::scrolly_target);
  script.field("scrollx", &HUD_starnode::scrollx);
  script.field("scrollx_target", &HUD_starnode::scrollx_target);
  script.field("pnode", &HUD_starnode::pnode);
  script.field("highlight", &HUD_starnode::highlight);
  script.field("actorLabelList", &HUD_starnode::actorLabelList);
  script.field("previousNode", &HUD_starnode::previousNode);
  script.field("purchaseList", &HUD_starnode::purchaseList);
  script.field("fadeOnEvent", &HUD_starnode::fadeOnEvent);
  script.field("callEvent", &HUD_starnode::callEvent);
  script.field("destination", &HUD_starnode::destination);
  script.field("repairB", &HUD_starnode::repairB);
  script.field("repairCost", &HUD_starnode::repairCost);
  script.field("upgradeCost", &HUD_starnode::upgradeCost);
  script.field("newcompList", &HUD_starnode::newcompList);
  script.field("hangerB", &HUD_starnode::hangerB);
  script.field("shopB", &HUD_starnode::shopB);
  script.field("shopActor", &HUD_starnode::shopActor);
  script.field("humanList", &HUD_starnode::humanList);
  script.field("fleetList", &HUD_starnode::fleetList);
  script.field("fleetSList", &HUD_starnode::fleetSList);
  script.field("fleetDamagedList", &HUD_starnode::fleetDamagedList);
  script.field("fleetMobilizedList", &HUD_starnode::fleetMobilizedList);
  script.field("upgradeList", &HUD_starnode::upgradeList);
  script.field("banterList", &HUD_starnode::banterList);
  script.field("cryopods", &HUD_starnode::cryopods);
  script.field("startingBank", &HUD_starnode::startingBank);
  script.field("bank", &HUD_starnode::bank);
  script.field("bank_old", &HUD_starnode::bank_old);
  script.field("recycle", &HUD_starnode::recycle);
  script.field("pixels", &HUD_starnode::pixels);
  script.field("health", &HUD_starnode::health);
  script.field("healthMax", &HUD_starnode::healthMax);
  script.field("healthMax_old", &HUD_starnode::healthMax_old);
  script.field("victory", &HUD_starnode::victory);
  script.field("dead", &HUD_starnode::dead);
  script.field("locked", &HUD_starnode::locked);
  script.field("lockButtons", &HUD_starnode::lockButtons);
  script.field("bossSurvived", &HUD_starnode::bossSurvived);
  script.field("warpedOutList", &HUD_starnode::warpedOutList);
  script.field("trackedShipList", &HUD_starnode::trackedShipList);
  script.field("moveDelay", &HUD_starnode::moveDelay);
  script.field("listenToMessage", &HUD_starnode::listenToMessage);
  script.field("endTextList", &HUD_starnode::endTextList);
  script.field("fadeCurrent", &HUD_starnode::fadeCurrent);
  script.field("fadeTarget", &HUD_starnode::fadeTarget);
  script.field("nodeList", &HUD_starnode::nodeList);
  script.field("flashActorList", &HUD_starnode::flashActorList);
  script.field("pixelList", &HUD_starnode::pixelList);
  script.field("deathstarB", &HUD_starnode::deathstarB);
  script.field("deathstarActor", &HUD_starnode::deathstarActor);
  script.field("savable", &HUD_starnode::savable);
  script.field("hidePlayerIcon", &HUD_starnode::hidePlayerIcon);
  script.field("player_gfx", &HUD_starnode::player_gfx);
  script.field("ship_gfx", &HUD_starnode::ship_gfx);
  script.field("backdrop_gfx", &HUD_starnode::backdrop_gfx);
  script.field("boxpointer_gfx", &HUD_starnode::boxpointer_gfx);
  script.field("healthcounter_gfx", &HUD_starnode::healthcounter_gfx);
  script.field("pointcounter_gfx", &HUD_starnode::pointcounter_gfx);
  script.field("unexplored_gfx", &HUD_starnode::unexplored_gfx);
  script.field("node_gfx", &HUD_starnode::node_gfx);
  script.field("point_gfx", &HUD_starnode::point_gfx);
  script.method("init", &HUD_starnode::init);
  script.method("update", &HUD_starnode::update);
  script.method("draw", &HUD_starnode::draw);
  script.method("inheritFrom", &HUD_starnode::inheritFrom);
  script.method("drawInfo", &HUD_starnode::drawInfo);
  script.method("drawPlayer", &HUD_starnode::drawPlayer);
  script.method("updatePlayer", &HUD_starnode::updatePlayer);
  script.method("updateBattle", &HUD_starnode::updateBattle);
  script.method("updateNodes", &HUD_starnode::updateNodes);
  script.method("updateFade", &HUD_starnode::updateFade);
  script.method("updateBank", &HUD_starnode::updateBank);
  script.method("updateScroll", &HUD_starnode::updateScroll);
  script.method("updateRepairB", &HUD_starnode::updateRepairB);
  script.method("currentRepairCost", &HUD_starnode::currentRepairCost);
  script.method("addPixel", &HUD_starnode::addPixel);
  script.method("setNodeHighlight", &HUD_starnode::setNodeHighlight);
  script.method("moveToNode", &HUD_starnode::moveToNode);
  script.method("triggerEvent", &HUD_starnode::triggerEvent);
  script.method("startBattle", &HUD_starnode::startBattle);
  script.method("setScrollToNode", &HUD_starnode::setScrollToNode);
  script.method("setScrollToScreenPos", &HUD_starnode::setScrollToScreenPos);
  script.method("playBanter", &HUD_starnode::playBanter);
  script.method("getPlayerStats", &HUD_starnode::getPlayerStats);
  script.method("tileToPixel", &HUD_starnode::tileToPixel);
  script.method("initFleetSList", &HUD_starnode::initFleetSList);
}

namespace {

// Loads a picture through the image cache and returns only its first frame, or null when nothing
// loaded; centred is passed to the loader unchanged.
Ref<Image> imageFrom(const std::string& directory, const std::string& file, int centred = 1) {
  std::vector<Ref<Image>> frames = loadImageCached(directory + file, 0, 0, 1, centred);
  return frames.empty() ? nullptr : frames.front();
}

Ref<Button> makeButton(const std::string& text, int x, int y, int wid, int het) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->x = x;
  button->y = y;
  button->wid = wid;
  button->het = het;
  // A caption wider than the button's face is shrunk to fit inside its frame.
  constexpr int kFrameAndBar = 28;
  // Without a loaded font the caption keeps its default scale.
  if (const Ref<ImageFont>& font = gameFonts.font24) {
    int width = font->textWidth(text);
    // Example: a 100-wide button leaves 72 pixels for text, so a 90-pixel caption gets text_scale
    // 72 / 90 = 0.8. A caption that already fits, or one that measures zero, is left alone.
    if (width > wid - kFrameAndBar && width > 0)
      button->text_scale = static_cast<float>(wid - kFrameAndBar) / static_cast<float>(width);
  }
  return button;
}

// The most whole times a picture fits into a width (1 at least).
int fitFactor(const Image& image, int width) {
  int factor = 1;
  while (image.width() * (factor + 1) <= width && factor < 8) ++factor;
  return factor;
}

}  // namespace

void HUD_starnode::init() {
  // A picture that fails to load leaves a null in its slot rather than stopping init.
  backdrop_gfx = {imageFrom(dataDirectories.effectGfxDir, "space_tile1.png"),
                  imageFrom(dataDirectories.effectGfxDir, "space_tile2.png")};
  player_gfx = imageFrom(dataDirectories.hudGfxDir, "iconplayer.png");
  boxpointer_gfx = imageFrom(dataDirectories.hudGfxDir, "boxpointer.png");
  healthcounter_gfx = imageFrom(dataDirectories.hudGfxDir, "healthcounter.png", 0);
  pointcounter_gfx = imageFrom(dataDirectories.hudGfxDir, "pointcounter2.png");
  unexplored_gfx = imageFrom(dataDirectories.hudGfxDir, "unexplored.png", 0);
  node_gfx = imageFrom(dataDirectories.hudGfxDir, "iconnode.png");
  // Only the first frame of this strip is kept.
  std::vector<Ref<Image>> points =
      loadImageCached(dataDirectories.effectGfxDir + "point1.png", 16, 18, 2, 0);
  point_gfx = points.empty() ? nullptr : points.front();

  // The move delay starts at moveDelay milliseconds. The self-destruct countdown starts at -1 and
  // disabled, which matches destructTimeLeft reporting -1 while it is off.
  namedTimerReset(timerList, "movedelay", moveDelay);
  namedTimerSetLoop(timerList, "movedelay", 0);
  namedTimerReset(timerList, "destructCountdown", -1);
  namedTimerSetLoop(timerList, "destructCountdown", 0);
  namedTimerSetDisabled(timerList, "destructCountdown", 1);
  // A fleet list that already exists, for example one made by inheritFrom before init, is kept
  // with its entries.
  if (!fleetSList) initFleetSList();

  repairB = makeButton("REPAIR", 10, 196, 100, 64);
  repairB->text_y = -10;
  hangerB = makeButton("HANGAR", 10, 268, 100, 64);
  // The shop and colony buttons start inactive at the origin.
  shopB = makeButton("SHOP", 0, 0, 100, 42);
  shopB->active = 0;
  deathstarB = makeButton("DESTROY COLONY", 0, 0, 200, 42);
  deathstarB->setRGB(150, 30, 30);
  deathstarB->active = 0;
  // With bank_old equal to bank, updateBank sees no change on the first frame and raises no "+N"
  // effect for the starting bank.
  bank_old = bank;
}

void HUD_starnode::inheritFrom(HUD_starnode* from) {
  // Copying from itself would clear each list before reading it, leaving them empty, so a null or
  // self source is ignored.
  if (!from || from == this) return;
  HUD_starnode& previous = *from;
  healthMax = previous.healthMax;
  health = previous.health;
  bank = previous.bank;
  bank_old = previous.bank_old;
  cryopods = previous.cryopods;
  purchaseList = previous.purchaseList;
  // The lists are rebuilt with new links to the same actor objects, so the two screens share
  // actors but not lists.
  humanList.clear();
  previous.humanList.forEach([&](Actor& actor) { humanList.addLast(Ref<Actor>(&actor)); });
  // The list must exist before the previous leg's fleet buttons are copied into it; the buttons
  // themselves are shared, not remade.
  if (!fleetSList) initFleetSList();
  if (previous.fleetSList) {
    fleetSList->entryList.clear();
    previous.fleetSList->entryList.forEach(
        [&](Button& button) { fleetSList->entryList.addLast(Ref<Button>(&button)); });
  }
  fleetList.clear();
  previous.fleetList.forEach([&](Actor& actor) { fleetList.addLast(Ref<Actor>(&actor)); });
  fleetDamagedList.clear();
  previous.fleetDamagedList.forEach(
      [&](Actor& actor) { fleetDamagedList.addLast(Ref<Actor>(&actor)); });
  banterList.clear();
  previous.banterList.forEach([&](Banter& banter) { banterList.addLast(Ref<Banter>(&banter)); });
  // Pixels come through addPixel, one call per previous pixel, so they add to this screen's count.
  // Example: 3 before and 0 here gives 3. Lists not named above, such as fleetMobilizedList and
  // upgradeList, keep this screen's own contents.
  for (int i = 0; i < previous.pixels; ++i) addPixel();
}

int HUD_starnode::screenW() {
  return static_cast<int>(displaySettings.resolutionWidth);
}

int HUD_starnode::screenH() {
  return static_cast<int>(displaySettings.resolutionHeight);
}

void HUD_starnode::setScrollToNode(Node* node, int instant) {
  if (!node) return;
  float half = static_cast<float>(tileSize) / 2;
  // The node's centre is placed at the middle of the area right of the side panel. Example:
  // tileSize 40, sidewid 120, a 1280x720 screen and node (10, 5) give x 420 - 580 - 120 = -280 and
  // y 220 - 360 = -140. tileToPixel then puts the node at 700, which is 120 + 1160 / 2, and at
  // 360.
  scrollx_target = static_cast<float>(node->x * tileSize) + half -
                   static_cast<float>(screenW() - sidewid) / 2 - static_cast<float>(sidewid);
  scrolly_target =
      static_cast<float>(node->y * tileSize) + half - static_cast<float>(screenH()) / 2;
  if (instant) {
    scrollx = scrollx_target;
    scrolly = scrolly_target;
  }
}

void HUD_starnode::setScrollToScreenPos(int x, int y, int instant) {
  // The offset is measured from the full screen's centre and added to the current target, not to
  // the current scroll. Example: a point at (740, 300) on a 1280x720 screen moves the target by
  // +100 and -60.
  scrollx_target += static_cast<float>(x - screenW() / 2);
  scrolly_target += static_cast<float>(y - screenH() / 2);
  if (instant) {
    scrollx = scrollx_target;
    scrolly = scrolly_target;
  }
}

void HUD_starnode::getPlayerStats(int recalcRepair) {
  // Without a ship line, or without a ship that has stats, the method returns with every field
  // unchanged.
  if (!hasPlayerShipLine()) {
    printLog("player stats: no player ship to read");
    return;
  }
  Ref<Ship> ship = shipFromConfigString(nullptr, playerShipConfigLine());
  if (!ship || !ship->stat) {
    printLog("player stats: the player ship's configuration makes no ship");
    return;
  }
  // The previous maximum is kept before the ship's armour replaces it.
  healthMax_old = healthMax;
  healthMax = ship->stat->armour;
  // A health of 0 is taken as a fresh ship and filled to the new maximum.
  if (health == 0) health = healthMax;
  // On the first read the old maximum equals the new one, so no change appears.
  if (healthMax_old == 0) healthMax_old = healthMax;
  if (recalcRepair) {
    // The repair cost is the chassis price plus each component's price, times 5% (7.5% in
    // hardcore), truncated, then times the level and clamped to int. Example: a 2000-point ship at
    // level 3 costs 100 x 3 = 300, or 150 x 3 = 450 in hardcore.
    long long shipCost = ship->base ? ship->base->cost : 0;
    ship->compList.forEach([&](Component& comp) { shipCost += comp.cost; });
    double share = hardcore ? 0.075 : 0.05;
    auto perLevel = static_cast<long long>(static_cast<double>(shipCost) * share);
    repairCost = toIntSaturating(static_cast<double>(level) * static_cast<double>(perLevel));
  }
  // Cleared first, so a chassis without a picture, or a failed load, shows nothing rather than an
  // earlier ship.
  ship_gfx = nullptr;
  if (ship->base && !ship->base->gfxFile.empty()) {
    if (Ref<Image> picture = imageFrom(dataDirectories.shipGfxDir, ship->base->gfxFile)) {
      Ref<Image> painted = recolourImage(*picture, ship->color);
      // If recolouring fails, the unpainted picture is used. The picture is scaled to fit the side
      // panel less 20 pixels; for example, sidewid 120 and a 32-wide picture give a factor of 3.
      ship_gfx = scaleImage(painted ? *painted : *picture, fitFactor(*picture, sidewid - 20));
    }
  }
}

HUD_starnode::~HUD_starnode() {
  // Only the gate links are dropped; the nodes' actor and effect lists are left as they are.
  unlinkNodes(nodeList);
}

void HUD_starnode::addPixel() {
  ++pixels;
}

float HUD_starnode::tileToPixel(int tile, const std::string& axis, float dist) const {
  // Any axis other than "y" reads the x scroll.
  float scroll = axis == "y" ? scrolly : scrollx;
  // A dist of zero, NaN or infinity becomes 1, so the scroll is never divided by it. Example: tile
  // 3, tileSize 40, scrollx 100 and dist 2 give 140 - 50 = 90.
  if (!(std::fabs(dist) > 0) || !std::isfinite(dist)) dist = 1;
  return static_cast<float>(tile * tileSize) + static_cast<float>(tileSize) / 2 - scroll / dist;
}

void HUD_starnode::initFleetSList() {
  constexpr int top = 413, margin = 8, row = 76;
  fleetSList = makeRef<SList>();
  fleetSList->entryHet = row;
  fleetSList->pageButtonHet = 24;
  fleetSList->hideSinglePageButtons = 1;
  // The list runs from row 413 down to 8 pixels above the bottom; on a 720-high screen that is 299
  // pixels. A screen shorter than 497 pixels still gets one 76-pixel row.
  int height = static_cast<int>(displaySettings.resolutionHeight) - top - margin;
  fleetSList->init(22, top, row, std::max(row, height), nullptr);
  for (Ref<Button>* pageButton : {&fleetSList->pagebackB, &fleetSList->pagefwdB})
    if (*pageButton) (*pageButton)->gfx = nullptr;
}

Ref<HUD_starnode>& currentStarmap() {
  // Created empty on first use; callers assign it through the returned reference.
  static Ref<HUD_starnode> screen;
  return screen;
}

float starmapTileToPixel(int tile, bool xAxis, float dist) {
  if (const Ref<HUD_starnode>& screen = currentStarmap())
    return screen->tileToPixel(tile, xAxis ? "x" : "y", dist);
  // Matches tileToPixel with 40-pixel tiles and no scroll, so dist has no effect here. Example:
  // tile 3 gives 140.
  return static_cast<float>(tile * 40 + 20);
}

int starmapTileSize() {
  const Ref<HUD_starnode>& screen = currentStarmap();
  return screen ? screen->tileSize : 40;
}

void unlinkNodes(RefList<Node>& nodes) {
  nodes.forEach([](Node& node) { node.gateList.clear(); });
}
