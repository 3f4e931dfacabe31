/*
 * Runs the options screen, which covers the display size, three volume rows and the input binding
 * grid, and writes the display mode and volumes to the options file. runOptionsScreen builds a
 * HUD_options and calls init once to create every button. Each frame, draw paints the grid
 * background, the title and RETURN, and resets resox and resoy. update then lays out the
 * resolution column from that position, places the volume block under it, and then the binding
 * grid. Clicking a binding cell opens captureBinding's own modal loop until an input or escape
 * arrives. Leaving saves the bindings, then the display and volume options.
 */
#include "screens/options_screen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "shell/binding_queries.h"
#include "shell/cursor.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/display_setup.h"
#include "shell/game_fonts.h"
#include "shell/image_resources.h"
#include "shell/key_bindings.h"
#include "shell/options_file.h"
#include "shell/sound_player.h"
#include "shell/volume_settings.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int keyF11 = 122, keyF12 = 123;
// The resolution column starts under its heading, in step with the rows of
// the bindings, and keeps its buttons edge to edge so the volumes fit below.
constexpr int resoButtonTop = 146;
// Eight buttons 30 apart starting at 146 end the column at 386, so the volume heading lands at
// 392.
constexpr int resoButtonPitch = 30;
constexpr int controlTop = 146, controlPitch = 40;
// capturedInput scans key codes 0 through this value, taking only codes that have a name.
constexpr int highestCaptureKey = 226;

// The fixed sizes are named even when this display cannot show them (the
// button is then inactive).
const char* const resolutionLabels[8] = {"FULLSCREEN",  "FIT TO SCREEN", "1920 x 1200",
                                         "1920 x 1080", "1366 x 768",    "1280 x 768",
                                         "1024 x 768",  "800 x 600"};
const char* const rowLabels[actionCount] = {
    "      FIRE : ", "    THRUST : ", " AFTERBURN : ", "   ABILITY : ", "    ESCAPE : "};
const char* const rowWords[actionCount] = {"FIRE", "THRUST", "AFTERBURN", "ABILITY", "ESCAPE"};
constexpr int escapeRow = 4, fireRow = 0, joyDevice = 2, mouseDevice = 1;

Ref<Button> makeButton(const std::string& text, int wid, int het) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->wid = wid;
  button->het = het;
  return button;
}

// Shrinks a caption that is wider than its button so it stays inside.
void fitCaption(Button& button) {
  int width = textWidth(button.text);
  int room = button.wid - 14;
  // The caption scale leaves 14 pixels of margin: a 200-wide caption on a 120-wide button gets 106
  // / 200 = 0.53.
  button.text_scale = width > room && width > 0 ? static_cast<float>(room) / width : 1.0f;
}

// Text in one of the four fonts with the shadow, the current font kept.
void drawLabel(const Ref<ImageFont>& font, const std::string& text, float x, float y) {
  Ref<ImageFont> previous = textFont();
  if (font) setTextFont(font);
  drawShadowText(text, x, y);
  setTextFont(previous);
}

float& volumeOfRow(int row) {
  // Rows 0 and 1 are the global and effect volumes; every other row maps to music.
  if (row == 0) return volumeSettings.soundGlobal;
  if (row == 1) return volumeSettings.soundEffects;
  return volumeSettings.soundMusic;
}

// A volume as the options file keeps it: the whole decimal value ("0.25",
// "1.0"), never cut short, so a quarter step survives the next run.
std::string volumeText(float volume) {
  std::string text = formatDecimal(std::clamp(volume, 0.0f, 1.0f));
  if (text.find('.') != std::string::npos) {
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text += '0';
  }
  return text;
}

// What a capture box waits for: the newest key, mouse button or joystick
// button of its device; -1 while nothing came.
int capturedInput(int device) {
  // When several inputs arrive in one frame, the highest code wins, since each later match
  // overwrites captured.
  int captured = -1;
  if (device == 0) {
    for (int code = 0; code <= highestCaptureKey; ++code)
      if (!keyNames[code].empty() && keyHit(code) > 0) captured = code;
  } else if (device == mouseDevice) {
    for (int button = 1; button <= 3; ++button)
      if (mouseHit(button) > 0) captured = button;
  } else {
    // Joystick buttons 0 to 15 are read as held, not as new presses.
    for (int button = 0; button <= 15; ++button)
      if (joyDown(button)) captured = button;
  }
  return captured;
}

void flushAllInput() {
  flushKeys();
  flushMouse();
  flushJoy();
}

}  // namespace

