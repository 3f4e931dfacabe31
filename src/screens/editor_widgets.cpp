/*
 * EditorButtons keeps each button and its tooltip in two vectors that add always appends to
 * together, so index i of one matches index i of the other. update passes the cursor's click to
 * every button. draw draws all the buttons first, then a tooltip box for any button the pointer is
 * over.
 */
#include "screens/editor_widgets.h"

#include <algorithm>

#include "platform/graphics.h"
#include "screens/hangar_parts.h"
#include "shell/cursor.h"
#include "shell/game_fonts.h"
#include "ui/ui_drawing.h"

Ref<Button> EditorButtons::add(const std::string& text, int x, int y, const std::string& tooltip,
                               int wid, int het) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->x = x;
  button->y = y;
  button->wid = wid;
  button->het = het;
  // Buttons 50 or more pixels tall use font24; shorter ones pass null as the font.
  button->text_font = het >= 50 ? gameFonts.font24 : nullptr;
  button->setRGB(86, 85, 78);
  buttons_.push_back(button);
  tooltips_.push_back(tooltip);
  return button;
}

void EditorButtons::update() {
  for (const Ref<Button>& button : buttons_) button->update(theCursor().click);
}

void EditorButtons::draw() {
  setDrawColor(255, 255, 255);
  for (const Ref<Button>& button : buttons_) button->draw();
  const Cursor& cursor = theCursor();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const Button& button = *buttons_[i];
    // A tooltip appears only when its text is non-empty, the button's pressed state is 1 to 4, and
    // the pointer lies inside the button's rectangle; the right and bottom edges count as outside.
    if (tooltips_[i].empty() || button.pressed > 4 || button.pressed == 0) continue;
    if (cursor.x < button.x || cursor.x >= button.x + button.wid || cursor.y < button.y ||
        cursor.y >= button.y + button.het)
      continue;
    int wid = textWidth(tooltips_[i]) + 16;
    // The box starts 16 pixels right of the pointer but is pulled left so its right edge stays 4
    // pixels in from the screen edge; on a 1024 wide screen with wid 200, x is at most 820.
    float x = std::min(cursor.x + 16, static_cast<float>(screenWidth() - wid - 4));
    setDrawColor(20, 20, 30);
    drawRect(x, cursor.y + 18, static_cast<float>(wid), 24);
    setDrawColor(128, 128, 128);
    drawRectOutline(x, cursor.y + 18, static_cast<float>(wid), 24);
    setDrawColor(230, 230, 230);
    drawShadowText(tooltips_[i], x + 8, cursor.y + 22);
    setDrawColor(255, 255, 255);
  }
}
