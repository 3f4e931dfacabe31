/*
 * Runs the main menu as a state machine held in MainMenu, one frame() per loop pass. Each frame
 * draws the title, the flying ship and its trail, and the row labels for the current state. It
 * marks the hovered row, then passes a click to actOnRow and escape to its own rule. After the
 * modal frame ends it runs the deferred work: the arcade run, damaged-config notices, stage select
 * and editors. Stage and Editors only pass through and return to Menu. runMainMenu loops until
 * frame() reports Leave, then saves every pilot and the options.
 */
#include "screens/main_menu.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "pilot/arcade_score.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "pilot/ship_config.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "screens/menu_actions.h"
#include "screens/menu_drawing.h"
#include "screens/mission_menu.h"
#include "screens/options_screen.h"
#include "screens/stage_menu.h"
#include "script/script_index.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/display_setup.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "ui/dialogs.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

// Rows are 25 px apart in a column 268 px wide.
constexpr int rowPitch = 25, slotWid = 268;
// After an accepted click, further clicks are ignored for 40 ms of frame time.
constexpr float clickLockMs = 40;

// One generator with a fixed seed, shared by the trail, so the trail draws the same sequence each
// run.
std::minstd_rand& trailRandom() {
  static std::minstd_rand random(20261214);
  return random;
}

float uniform(float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(trailRandom());
}

int menuLeft() {
  return toIntSaturating(3 * displaySettings.resolutionWidth / 4 - 140);
}
int menuTop() {
  return toIntSaturating(displaySettings.resolutionHeight / 2 - 10);
}

// A row label; a padded "[ WORD ]" label keeps its brackets a fixed width apart,
// the word centred between them, so the column reads straight.
void drawRowLabel(const std::string& label, float x, float y) {
  const Ref<ImageFont>& font = gameFonts.font24;
  // Only a label that starts with "[ " and ends with "]" counts as framed.
  bool framed = label.size() > 2 && label.front() == '[' && label.back() == ']' && label[1] == ' ';
  if (!framed) {
    drawFontText(font, label, x, y);
    return;
  }
  std::string word = label.substr(1, label.size() - 2);
  word.erase(0, word.find_first_not_of(' '));
  word.erase(word.find_last_not_of(' ') + 1);
  int close = fontTextWidth(font, "]");
  // The bracket span is at least 140 px. A word 50 px wide with an 8 px "]" needs 50 + 16 + 24 =
  // 90, so it gets 140, and "]" is drawn at x + 132.
  float width = static_cast<float>(std::max(140, fontTextWidth(font, word) + 2 * close + 24));
  drawFontText(font, "[", x, y);
  drawFontTextCentred(font, word, x + width / 2, y);
  drawFontText(font, "]", x + width - static_cast<float>(close), y);
}

}  // namespace

void MainMenu::init() {
  theCursor().move(-1, -1);
  clearPendingInput();
  std::string shipPath = dataDirectories.shipGfxDir + "lamjet.png";
  // Without the ship image ship_ stays empty, and the ship, its trail, its hit test and the arcade
  // label are all skipped.
  if (fileExists(shipPath)) ship_ = loadImageCached(shipPath, 0, 0, 1, 1);
  // With no current pilot, the menu opens on the pilot choice.
  state = pilotState.currentPilot ? Menu : Pilots;
}

// Each label's position is its row index in actOnRow. Empty strings keep their slot, so the LAN
// row (blank unless prototypeMultiplayer is 1) and row 7 are never drawn or clicked. In Pilots the
// first four slots are left to PilotSelect, and only the fifth carries a label.
std::vector<std::string> MainMenu::rowLabels() const {
  switch (state) {
    case Menu:
      return {"[   PLAY   ]", displaySettings.prototypeMultiplayer == 1 ? "[ LAN PLAY ]" : "",
              "[  UNLOCK  ]", "[  HANGAR  ]",
              "[  OPTION  ]", "[  PILOTS  ]",
              "[  EDITOR  ]", "",
              "[   EXIT   ]"};
    case Missions:
    case LanMissions: {
      std::vector<std::string> rows{"< BACK"};
      for (const Ref<MissionMenu>& mission : missions) rows.push_back("   > " + mission->name);
      return rows;
    }
    case Pilots: {
      std::string last;
      if (pilotState.currentPilot)
        last = "[ SELECT ]";
      else if (pilotSelect->editing())
        last = "[ENTER TO CONTINUE]";
      return {"", "", "", "", last};
    }
    default:
      return {};
  }
}

