/*
 * Implements Button's behaviour each frame. update finds the cursor, moves pressed through
 * stepButtonPressed, switches toggles and text editing, and plays the interface sounds.
 * buttonColours turns pressed, toggle and active into colours. draw then paints frame, face, bar,
 * picture and caption in that order, and puts the draw state back at the end. Scripts reach the
 * fields and the three methods through the registration block.
 */
#include "ui/button.h"

#include <algorithm>

#include "base/numbers.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/image_font.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "script/script_class.h"
#include "shell/cursor.h"
#include "shell/frame_timing.h"
#include "shell/sound_player.h"
#include "ui/ui_drawing.h"
#include "ui/widget_rules.h"

VANTREL_SCRIPT_CLASS(Button, Object) {
  script.method("update", &Button::update);
  script.method("draw", &Button::draw);
  script.method("setRGB", &Button::setRGB);
  script.field("x", &Button::x);
  script.field("y", &Button::y);
  script.field("wid", &Button::wid);
  script.field("het", &Button::het);
  script.field("text", &Button::text);
  script.field("text_x", &Button::text_x);
  script.field("text_y", &Button::text_y);
  script.field("text_centered", &Button::text_centered);
  script.field("text_scale", &Button::text_scale);
  script.field("text_RGB", &Button::text_RGB);
  script.field("text_font", &Button::text_font);
  script.field("gfx", &Button::gfx);
  script.field("gfx_x", &Button::gfx_x);
  script.field("gfx_y", &Button::gfx_y);
  script.field("sfx_mod", &Button::sfx_mod);
  script.field("pressed", &Button::pressed);
  script.field("active", &Button::active);
  script.field("toggle", &Button::toggle);
  script.field("tab", &Button::tab);
  script.field("textBox", &Button::textBox);
  script.field("maxText", &Button::maxText);
  script.field("strictText", &Button::strictText);
  script.field("skipdraw", &Button::skipdraw);
  script.field("skipborder", &Button::skipborder);
  script.field("skipbar", &Button::skipbar);
  script.field("skipshadow", &Button::skipshadow);
  script.field("gfx_viewport", &Button::gfx_viewport);
  script.field("RGB", &Button::RGB);
  script.field("alpha", &Button::alpha);
  script.field("click_sfx", &Button::click_sfx);
  script.field("mouseover_sfx", &Button::mouseover_sfx);
  script.field("childList", &Button::childList);
  script.field("allow_underscores", &Button::allow_underscores);
}

// Both sounds come from the sound cache; update skips whichever one is null.
Button::Button()
    : click_sfx(loadSoundCached("button_click.wav")),
      mouseover_sfx(loadSoundCached("button_mouseover.wav")) {}

Button::~Button() = default;

void Button::setRGB(int r, int g, int b) {
  RGB = {r, g, b};
}

void Button::update(int click) {
  // An inactive button holds pressed at 5 (away), so a screen that waits for 2 never sees a click
  // from it.
  if (!active) {
    pressed = 5;
    return;
  }
  const Cursor& cursor = theCursor();
  int cx = toIntSaturating(cursor.x);
  int cy = toIntSaturating(cursor.y);
  // The comparisons are strict, so edge pixels count as outside: a 100-wide button at x 10 takes
  // cursor x 11 to 109.
  bool over = x < cx && cx < x + wid && y < cy && cy < y + het;
  if (over) {
    ButtonStep step = stepButtonPressed(pressed, true, click);
    pressed = step.pressed;
    if (step.clickedNow) {
      // A click turns toggle 1 into 2, and flushes keys when the button is a text box. A click
      // turns toggle 2 back into 1 only when tab is 0, so a tab stays selected.
      if (toggle == 1) {
        toggle = 2;
        if (textBox) flushKeys();
      } else if (toggle == 2 && tab == 0) {
        toggle = 1;
      }
    }
    if (step.sound == ButtonSound::click && click_sfx)
      playSound(click_sfx, soundState().interfaceChannel, 1, 1);
    if (step.sound == ButtonSound::mouseover && mouseover_sfx)
      playSound(mouseover_sfx, soundState().interfaceChannel, 0.4, 1);
  } else {
    pressed = 5;
    if (click == 1 && textBox && toggle == 2) toggle = 1;
  }
  if (textBox && toggle == 2) editText();
}

void Button::editText() {
  int ch = nextTypedCharacter();
  if (ch == 0) return;
  // 13 (Enter) ends editing, and 8 (backspace) and 4 delete the last character. Any other
  // character is appended only while the text is shorter than maxText (0 or less means no limit)
  // and acceptTextChar allows it.
  if (ch == 13) {
    toggle = 1;
  } else if (ch == 8 || ch == 4) {
    if (!text.empty()) text.pop_back();
  } else if ((maxText <= 0 || static_cast<int>(text.size()) < maxText) &&
             acceptTextChar(ch, allow_underscores, strictText)) {
    text.push_back(static_cast<char>(ch));
  }
}

namespace {

std::array<int, 3> shifted(const std::array<int, 3>& colour, int by) {
  return {std::clamp(colour[0] + by, 0, 255), std::clamp(colour[1] + by, 0, 255),
          std::clamp(colour[2] + by, 0, 255)};
}

std::array<int, 3> grey(int value) {
  return {value, value, value};
}

}  // namespace

