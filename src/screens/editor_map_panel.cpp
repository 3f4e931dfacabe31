// The map editor's property panel: the settings of the selected ship
// placement or waypoint, each a row with its value and buttons.
#include <algorithm>

#include "base/log.h"
#include "platform/graphics.h"
#include "screens/editor_map.h"
#include "screens/editor_map_model.h"
#include "screens/hangar_parts.h"
#include "shell/cursor.h"
#include "ui/dialogs.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int rowTop = 60, rowPitch = 44;
constexpr int delayStep = 250;

const char* const stateNames[] = {"inactive", "active"};
const char* const modeNames[] = {"once", "continual", "immediate"};
const char* const beaconNames[] = {"invisible", "minimap", "visible"};

Ref<Button> panelButton(const std::string& text, int x, int y, int w) {
  Ref<Button> button = makeHangarButton(text, x, y, w, 22);
  button->setRGB(70, 70, 90);
  button->text_scale = 0.75f;
  return button;
}

}  // namespace

void MapEditorScreen::buildProperties() {
  properties_.clear();
  struct RowPlan {
    const char* label;
    const char* caption;
    bool stepped;
  };
  std::vector<RowPlan> plan;
  if (selected && selected->isShip())
    plan = {{"faction", "", true},
            {"count", "", true},
            {"behavior", "", false},
            {"state", "start active", false},
            {"mode", "", false},
            {"delay", "delay countdown", true},
            {"group", "waypoint group", true},
            {"trigger", "", true}};
  else if (selectedWaypoint >= 0)
    plan = {{"radar", "", false}, {"player proximity to activate", "", true}};
  int x = screenWidth() - panelWidth + 8;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    int y = rowTop + static_cast<int>(i) * rowPitch + 18;
    PropertyRow row{plan[i].label, plan[i].caption, panelButton("", x, y, 120), nullptr, nullptr};
    if (plan[i].stepped) {
      row.minus = panelButton("-", x + 126, y, 30);
      row.plus = panelButton("+", x + 160, y, 30);
    }
    properties_.push_back(row);
  }
}

void MapEditorScreen::updateProperties() {
  EditedMap& edited = editedMap();
  int click = theCursor().click;
  for (PropertyRow& row : properties_) {
    for (const Ref<Button>& button : {row.value, row.minus, row.plus})
      if (button) button->update(click);
    int step = (row.plus && row.plus->pressed == 2) - (row.minus && row.minus->pressed == 2);
    bool pressed = row.value->pressed == 2;
    if (step == 0 && !pressed) {
      // nothing changes this frame
    } else if (selected && selected->isShip()) {
      Icon& icon = *selected;
      if (row.label == "faction") icon.faction = std::clamp(icon.faction + step, 0, 7);
      if (row.label == "count") icon.num = std::clamp(icon.num + step, 1, 255);
      if (row.label == "delay")
        icon.spawndelay = std::clamp(icon.spawndelay + step * delayStep, 0, 600000);
      if (row.label == "group") icon.group = std::clamp(icon.group + step, 0, 255);
      if (row.label == "trigger") icon.trigger = std::clamp(icon.trigger + step, 0, 255);
      if (row.label == "state" && pressed) icon.state = 1 - std::clamp(icon.state, 0, 1);
      if (row.label == "mode" && pressed) icon.spawn = (std::clamp(icon.spawn, 0, 2) + 1) % 3;
      if (row.label == "behavior" && pressed) {
        std::string chosen =
            chooseFromList(behaviorNames, icon.behavior.empty() ? "[default]" : icon.behavior,
                           "Select a behavior:");
        icon.behavior = chosen == "[default]" ? "" : chosen;
      }
      markChanged();
    } else if (selectedWaypoint >= 0) {
      EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(selectedWaypoint)];
      if (row.label == "radar" && pressed) point.beacon = (std::clamp(point.beacon, 0, 2) + 1) % 3;
      if (row.label != "radar") point.playerProx = std::clamp(point.playerProx + step, 0, 49);
      markChanged();
    }
    // The value shown.
    std::string& text = row.value->text;
    if (selected && selected->isShip()) {
      const Icon& icon = *selected;
      if (row.label == "faction") text = std::to_string(icon.faction);
      if (row.label == "count") text = std::to_string(icon.num);
      if (row.label == "behavior") text = icon.behavior.empty() ? "[default]" : icon.behavior;
      if (row.label == "state") text = stateNames[std::clamp(icon.state, 0, 1)];
      if (row.label == "mode") text = modeNames[std::clamp(icon.spawn, 0, 2)];
      if (row.label == "delay") text = std::to_string(icon.spawndelay);
      if (row.label == "group") text = std::to_string(icon.group);
      if (row.label == "trigger") text = std::to_string(icon.trigger);
    } else if (selectedWaypoint >= 0) {
      const EditorWaypoint& point = edited.waypoints[static_cast<std::size_t>(selectedWaypoint)];
      if (row.label == "radar")
        text = beaconNames[std::clamp(point.beacon, 0, 2)];
      else
        text = point.playerProx == 0 ? "n/a" : std::to_string(point.playerProx);
    }
  }
}

void MapEditorScreen::drawProperties() {
  int x = screenWidth() - panelWidth + 8;
  DrawState saved = drawState();
  setDrawScale(0.75f, 0.75f);
  setDrawColor(255, 255, 255);
  std::string heading = "nothing selected";
  if (selected)
    heading =
        selected->isShip() ? selected->name + ":" + selected->config : "terrain " + selected->name;
  if (selectedWaypoint >= 0) heading = "waypoint " + std::to_string(selectedWaypoint);
  drawShadowText(heading, static_cast<float>(x), 8);
  setDrawColor(160, 160, 160);
  if (selected)
    drawShadowText("tile " + std::to_string(selected->x) + "," + std::to_string(selected->y),
                   static_cast<float>(x), 28);
  if (selectedWaypoint >= 0) {
    const EditorWaypoint& point = editedMap().waypoints[static_cast<std::size_t>(selectedWaypoint)];
    drawShadowText(point.used
                       ? "tile " + std::to_string(point.column) + "," + std::to_string(point.row)
                       : "(not placed)",
                   static_cast<float>(x), 28);
  }
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    const PropertyRow& row = properties_[i];
    float y = static_cast<float>(rowTop + static_cast<int>(i) * rowPitch);
    setDrawColor(220, 220, 220);
    drawShadowText(row.label, static_cast<float>(x), y);
    if (!row.caption.empty()) {
      setDrawColor(140, 140, 170);
      drawShadowText("(" + row.caption + ")", x + textWidth(row.label) * 0.75f + 8, y);
    }
  }
  restoreDrawState(saved);
  setDrawColor(255, 255, 255);
  for (const PropertyRow& row : properties_)
    for (const Ref<Button>& button : {row.value, row.minus, row.plus})
      if (button) button->draw();
}