void MainMenu::drawTitle(int menuX, int top) {
  setDrawColor(255, 255, 255);
  drawFontText(gameFonts.font64, "ZEVUVEDO", 60, 50);
  drawFontText(gameFonts.font124, "VANTREL", 60, 100);
  if (state == Menu && pilotState.currentPilot) {
    const std::string head = "- WELCOME PILOT ", name = pilotState.currentPilot->name, tail = " -";
    int width = fontTextWidth(gameFonts.font24, head + name + tail);
    // The greeting is centred over the column and drawn in three pieces, x advancing by each
    // piece's width so the name alone is red.
    float x = std::floor(menuX + slotWid / 2.0f - width / 2.0f), y = static_cast<float>(top - 50);
    drawFontText(gameFonts.font24, head, x, y);
    x += static_cast<float>(fontTextWidth(gameFonts.font24, head));
    setDrawColor(175, 75, 75);
    drawFontText(gameFonts.font24, name, x, y);
    x += static_cast<float>(fontTextWidth(gameFonts.font24, name));
    setDrawColor(255, 255, 255);
    drawFontText(gameFonts.font24, tail, x, y);
  }
  if (state == Pilots) {
    setDrawColor(255, 255, 255);
    drawFontText(gameFonts.font24, "WHO YOU ARE PILOT:", static_cast<float>(menuX),
                 static_cast<float>(top - 50));
  }
}

bool MainMenu::overTitleShip() const {
  if (ship_.empty() || !ship_.front()) return false;
  const Image& image = *ship_.front();
  // Tests the same animation frame that drawImage shows.
  int frame = frameTiming.blinkOn % std::max(1, image.frameCount());
  // The cursor is taken relative to the image's top-left, the ship position minus its handle. The
  // ship counts as hit only where that pixel's alpha is above zero.
  int px = static_cast<int>(std::floor(theCursor().x - (shipX_ - image.handleX)));
  int py = static_cast<int>(std::floor(theCursor().y - (shipY_ - image.handleY)));
  return image.pixels(frame).pixel(px, py).a > 0;
}

void MainMenu::flyTitleShip(int menuX, int top) {
  if (ship_.empty() || !ship_.front()) return;
  const Image& image = *ship_.front();
  // Moves half the remaining distance to menuX - 220 each frame: from 0 toward 600 it goes 300,
  // 450, 525.
  shipX_ += (static_cast<float>(menuX - 220) - shipX_) / 2;
  // 2 degrees per frame, so the ship bobs 15 px above and below top + 110, one cycle every 180
  // frames.
  shipAngle_ = std::fmod(shipAngle_ + 2, 360.0f);
  shipY_ = static_cast<float>(top + 110) + 15 * std::sin(shipAngle_ * 3.14159265f / 180);
  // The exhaust leaves a trail of pixels drifting off to the left.
  trail_.push_back({shipX_ - image.width() / 2.0f + 6, shipY_ + uniform(-6, 6),
                    static_cast<int>(uniform(2, 6)), uniform(0.3f, 1.0f)});
  // Every trail pixel drifts 6 px left per frame and is dropped once past x = -10.
  for (TrailPixel& pixel : trail_) pixel.x -= 6;
  trail_.erase(
      std::remove_if(trail_.begin(), trail_.end(), [](const TrailPixel& p) { return p.x < -10; }),
      trail_.end());
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  for (const TrailPixel& pixel : trail_) {
    setDrawAlpha(pixel.alpha);
    drawRect(pixel.x, pixel.y, static_cast<float>(pixel.size), static_cast<float>(pixel.size));
  }
  setDrawAlpha(1);
  drawImage(image, shipX_, shipY_, frameTiming.blinkOn % std::max(1, image.frameCount()));
  restoreDrawState(saved);
  // A click on a visible ship pixel only sets arcadeShown_; frame() starts the run after the modal
  // frame has ended.
  if (state == Menu && pilotState.currentPilot && theCursor().click && clickLock <= 0 &&
      overTitleShip()) {
    clickLock = clickLockMs;
    arcadeShown_ = true;
  }
  if (arcadeShown_) {
    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font24, "v- SECRET ARCADE MODE -v", shipX_,
                        shipY_ - image.height() / 2.0f - 34);
  }
  // The pilot's best arcade run, for a pilot who has flown one.
  if (state == Menu) {
    std::string best = arcadeBestText();
    if (!best.empty()) {
      setDrawColor(150, 150, 170);
      drawFontTextCentred(gameFonts.font24, best, shipX_, shipY_ + image.height() / 2.0f + 12,
                          0.75f);
      setDrawColor(255, 255, 255);
    }
  }
}

