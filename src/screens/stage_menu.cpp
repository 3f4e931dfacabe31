/*
 * Builds the list of stages a mission offers and runs a carousel screen to pick one.
 * buildStageEntries turns the mission's map rows into entries, with an optional playthrough entry
 * before them and an optional hardcore entry after. StageSelectScreen::frame is called once per
 * loop pass and returns -1 until a choice, or backing out, has faded the screen fully; draw
 * animates the slide between entries. runStageMenu keeps the chosen label, so the next opening
 * starts on that entry, and sets the mission's playthrough and hardcore flags.
 */
#include "screens/stage_menu.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "screens/menu_actions.h"
#include "screens/menu_drawing.h"
#include "screens/mission_menu.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "ships/component_panels.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int keyTab = 9, keySpace = 32, keyLeftShift = 160;
constexpr int namewid = 300, namehet = 64, configwid = 128, confighet = 54;
constexpr int statwid = 206, stathet = 190;
// A stage's description panel is wider than a stats panel: it holds prose.
constexpr int descwid = statwid + 100;
const char* const defaultIcon = "mission_default.png";
const char* const hardcoreDesc =
    "[    HARD  MODE    ]  Permadeath, additional enemies, more expensive repairs + equipment, "
    "and longer survivor downtime.";

std::string upperText(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Splits at the first underscore: "ab_cd_e" gives prefix "ab" and rest "cd_e". A key with no
// underscore is all prefix, with an empty rest.
void splitKey(StageEntry& entry, const std::string& key) {
  entry.key = key;
  std::size_t cut = key.find('_');
  entry.prefix = cut == std::string::npos ? key : key.substr(0, cut);
  entry.rest = cut == std::string::npos ? "" : key.substr(cut + 1);
}

Ref<Button> makeMenuButton(const std::string& text, int wid, int het, const Ref<ImageFont>& font) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->wid = wid;
  button->het = het;
  button->text_font = font;
  return button;
}

// The picture enlarged the way the carousel shows pictures: by one less than
// the smallest whole factor (2 to 7, else 8) that makes it `height` tall,
// but at least 2.
Ref<Image> enlargedToFit(const Image& image, int height) {
  // For height 256, a 40-tall image first reaches it at f = 7 (280) and is drawn at 6x. A 100-tall
  // image reaches it at f = 3 and is drawn at 2x. A 200-tall image would get 1 at f = 2 and is
  // raised to 2. A 20-tall image never reaches it and gets 8 - 1 = 7.
  int factor = 8;
  for (int f = 2; f <= 7; ++f)
    if (image.height() * f >= height) {
      factor = f;
      break;
    }
  return scaleImage(image, std::max(2, factor - 1));
}

float screenW() {
  return displaySettings.resolutionWidth;
}
float screenH() {
  return displaySettings.resolutionHeight;
}

}  // namespace

// A function-local static, so the label lasts between openings of the stage menu for the rest of
// the run.
std::string& lastChosenStage() {
  static std::string label;
  return label;
}

std::vector<StageEntry> buildStageEntries(const MissionMenu& mission) {
  std::vector<StageEntry> list;
  // The playthrough and hardcore entries both launch with the first row's key, and an empty first
  // key leaves both out.
  const std::string& firstKey = mission.maps[0][0];
  if (mission.playthroughAvailable && !firstKey.empty()) {
    StageEntry whole;
    whole.kind = StageEntry::Kind::Playthrough;
    whole.label = upperText(mission.name);
    whole.desc = mission.playthroughDesc;
    whole.icon = mission.playthroughIcon.empty() ? defaultIcon : mission.playthroughIcon;
    splitKey(whole, firstKey);
    list.push_back(whole);
  }
  for (int row = 0; row < MissionMenu::mapRows; ++row) {
    const auto& map = mission.maps[static_cast<std::size_t>(row)];
    if (map[0].empty() || map[2] == "2") continue;
    StageEntry entry;
    splitKey(entry, map[0]);
    entry.takeable = map[2] == "1";
    // Row numbers have two digits: row 0 becomes "01 - ..." and row 9 becomes "10 - ...".
    std::string number = (row + 1 < 10 ? "0" : "") + std::to_string(row + 1);
    entry.label = number + " - " + (entry.takeable ? entry.rest : "???");
    entry.desc = map[1];
    entry.icon = map[3].empty() ? defaultIcon : map[3];
    list.push_back(entry);
  }
  if (mission.playthroughAvailable && mission.hardcoreAvailable && !firstKey.empty()) {
    StageEntry hard;
    hard.kind = StageEntry::Kind::Hardcore;
    hard.label = "Hardcore Mode";
    hard.desc = hardcoreDesc;
    hard.icon = defaultIcon;
    splitKey(hard, firstKey);
    list.push_back(hard);
  }
  return list;
}

