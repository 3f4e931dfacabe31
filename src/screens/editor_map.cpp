/*
 * Runs the map editor screen's frame logic. init gathers terrain, backdrop, behaviour and
 * ship-configuration names from the data directories and lays out the side buttons and palette.
 * Each frame, update reads the layer buttons, the palette, the property rows and the map area,
 * then handles keyboard scrolling, undo, delete, save and exit. Map gestures flow from updateMap
 * into placeAt and deleteAt, which edit the shared editedMap(); each placement is recorded in
 * placements_ so undo can take back the newest one still present. Every edit calls markChanged,
 * and its dirty and savedLast flags decide whether leaving asks about unsaved changes.
 */
#include "screens/editor_map.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "pilot/ship_config_files.h"
#include "platform/input.h"
#include "screens/editor_map_model.h"
#include "screens/hangar_parts.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/frame_loop.h"
#include "ships/chassis.h"
#include "ui/dialogs.h"
#include "ui/modal_frame.h"

namespace {

// Pixels scrolled per frame for each held direction key.
constexpr float scrollStep = 12;

// Windows virtual-key codes.
constexpr int vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40, vkDelete = 46;
constexpr int vkA = 65, vkD = 68, vkS = 83, vkW = 87, vkZ = 90, vkSpace = 32;

// Indexed by the Layer enum values, so the order must stay Border, Terrain, Entity, Backdrop,
// Waypoint.
const char* const layerNames[] = {"Border", "Terrain", "Entity", "Backdrop", "Waypoint"};

// Script names of a folder with a prefix and ".lua", without either.
std::vector<std::string> scriptNames(const std::string& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const std::string& file : listDirectory(folder)) {
    // A name must be longer than prefix plus ".lua", so the stripped name is never empty. The
    // prefix match is case-sensitive, while the extension is compared lowercased. For example,
    // prefix "terrain_" and "terrain_rock.lua" give "rock".
    if (file.size() <= prefix.size() + 4 || file.compare(0, prefix.size(), prefix) != 0) continue;
    if (toLowerText(file.substr(file.size() - 4)) != ".lua" || !isSafeFileName(file)) continue;
    names.push_back(file.substr(prefix.size(), file.size() - prefix.size() - 4));
  }
  return names;
}

// The shared look of every side-panel button: a grey fill and text at 0.8 scale on top of what
// makeHangarButton sets.
Ref<Button> sideButton(const std::string& text, int x, int y, int w, int h) {
  Ref<Button> button = makeHangarButton(text, x, y, w, h);
  button->setRGB(86, 85, 78);
  button->text_scale = 0.8f;
  return button;
}

}  // namespace

void MapEditorScreen::init(const std::string& missionName, const std::string& mapName) {
  mission = missionName;
  map = mapName;
  const DataDirectories& dirs = dataDirectories;
  // Terrain and backdrop scripts live in the same folder and are told apart only by their prefix.
  terrainNames = scriptNames(dirs.terrainSourceDir, "terrain_");
  backdropNames = scriptNames(dirs.terrainSourceDir, "backdrop_");
  behaviorNames = {"[default]"};
  for (const std::string& name : scriptNames(dirs.aiSourceDir, "")) behaviorNames.push_back(name);
  shipLabels.clear();
  // A configuration file counts when its parsed first part is "base" or the mission name (in any
  // case). parts[1] is looked up as a chassis, and parts[2] is joined to that chassis's name to
  // form the palette label.
  for (const std::string& file : listDirectory(dirs.configSourceDir)) {
    std::vector<std::string> parts = parseConfigFileName(file);
    if (parts.empty() || (parts[0] != "base" && !equalsIgnoringCase(parts[0], mission))) continue;
    Chassis* chassis = findChassis(parts[1]);
    if (!chassis) continue;
    std::string label = chassis->name + ":" + parts[2];
    // The same chassis:config label can come from both a base and a mission file, so a label is
    // only added once.
    if (std::find(shipLabels.begin(), shipLabels.end(), label) == shipLabels.end())
      shipLabels.push_back(label);
  }
  int w = screenWidth(), h = screenHeight();
  // The five layer buttons are stacked 26 px apart from y 30. Toggle 1 draws them as off, and
  // setLayer marks the current one with 2.
  for (int i = 0; i < 5; ++i) {
    layerB[static_cast<std::size_t>(i)] = sideButton(layerNames[i], 5, 30 + 26 * i, 200, 24);
    layerB[static_cast<std::size_t>(i)]->toggle = 1;
  }
  // The right panel's buttons are stacked upward from the screen bottom: Exit at h-32, Save Map at
  // h-64, Undo at h-100.
  int rx = w - panelWidth + 5;
  saveB = sideButton("Save Map", rx, h - 64, 200, 28);
  exitB = sideButton("Exit", rx, h - 32, 200, 28);
  undoB = sideButton("Undo (Z)", rx, h - 100, 200, 28);
  widthB = sideButton("", 120, 200, 80, 24);
  heightB = sideButton("", 120, 230, 80, 24);
  // The width and height boxes take at most 2 characters, so a typed half size is at most 99
  // before resize clamps it.
  for (const Ref<Button>& box : {widthB, heightB}) {
    box->textBox = 1;
    box->toggle = 1;
    box->strictText = 1;
    box->maxText = 2;
    box->setRGB(40, 40, 40);
  }
  // Palette entries are 22 px tall. fillPalette switches highlanderToggle off for the Backdrop
  // layer and back on for the others.
  palette = makeRef<SList>();
  palette->entryHet = 22;
  palette->highlanderToggle = 1;
  palette->init(5, 170, 200, h - 175, nullptr);
  // setLayer fills the palette, so it must come after the palette exists. centreView reads
  // editedMap(), so the map must already be loaded.
  setLayer(Terrain);
  centreView();
}

