/*
 * Shared cutscene helpers: one checks the skip inputs, and the others run the dialogue queue from
 * dialogueList. showDialogueBoxes works only on the queue's first box. It lowers the box's ptimer
 * by each frame's milliseconds and reveals one more character whenever the timer runs out. Once
 * the box is whole it holds it for dialogueHoldMs, then removes it. drawBox draws that box with
 * only its first progress characters visible. The intro calls showDialogueBoxes once per frame
 * after drawing its scene and effects, so the box is drawn last.
 */
#include "screens/cutscene_common.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/input.h"
#include "shell/display_settings.h"
#include "shell/frame_timing.h"
#include "ui/messages.h"
#include "ui/ui_drawing.h"

bool cutsceneSkipPressed() {
  bool skip = keyHit(27) > 0;
  skip |= keyHit(32) > 0;
  skip |= mouseHit(1) > 0;
  if (joystickPresent())
    for (int button = 0; button <= 15; ++button) skip |= joyHit(button) > 0;
  return skip;
}

int dialogueHoldMs(int characters) {
  // For example, a box of 50 characters stays 1500 + 1000 = 2500 ms after its last letter appears.
  return 1500 + 20 * characters;
}

namespace {

// Counts the characters of all lines together; progress has to reach this total for the box to be
// whole, and line breaks are not counted as letters.
int messageLength(const Messagebox& box) {
  int total = 0;
  for (const std::string& line : box.text) total += static_cast<int>(line.size());
  return total;
}

void drawBox(const Messagebox& box) {
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  // Clamped to 1 so the line layout stays positive even if the font reports a zero height.
  int lineHeight = std::max(1, textHeight("X"));
  int lines = std::max(1, static_cast<int>(box.linenum));
  float boxWid = static_cast<float>(box.mugwid + box.wid);
  // The height is the largest of the box's own het, 80, and the text plus 20 pixels of margin;
  // with 3 lines of 16 pixels that is max(het, 80, 68).
  float boxHet = static_cast<float>(std::max({box.het, 80, lines * lineHeight + 20}));
  // Centred horizontally and placed 40 pixels above the bottom edge, then shifted by the box's x
  // and y offsets.
  float left = std::floor(w / 2 - boxWid / 2) + static_cast<float>(box.x);
  float top = std::floor(h - boxHet - 40) + static_cast<float>(box.y);
  // The draw state is saved here and restored at the end, so the caller's alpha, scale, rotation
  // and blend come back unchanged.
  DrawState saved = drawState();
  setDrawAlpha(1);
  setDrawScale(1, 1);
  setDrawRotation(0);
  setDrawBlend(BlendMode::Alpha);
  drawPanel(left, top, boxWid, boxHet, {16, 14, 30}, 1);
  if (box.bigpicture) {
    setDrawColor(255, 255, 255);
    const Image& face = *box.bigpicture;
    // Centres the face in the mugwid-wide column to the left of the text; the handle offsets are
    // added so the image's handle doesn't shift it.
    float faceX = left + 8 + face.handleX + (static_cast<float>(box.mugwid) - face.width()) / 2;
    drawImage(face, faceX, top + boxHet / 2 - face.height() / 2.0f + face.handleY);
  }
  // The revealed letters, line by line.
  int left_to_show = box.progress;
  float textLeft = left + static_cast<float>(box.mugwid) + 10;
  float textTop = top + (boxHet - static_cast<float>(lines * lineHeight)) / 2;
  setDrawColor(220, 220, 230);
  // progress is spread over the lines in order, and each line takes up to its own length. With
  // progress 12 and lines of 8 and 10 characters, the first line shows 8 and the second shows 4.
  for (int i = 0; i < lines && left_to_show > 0; ++i) {
    const std::string& line = box.text[static_cast<std::size_t>(i)];
    int shown = std::min(left_to_show, static_cast<int>(line.size()));
    drawShadowText(std::string_view(line).substr(0, static_cast<std::size_t>(shown)), textLeft,
                   textTop + static_cast<float>(i * lineHeight));
    left_to_show -= shown;
  }
  restoreDrawState(saved);
}

}  // namespace

void showDialogueBoxes() {
  RefList<Messagebox>& boxes = dialogueList();
  Ref<Messagebox> box = boxes.first();
  if (!box) return;
  int length = messageLength(*box);
  // ptimer counts down in milliseconds; the saturating conversion keeps a very long frame time
  // from overflowing the int.
  box->ptimer -= toIntSaturating(frameTiming.frameMs);
  // A loop rather than an if, so one long frame can reveal several letters, or finish the box and
  // drop it.
  while (box->ptimer < 1) {
    if (box->progress < length) {
      ++box->progress;
      // The per-letter delay is floored at 1, so a zero or negative pdelay can't keep this loop
      // running forever.
      box->ptimer += std::max(1, box->pdelay);
    } else if (!box->fin) {
      box->fin = 1;  // whole: held a moment for reading
      box->ptimer += dialogueHoldMs(length);
    } else {
      // The box is removed without being drawn; the next queued box starts on the following frame.
      boxes.remove(box.get());
      return;
    }
  }
  drawBox(*box);
}