void StageSelectScreen::init(std::vector<StageEntry> list) {
  entries = std::move(list);
  selected = 0;
  // The remembered label is matched ignoring case. If several entries match, the last one wins;
  // with no match, the first entry stays selected.
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (!lastChosenStage().empty() && equalsIgnoringCase(entries[i].label, lastChosenStage()))
      selected = static_cast<int>(i);
  // The target picture height is 148 on displays up to 600 tall, and 256 otherwise.
  shiphet_ = screenH() <= 600 ? 148 : 256;
  pictures_.assign(entries.size(), nullptr);
  halos_.assign(entries.size(), nullptr);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Ref<Image> icon = interfacePicture(entries[i].icon);
    if (!icon) continue;
    Ref<Image> big = enlargedToFit(*icon, shiphet_);
    // Locked entries are shown as silhouettes, plus a second silhouette kept in halos_ for the
    // dark outline drawn behind them.
    if (entries[i].takeable) {
      pictures_[i] = big;
    } else {
      pictures_[i] = silhouetteImage(*big, 0, 1);
      halos_[i] = silhouetteImage(*big, 1, 1);
    }
  }
  int w = toIntSaturating(screenW()), h = toIntSaturating(screenH());
  backB = makeMenuButton("Return", 160, 60, gameFonts.font24);
  backB->x = backB->y = -1;
  launchB = makeMenuButton("SELECT", w - 100, 80, gameFonts.font44);
  launchB->x = w / 2 - launchB->wid / 2;
  launchB->active = 0;
  prevB = makeMenuButton("<", 74, 190, gameFonts.font44);
  nextB = makeMenuButton(">", 74, 190, gameFonts.font44);
  prevB->skipbar = nextB->skipbar = 1;
  // On a 1024-wide display the arrows sit at x = 182 and x = 768. Their y is (h - 190) / 2.5,
  // which is 231 on a 768-tall display.
  prevB->x = w / 2 - 2 * configwid - 74;
  nextB->x = 2 * configwid + w / 2;
  prevB->y = nextB->y = static_cast<int>((h - 190) / 2.5);
  prevB->active = nextB->active = entries.size() > 1 ? 1 : 0;
  printLog("DEPLOY MENU MODE : 2");
}

void StageSelectScreen::cycleSelection(int dir) {
  if (dir == 0 || entries.size() < 2) return;
  previous = selected;
  int count = static_cast<int>(entries.size());
  // Wraps in both directions: from 0 with dir -1 among 5 entries, (-1 % 5 + 5) % 5 = 4. The old
  // index and a tween of ±1 drive draw's slide.
  selected = ((selected + dir) % count + count) % count;
  tween = static_cast<float>(dir > 0 ? 1 : -1);
}

bool StageSelectScreen::choose() {
  if (selected < 0 || selected >= static_cast<int>(entries.size())) return false;
  if (!entries[static_cast<std::size_t>(selected)].takeable) return false;
  // Only the first choice sticks. Later calls still return true while the fade to that launch
  // runs.
  if (launch == -1) {
    launch = selected;
    fadeTarget = 1;
  }
  return true;
}

