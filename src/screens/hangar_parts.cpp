/*
 * Small helpers that the hangar's files share: ASCII upper-casing, the name and tint an inventory
 * entry gives a component by its kind, a stock button with its caption and box, and the screen
 * size clamped to an int.
 */
#include "screens/hangar_parts.h"

#include "base/numbers.h"
#include "shell/display_settings.h"
#include "ships/component.h"

std::string upperText(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return upper;
}

std::string componentKindText(const Component& comp) {
  if (comp.addon) return comp.componentClass + " addon";
  if (comp.componentClass == "gun") return comp.alt ? "alt gun" : "gun";
  if (!comp.abilityName.empty()) return "ability";
  return comp.componentClass;
}

std::array<int, 3> componentKindColour(const Component& comp) {
  // The order of the tests matters. An engine addon fails the first test and gets the addon
  // colour. An alternate gun takes the ability colour before the plain gun test can match it.
  if (comp.componentClass == "engine" && !comp.addon) return {50, 96, 60};
  if (comp.addon) return {110, 84, 40};
  if (!comp.abilityName.empty() || (comp.componentClass == "gun" && comp.alt)) return {60, 70, 140};
  if (comp.componentClass == "gun") return {130, 52, 52};
  return {70, 70, 78};
}

Ref<Button> makeHangarButton(const std::string& text, int x, int y, int w, int h) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->x = x;
  button->y = y;
  button->wid = w;
  button->het = h;
  return button;
}

int screenWidth() {
  return toIntSaturating(displaySettings.resolutionWidth);
}

int screenHeight() {
  return toIntSaturating(displaySettings.resolutionHeight);
}
