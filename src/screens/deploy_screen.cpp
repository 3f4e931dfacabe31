/*
 * Runs the HUD_deploy carousel. init converts costs, builds the row table, restores the remembered
 * item and creates the buttons. Each frame, deployMenuStep reads the arrow buttons and Tab to move
 * across rows (cycleSelection) and configurations (cycleConfig), then updates and draws the
 * screen. Return, escape or launch sets `launch` and starts the fade to black, and the result is
 * returned only once fadeCurrent reaches 1. Cells of deployEntry are read here through entryAt,
 * which returns null off the table, and index stepping wraps so every search loop ends.
 */
#include "screens/deploy_screen.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/input.h"
#include "screens/hangar_parts.h"
#include "script/script_class.h"
#include "session/deploy_memory.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

// Key codes for keyDown and keyHit; lastRow bounds both the row and column indices used by
// stepping and by the configuration scan.
constexpr int keyTab = 9;
constexpr int keySpace = 32;
constexpr int keyLeftShift = 160;
constexpr int lastRow = 254;

// One step over rows or columns: past 253 back to 0, below 0 to 254.
int stepIndex(int index, int dir) {
  index += dir;
  if (index >= lastRow) return 0;
  if (index < 0) return lastRow;
  return index;
}

}  // namespace

Ref<Entry> HUD_deploy::entryAt(int row, int column) const {
  // Negative indices are rejected before the casts to size_t, so they cannot become huge
  // positions.
  if (row < 0 || column < 0 || row >= static_cast<int>(deployEntry.size())) return nullptr;
  const std::vector<Ref<Entry>>& cells = deployEntry[static_cast<std::size_t>(row)];
  return column < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(column)]
                                                 : nullptr;
}

