/*
 * Drawing and sound helpers for the menus. Each helper that changes the text font or the draw
 * state puts it back before returning. The sound and picture helpers check that their file exists
 * first, so an absent file is skipped without a message.
 */
#include "screens/menu_drawing.h"

#include <cmath>

#include "base/files.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "shell/data_directories.h"
#include "shell/display_settings.h"
#include "shell/image_resources.h"
#include "shell/music_player.h"
#include "shell/sound_player.h"
#include "ui/ui_drawing.h"

void drawFontText(const Ref<ImageFont>& font, std::string_view text, float x, float y,
                  float scale) {
  // Only the font and the scale are put back afterwards, so the caller's colour, alpha and
  // rotation carry through into the shadowed text.
  Ref<ImageFont> previous = textFont();
  DrawState saved = drawState();
  if (font) setTextFont(font);
  setDrawScale(scale, scale);
  drawShadowText(text, x, y);
  setTextFont(previous);
  setDrawScale(saved.scaleX, saved.scaleY);
}

int fontTextWidth(const Ref<ImageFont>& font, std::string_view text) {
  return font ? font->textWidth(text) : textWidth(text);
}

void drawFontTextCentred(const Ref<ImageFont>& font, std::string_view text, float x, float y,
                         float scale) {
  // The unscaled width is scaled before halving, and the left edge is floored to a whole pixel:
  // text 100 wide at scale 2 centred on 400 starts at 300.
  drawFontText(font, text, std::floor(x - fontTextWidth(font, text) * scale / 2), y, scale);
}

void playMenuClick() {
  if (!fileExists(dataDirectories.sfxDir + "button_click.wav")) return;
  playSound(loadSoundCached("button_click.wav"), soundState().interfaceChannel, 0.35, 1);
}

void requestMenuMusic() {
  const char* track = "music_theme.ogg";
  if (!fileExists(dataDirectories.sfxDir + track)) return;
  Ref<Sound> music = loadSoundCached(track);
  // The theme is only requested when it differs from the current music, so calling this every
  // frame leaves a playing theme alone.
  if (music && musicState().currentMusic != music) musicState().nextMusic = music;
}

Ref<Image> interfacePicture(const std::string& name) {
  // Content names the picture: it must stay inside the interface folder.
  std::optional<std::string> path = dataPath(dataDirectories.hudGfxDir, name);
  if (!path || !fileExists(*path)) return nullptr;
  std::vector<Ref<Image>> frames = loadImageCached(*path, 0, 0, 1, 1);
  return frames.empty() ? nullptr : frames.front();
}

void drawScreenFade(float opacity) {
  if (opacity <= 0) return;
  DrawState saved = drawState();
  // Scale and rotation are reset so the rectangle covers the whole screen whatever the caller left
  // set; the full state is restored after.
  setDrawScale(1, 1);
  setDrawRotation(0);
  setDrawColor(0, 0, 0);
  setDrawAlpha(opacity);
  drawRect(0, 0, displaySettings.resolutionWidth, displaySettings.resolutionHeight);
  restoreDrawState(saved);
}