ButtonColours buttonColours(const Button& b) {
  ButtonColours colours;
  // pressed 3 and 4 count as hovered, 1 and 2 as held, and 0 (released) also draws as pushed in.
  bool hovered = b.pressed == 3 || b.pressed == 4;
  bool held = b.pressed == 1 || b.pressed == 2;
  bool toggledOn = b.toggle == 2;
  bool pushed = held || b.pressed == 0;
  if (b.skipborder) {
    int g = (!b.active || toggledOn || pushed) ? 16 : hovered ? 64 : 32;
    colours.frame = {g, g, g};
  } else {
    // Example: an active, bordered, hovered button gets frame greys 32, 168, 32; the same button
    // pushed in gets 32, 64, 32.
    int edge = b.active ? 32 : 16;
    int middle = (!b.active || toggledOn || pushed) ? 64 : hovered ? 168 : 128;
    colours.frame = {edge, middle, edge};
  }

  // An all-zero RGB means unset, so the face falls back to (60, 60, 130).
  std::array<int, 3> base =
      b.RGB == std::array<int, 3>{0, 0, 0} ? std::array<int, 3>{60, 60, 130} : b.RGB;
  colours.face = base;
  // Later lines override earlier ones, and inactive beats all of them. Example: base (60, 60, 130)
  // when hovered gives (80, 80, 150).
  if (held) colours.face = shifted(base, -20);
  if (hovered) colours.face = shifted(base, 20);
  if (toggledOn) colours.face = shifted(base, -20);
  if (b.textBox && toggledOn) colours.face = shifted(base, 20);
  if (!b.active) colours.face = grey(32);

  colours.bar =
      (hovered && !toggledOn) ? std::array<int, 3>{43, 31, 67} : std::array<int, 3>{13, 11, 27};

  std::array<int, 3> text = b.text_RGB == std::array<int, 3>{0, 0, 0} ? grey(192) : b.text_RGB;
  colours.caption = text;
  if (held) colours.caption = shifted(text, -60);
  if (hovered) colours.caption = shifted(text, 40);
  // A toggled-on plain button dims its caption by 60 unless pressed is 3; an inactive one always
  // draws grey 64.
  if (toggledOn && !b.textBox && b.pressed != 3) colours.caption = shifted(text, -60);
  if (!b.active) colours.caption = grey(64);

  colours.pictureGrey = (toggledOn || !b.active) ? 120 : 255;
  return colours;
}

void Button::draw() {
  DrawState saved = drawState();
  setDrawScale(1, 1);
  setDrawRotation(0);
  setDrawAlpha(alpha);
  ButtonColours colours = buttonColours(*this);
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  float fw = static_cast<float>(wid), fh = static_cast<float>(het);

  if (!skipdraw) {
    if (skipborder) {
      setDrawColor(colours.frame[0], colours.frame[0], colours.frame[0]);
      drawRect(fx, fy, fw, fh);
    } else {
      // Three nested rectangles start 2 pixels apart and shrink by 4 each. The face covers them
      // from inset 6, so each ring shows as a 2-pixel band.
      for (int ring = 0; ring < 3; ++ring) {
        int g = colours.frame[ring];
        setDrawColor(g, g, g);
        drawRect(fx + 2 * ring, fy + 2 * ring, fw - 4 * ring, fh - 4 * ring);
      }
    }
    int inset = skipborder ? 1 : 6;
    setDrawColor(colours.face[0], colours.face[1], colours.face[2]);
    drawRect(fx + inset, fy + inset, fw - 2 * inset, fh - 2 * inset);
    // The side bar sits 8 pixels in and is 2 wide. It appears only on active, bordered buttons
    // larger than 10 by 10.
    if (!skipbar && active && wid > 10 && het > 10 && !skipborder) {
      setDrawColor(colours.bar[0], colours.bar[1], colours.bar[2]);
      drawRect(fx + 8, fy + 8, 2, fh - 16);
    }
  }

  if (gfx_viewport) setDrawViewport(x, y, wid, het);
  if (gfx) {
    setDrawColor(colours.pictureGrey, colours.pictureGrey, colours.pictureGrey);
    drawImage(*gfx, fx + gfx_x, fy + gfx_y);
  }

  std::string caption = text;
  // An editing text box shows a blinking underscore after its text.
  if (textBox && toggle == 2 && frameTiming.blinkOn) caption += "_";
  Ref<ImageFont> font = text_font ? text_font : textFont();
  if (font && !caption.empty()) {
    Ref<ImageFont> previous = textFont();
    setTextFont(font);
    setDrawScale(text_scale, text_scale);
    float width = font->textWidth(caption) * text_scale;
    float height = font->height() * text_scale;
    // An uncentred caption starts 14 pixels in. The vertical centre moves down 1 pixel, and up 4
    // more when the button has its own font.
    float left = text_centered ? fx + text_x + (wid - width) / 2 : fx + text_x + 14;
    float top = fy + text_y + het / 2 + 1 - height / 2;
    if (text_font) top -= 4;
    setDrawColor(colours.caption[0], colours.caption[1], colours.caption[2]);
    if (skipshadow) {
      drawText(*font, caption, left, top);
    } else {
      drawShadowText(caption, left, top);
    }
    setTextFont(previous);
  }
  restoreDrawState(saved);
}