// Puts the map's middle pixel at the middle of the view, without the clamping scrollBy applies.
// For example, 21 columns is 546 px and a 1024-wide screen leaves a 604 px view, so scrollX = 273
// - 302 = -29 and the map starts 29 px into the view.
void MapEditorScreen::centreView() {
  const EditedMap& edited = editedMap();
  int viewW = screenWidth() - 2 * panelWidth, viewH = screenHeight();
  scrollX = edited.columns() * cellSize / 2.0f - viewW / 2.0f;
  scrollY = edited.rows() * cellSize / 2.0f - viewH / 2.0f;
}

// Map pixel minus scroll, shifted right past the left panel. The floor matches the one in
// tileUnderCursor, so drawing and picking agree on tile edges.
int MapEditorScreen::tileScreenX(int column) const {
  return panelWidth + static_cast<int>(std::floor(column * cellSize - scrollX));
}

int MapEditorScreen::tileScreenY(int row) const {
  return static_cast<int>(std::floor(row * cellSize - scrollY));
}

// Out-of-range values are clamped to 0..4. Only the chosen layer's button gets toggle 2.
void MapEditorScreen::setLayer(int newLayer) {
  layer = std::clamp(newLayer, 0, 4);
  for (int i = 0; i < 5; ++i) layerB[static_cast<std::size_t>(i)]->toggle = i == layer ? 2 : 1;
  fillPalette();
}

// Rebuilds the palette for the current layer. The choice in hand is kept when the new list still
// holds it; otherwise it becomes the first entry. On the Backdrop layer it becomes "", because
// there, entries switch backdrops instead of being placed.
void MapEditorScreen::fillPalette() {
  palette->entryList.clear();
  palette->page = 0;
  std::vector<std::string> entries;
  if (layer == Terrain) entries = terrainNames;
  if (layer == Entity) entries = shipLabels;
  if (layer == Backdrop) entries = backdropNames;
  // Waypoint slots are offered as the texts "0" to "63"; update turns the chosen text back into
  // waypointSlot.
  if (layer == Waypoint)
    for (int i = 0; i < 64; ++i) entries.push_back(std::to_string(i));
  if (std::find(entries.begin(), entries.end(), paletteChoice) == entries.end())
    paletteChoice = entries.empty() || layer == Backdrop ? "" : entries.front();
  for (const std::string& entry : entries) {
    Ref<Button> button = palette->add_button(entry, 0, 0, nullptr, 0, 0, -1);
    button->text_centered = 0;
    button->text_x = 6;
    button->text_scale = 0.75f;
    button->toggle = 1;
  }
  // Backdrop entries may be on together, while other layers show a single highlighted choice.
  palette->highlanderToggle = layer == Backdrop ? 0 : 1;
  palette->update(0);
}

// Any edit clears savedLast, so leaving after a save followed by further edits asks again.
void MapEditorScreen::markChanged() {
  dirty = true;
  savedLast = false;
}