void HUD_deploy::init() {
  int W = screenWidth(), H = screenHeight();
  // 1. Launching costs a fifth of the written cost.
  if (mode == 0)
    for (const Ref<Entry>& entry : entryList)
      if (entry) entry->cost = launchCost(entry->cost);
  // 2. The rows, and the first item.
  deployEntry = entryListToArray(entryList);
  // An empty list leaves selEntry null, and update and draw then skip the item.
  selEntry = entryList.empty() ? nullptr : entryList.front();
  selChassis = 0;
  selConfig = 0;
  // 3. The item chosen last time.
  if (mode == 0) {
    // Only each row's first entry is compared with the remembered chassis, ignoring case. The
    // first matching row wins, and with no match selChassis stays 0.
    const std::string& last = deployMemory.lastPlayedChassis;
    if (!last.empty()) {
      printLog("checking for selected ship '" + last);
      for (int row = 0; row < static_cast<int>(deployEntry.size()); ++row) {
        Ref<Entry> first = entryAt(row, 0);
        if (!first) continue;
        printLog("?? -> " + first->name + "  " + first->config);
        if (equalsIgnoringCase(first->name, last)) {
          selChassis = row;
          break;
        }
      }
    }
    // In mode 0 the shown entry becomes the chosen row's first configuration even when nothing was
    // remembered. It stays the list's first entry only if that cell is empty.
    if (Ref<Entry> first = entryAt(selChassis, 0)) selEntry = first;
  } else if (mode == 2) {
    // In mode 2 every entry is matched against the remembered stage, and selChassis takes the
    // matching entry's position in entryList.
    int index = 0;
    for (const Ref<Entry>& entry : entryList) {
      if (entry && equalsIgnoringCase(entry->name, deployMemory.lastChosenStage)) {
        selEntry = entry;
        selChassis = index;
        break;
      }
      ++index;
    }
  }
  // 4.
  if (H <= 600) shiphet = 148;
  // 5. Pictures and buttons.
  std::vector<Ref<Image>> grid =
      loadImageCached(dataDirectories.hudGfxDir + "grid.png", 26, 26, 1, 0);
  // Each image is kept only when the cache returns a list with a non-null first frame; otherwise
  // those pointers stay null.
  if (!grid.empty() && grid.front()) {
    grid_gfx = grid.front();
    gridbig_gfx = scaleImage(*grid_gfx, 2);
    gridsmall_gfx = scaleImage(*grid_gfx, 1);
  }
  point_gfx = loadImageCached(dataDirectories.effectGfxDir + "point1.png", 16, 18, 2, 1);
  if (!point_gfx.empty() && point_gfx.front()) bigpoint_gfx = scaleImage(*point_gfx.front(), 2);
  std::vector<Ref<Image>> counter =
      loadImageCached(dataDirectories.hudGfxDir + "pointcounter.png", 0, 0, 1, 1);
  pointcounter_gfx = counter.empty() ? nullptr : counter.front();

  backB = makeHangarButton("Return", -1, -1, 160, 60);
  backB->text_font = gameFonts.font24;
  // The caption follows mode: 0 launches, 1 unlocks, and any other value selects.
  const char* action = mode == 0 ? "LAUNCH" : mode == 1 ? "UNLOCK" : "SELECT";
  // The button spans the screen less 50 pixels on each side. For example, at width 1280 it is 1180
  // wide starting at x 50; draw sets its y every frame.
  int launchWid = static_cast<int>(W - 100);
  launchB = makeHangarButton(action, W / 2 - launchWid / 2, 0, launchWid, 80);
  launchB->text_font = gameFonts.font44;
  // It stays inactive until update finds that the bank covers the shown item's cost.
  launchB->active = 0;
  // The configuration arrows stand clear of the "- configuration -" caption,
  // and the ship arrows start below the bank's cost line (on short screens
  // the middle of the screen is higher than the bank's foot).
  Ref<ImageFont> previousFont = textFont();
  // Widths are measured in font24, the font draw writes the caption in, and the previous font is
  // then restored.
  setTextFont(gameFonts.font24);
  // Example: with the caption measuring 150 pixels, selectorWid is max(128, 166) = 166. The left
  // arrow then starts at W/2 - 105 and the right one at W/2 + 83.
  int selectorWid = std::max(configwid, textWidth(configCaption) + 16);
  int bankFoot = bankCostY + textHeight("DORIDA") + 8;
  setTextFont(previousFont);
  prevConfigB = makeHangarButton("<", W / 2 - selectorWid / 2 - 22, 0, 22, 22);
  nextConfigB = makeHangarButton(">", selectorWid / 2 + W / 2, 0, 22, 22);
  for (Button* arrow : {prevConfigB.get(), nextConfigB.get()}) {
    arrow->skipborder = 1;
    arrow->skipbar = 1;
  }
  // This must follow the arrows' creation, since it would find them null and leave their active
  // flags unset.
  resetSelConfig();
  // The arrows start at whichever is lower on screen: two fifths of the space above a 190-pixel
  // arrow, or the bank's foot. For example, (600 - 190) / 2.5 = 164 on a 600-pixel screen.
  int shipArrowY = std::max(static_cast<int>((H - 190) / 2.5), bankFoot);
  prevShipB = makeHangarButton("<", W / 2 - 2 * configwid - 74, shipArrowY, 74, 190);
  nextShipB = makeHangarButton(">", 2 * configwid + W / 2, shipArrowY, 74, 190);
  for (Button* arrow : {prevShipB.get(), nextShipB.get()}) {
    arrow->text_font = gameFonts.font44;
    arrow->skipbar = 1;
  }
  // 6.
  printLog("DEPLOY MENU MODE : " + std::to_string(mode));
}

