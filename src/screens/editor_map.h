#pragma once
// The map editor: the edited map on its grid in the middle, the layer
// buttons and the palette of the chosen layer on the left, the properties of
// the selected icon and the Save Map and Exit buttons on the right.
//
// Layers: Border (the map's half sizes), Terrain (tiles), Entity (ship
// placements and spawners), Backdrop (backdrop scripts, switched on and off)
// and Waypoint (the 64 waypoint slots; slot 0 is where the players start).
//
// Gestures: a left click on the map places the palette's choice on that tile
// (or selects what the layer has there); holding the button and dragging
// paints terrain; a right click deletes the layer's icon on the tile; the
// middle button (or Space with the left button) drags the view, as do the
// arrow keys and W, A, S, D; Z (or the Undo button) takes back the last
// placement; Delete removes the selected icon. The selected icon blinks and
// its properties show on the right, where they are changed with their
// buttons.

#include <array>
#include <string>
#include <vector>

#include "base/object.h"
#include "screens/editor_icon.h"
#include "ui/button.h"
#include "ui/slist.h"

class MapEditorScreen : public Object {
 public:
  enum Layer { Border = 0, Terrain = 1, Entity = 2, Backdrop = 3, Waypoint = 4 };
  static constexpr int panelWidth = 210;
  static constexpr int cellSize = 26;
  // The side panels' small text: its scale, and where the hint lines end
  // (their last line's top, up from the screen's bottom) and their pitch.
  static constexpr float hintScale = 0.75f;
  static constexpr int hintBottom = 124, hintPitch = 16;

  // Lays out the panels and fills the palettes for the mission.
  void init(const std::string& missionName, const std::string& mapName);
  // One frame of input; false once the editor is left.
  bool update();
  void draw();

  // The screen position of a tile's top-left corner.
  int tileScreenX(int column) const;
  int tileScreenY(int row) const;
  // The gesture hints of the right panel, wrapped to fit its width at
  // hintScale in the current font.
  static std::vector<std::string> hintLines();
  // Centres the view on the map.
  void centreView();
  // Chooses a layer (and its palette).
  void setLayer(int layer);

  std::string mission, map;
  int layer = Terrain;
  std::vector<std::string> terrainNames, backdropNames, behaviorNames;
  std::vector<std::string> shipLabels;  // chassis + ":" + configuration
  std::string paletteChoice;            // the palette entry in hand
  int waypointSlot = 0;
  Ref<Icon> selected;
  int selectedWaypoint = -1;
  float scrollX = 0, scrollY = 0;
  bool dirty = false;
  bool savedLast = false;  // Save Map was the last thing done

 private:
  struct Placement {
    Ref<Icon> icon;     // the placed icon, or
    int waypoint = -1;  // the waypoint slot placed, with its old value
    int oldUsed = 0, oldColumn = 0, oldRow = 0, oldBeacon = 0, oldProx = 0;
  };
  struct PropertyRow {
    std::string label, caption;
    Ref<Button> value, minus, plus;
  };

  // A window close: quits, after asking "Exit without saving?" when there
  // are unsaved changes; a "no" keeps the editor open.
  void answerWindowClose();
  void fillPalette();
  void updateMap();
  void placeAt(int column, int row, bool dragging);
  void deleteAt(int column, int row);
  void undo();
  void removeSelected();
  void select(const Ref<Icon>& icon, int waypoint);
  void buildProperties();
  void updateProperties();
  void updateBorderBoxes();
  bool tileUnderCursor(int& column, int& row) const;
  void scrollBy(float dx, float dy);
  void markChanged();
  void drawMap();
  void drawIcon(const Icon& icon, int sx, int sy);
  void drawSide();
  void drawProperties();

  std::array<Ref<Button>, 5> layerB;
  Ref<SList> palette;
  Ref<Button> saveB, exitB, undoB, widthB, heightB;
  std::vector<PropertyRow> properties_;
  std::vector<Placement> placements_;
  bool painting_ = false, panning_ = false;
  float panX_ = 0, panY_ = 0;
  int hoverColumn_ = -1, hoverRow_ = -1;
};

// Runs the map editor on the edited map (openMap or newMap filled it) until
// the player leaves. Closing the window quits the game from here too, but
// asks first about unsaved changes.
void runMapEditor(const std::string& mission, const std::string& map);
