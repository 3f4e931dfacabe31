#pragma once
// The campaign's map screen and the state of one campaign leg: the node
// graph, where the player is, the player ship's health, the bank of points,
// the survivors and the fleet, and the items found. The generator makes one
// for a new leg and the campaign save rebuilds one (campaign_save.h); the
// game session runs the current one in its loop. This class holds the
// screen's state and its small helpers; its frame (update, draw) is the
// screen's own.
//
// Nodes link to each other by reference, so a screen breaks those links
// when it goes (see ~HUD_starnode); nodes made outside a screen are unlinked
// with unlinkNodes.

#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "campaign/actor.h"
#include "campaign/banter.h"
#include "campaign/battle_generator.h"
#include "campaign/node.h"
#include "campaign/orbiting_pixel.h"
#include "platform/image.h"
#include "ui/button.h"
#include "ui/hud.h"
#include "ui/slist.h"

class HUD_starnode : public HUD {
 public:
  ~HUD_starnode() override;

  // ---- Methods in the order scripts know them ----
  // Images, timers ("movedelay", "destructCountdown"), the fleet list and
  // the buttons; the bank display starts at the bank.
  void init() override;
  // One frame of the screen by mode; flag is the cursor's click flag.
  void update(int flag) override;
  // Backdrop, nodes, the player, the side panel, dialogue boxes, the fade.
  void draw() override;
  // A new leg takes over the previous leg's ship, bank, cryopods, finds,
  // survivors, fleet, banter and pixels.
  void inheritFrom(HUD_starnode* previous);
  // The side panel (upgradeMode: the fleet list offers upgrades).
  void drawInfo(int upgradeMode);
  // The player icon and its orbiting pixels.
  void drawPlayer();
  // Navigation: buttons, clicks, keys, scroll bounds, health scaling.
  void updatePlayer();
  // The battle intro: flashes of the enemy actors, the fade, startBattle.
  void updateBattle();
  // Exploration, effects, explosions and behaviours of every node.
  void updateNodes();
  // fadeCurrent towards fadeTarget.
  void updateFade();
  // Rising "+N" effects when the bank changed.
  void updateBank();
  // The view towards its scroll target.
  void updateScroll();
  // The REPAIR button's state and its press.
  void updateRepairB();
  // What a press of REPAIR does: the full heal for the repair cost (nothing
  // when the bank is short).
  void repair();
  // Highlights a node the player may move to (linked, or explored with Q).
  void setNodeHighlight(Node* node);
  // Moves the player (saving the campaign first); refused with a taunt
  // while locked.
  void moveToNode(Node* node, int keepMessages);
  // What an event does (actor may be none).
  void triggerEvent(Actor* actor, Event* event);
  // Generates the battle of the player's node and loads its stage.
  void startBattle();
  // Scroll target centred on a node (instant: jump there).
  void setScrollToNode(Node* node, int instant);
  // Scroll target moved so that screen point (x, y) comes to the centre.
  void setScrollToScreenPos(int x, int y, int instant);
  // Plays one qualifying banter of an event, with a chance.
  void playBanter(const std::string& event, float chance, int force);
  // healthMax and the picture from the player ship; with recalcRepair, the
  // repair cost too.
  void getPlayerStats(int recalcRepair);