// The inverse of tileScreenX/Y, and only inside the middle view. For example, cursor.x 250 with
// scrollX -29 gives floor((250-210-29)/26) = 0. When the point lies off the map, column and row
// are still written but false is returned.
bool MapEditorScreen::tileUnderCursor(int& column, int& row) const {
  const Cursor& cursor = theCursor();
  if (cursor.x < panelWidth || cursor.x >= screenWidth() - panelWidth || cursor.y < 0 ||
      cursor.y >= screenHeight())
    return false;
  column = static_cast<int>(std::floor((cursor.x - panelWidth + scrollX) / cellSize));
  row = static_cast<int>(std::floor((cursor.y + scrollY) / cellSize));
  return editedMap().onMap(column, row);
}

void MapEditorScreen::scrollBy(float dx, float dy) {
  const EditedMap& edited = editedMap();
  // Lets the view pass the map's top-left by up to 400 px, and stops 200 px before the map's far
  // edge so some map stays in view.
  scrollX = std::clamp(scrollX + dx, -400.0f, edited.columns() * cellSize - 200.0f);
  scrollY = std::clamp(scrollY + dy, -400.0f, edited.rows() * cellSize - 200.0f);
}

// Rebuilds the property rows for the new selection. Pass nullptr and -1 to clear the selection.
void MapEditorScreen::select(const Ref<Icon>& icon, int waypoint) {
  selected = icon;
  selectedWaypoint = waypoint;
  buildProperties();
}

void MapEditorScreen::placeAt(int column, int row, bool dragging) {
  EditedMap& edited = editedMap();
  if (layer == Terrain) {
    // A click on an existing tile only selects it. While dragging, a tile of another name is
    // replaced, and a tile of the same name is left alone.
    if (Ref<Icon> there = edited.iconAt(column, row, "0")) {
      if (!dragging) select(there, -1);
      if (there->name == paletteChoice || !dragging) return;
      std::erase(edited.icons, there);
    }
    if (paletteChoice.empty()) return;
    Ref<Icon> icon = makeTerrainIcon(paletteChoice, column, row);
    edited.icons.push_back(icon);
    // Each placement is recorded so undo can remove it.
    placements_.push_back({icon});
    if (!dragging) select(icon, -1);
    markChanged();
  } else if (layer == Entity && !dragging) {
    // Ship placements happen only on a click, never by dragging. A click on an existing ship
    // selects that ship instead.
    if (Ref<Icon> there = edited.iconAt(column, row, "1")) return select(there, -1);
    // The split is at the last colon, so "Fighter:heavy" gives chassis "Fighter" and configuration
    // "heavy". A choice without a colon places nothing.
    std::size_t colon = paletteChoice.rfind(':');
    if (colon == std::string::npos) return;
    Ref<Icon> icon =
        makeShipIcon(paletteChoice.substr(0, colon), paletteChoice.substr(colon + 1), column, row);
    edited.icons.push_back(icon);
    placements_.push_back({icon});
    select(icon, -1);
    markChanged();
  } else if (layer == Waypoint && !dragging) {
    for (int i = 0; i < 64; ++i) {
      const EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(i)];
      // A click on a used waypoint selects it rather than moving the chosen slot there.
      if (point.used && point.column == column && point.row == row) return select(nullptr, i);
    }
    EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(waypointSlot)];
    // The slot's previous values, including whether it was unused, are saved so undo can put it
    // back where it was.
    placements_.push_back({nullptr, waypointSlot, point.used, point.column, point.row, point.beacon,
                           point.playerProx});
    point.used = 1;
    point.column = column;
    point.row = row;
    select(nullptr, waypointSlot);
    markChanged();
  }
}

// Removes only the topmost icon of the current layer's class. Every used waypoint slot on the tile
// is cleared. Deletions are not recorded, so undo cannot restore them.
void MapEditorScreen::deleteAt(int column, int row) {
  EditedMap& edited = editedMap();
  if (layer == Terrain || layer == Entity) {
    if (Ref<Icon> there = edited.iconAt(column, row, layer == Terrain ? "0" : "1")) {
      if (there == selected) select(nullptr, -1);
      std::erase(edited.icons, there);
      markChanged();
    }
  } else if (layer == Waypoint) {
    for (int i = 0; i < 64; ++i) {
      EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(i)];
      if (point.used && point.column == column && point.row == row) {
        point = {};
        if (selectedWaypoint == i) select(nullptr, -1);
        markChanged();
      }
    }
  }
}

