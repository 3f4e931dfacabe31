#include "campaign/hud_starnode.h"

#include <algorithm>
#include <cmath>

#include "platform/image.h"
#include "script/script_class.h"
#include "shell/display_settings.h"
#include "ui/button.h"
#include "ui/slist.h"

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
  script.method("currentRepairCost", &HUD_starnode::currentRepairCost);
  script.method("addPixel", &HUD_starnode::addPixel);
  script.method("tileToPixel", &HUD_starnode::tileToPixel);
  script.method("initFleetSList", &HUD_starnode::initFleetSList);
}

HUD_starnode::~HUD_starnode() {
  unlinkNodes(nodeList);
}

void HUD_starnode::addPixel() {
  ++pixels;
}

float HUD_starnode::tileToPixel(int tile, const std::string& axis, float dist) const {
  float scroll = axis == "y" ? scrolly : scrollx;
  if (!(std::fabs(dist) > 0) || !std::isfinite(dist)) dist = 1;
  return static_cast<float>(tile * tileSize) + static_cast<float>(tileSize) / 2 - scroll / dist;
}

void HUD_starnode::initFleetSList() {
  constexpr int top = 413, margin = 8, row = 76;
  fleetSList = makeRef<SList>();
  fleetSList->entryHet = row;
  fleetSList->pageButtonHet = 24;
  fleetSList->hideSinglePageButtons = 1;
  int height = static_cast<int>(displaySettings.resolutionHeight) - top - margin;
  fleetSList->init(22, top, row, std::max(row, height), nullptr);
  for (Ref<Button>* pageButton : {&fleetSList->pagebackB, &fleetSList->pagefwdB})
    if (*pageButton) (*pageButton)->gfx = nullptr;
}

Ref<HUD_starnode>& currentStarmap() {
  static Ref<HUD_starnode> screen;
  return screen;
}

float starmapTileToPixel(int tile, bool xAxis, float dist) {
  if (const Ref<HUD_starnode>& screen = currentStarmap())
    return screen->tileToPixel(tile, xAxis ? "x" : "y", dist);
  return static_cast<float>(tile * 40 + 20);
}

int starmapTileSize() {
  const Ref<HUD_starnode>& screen = currentStarmap();
  return screen ? screen->tileSize : 40;
}

void unlinkNodes(RefList<Node>& nodes) {
  nodes.forEach([](Node& node) { node.gateList.clear(); });
}
