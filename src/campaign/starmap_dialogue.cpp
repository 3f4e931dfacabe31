// The dialogue boxes on the starmap: the first queued box reveals its line
// letter by letter, stays a while once whole (longer for longer lines), then
// gives way to the next. It is drawn near the bottom of the map, moved right
// by its own x (events shift their boxes clear of the side panel).
#include <algorithm>
#include <cctype>
#include <cmath>

#include "campaign/hud_starnode.h"
#include "campaign/starmap_ui.h"
#include "platform/graphics.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/dialogue_queue.h"
#include "ui/messages.h"
#include "ui/ui_drawing.h"

namespace {

std::string speakerName(const std::string& portrait) {
  std::string character = portrait.substr(0, portrait.find('_'));
  if (character == "stolenrobot") return "STOLEN ROBOT";
  for (char& c : character) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return character;
}

}  // namespace

void HUD_starnode::stepDialogue() {
  float frame = frameTiming.frameMs;
  if (!std::isfinite(frame) || frame < 0) frame = 0;
  int elapsed = static_cast<int>(std::lround(std::min(frame, 1000.0f)));
  advanceFirstDialogue(elapsed);
}

void HUD_starnode::drawDialogue() {
  Ref<Messagebox> box = dialogueList().first();
  if (!box) return;
  const Ref<ImageFont>& font = gameFonts.font24;
  int lineHeight = font ? font->height() : 24;
  int lines = std::max(1, countWrappedLines(box->text));
  bool portrait = !box->picture.empty() && box->picture.front();
  float mug = portrait ? static_cast<float>(box->mugwid) : 0;
  float boxW = std::max(static_cast<float>(box->wid), 18.0f) + mug;
  float boxH =
      std::max(static_cast<float>(box->het), 20.0f + static_cast<float>(lines * lineHeight));
  float w = static_cast<float>(screenW()), h = static_cast<float>(screenH());
  float left = std::round(w / 2 - boxW / 2 + static_cast<float>(box->x));
  float top = std::round(h - boxH - 40);
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawAlpha(0.9f);
  drawPanel(left, top, boxW, boxH);
  setDrawAlpha(1);
  setDrawColor(255, 255, 255);
  if (portrait) drawImage(*box->picture.front(), left + 8, top + 8);
  int shown = box->progress;
  setDrawColor(225, 230, 240);
  for (int i = 0; i < lines && shown > 0; ++i) {
    std::string line = box->text[static_cast<std::size_t>(i)];
    if (static_cast<int>(line.size()) > shown) line.resize(static_cast<std::size_t>(shown));
    shown -= static_cast<int>(box->text[static_cast<std::size_t>(i)].size()) + 1;
    drawStarmapText(font, line, left + mug + 10, top + 8 + static_cast<float>(i * lineHeight));
  }
  if (!box->pictureName.empty()) {
    setDrawColor(255, 170, 60);
    drawStarmapText(font, speakerName(box->pictureName), left + 10,
                    top - static_cast<float>(lineHeight) - 2);
  }
  restoreDrawState(saved);
}
