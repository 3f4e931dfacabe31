/*
 * Steps and draws the battle's two message lists. Each frame turns the frame time into whole
 * milliseconds, advances the first queued dialogue box with it, and counts every floating text's
 * lifetime down, dropping each one that reaches zero. Drawing stacks the floating texts from y 104
 * downward, fading each over its last 400 ms. It then lays out the first dialogue box from its
 * wrapped line count, optional portrait and reveal progress, and writes the box's computed
 * top-left back into the box. The caller's draw state is saved first and restored at the end.
 */
#include "screens/hud_messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "screens/hud_text.h"
#include "shell/display_settings.h"
#include "shell/game_fonts.h"
#include "ui/dialogue_queue.h"
#include "ui/messages.h"

std::string speakerDisplayName(const std::string& speaker) {
  // The game's own cast by portrait name; a portrait variant ("pilot_eyesclosed")
  // speaks with its character's name.
  static const std::map<std::string, std::string> cast = {{"stolenrobot", "STOLEN ROBOT"},
                                                          {"oskel", "OSKEL"},
                                                          {"archangel", "ARCHANGEL"},
                                                          {"pilot", "PILOT"}};
  // Only the part before the first "_" is looked up, lowercased; with no "_", find gives npos and
  // substr keeps the whole name. "Pilot_EyesClosed" gives "pilot", so the caption reads "PILOT".
  std::string character = toLowerText(speaker.substr(0, speaker.find('_')));
  if (auto known = cast.find(character); known != cast.end()) return known->second;
  // Anyone outside the cast shows the whole portrait name with each "_" as a space and letters in
  // capitals: "old_man" reads "OLD MAN".
  std::string shown = speaker;
  for (char& c : shown)
    c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return shown;
}

int battleDialogueHoldMs(int characters) {
  return queuedDialogueHoldMs(characters);
}

void stepBattleMessages(float frameMs) {
  // A NaN, infinite or negative frame time counts as no time at all.
  if (!std::isfinite(frameMs) || frameMs < 0) frameMs = 0;
  // Capped at one second, then rounded: a 16.6 ms frame advances 17 ms.
  int elapsed = static_cast<int>(std::lround(std::min(frameMs, 1000.0f)));
  // The first dialogue box: reveal, then hold, then leave.
  advanceFirstDialogue(elapsed);
  // The floating texts.
  RefList<Messagetext>& texts = messageTextList();
  texts.forEach([&](Messagetext& text) {
    text.lifetimer -= elapsed;
    if (text.lifetimer <= 0) texts.remove(&text);
  });
}

void drawBattleMessages() {
  float w = displaySettings.resolutionWidth, h = displaySettings.resolutionHeight;
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawRotation(0);
  setDrawScale(1, 1);
  // The floating texts, under the boss bar, newest lowest.
  float y = 104;
  messageTextList().forEach([&](Messagetext& text) {
    // Alpha falls linearly over the last 400 ms: a lifetimer of 200 draws at 0.5, and a negative
    // one at 0.
    float fade = text.lifetimer < 400 ? std::max(0, text.lifetimer) / 400.0f : 1.0f;
    setDrawAlpha(fade);
    setDrawColor(235, 235, 235);
    drawHudTextCentred(gameFonts.font24, text.text, w / 2, y);
    y += gameFonts.font24 ? gameFonts.font24->height() + 4 : 28;
  });
  // The first dialogue box.
  if (Ref<Messagebox> box = dialogueList().first()) {
    const Ref<ImageFont>& font = gameFonts.font24;
    int lineHeight = font ? font->height() : 24;
    // At least one line, so even an empty box keeps its minimum height.
    int lines = std::max(1, countWrappedLines(box->text));
    bool portrait = !box->picture.empty() && box->picture.front();
    float mug = portrait ? static_cast<float>(box->mugwid) : 0;
    // The box is at least 18 wide plus the portrait's width. Its height is at least 20 plus one
    // font height per line: three lines of 24 px give 92. It is centred and sits 40 px above the
    // bottom edge.
    float boxW = std::max(static_cast<float>(box->wid), 18.0f) + mug;
    float boxH = std::max(static_cast<float>(box->het), 20.0f + lines * lineHeight);
    float left = std::round(w / 2 - boxW / 2), top = std::round(h - boxH - 40);
    box->x = static_cast<int>(left);
    box->y = static_cast<int>(top);
    setDrawAlpha(0.9f);
    drawPanel(left, top, boxW, boxH);
    setDrawAlpha(1);
    setDrawColor(255, 255, 255);
    if (portrait) drawImage(*box->picture.front(), left + 8, top + 8);
    // progress counts revealed characters across the lines, each line break counting as one. With
    // lines of 10 and 8 letters and progress 14, the first line shows whole, 3 remain, and the
    // second shows 3 letters.
    int shown = box->progress;
    setDrawColor(225, 230, 240);
    for (int i = 0; i < lines && shown > 0; ++i) {
      std::string line = box->text[static_cast<std::size_t>(i)];
      if (static_cast<int>(line.size()) > shown) line.resize(static_cast<std::size_t>(shown));
      shown -= static_cast<int>(box->text[static_cast<std::size_t>(i)].size()) + 1;
      drawHudText(font, line, left + mug + 10, top + 8 + i * lineHeight);
    }
    if (!box->pictureName.empty()) {
      setDrawColor(255, 170, 60);
      // The caption sits just above the box's top edge, aligned with the box's left side rather
      // than the text column.
      drawHudText(font, speakerDisplayName(box->pictureName), left + 10, top - lineHeight - 2);
    }
  }
  restoreDrawState(saved);
}