int StageSelectScreen::frame() {
  beginModalFrame();
  requestMenuMusic();
  int click = theCursor().click;
  int w = toIntSaturating(screenW()), h = toIntSaturating(screenH());
  bool shown = !entries.empty();
  bool takeable = shown && entries[static_cast<std::size_t>(selected)].takeable;

  // The side arrows answer anywhere beside the picture, out to the screen's edge.
  backB->update(click);
  launchB->active = takeable ? 1 : 0;
  launchB->y = h - launchB->het - 20;
  // The launch button's hit area is stretched down to the bottom of the screen for update only.
  // Its height is restored before drawing.
  int launchHet = launchB->het;
  launchB->het = h - launchB->y + 1;
  launchB->update(click);
  launchB->het = launchHet;
  // In the same way, each arrow's hit area is widened out to its screen edge during update, and
  // its drawn size is then put back.
  int prevX = prevB->x, prevWid = prevB->wid, nextWid = nextB->wid;
  prevB->x = 0;
  prevB->wid = prevX + prevWid;
  nextB->wid = w - nextB->x;
  prevB->update(click);
  nextB->update(click);
  prevB->x = prevX;
  prevB->wid = prevWid;
  nextB->wid = nextWid;

  int dir = 0;
  if (prevB->pressed == 2) dir = -1;
  if (nextB->pressed == 2) dir = 1;
  bool shift = keyDown(keyLeftShift);
  // Tab cycles forward and Shift+Tab backward, overriding an arrow click in the same frame.
  if (keyHit(keyTab) > 0) dir = shift ? -1 : 1;
  if (dir != 0) {
    if (!shift) flushKeys();
    cycleSelection(dir);
  }
  // Back or Escape only counts while no launch is under way. A launch of -2 marks backing out and
  // fades in the same way as a choice.
  if (launch == -1 && (backB->pressed == 2 || actionHit("escape", -1) > 0)) {
    launch = -2;
    fadeTarget = 1;
  }
  if (launchB->pressed == 2 || (launchB->active && keyHit(keySpace) > 0)) choose();

  draw();
  endModalFrame();

  if (fadeCurrent != fadeTarget) {
    // Each frame closes frameMs / 50 of the remaining gap. At 16 ms per frame, 0 goes to 0.32,
    // then about 0.54, and snaps to the target once within 0.05. The clamp keeps a long frame from
    // overshooting.
    fadeCurrent += (fadeTarget - fadeCurrent) * frameTiming.frameMs / 50;
    fadeCurrent = std::clamp(fadeCurrent, 0.0f, 1.0f);
    if (std::fabs(fadeCurrent - fadeTarget) < 0.05f) fadeCurrent = fadeTarget;
  }
  return launch != -1 && fadeCurrent == 1 ? launch : -1;
}

void StageSelectScreen::drawEntryPicture(int index, float x, float y, float scale) {
  const StageEntry& entry = entries[static_cast<std::size_t>(index)];
  // The draw state is saved and restored, so the scale and colours set here do not leak into later
  // drawing.
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  setDrawAlpha(1);
  setDrawScale(scale, scale);
  const Ref<Image>& picture = pictures_[static_cast<std::size_t>(index)];
  if (picture) {
    if (const Ref<Image>& halo = halos_[static_cast<std::size_t>(index)]) {
      setDrawColor(32, 32, 32);
      // The halo is drawn four times in dark grey behind the picture, offset 4 pixels (times the
      // scale) left, right, up and down.
      for (auto [dx, dy] : {std::pair{-4, 0}, {4, 0}, {0, -4}, {0, 4}})
        drawImage(*halo, x + dx * scale, y + dy * scale);
      setDrawColor(255, 255, 255);
    }
    drawImage(*picture, x, y);
  } else {
    setDrawColor(192, 192, 192);
    std::string name = upperText(entry.takeable ? entry.rest : "???");
    if (entry.kind != StageEntry::Kind::Map) name = upperText(entry.label);
    float textScale = 3 * scale;
    drawFontTextCentred(nullptr, name, x, y - textHeight(name) * textScale / 2, textScale);
  }
  restoreDrawState(saved);
}

void StageSelectScreen::drawDescription(const StageEntry& entry, int x, int y) {
  std::vector<std::string> rows;
  if (!entry.takeable) {
    rows.push_back("titl[   STAGE LOCKED   ]  ");
  } else {
    WrappedText lines = wrapText(entry.desc, descwid - 8);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The first row is tagged "titl" and the rest "txtl". Copying stops after the first empty
      // line, which is itself kept.
      rows.push_back((i == 0 ? "titl" : "txtl") + lines[i]);
      if (lines[i].empty()) break;
    }
  }
  drawInfoPanel(rows, x, y, descwid, stathet + 6);
}

