#pragma once
// The game's one interactive widget: a rectangle the cursor can press, which
// also serves as a toggle, a tab and a one-line text box. Immediate: a screen
// calls update (with the cursor's click flag) and draw once per frame and
// acts when `pressed` is 2.

#include <array>
#include <string>

#include "base/object.h"
#include "base/ref_list.h"

class Image;
class ImageFont;
class Sound;

class Button : public Object {
 public:
  Button();
  ~Button() override;

  // One frame of interaction with the cursor; `click` is usually its click flag.
  virtual void update(int click);
  // Draws frame, face, side bar, picture and caption.
  virtual void draw();
  // Sets the face colour.
  void setRGB(int r, int g, int b);

  int x = 0, y = 0, wid = 0, het = 0;
  std::string text;
  int text_x = 0, text_y = 0;
  int text_centered = 1;
  float text_scale = 1;
  std::array<int, 3> text_RGB{0, 0, 0};  // all zero draws as grey 192
  Ref<ImageFont> text_font;              // null: the current text font
  Ref<Image> gfx;
  int gfx_x = 0, gfx_y = 0;
  float sfx_mod = 1;
  // 5 away, 3 over, 4 over but held on entering, 2 the click, 1 held, 0 released.
  int pressed = 5;
  int active = 1;
  int toggle = 0;  // 0 plain, 1 toggle off, 2 toggle on (text box: editing)
  int tab = 0;
  int textBox = 0;
  int maxText = 16;
  int strictText = 0;
  int skipdraw = 0, skipborder = 0, skipbar = 0, skipshadow = 0;
  int gfx_viewport = 0;
  std::array<int, 3> RGB{0, 0, 0};  // all zero draws as (60, 60, 130)
  float alpha = 1;
  Ref<Sound> click_sfx;
  Ref<Sound> mouseover_sfx;
  RefList<Object> childList;
  int allow_underscores = 1;

 private:
  void editText();
};

// The colours Button.draw uses, worked out from the button's state.
struct ButtonColours {
  std::array<int, 3> frame{};  // outer, middle, inner greys (one grey with skipborder)
  std::array<int, 3> face{};
  std::array<int, 3> bar{};
  std::array<int, 3> caption{};
  int pictureGrey = 255;
};
ButtonColours buttonColours(const Button& button);