void HUD_deploy::update(int) {
  int W = screenWidth(), H = screenHeight();
  // 1. The cursor's click; the action button reaches the bottom edge.
  click = theCursor().click;
  backB->update(click);
  int launchHet = launchB->het;
  // The hit area is stretched to one pixel past the bottom edge for this update only. The height
  // is then restored so drawing keeps the real size.
  launchB->het = static_cast<int>(H - launchB->y + 1);
  launchB->update(click);
  launchB->het = launchHet;
  // 2. Whether the shown item can be taken.
  if (!selEntry) {
    printLog("NO SELECTED ENTRY");
  } else {
    // The button is inactive when the bank cannot cover the cost, or in mode 1 when the item is
    // already unlocked. The Space shortcut in deployMenuStep also needs this flag.
    launchB->active = (bank < selEntry->cost || (mode == 1 && selEntry->unlocked)) ? 0 : 1;
  }
  // 3. The arrows; the ship arrows reach the screen's sides.
  if (configsAvailable) {
    prevConfigB->update(click);
    nextConfigB->update(click);
  }
  // A button's area leaves out its edges, so each reaches one pixel past the
  // screen's side: the cursor held against the side still presses it.
  int prevX = prevShipB->x, prevWid = prevShipB->wid;
  // Example: an arrow at x 200 and 74 wide becomes x -1 and 275 wide, ending at the same right
  // edge, 274.
  prevShipB->x = -1;
  prevShipB->wid = prevX + prevWid + 1;
  prevShipB->update(click);
  prevShipB->x = prevX;
  prevShipB->wid = prevWid;
  int nextWid = nextShipB->wid;
  // The right arrow keeps its x and widens to W - x + 1, reaching one pixel past the right edge.
  nextShipB->wid = W - nextShipB->x + 1;
  nextShipB->update(click);
  nextShipB->wid = nextWid;
  // 4. The fade toward its target.
  if (fadeCurrent != fadeTarget) {
    // Each frame closes a share of the gap proportional to frame time: at 16.67 ms that is about a
    // third. The fade snaps to the target within 0.05, so fadeCurrent can equal exactly 1, which
    // deployMenuStep waits for.
    fadeCurrent += (fadeTarget - fadeCurrent) * frameTiming.frameMs / 50;
    fadeCurrent = std::clamp(fadeCurrent, 0.0f, 1.0f);
    if (std::abs(fadeCurrent - fadeTarget) < 0.05f) fadeCurrent = fadeTarget;
  }
}

void HUD_deploy::cycleSelection(int dir) {
  // A zero direction does nothing, which lets deployMenuStep call both cycle methods whenever
  // either one was asked for.
  if (dir == 0) return;
  int row = selChassis;
  // The 256 steps visit every index from 0 to 254, so a table with no filled row ends the loop
  // without a match.
  for (int steps = 0; steps <= lastRow + 1; ++steps) {
    row = stepIndex(row, dir);
    if (entryAt(row, 0)) break;
  }
  // With no filled row nothing changes, not even the slide.
  if (!entryAt(row, 0)) return;
  selChassis = row;
  resetSelConfig();
  // The old entry and a tween of +1 or -1 start the slide that drawPicture plays. deployMenuStep
  // then sets selEntry from the new row and column.
  oldEntry = selEntry;
  selEntry_tween = static_cast<float>(dir);
}

void HUD_deploy::cycleConfig(int dir) {
  if (dir == 0) return;
  int column = selConfig;
  for (int steps = 0; steps <= lastRow + 1; ++steps) {
    column = stepIndex(column, dir);
    if (entryAt(selChassis, column)) break;
  }
  // The column changes only when a filled cell was found. For example, with configurations 0 and
  // 1, stepping back from 0 passes 254 down to 1.
  if (entryAt(selChassis, column)) selConfig = column;
}

void HUD_deploy::resetSelConfig() {
  selConfig = 0;
  bool several = false;
  // The scan stops at the first filled column after 0, so the arrows show whenever the row has any
  // second configuration.
  for (int column = 1; column <= lastRow && !several; ++column)
    several = entryAt(selChassis, column) != nullptr;
  // The null checks allow this to be called before init creates the arrows.
  if (prevConfigB) prevConfigB->active = several ? 1 : 0;
  if (nextConfigB) nextConfigB->active = several ? 1 : 0;
}

int deployMenuFrame(HUD_deploy& screen) {
  // 1. Frame start, music, cursor.
  beginModalFrame();
  int result = deployMenuStep(screen);
  endModalFrame(nullptr, false);
  return result;
}