std::string bindingCellText(int action, int device) {
  if (action < 0 || action >= actionCount || device < 0 || device >= deviceCount) return "n/a";
  int code = keyBindings[action][device];
  if (code < 0) return "n/a";
  // Joystick codes are shown counting from 1, so code 0 reads "Button 1"; keys and mouse buttons
  // show their keyNames entry.
  if (device == joyDevice) return "Button " + std::to_string(code + 1);
  if (code >= keyNameCount || keyNames[code].empty()) return "n/a";
  return keyNames[code];
}

void HUD_options::init() {
  std::vector<Ref<Image>> grid =
      loadImageCached(dataDirectories.hudGfxDir + "grid.png", 26, 26, 1, 1);
  if (!grid.empty() && grid.front()) {
    // Both scaled copies are made only when grid.png loads; without it, drawBackground draws
    // nothing.
    grid_gfx = grid.front();
    gridbig_gfx = scaleImage(*grid_gfx, 2);
    gridsmall_gfx = scaleImage(*grid_gfx, 1);
  }

  resumeB = makeButton("RETURN", 160, 60);
  resumeB->text_font = gameFonts.font24;
  // -1 holds until draw places RETURN in the bottom right corner each frame.
  resumeB->x = resumeB->y = -1;

  resoBList.clear();
  for (int i = 0; i < 8; ++i) {
    resoBList.addLast(makeButton(resolutionLabels[i], 170, 30));
  }
  for (RefList<Button>* row : {&audio_sndBList, &audio_sfxBList, &audio_musicBList}) {
    row->clear();
    for (const char* label : {"-", "1", "2", "3", "4"}) {
      Ref<Button> button = makeButton(label, 33, 30);
      button->skipbar = 1;  // too narrow for the side bar beside its digit
      row->addLast(button);
    }
  }
  for (int action = 0; action < actionCount; ++action)
    for (int device = 0; device < deviceCount; ++device) {
      // That cell stays null, and updateControlButtons skips null cells.
      if (action == escapeRow && device == mouseDevice) continue;  // no mouse escape
      keyButtons[action][device] = makeButton(bindingCellText(action, device), 120, 30);
    }
  resetB = makeButton("RESET TO DEFAULT CONTROLS", 306, 30);
  joyoffsetB = makeButton("RESET JOYSTICK AXIS ORIGIN", 306, 30);
  fitCaption(*resetB);
  fitCaption(*joyoffsetB);
  // force 1 only marks which display sizes are available; nothing is updated, drawn or switched.
  updateResoButtons(1);
}

void HUD_options::drawBackground() {
  if (!gridbig_gfx) return;
  DrawState saved = drawState();
  setDrawColor(70, 80, 110);
  setDrawAlpha(0.35f);
  float step = static_cast<float>(gridbig_gfx->width());
  // The tiles run one step past each edge so the last partial tile on each side is still drawn.
  for (float y = step / 2; y < displaySettings.resolutionHeight + step; y += step)
    for (float x = step / 2; x < displaySettings.resolutionWidth + step; x += step)
      drawImage(*gridbig_gfx, x, y);
  restoreDrawState(saved);
}

void HUD_options::draw() {
  drawBackground();
  setDrawColor(255, 255, 255);
  drawLabel(gameFonts.font64, "OPTIONS", 350, 8);
  // RETURN keeps to the bottom right corner whatever the display size.
  resumeB->x = toIntSaturating(displaySettings.resolutionWidth) - resumeB->wid - 24;
  resumeB->y = toIntSaturating(displaySettings.resolutionHeight) - resumeB->het - 24;
  resumeB->update(theCursor().click);
  resumeB->draw();
  if (resumeB->pressed == 2) abort = 1;
  setDrawColor(255, 255, 255);
  drawLabel(gameFonts.font24, "RESOLUTION:", 104, 110);
  resox = 100;
  // update reads resox and resoy to place the resolution column, so draw must run first each
  // frame.
  resoy = resoButtonTop;
}

void HUD_options::update(int flag) {
  updateResoButtons(0);
  updateAudioButtons();
  updateControlButtons();
  // F12 and F11 empty the image and sound caches so that changed files are read again.
  if (keyHit(keyF12) > 0) {
    // Everything on screen holds its own reference, so nothing drawn is lost.
    resetImageCache();
    printLog("image caches emptied: pictures are read again on next use");
  }
  if (keyHit(keyF11) > 0) {
    // Playing channels and buttons keep the sounds they hold.
    soundState().cache.clear();
    printLog("sound cache emptied: sounds are read again on next use");
  }
}