  // ---- For the game ----
  // The price of a full repair.
  int currentRepairCost() const { return repairCost; }
  // One more pixel collected on this leg.
  void addPixel();
  // The screen position of a tile on an axis ("x" or "y") for a parallax
  // factor: tile x tileSize + tileSize / 2 - scroll / dist.
  float tileToPixel(int tile, const std::string& axis, float dist) const;
  // The fleet list widget: 76-pixel rows at (22, 413), page buttons hidden
  // on a single page and drawn without pictures.
  void initFleetSList();
  // The screen's size in pixels.
  static int screenW();
  static int screenH();
  // Whether the leg is over for the player (dead or won, or no health).
  bool legOver() const { return health <= 0 || dead || victory; }
  // Event pacing on the player's node (navigation mode).
  void updateEventPacing();
  // The fleet list: its buttons' looks, clicks (mobilizing, upgrading,
  // click lines) and tooltips; drawn by drawInfo.
  void updateFleet(int upgradeMode);
  void drawFleet(int upgradeMode);
  // The fleet member behind a fleet button (none when unknown).
  Actor* fleetMemberOf(const Button* button);
  // The offers of the open shop, in the order of its "comp_" events.
  std::list<std::string> shopOffers();
  // The DESTROY COLONY button's press.
  void destroyColony();
  // The dialogue boxes on the starmap: one frame of their reveal and hold,
  // and their drawing.
  void stepDialogue();
  void drawDialogue();
  // The frame's click (from the cursor).
  int click = 0;
  // The battle intro has queued its flashes.
  int flashQueued = 0;
  // The fleet button's tooltip under the cursor this frame ("" for none).
  std::string fleetTooltip;
  // Why the last battle could not start ("" when it did): its files could
  // not be written. The game session ends the leg with this message.
  std::string battleFailure;
  // The generator of the last battle started (its files and setup lines).
  Ref<BattleGenerator> lastBattle;
  // The self-destruct countdown's milliseconds left (-1 while it is off).
  int destructTimeLeft();

  // ---- Fields in the order scripts know them ----
  std::string name;
  std::string missionName;
  std::string battleScript;
  std::string mode = "MODE_NAVIGATION";
  int level = 1;
  int hardcore = 0;
  int sidewid = 120;
  int tileSize = 40;
  float scrolly = 0, scrolly_target = 0, scrollx = 0, scrollx_target = 0;
  Ref<Node> pnode;
  Ref<Node> highlight;
  RefList<Actor> actorLabelList;
  Ref<Node> previousNode;
  std::list<std::string> purchaseList;
  int fadeOnEvent = 1;
  std::string callEvent;
  std::string destination;
  Ref<Button> repairB;
  int repairCost = 50;
  int upgradeCost = 1000;
  std::list<std::string> newcompList;
  Ref<Button> hangerB, shopB;
  Ref<Actor> shopActor;
  RefList<Actor> humanList;
  RefList<Actor> fleetList;
  Ref<SList> fleetSList;
  RefList<Actor> fleetDamagedList;
  RefList<Actor> fleetMobilizedList;
  std::list<std::string> upgradeList;
  RefList<Banter> banterList;
  int cryopods = 0;
  int startingBank = 0;
  int bank = 0;
  int bank_old = 0;
  float recycle = 0.5f;
  int pixels = 0;
  float health = 0, healthMax = 0, healthMax_old = 0;
  int victory = 0, dead = 0;
  int locked = 0;
  int lockButtons = 0;
  int bossSurvived = 0;
  std::list<std::string> warpedOutList;
  std::list<std::string> trackedShipList;
  int moveDelay = 450;
  int listenToMessage = 0;
  std::list<std::string> endTextList;
  float fadeCurrent = 1.0f, fadeTarget = 0;
  RefList<Node> nodeList;
  RefList<Actor> flashActorList;
  RefList<OrbitingPixel> pixelList;
  Ref<Button> deathstarB;
  Ref<Actor> deathstarActor;
  int savable = 0;
  int hidePlayerIcon = 0;
  Ref<Image> player_gfx, ship_gfx;
  std::vector<Ref<Image>> backdrop_gfx;  // two layers
  Ref<Image> boxpointer_gfx, healthcounter_gfx, pointcounter_gfx, unexplored_gfx, node_gfx,
      point_gfx;
};

// The current starmap (none outside a campaign leg).
Ref<HUD_starnode>& currentStarmap();

// tileToPixel of the current starmap, or of a starmap at rest (tiles of 40
// pixels, no scroll) when there is none.
float starmapTileToPixel(int tile, bool xAxis, float dist);
// The pixels of one node tile on the current starmap (40 without one).
int starmapTileSize();

// Drops every link between the nodes of a list (they hold each other).
void unlinkNodes(RefList<Node>& nodes);