void StageSelectScreen::draw() {
  int w = toIntSaturating(screenW());
  if (menuActionAvailable(static_cast<bool>(menuActions().menuParticles), "menuParticles"))
    menuActions().menuParticles(tween * 16 + 8, 0, 250);
  setDrawScale(1, 1);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  // The layout starts 310 pixels above the centre but never above y = 20. On a 768-tall display
  // that is 74.
  int top = static_cast<int>(std::max(20.0f, screenH() / 2 - 310));
  int y = top + namehet;
  y += (2 * shiphet_) / 3;
  if (!entries.empty()) {
    if (tween == 0) {
      drawEntryPicture(selected, static_cast<float>(w / 2), static_cast<float>(y), 1);
    } else {
      // At tween 1 the new entry sits a full reach off to the side, at scale 0 and 196 pixels low,
      // while the previous entry is centred at full size. As tween falls to 0, the two trade
      // places.
      float a = std::fabs(tween), b = std::fabs(a - 1), s = tween > 0 ? 1.0f : -1.0f;
      float reach = std::trunc(screenW() / 2 + 300);
      drawEntryPicture(selected, std::trunc(w / 2 + reach * a * s),
                       std::trunc(y + (14 * a) * (14 * a)), b);
      drawEntryPicture(previous, std::trunc(w / 2 - reach * b * s),
                       std::trunc(y + (14 * b) * (14 * b)), a);
      // tween steps 0.035 toward zero on each draw, not each millisecond, so a slide takes about
      // 29 frames.
      tween = std::fabs(tween) <= 0.035f ? 0 : tween - 0.035f * s;
    }
  }
  y += shiphet_ / 3;

  // The name plate.
  const std::string name =
      entries.empty() ? "NO STAGES" : entries[static_cast<std::size_t>(selected)].label;
  // The plate is at least 300 wide, or else the name's width plus 20 on each side.
  int plate = std::max(namewid, fontTextWidth(gameFonts.font44, name) + 40);
  drawPanel(static_cast<float>(w / 2 - plate / 2), static_cast<float>(top),
            static_cast<float>(plate), namehet);
  int nameHeight = gameFonts.font44 ? gameFonts.font44->height() : textHeight("DORIDA");
  drawFontTextCentred(gameFonts.font44, name, static_cast<float>(w / 2),
                      static_cast<float>(top + namehet / 2 - nameHeight / 2 - 4));

  y += confighet;
  if (!entries.empty())
    drawDescription(entries[static_cast<std::size_t>(selected)], w / 2 - descwid / 2, y);

  backB->draw();
  prevB->draw();
  nextB->draw();
  // Shown only when the entry is takeable, blinking between two reds with the shared blink timer.
  if (launchB->active) {
    if (frameTiming.blinkOn)
      launchB->setRGB(178, 60, 60);
    else
      launchB->setRGB(128, 60, 60);
    launchB->draw();
  }
  setDrawColor(255, 255, 255);
  drawScreenFade(fadeCurrent);
}

std::string runStageMenu(MissionMenu& mission) {
  printLog("RUNNING STAGE MENU");
  Ref<StageSelectScreen> screen = makeRef<StageSelectScreen>();
  screen->init(buildStageEntries(mission));
  clearPendingInput();
  int chosen = -1;
  while (chosen == -1) chosen = screen->frame();
  // A negative index means backing out: the caller gets an empty key and the mission flags stay
  // unchanged.
  if (chosen < 0) return "";
  const StageEntry& entry = screen->entries[static_cast<std::size_t>(chosen)];
  lastChosenStage() = entry.label;
  mission.playthrough = entry.kind == StageEntry::Kind::Map ? 0 : 1;
  mission.hardcore = entry.kind == StageEntry::Kind::Hardcore ? 1 : 0;
  printLog("CHOSE MAP " + entry.key);
  return entry.key;
}