void HUD_options::updateResoButtons(int force) {
  int click = theCursor().click;
  int i = 0;
  resoBList.forEach([&](Button& button) {
    button.x = resox;
    button.y = resoy;
    resoy += resoButtonPitch;
    if (!force) button.update(click);
    // A pressed button rechecks its size; an unavailable size leaves the display untouched and the
    // button inactive.
    if (force || button.pressed == 2) {
      auto [w, h] = candidateResolution(i);
      button.active = w > 0 && h > 0 ? 1 : 0;
      if (!force && button.active) {
        displaySettings.fullscreen = i == 0 ? 1 : 0;
        displaySettings.resolutionWidth = static_cast<float>(w);
        displaySettings.resolutionHeight = static_cast<float>(h);
        // The graphics mode is closed, the override flag is set, and setupDisplay reopens the
        // display with the new width, height and fullscreen choice.
        closeGraphicsMode();
        displaySettings.resolutionOverride = 1;
        setupDisplay();
      }
    }
    if (!force) button.draw();  // init only asks; the frames draw
    ++i;
  });
}

void HUD_options::updateAudioButtons() {
  int click = theCursor().click;
  int y = resoy + 6;  // under the last display size
  setDrawColor(255, 255, 255);
  drawLabel(gameFonts.font24, "VOLUME:", 126, static_cast<float>(y));
  y += 28;
  const char* const headings[3] = {"Global", "Effect", "Music"};
  RefList<Button>* rows[3] = {&audio_sndBList, &audio_sfxBList, &audio_musicBList};
  for (int row = 0; row < 3; ++row) {
    setDrawColor(200, 200, 200);
    drawLabel(gameFonts.font24, headings[row], 102, static_cast<float>(y));
    float& volume = volumeOfRow(row);
    int j = 0;
    rows[row]->forEach([&](Button& button) {
      button.x = 102 + 33 * j;
      button.y = y + 26;
      button.update(click);
      // Button j sets the volume to j x 0.25, so "-" mutes and "4" gives 1.0.
      if (button.pressed == 2) volume = static_cast<float>(j) * 0.25f;
      ++j;
    });
    j = 0;
    rows[row]->forEach([&](Button& button) {
      // Every button up to the volume is lit, with a small margin for rounding: at 0.5 the "-",
      // "1" and "2" buttons light.
      bool lit = static_cast<float>(j) * 0.25f <= volume + 0.0001f;
      if (lit) {
        button.RGB = {255, 180, 60};
        button.text_RGB = {32, 32, 32};
        button.skipshadow = 1;
      } else {
        button.RGB = {1, 1, 1};  // black: all zero would mean the default face
        button.text_RGB = {1, 1, 1};
        button.skipshadow = 0;
      }
      button.draw();
      ++j;
    });
    y += 56;
  }
  setDrawColor(255, 255, 255);
}

void HUD_options::updateControlButtons() {
  int click = theCursor().click;
  setDrawColor(255, 255, 255);
  drawLabel(gameFonts.font24, "KEY", 450, 110);
  drawLabel(gameFonts.font24, "MOUSE", 554, 110);
  drawLabel(gameFonts.font24, "JOY", 696, 110);
  int clickedAction = -1, clickedDevice = -1;
  for (int action = 0; action < actionCount; ++action) {
    int y = controlTop + controlPitch * action;
    setDrawColor(200, 200, 200);
    drawLabel(gameFonts.font24, rowLabels[action],
              300.0f + 110 - textWidth(rowLabels[action]),  // right-aligned before the grid
              static_cast<float>(y));
    for (int device = 0; device < deviceCount; ++device) {
      Ref<Button>& button = keyButtons[action][device];
      if (!button) continue;
      // The columns run 125 apart from 413: key, mouse, joystick.
      button->x = 413 + 125 * device;
      button->y = y;
      // The caption is rebuilt every frame so it follows resets and captures.
      button->text = bindingCellText(action, device);
      fitCaption(*button);
      button->update(click);
      button->draw();
      if (button->pressed == 2) {
        clickedAction = action;
        clickedDevice = device;
      }
    }
  }
  // With five actions the last row ends at 146 + 160 + 30 = 336, which puts RESET at 356 and the
  // axis button at 396.
  int lastRowBottom = controlTop + controlPitch * (actionCount - 1) + 30;
  resetB->x = joyoffsetB->x = 440;
  resetB->y = lastRowBottom + 20;
  joyoffsetB->y = resetB->y + 40;
  resetB->update(click);
  joyoffsetB->update(click);
  resetB->draw();
  joyoffsetB->draw();
  setDrawColor(255, 255, 255);
  if (resetB->pressed == 2) resetBindingsToDefaults();
  if (joyoffsetB->pressed == 2) {
    Cursor& cursor = theCursor();
    // The joystick's current position becomes the cursor's axis origin.
    cursor.joyoffsetx = joyX();
    cursor.joyoffsety = joyY();
    printLog("new joy axis offset | x:" + formatDecimal(cursor.joyoffsetx) +
             "  y:" + formatDecimal(cursor.joyoffsety));
  }
  // The capture opens only after the whole grid is drawn, so the frozen backdrop shows the grid
  // complete.
  if (clickedAction >= 0) captureBinding(clickedAction, clickedDevice);
}

