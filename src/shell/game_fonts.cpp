/*
 * Loads the game's four font sizes from one font file, logging a missing file only once and
 * substituting blank fonts of the same sizes.
 */
#include "shell/game_fonts.h"

#include "base/log.h"
#include "shell/data_directories.h"

GameFonts gameFonts;

void loadGameFonts() {
  std::string path = dataDirectories.hudGfxDir + "Furore.otf";
  bool missingLogged = false;
  auto load = [&](int size) {
    Ref<ImageFont> font = ImageFont::load(path, size);
    if (font) return font;
    // The flag keeps four failed loads down to one log line.
    if (!missingLogged) printLog("could not load the font " + path + " (text will not show)");
    missingLogged = true;
    return ImageFont::blank(size);
  };
  gameFonts.font124 = load(124);
  gameFonts.font64 = load(64);
  gameFonts.font44 = load(44);
  gameFonts.font24 = load(24);
}