// Cached per pilot name and read again only when the pilot changes or arcadeKnown_ is cleared.
// Only a record that was read and has best > 0 produces text; otherwise it is empty.
std::string MainMenu::arcadeBestText() {
  const Ref<Profile>& pilot = pilotState.currentPilot;
  std::string name = pilot ? pilot->name : std::string();
  if (!arcadeKnown_ || name != arcadeOf_) {
    arcadeKnown_ = true;
    arcadeOf_ = name;
    arcadeBest_.clear();
    ArcadeRecord record;
    if (!name.empty() && readArcadeRecord(name, record) == ArcadeFile::read && record.best > 0)
      arcadeBest_ =
          "BEST RUN " + std::to_string(record.best) + "  WAVE " + std::to_string(record.wave);
  }
  return arcadeBest_;
}

// With a save on disk, "yes" loads it and returns to Menu. "No" asks again before anything is
// lost: declining keeps the save and returns to Menu, and only agreeing deletes the file and opens
// the list.
void MainMenu::enterMissionList(int listState) {
  const Ref<Profile>& pilot = pilotState.currentPilot;
  if (pilot && fileExists(pilotSavePath(pilot->slot))) {
    if (askYesNo("Saved game detected. Load?", 0)) {
      state = Menu;
      if (menuActionAvailable(static_cast<bool>(menuActions().loadSavedGame), "loadSavedGame")) {
        menuActions().loadSavedGame();
        fade = 1;
      }
      return;
    }
    // A campaign is hours of play: make sure before it goes.
    if (!askYesNo("DELETE THE SAVED GAME AND START AGAIN?", 0)) {
      state = Menu;
      return;
    }
    printLog("deleting saved game " + pilotSavePath(pilot->slot));
    deleteFile(pilotSavePath(pilot->slot));
  }
  missions = buildMissionList(listState == Missions ? "singleplayer" : "multiplayer");
  state = listState;
  // With a single mission the list is skipped and that mission goes straight to stage select.
  if (missions.size() == 1) {
    chosenMission = missions.front()->name;
    state = Stage;
  }
}

void MainMenu::actOnRow(int row) {
  switch (state) {
    case Menu:
      if (row == 0) enterMissionList(Missions);
      // Row 1 acts only while its label is shown.
      if (row == 1 && displaySettings.prototypeMultiplayer == 1) enterMissionList(LanMissions);
      if (row == 2 &&
          menuActionAvailable(static_cast<bool>(menuActions().runUnlockMenu), "runUnlockMenu"))
        menuActions().runUnlockMenu();
      // The hangar row is clickable while locked, but opens nothing.
      if (row == 3 && pilotState.currentPilot && pilotState.currentPilot->hangarUnlocked &&
          menuActionAvailable(static_cast<bool>(menuActions().openHangar), "openHangar"))
        menuActions().openHangar();
      if (row == 4) runOptionsScreen();
      if (row == 5) state = Pilots;
      if (row == 6) state = Editors;
      if (row == 8) state = Leave;
      break;
    case Missions:
    case LanMissions:
      if (row == 0) {
        state = Menu;
      } else if (row - 1 < static_cast<int>(missions.size())) {
        chosenMission = missions[static_cast<std::size_t>(row - 1)]->name;
        state = Stage;
      }
      break;
    case Pilots:
      // Only the labelled fifth row acts here, and only once a pilot exists; leaving saves every
      // pilot.
      if (row == 4 && pilotState.currentPilot) {
        state = Menu;
        for (const Ref<Profile>& pilot : pilotState.pilots)
          if (pilot) pilot->save();
      }
      break;
    default:
      break;
  }
}