void HUD_options::captureBinding(int action, int device) {
  FrozenScreen backdrop;  // the screen as it stands; flushes pending input
  flushJoy();
  std::string device_name = deviceName(device);
  std::string old = bindingCellText(action, device);
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  // A 400 x 150 panel centred on the screen: at 800 x 600 its corner is at 200, 225.
  float left = std::floor((w - 400) / 2), top = std::floor((h - 150) / 2);
  auto centred = [&](const std::string& text, float y) {
    drawShadowText(text, std::floor(w / 2 - textWidth(text) / 2.0f), y);
  };
  int captured = -1;
  for (;;) {
    beginModalFrame();
    if (eachFrame) eachFrame();
    backdrop.draw(0.5f);
    drawPanel(left, top, 400, 150, {20, 16, 34}, 1);
    setDrawColor(230, 230, 230);
    centred("Press the new " + device_name + " button for:", top + 12);
    setDrawColor(255, 180, 60);
    centred(rowWords[action], top + 44);
    setDrawColor(160, 160, 160);
    centred("(old " + device_name + " button: " + old + ")", top + 80);
    centred("(press escape key to clear)", top + 110);
    setDrawColor(255, 255, 255);
    captured = capturedInput(device);
    // Escape counts only when no input of the device was captured in the same frame.
    bool escaped = captured < 0 && actionHit("escape", -1) > 0;
    endModalFrame();
    if (captured >= 0 || escaped) break;
  }
  int& binding = keyBindings[action][device];
  // Escape and the joystick FIRE keep their binding when the dialog is left with escape; every
  // other cell is cleared in that case.
  bool keepUnlessCaptured = action == escapeRow || (action == fireRow && device == joyDevice);
  if (keepUnlessCaptured) {
    if (captured >= 0) binding = captured;
  } else {
    bool clashesWithEscape = false;
    for (int d = 0; d < deviceCount; ++d)
      if (captured >= 0 && captured == keyBindings[escapeRow][d]) clashesWithEscape = true;
    // A code equal to any device's escape binding clears the cell instead of binding it, so no
    // other action shares an input with escape.
    binding = captured < 0 || clashesWithEscape ? -1 : captured;
  }
  // Input is flushed so the captured press does not also act on the options screen.
  flushAllInput();
  keyButtons[action][device]->pressed = 5;
  keyButtons[action][device]->text = bindingCellText(action, device);
}

// These rows are merged into the options file by updateOptions; the size is written as whole
// numbers, for example 1366,768.
std::vector<OptionRow> displayAndVolumeOptionRows() {
  const DisplaySettings& d = displaySettings;
  return {
      {"resolution_override", "1"},
      {"resolution", std::to_string(toIntSaturating(d.resolutionWidth)) + "," +
                         std::to_string(toIntSaturating(d.resolutionHeight))},
      {"fullscreen", d.fullscreen ? "1" : "0"},
      {"sound_global", volumeText(volumeSettings.soundGlobal)},
      {"sound_effects", volumeText(volumeSettings.soundEffects)},
      {"sound_music", volumeText(volumeSettings.soundMusic)},
  };
}

void saveDisplayAndVolumeOptions() {
  updateOptions(displayAndVolumeOptionRows());
}

void runOptionsScreen(const std::function<void()>& eachFrame) {
  Ref<HUD_options> screen = makeRef<HUD_options>();
  // captureBinding's loop also calls eachFrame, so that work keeps running while a binding is
  // awaited.
  screen->eachFrame = eachFrame;
  screen->init();
  // Pending input is cleared so the click that opened the screen does not press a button on its
  // first frame.
  clearPendingInput();
  while (screen->abort != 1) {
    beginModalFrame();
    if (eachFrame) eachFrame();
    screen->draw();
    screen->update(theCursor().click);
    if (actionHit("escape", -1) > 0) screen->abort = 1;
    endModalFrame();
  }
  // The bindings, then the display and volume options, are saved on every exit, whether by RETURN
  // or by escape.
  saveBindings();
  saveDisplayAndVolumeOptions();
}
