#pragma once
// The hangar, where ships are fitted. On the left the ship list (chassis,
// each with its configurations) or, while a ship is being fitted, the stock
// inventory; in the middle the ship's 11 x 11 grid on which components are
// picked up, placed, turned and taken off; at the right edge the nine colour
// schemes; along the bottom the tooltip of the part under the cursor, the
// ship's stats and the Clear, Recycle and Finished buttons.
//
// What the hangar trusts: configuration names typed into the NEW CONFIG box
// are player text. The box takes letters only, and a name becomes part of a
// file name only through the configuration files' own check. Root mode (the
// editors' developer mode) is decided by the caller; without it locked parts
// stay put and the stock "alpha" configurations cannot be opened or deleted.
//
// openHangar runs the screen modally; the screen itself (init, update, draw)
// can also be stepped frame by frame (runHangarFrame).

#include <array>
#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "ui/button.h"
#include "ui/hud.h"
#include "ui/slist.h"

class Component;
class Image;
class Ship;

class HUD_hanger : public HUD {
 public:
  static constexpr int slots = 255;
  static constexpr int gridCells = 11;

  // Lays out the panels and buttons and fills both lists.
  void init() override;
  // One frame: the selected ship, then the mode's own handling.
  void update(int click) override;
  // The whole screen.
  void draw() override;

  // Mode 0: choosing a chassis and configuration, deleting and creating configurations.
  void updateShips();
  // Mode 1: fitting components on the selected ship.
  void updateComps();
  // Mode 1: the Clear and "<- Ship List" buttons.
  void updateCompsMisc();
  // Mode 1: the colour buttons.
  void updateCompsColor();
  // Mode 1: the recycle button.
  void updateCompsRecycle();
  // Mode 2 (root): painting and clearing hull cells.
  void updatePaint();
  // Root: the button that starts and ends painting the chassis shape.
  void updatePaintButton();

  // The lower panel: tooltip or shape bonuses, then the stats.
  void drawLower();
  void drawLowerTooltip();
  void drawLowerStats();
  // The side panel: the ship list or the inventory.
  void drawSide();
  void drawSideShips();
  void drawSideShipConfigs(const Ref<Button>& button);
  void drawSideComps();
  // Mode 2 (root): the painting prompts.
  void drawPaint();
  // The grid, the ship's picture and its components.
  void drawShip();
  // The held component at the cursor.
  void drawHeldComp();
  // A component as a tile picture with its top-left grid cell at (x, y).
  void drawCompTile(const Ref<Component>& comp, int x, int y, int cellSize);
  // Remakes the picture of the selected ship in its colour scheme.
  void recalcShipGfx();

  // Adds one to the slot of that name, or fills the first empty slot with it.
  void putComponentInInventory(const Ref<Component>& comp);
  // Takes one from the slot of that name; the count left (-1 when none).
  int removeComponentFromInventory(const Ref<Component>& comp);
  // Empties the cells of a configuration (every one when config is "").
  void removeConfig(const std::string& chassis, const std::string& config, int deleteChassis);
  // The grid cell (x, y) to drop the held component on: empty when it
  // touches no hull (or no cell is under the cursor), (-x, -y) when blocked.
  std::vector<int> selcompClearDropCoords();

  int mode = 0;
  std::string owner;
  int root = 0;
  int bank = -1;
  float recycle = 0.5f;
  int snark = 0;
  int click = 0;
  int selChassis = 0, selConfig = 0;
  Ref<Ship> selShip;
  Ref<Image> selShip_gfx;
  std::array<int, slots> stockComp{};
  std::array<Ref<Component>, slots> modifyComp{};
  std::array<std::array<Ref<Ship>, slots>, slots> modifyShip{};
  float shipScale = 7.0f;
  Ref<Component> selcomp;
  int hidecomps = 0;
  int changes = 0;
  Ref<Component> MOcomp;
  int tooltipwid = 206, menuwid = 206;
  int statwid = 412;
  int lowerhet = 180;
  int sidehet = 420;
  int sidewid = 206;
  int palettewid = 76;
  int configentry = 30, configwid = 196;
  int csize = 38;
  int shipx = 0, shipy = 0;
  Ref<Button> allB, gunB, addonB, miscB, shipB, closeB, backB, stripB, recycleB, newconfigB, shapeB;
  RefList<Button> cschemeBList;
  Ref<SList> shipSList, compSList;
  Ref<Image> grid_gfx, gridbig_gfx, gridsmall_gfx;
  Ref<Image> boxpointer_gfx, boxseparator_gfx, statblip_gfx, statdivider_gfx;
  Ref<Image> peg_gfx, engine_gfx, engineaddon_gfx, engineaddon_attach_gfx;
  Ref<Image> gun_gfx, addon_gfx, ability_gfx, misc_gfx;
  int texthet = 20;