// Clears an icon selection, a waypoint selection or both. Only an actual removal marks the map
// changed.
void MapEditorScreen::removeSelected() {
  EditedMap& edited = editedMap();
  if (selected) std::erase(edited.icons, selected);
  if (selectedWaypoint >= 0) edited.waypoints[static_cast<std::size_t>(selectedWaypoint)] = {};
  if (selected || selectedWaypoint >= 0) markChanged();
  select(nullptr, -1);
}

// Pops entries until one can be undone, then stops after that one. Icon entries whose icon is
// already gone are dropped on the way. An empty history does nothing.
void MapEditorScreen::undo() {
  EditedMap& edited = editedMap();
  while (!placements_.empty()) {
    Placement last = placements_.back();
    placements_.pop_back();
    if (last.icon) {
      auto found = std::find(edited.icons.begin(), edited.icons.end(), last.icon);
      if (found == edited.icons.end()) continue;  // deleted since: look further back
      edited.icons.erase(found);
      if (selected == last.icon) select(nullptr, -1);
    } else {
      // Restores the slot's earlier values and refreshes the property rows when that slot is
      // selected.
      edited.waypoints[static_cast<std::size_t>(last.waypoint)] = {
          last.oldUsed, last.oldColumn, last.oldRow, last.oldBeacon, last.oldProx};
      if (selectedWaypoint == last.waypoint) buildProperties();
    }
    printLog("map editor: undid the last placement");
    markChanged();
    return;
  }
}

// A box's value is applied only in the frame it stops being edited (toggle 2 to 1).
void MapEditorScreen::updateBorderBoxes() {
  EditedMap& edited = editedMap();
  for (const Ref<Button>& box : {widthB, heightB}) {
    bool wasEditing = box->toggle == 2;
    box->update(theCursor().click);
    bool editing = box->toggle == 2;
    if (!editing && wasEditing) {
      // Empty text, text atoi reads as 0 and negative values are ignored; the display then falls
      // back to the current half size.
      int value = box->text.empty() ? 0 : std::atoi(box->text.c_str());
      if (value >= 1) {
        int wid = box == widthB ? value : edited.halfWidth;
        int het = box == heightB ? value : edited.halfHeight;
        if (wid != edited.halfWidth || het != edited.halfHeight) {
          edited.resize(wid, het);
          // Resizing shifts and may drop icons and waypoints, so older undo entries would no
          // longer match and the history is cleared.
          placements_.clear();
          markChanged();
        }
      }
    }
    // While not editing, the box always shows the map's current half size, so rejected input
    // disappears.
    if (!editing) box->text = std::to_string(box == widthB ? edited.halfWidth : edited.halfHeight);
  }
}

void MapEditorScreen::updateMap() {
  const Cursor& cursor = theCursor();
  int column = -1, row = -1;
  bool onTile = tileUnderCursor(column, row);
  hoverColumn_ = onTile ? column : -1;
  hoverRow_ = onTile ? row : -1;
  bool overView = cursor.x >= panelWidth && cursor.x < screenWidth() - panelWidth;
  // Panning: the middle button, or Space with the left button.
  bool panHeld = mouseDown(3) || (keyDown(vkSpace) && cursor.down);
  // A pan must start over the map view, but once started it continues even when the pointer leaves
  // the view.
  if (panHeld && (panning_ || overView)) {
    // Scrolling by the cursor's opposite movement makes the map follow the pointer. Moving right
    // by 10 px lowers scroll by 10.
    if (panning_) scrollBy(panX_ - cursor.x, panY_ - cursor.y);
    panning_ = true;
    panX_ = cursor.x;
    panY_ = cursor.y;
    // Returning here keeps Space with the left button from also placing icons.
    return;
  }
  panning_ = false;
  // Painting lasts only while the left button stays down after a Terrain click.
  if (!cursor.down) painting_ = false;
  if (!onTile) return;
  if (cursor.click) {
    placeAt(column, row, false);
    painting_ = layer == Terrain;
  } else if (painting_ && cursor.down) {
    placeAt(column, row, true);
  }
  if (cursor.click2) deleteAt(column, row);
}

