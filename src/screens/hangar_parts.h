#pragma once
// Small pieces the hangar's files share: upper-casing, the kind of a
// component as the inventory names and colours it, the stock buttons, and
// the screen size.

#include <array>
#include <string>
#include <string_view>

#include "base/object.h"
#include "ui/button.h"

class Component;

// The text in upper case (8-bit, ASCII letters only).
std::string upperText(std::string_view text);

// "gun", "alt gun", "ability", the class, or the class + " addon".
std::string componentKindText(const Component& comp);

// The face colour of an inventory entry by kind: engine, addon, ability or
// alternate gun, gun, anything else.
std::array<int, 3> componentKindColour(const Component& comp);

// A plain button at (x, y), w x h, with a caption.
Ref<Button> makeHangarButton(const std::string& text, int x, int y, int w, int h);

// The screen size in whole pixels.
int screenWidth();
int screenHeight();