void MainMenu::runStageSelect() {
  // Reached through a stage request with no list built, any mission kind is searched.
  if (missions.empty()) missions = buildMissionList("");
  Ref<MissionMenu> mission;
  for (const Ref<MissionMenu>& candidate : missions)
    if (candidate->name == chosenMission) mission = candidate;
  // Set before the lookup can fail, so an unknown chosenMission quietly returns to Menu.
  state = Menu;
  if (!mission) return;
  std::string key = runStageMenu(*mission);
  printLog("STAGE SELECT : " + key);
  // Cleared so the next list is built again from the scripts.
  missions.clear();
  if (!key.empty() && menuActionAvailable(static_cast<bool>(menuActions().playStage), "playStage"))
    menuActions().playStage(mission->name, key, mission->multiplayer, mission->playthrough,
                            mission->hardcore);
  clearPendingInput();
  fade = 1;
}

void MainMenu::runEditors() {
  state = Menu;
  if (!menuActionAvailable(static_cast<bool>(menuActions().openEditors), "openEditors")) return;
  // The editors run windowed at 1024x600. Afterwards width, height and fullscreen are put back,
  // while resolutionOverride stays at 1.
  DisplaySettings kept = displaySettings;
  closeGraphicsMode();
  displaySettings.resolutionWidth = 1024;
  displaySettings.resolutionHeight = 600;
  displaySettings.fullscreen = 0;
  displaySettings.resolutionOverride = 1;
  setupDisplay();
  menuActions().openEditors();
  displaySettings.resolutionWidth = kept.resolutionWidth;
  displaySettings.resolutionHeight = kept.resolutionHeight;
  displaySettings.fullscreen = kept.fullscreen;
  displaySettings.resolutionOverride = 1;
  closeGraphicsMode();
  setupDisplay();
  // Missions edited meanwhile are read anew.
  scriptTables().missionScripts.clear();
  clearPendingInput();
}

