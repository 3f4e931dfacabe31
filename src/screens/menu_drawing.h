#pragma once
// Small pieces the front-end menus share: text in one of the game's four
// fonts, the button click, the menu music, image loading that tolerates a
// missing file, and the black fade over the whole screen.

#include <string>
#include <string_view>

#include "base/object.h"

class Image;
class ImageFont;

// The text with its shadow in `font` (the current text font when null),
// optionally scaled; the current font and scale are kept.
void drawFontText(const Ref<ImageFont>& font, std::string_view text, float x, float y,
                  float scale = 1);
// Width of a text in `font` (the current text font when null), unscaled.
int fontTextWidth(const Ref<ImageFont>& font, std::string_view text);
// The same, centred horizontally on x.
void drawFontTextCentred(const Ref<ImageFont>& font, std::string_view text, float x, float y,
                         float scale = 1);

// "button_click.wav" on the interface channel at volume 0.35.
void playMenuClick();
// Asks for "music_theme.ogg" unless it already plays (nothing when the file is missing).
void requestMenuMusic();

// Frame 0 of an interface picture (hudGfxDir + name), or null when there is
// no such file or the name is not a plain file name.
Ref<Image> interfacePicture(const std::string& name);

// A black rectangle over the whole screen at this opacity (nothing at 0).
void drawScreenFade(float opacity);
