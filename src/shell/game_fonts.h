#pragma once
// The game's four font sizes, all from "Furore.otf" in the interface image
// folder, smoothed. Loaded at start-up before any graphics mode exists.

#include "platform/image_font.h"

struct GameFonts {
  Ref<ImageFont> font124;
  Ref<ImageFont> font64;
  Ref<ImageFont> font44;
  Ref<ImageFont> font24;
};

// The game's fonts (one set for the process; never null after loadGameFonts).
extern GameFonts gameFonts;

// Loads the four sizes from hudGfxDir. A missing font file is logged once and
// replaced by blank fonts of the same heights (text takes space, shows nothing).
void loadGameFonts();
