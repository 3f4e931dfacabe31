#pragma once
// The ending: "credits.txt" rolls up over an animated scene (the pilot's ship
// beaming the alien colony in the first variant, a ship's re-entry over the
// new world in the second), then an epilogue conversation and a fade to
// black. Escape ends it.

#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "campaign/star_effect.h"
#include "platform/image.h"
#include "platform/sound.h"
#include "ui/hud.h"

// How one line of the credits is shown.
struct CreditLine {
  enum Kind { Title, Centred, Left, Right };
  Kind kind = Left;
  std::string text;  // what is shown (without its "title " or "center " word)
  float x = 0;       // left edge
  float height = 0;  // text height in its font
};

// Lays the credit lines out on a screen `width` wide: "title X" shows X
// centred in font44, "center X" shows X centred in font24, any other line is
// plain (the current font), alternately left (x 50) and right (ending at
// width - 50), starting on the left after each title or centred line.
std::vector<CreditLine> layoutCredits(const std::vector<std::string>& lines, float width);

class HUD_credits : public HUD {
 public:
  HUD_credits();
  // Enlarges the pictures and reads "credits.txt" from the game directory.
  void init() override;
  // One frame of the sequence; all the drawing happens here.
  void update(int click) override;
  // Nothing: update draws.
  void draw() override {}
  // The credit lines at their place in the roll.
  void drawCredits();
  // A burning spot of the colony at (x, y) that lasts the whole roll.
  Ref<StarEffect> explosion(int x, int y);

  std::vector<std::string> creditList;
  float rolly = 0;
  int credithet = 0;
  int abort = 0;
  int scenewid = 800, scenehet = 600;
  int borderwid = 0, borderhet = 0;
  std::vector<std::string> charList;
  int epilogue = 0;
  int scene = 0;
  float progress = 0;
  int tdelay = 38;
  RefList<StarEffect> effectList;
  Ref<Image> planet_gfx, reentry_gfx, hand_gfx, flag_gfx;
  std::vector<Ref<Image>> ship_gfx;
  std::vector<Ref<Image>> explode_gfx;

 private:
  void rollScene();
  void closingScene();
};

// Plays the ending: variant 0 after "credits1", 1 after "credits2".
void runCredits(int epilogue);