  // Not seen by scripts: how openHangar ends (-1 escape, 1 finished).
  int result = 0;
  // Not seen by scripts: the configuration list of the selected chassis
  // scrolls when it holds more than fit (the mouse wheel over it, its arrow
  // buttons, the Up and Down keys, Page Up and Page Down); configScroll is
  // the first configuration shown.
  int configScroll = 0;
  Ref<Button> configUpB, configDownB;
  // The columns of the selected chassis row listed in the configuration
  // list, in order, and how many of them show at once.
  std::vector<int> listedConfigColumns() const;
  int configRowsShown() const;
  // The listed columns in view, top to bottom.
  std::vector<int> configColumnsInView() const;
  // The buttons of the lists (null when none): a chassis row's, a
  // configuration cell's and an inventory slot's.
  Ref<Button> chassisButton(int row) const { return inRange(row) ? chassisButtons_[row] : nullptr; }
  Ref<Button> configButton(int row, int column) const {
    return inRange(row) && inRange(column) ? configButtons_[row][column] : nullptr;
  }
  Ref<Button> inventoryButton(int slot) const {
    return inRange(slot) ? inventoryButtons_[slot] : nullptr;
  }

 private:
  friend struct HangarLayout;
  void fillShipList();
  void fillInventoryList();
  void refreshInventoryFilter();
  void selectChassisRow(int row);
  void takeConfigListKeys();
  void scrollConfigList(int shipListPageBefore, bool typing);
  int configListTop() const;
  int configListBottom() const;
  void openForFitting(int column);
  void createConfig(const std::string& typed);
  void leaveFitting();
  void dropHeldComponent();
  void handleComponentUnderCursor();
  void finishPainting();
  Ref<Component> componentAtCell(int cx, int cy);
  int inventorySlotOf(const std::string& name) const;
  static bool inRange(int index) { return index >= 0 && index < slots; }

  // The buttons of the ship list: one per chassis row, and per cell its
  // configuration button (whose first child is its delete button).
  std::array<Ref<Button>, slots> chassisButtons_{};
  std::vector<std::vector<Ref<Button>>> configButtons_ =
      std::vector<std::vector<Ref<Button>>>(slots, std::vector<Ref<Button>>(slots));
  std::array<Ref<Button>, slots> inventoryButtons_{};
  Ref<Button> hoveredDelete_;
  // The configuration list's keys of this frame (read every frame, in every
  // mode, so that none pressed while fitting acts later on the list).
  struct ConfigListKeys {
    int moves = 0, pages = 0;
    bool open = false;
  } configListKeys_;
  std::string inventoryFilter_ = "all";
  // "IN HANGAR WITH NULL SHIP" was logged and the ship is still missing.
  bool nullShipLogged_ = false;
};

// The hangar screen being run (null when none).
extern Ref<HUD_hanger> currentHangar;

// A configuration's button under its chassis button in the ship list: the
// upper-cased name, inactive for "alpha" outside root mode, and a small red
// delete button when active.
Ref<Button> addConfigButton(const Ref<Button>& chassisButton, const std::string& config, int root);

// Runs the hangar until Finished, Tab or the escape control; the selected
// ship is then saved for a named owner. The main menu calls it with (pilot
// name, configShipsOf(pilot name, 0), pilotInventory(pilot, 100), -1, 0, 0);
// the campaign with ("", its ships, its inventory, its bank, 0, snark).
// Returns the screen, whose `bank` the campaign takes back.
Ref<HUD_hanger> openHangar(const std::string& owner, const std::list<Ref<Ship>>& ships,
                           const std::list<Ref<Component>>* inventory, int bank, int root,
                           int snark);

// Builds the screen openHangar runs (steps 1 to 5), without running it.
Ref<HUD_hanger> makeHangar(const std::string& owner, const std::list<Ref<Ship>>& ships,
                           const std::list<Ref<Component>>* inventory, int bank, int root,
                           int snark);

// Runs a made hangar until it is closed, then keeps the ship being edited
// (steps 6 and 7 of openHangar).
void runHangar(HUD_hanger& screen);

// One frame of a running hangar (step 6); its result: 0 while open, -1 after
// escape, 1 after Finished or Tab.
int runHangarFrame(HUD_hanger& screen);