int deployMenuStep(HUD_deploy& screen) {
  // The theme is requested every frame; if it fails to load, the music request is left alone.
  if (Ref<Sound> theme = loadSoundCached("music_theme.ogg")) musicState().nextMusic = theme;
  // 2. The directions asked for.
  bool shift = keyDown(keyLeftShift);
  int rowDir = 0, configDir = 0;
  if (screen.prevShipB->pressed == 2) rowDir = -1;
  if (screen.nextShipB->pressed == 2) rowDir = 1;
  // Tab overrides the arrow buttons' row direction for this frame, and Shift+Tab goes backward.
  if (keyHit(keyTab) > 0) rowDir = shift ? -1 : 1;
  if (screen.prevConfigB->pressed == 2) configDir = -1;
  if (screen.nextConfigB->pressed == 2) configDir = 1;
  // 3. Moving.
  if (rowDir != 0 || configDir != 0) {
    // After a move the key queue is flushed, except while Shift is held.
    if (!shift) flushKeys();
    screen.cycleSelection(rowDir);
    screen.cycleConfig(configDir);
    // selEntry follows the row and column only when that cell holds an entry.
    if (Ref<Entry> shown = screen.entryAt(screen.selChassis, screen.selConfig))
      screen.selEntry = shown;
  }
  int result = -1;
  // 4. Leaving.
  if (screen.backB->pressed == 2 || actionHit("escape", -1) > 0) result = -2;
  // 5. Choosing.
  if (screen.launchB->pressed == 2 || (screen.launchB->active && keyHit(keySpace) > 0)) {
    // The index is selEntry's position in entryList, found by comparing references. A launch
    // overrides a leave pressed in the same frame.
    int index = 0;
    for (const Ref<Entry>& entry : screen.entryList) {
      if (entry == screen.selEntry) {
        result = index;
        break;
      }
      ++index;
    }
  }
  // 6.
  screen.update(0);
  screen.draw();
  // 7. The choice counts once the screen is black.
  if (result != -1) {
    // A later choice made during the fade overwrites `launch`.
    screen.launch = result;
    screen.fadeTarget = 1;
  }
  // A choice made while still fading in returns -1 until the screen is fully black.
  return (screen.launch != -1 && screen.fadeCurrent == 1) ? screen.launch : -1;
}

VANTREL_SCRIPT_CLASS(HUD_deploy, HUD) {
  script.method("cycleSelection", &HUD_deploy::cycleSelection);
  script.method("cycleConfig", &HUD_deploy::cycleConfig);
  script.method("resetSelConfig", &HUD_deploy::resetSelConfig);
  script.field("launch", &HUD_deploy::launch);
  script.field("mode", &HUD_deploy::mode);
  script.field("click", &HUD_deploy::click);
  script.field("namewid", &HUD_deploy::namewid);
  script.field("namehet", &HUD_deploy::namehet);
  script.field("shiphet", &HUD_deploy::shiphet);
  script.field("configwid", &HUD_deploy::configwid);
  script.field("confighet", &HUD_deploy::confighet);
  script.field("statwid", &HUD_deploy::statwid);
  script.field("stathet", &HUD_deploy::stathet);
  script.field("entryList", &HUD_deploy::entryList);
  script.field("deployEntry", &HUD_deploy::deployEntry);
  script.field("configsAvailable", &HUD_deploy::configsAvailable);
  script.field("selChassis", &HUD_deploy::selChassis);
  script.field("selConfig", &HUD_deploy::selConfig);
  script.field("selEntry", &HUD_deploy::selEntry);
  script.field("oldEntry", &HUD_deploy::oldEntry);
  script.field("selEntry_tween", &HUD_deploy::selEntry_tween);
  script.field("bank", &HUD_deploy::bank);
  script.field("fadeCurrent", &HUD_deploy::fadeCurrent);
  script.field("fadeTarget", &HUD_deploy::fadeTarget);
  script.field("grid_gfx", &HUD_deploy::grid_gfx);
  script.field("gridbig_gfx", &HUD_deploy::gridbig_gfx);
  script.field("gridsmall_gfx", &HUD_deploy::gridsmall_gfx);
  script.field("point_gfx", &HUD_deploy::point_gfx);
  script.field("bigpoint_gfx", &HUD_deploy::bigpoint_gfx);
  script.field("pointcounter_gfx", &HUD_deploy::pointcounter_gfx);
  script.field("backB", &HUD_deploy::backB);
  script.field("launchB", &HUD_deploy::launchB);
  script.field("prevConfigB", &HUD_deploy::prevConfigB);
  script.field("nextConfigB", &HUD_deploy::nextConfigB);
  script.field("prevShipB", &HUD_deploy::prevShipB);
  script.field("nextShipB", &HUD_deploy::nextShipB);
}

namespace {
// A null screen from a script gets -2, the same result as leaving.
int deployMenuFrameForScripts(const Ref<HUD_deploy>& screen) {
  return screen ? deployMenuFrame(*screen) : -2;
}
}  // namespace

VANTREL_SCRIPT_FUNCTIONS(deployScreen) {
  script.function("deployMenuFrame", &deployMenuFrameForScripts);
}