bool MainMenu::frame() {
  // The lock counts down by the frame's milliseconds and never below zero.
  clickLock = std::max(0.0f, clickLock - frameTiming.msPerFrame);
  beginModalFrame();
  int menuX = menuLeft(), top = menuTop();
  if (menuActionAvailable(static_cast<bool>(menuActions().menuParticles), "menuParticles"))
    menuActions().menuParticles(8, 0, 250);
  drawTitle(menuX, top);
  flyTitleShip(menuX, top);

  std::vector<std::string> rows = rowLabels();
  const Cursor& cursor = theCursor();
  int hovered = -1;
  // The hover column reaches 100 px left of the rows and 150 px past the slot's right edge. Row i
  // spans top + 25i up to top + 25(i + 1).
  bool overColumn = cursor.x >= menuX - 100 && cursor.x < menuX + slotWid + 150;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    if (overColumn && cursor.y >= top + rowPitch * i && cursor.y < top + rowPitch * (i + 1))
      hovered = i;
  bool hangarOpen = pilotState.currentPilot && pilotState.currentPilot->hangarUnlocked;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (rows[static_cast<std::size_t>(i)].empty()) continue;
    // PLAY is red and a locked hangar dim grey; other Menu rows are white, and list rows light
    // grey.
    if (state == Menu && i == 0)
      setDrawColor(220, 80, 80);
    else if (state == Menu && i == 3 && !hangarOpen)
      setDrawColor(96, 96, 96);  // locked: readable, plainly not lit like the others
    else if (state == Menu)
      setDrawColor(255, 255, 255);
    else if (state == Pilots) {
      // The invitation blinks white once there is something to continue with.
      bool lit =
          frameTiming.blinkOn && (pilotState.currentPilot || !pilotSelect->typedName().empty());
      int grey = lit ? 255 : 128;
      setDrawColor(grey, grey, grey);
    } else {
      setDrawColor(200, 200, 200);
    }
    drawRowLabel(rows[static_cast<std::size_t>(i)], static_cast<float>(menuX),
                 static_cast<float>(top + rowPitch * i));
  }
  if (hovered >= 0) {
    setDrawColor(255, 255, 255);
    float y = static_cast<float>(top + rowPitch * hovered);
    drawFontText(gameFonts.font24, "==> |    ", static_cast<float>(menuX - 100), y);
    if (state == Menu)
      drawFontText(gameFonts.font24, "    | <==", static_cast<float>(menuX + 150), y);
  }
  if (state == Pilots) {
    PilotSelect::Outcome outcome = pilotSelect->frame(menuX, top);
    if (outcome == PilotSelect::Outcome::PilotCreated) state = Menu;
    if (outcome == PilotSelect::Outcome::ExitGame) state = Leave;
  }
  // In Pilots the first four rows belong to PilotSelect and blank rows are never clickable.
  bool rowClicked = hovered >= 0 && cursor.click && clickLock <= 0 &&
                    !(state == Pilots && hovered < 4) &&
                    !rows[static_cast<std::size_t>(hovered)].empty();
  if (rowClicked) {
    playMenuClick();
    clickLock = clickLockMs;
    // Keys and mouse are flushed before acting, so the click doesn't carry into the dialogs or
    // screens the row opens.
    flushKeys();
    flushMouse();
    actOnRow(hovered);
  }

  // Escape first cancels name editing. Otherwise it leaves from Menu, or from anywhere when no
  // pilot exists, and in every other state it returns to Menu.
  if (actionHit("escape", -1) > 0) {
    if (pilotSelect->editing())
      pilotSelect->cancelEditing();
    else if (state == Menu || !pilotState.currentPilot)
      state = Leave;
    else
      state = Menu;
  }
  showSystemPointer(displaySettings.hideSystemCursor != 1);
  requestMenuMusic();
  // The fade loses a tenth of itself per frame-scale unit (1 becomes 0.9 at scale 1) and snaps to
  // 0 below 0.05.
  fade += (0 - fade) * frameTiming.frameScale / 10;
  fade = std::clamp(fade, 0.0f, 1.0f);
  if (fade < 0.05f) fade = 0;
  drawScreenFade(fade);
  endModalFrame();

  // Handled after the frame ends, so the arcade run starts from a finished frame. The best-run
  // text is read again afterwards.
  if (arcadeShown_) {
    arcadeShown_ = false;
    if (menuActionAvailable(static_cast<bool>(menuActions().startArcade), "startArcade")) {
      menuActions().startArcade();
      fade = 1;
    }
    arcadeKnown_ = false;  // the run may have set a new best
    clearPendingInput();
  }
  // Ship configurations found damaged meanwhile: the player hears of it.
  for (const std::string& notice : takeUnreadConfigNotices()) showMessageBox(notice);
  // Stage select and the editors run outside the modal frame, and each leaves the state at Menu.
  if (state == Stage) runStageSelect();
  if (state == Editors) runEditors();
  return state != Leave;
}

void saveOnLeavingMenu() {
  for (const Ref<Profile>& pilot : pilotState.pilots)
    if (pilot) pilot->save();
  // The game is ending anyway: an unwritable options file is logged.
  tryUpdateOptions(displayAndVolumeOptionRows());
}

void runMainMenu() {
  Ref<MainMenu> menu = makeRef<MainMenu>();
  menu->init();
  // Each call is one whole menu frame; it returns false once the state is Leave.
  while (menu->frame()) {
  }
  saveOnLeavingMenu();
}
