#pragma once
// The buttons the editors' menus are made of: 250 x 60, each with an
// optional tooltip shown under the pointer while it hovers the button.

#include <string>
#include <vector>

#include "base/object.h"
#include "ui/button.h"

class EditorButtons {
 public:
  // A 250 x 60 button at (x, y) (other sizes when given).
  Ref<Button> add(const std::string& text, int x, int y, const std::string& tooltip = "",
                  int wid = 250, int het = 60);
  // Updates every button with the cursor's click.
  void update();
  // Draws every button, then the tooltip of the hovered one.
  void draw();

 private:
  std::vector<Ref<Button>> buttons_;
  std::vector<std::string> tooltips_;
};