void MapEditorScreen::answerWindowClose() {
  if (!closeRequested()) return;
  clearCloseRequest();
  printLog("map editor: the window was closed");
  if (savedLast || !dirty || askYesNo("Exit without saving?", 1) == 1) quitNow(false);
  // A second close while the question shows insists.
  if (closeRequested()) quitNow(false);
  // Drops input left over from the question so it does not act on the editor.
  clearPendingInput();
}

bool MapEditorScreen::update() {
  // The window closed: unsaved changes are asked about first, as Exit does.
  answerWindowClose();
  const Cursor& cursor = theCursor();
  int click = cursor.click;
  // Read before the boxes update, so the frame that ends typing still keeps keys from scrolling or
  // undoing.
  bool typing = widthB->toggle == 2 || heightB->toggle == 2;
  for (int i = 0; i < 5; ++i) {
    layerB[static_cast<std::size_t>(i)]->update(click);
    if (layerB[static_cast<std::size_t>(i)]->pressed == 2 && i != layer) setLayer(i);
    // The toggle is reset every frame because a button's own update may flip it.
    layerB[static_cast<std::size_t>(i)]->toggle = i == layer ? 2 : 1;
  }
  // The palette: the entry in hand, or the backdrops switched on.
  palette->update(click);
  // On the Backdrop layer, a pressed entry switches that backdrop in the map; on other layers it
  // becomes the choice in hand.
  palette->entryList.forEach([&](Button& entry) {
    if (entry.pressed != 2) return;
    if (layer == Backdrop) {
      editedMap().toggleBackdrop(entry.text);
      markChanged();
    } else {
      paletteChoice = entry.text;
    }
  });
  // Highlights are rebuilt from state, so backdrop entries mirror the map and other entries mirror
  // paletteChoice.
  palette->entryList.forEach([&](Button& entry) {
    bool on = layer == Backdrop ? editedMap().hasBackdrop(entry.text) : entry.text == paletteChoice;
    entry.toggle = on ? 2 : 1;
  });
  // atoi of "" or non-number text gives 0, so the slot always lands within 0..63.
  if (layer == Waypoint) waypointSlot = std::clamp(std::atoi(paletteChoice.c_str()), 0, 63);
  if (layer == Border) updateBorderBoxes();
  updateProperties();
  updateMap();

  // While a size box is being typed into, W, A, S, D, Z and Delete belong to the box.
  if (!typing) {
    float dx = 0, dy = 0;
    if (keyDown(vkLeft) || keyDown(vkA)) dx -= scrollStep;
    if (keyDown(vkRight) || keyDown(vkD)) dx += scrollStep;
    if (keyDown(vkUp) || keyDown(vkW)) dy -= scrollStep;
    if (keyDown(vkDown) || keyDown(vkS)) dy += scrollStep;
    if (dx != 0 || dy != 0) scrollBy(dx, dy);
    if (keyHit(vkZ) > 0) undo();
    if (keyHit(vkDelete) > 0) removeSelected();
  }
  // The Undo button is inactive when there is nothing to undo.
  undoB->active = placements_.empty() ? 0 : 1;
  for (const Ref<Button>& button : {saveB, exitB, undoB}) button->update(click);
  if (undoB->pressed == 2) undo();
  // The save is only confirmed as saved after success; a failed save leaves dirty set.
  if (saveB->pressed == 2 && askYesNo("Save map '" + map + "'?'", 0) == 1) {
    if (saveMap(mission, map)) {
      dirty = false;
      savedLast = true;
    } else {
      showMessageBox("The map could not be saved. Check the log for details.");
    }
  }
  // Escape comes through the "escape" action binding and, like the direction keys, is ignored
  // while typing.
  bool leave = exitB->pressed == 2 || (!typing && actionHit("escape", -1) > 0);
  if (leave && (savedLast || !dirty || askYesNo("Exit without saving?", 1) == 1)) return false;
  return true;
}

// The loop still draws the frame in which update returns false. Pending input is cleared on entry
// and exit so keys do not carry across screens.
void runMapEditor(const std::string& mission, const std::string& map) {
  printLog("MAPEDIT : '" + mission + "'   '" + map + "'");
  Ref<MapEditorScreen> screen = makeRef<MapEditorScreen>();
  screen->init(mission, map);
  WindowCloseAsked closeAsked;
  clearPendingInput();
  for (;;) {
    beginModalFrame();
    bool open = screen->update();
    screen->draw();
    endModalFrame();
    if (!open) break;
  }
  clearPendingInput();
}
