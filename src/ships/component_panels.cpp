/*
 * Builds and draws the two component boxes. componentTooltipRows turns a component into (label,
 * value) rows, and drawComponentTooltip wraps the description again with the same width so it
 * knows which rows are description text, then colours and places each row. drawInfoPanel first
 * merges identical lines through mergeInfoPanelLines, then reads each row's first four characters
 * as its kind and the rest as its text. Both drawing functions save the draw state on entry and
 * restore it on exit, so their colour and scale changes do not reach the caller.
 */
#include "ships/component_panels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text_format.h"
#include "platform/graphics.h"
#include "script/script_class.h"
#include "shell/binding_queries.h"
#include "shell/data_directories.h"
#include "shell/frame_timing.h"
#include "shell/image_resources.h"
#include "ui/ui_drawing.h"

namespace {

// Rows past this count are cut off, and a trailing "Unpowered!" row goes with them when many
// add-ons fill the list.
constexpr int mostTooltipRows = 32;
const Rgb labelColour = {160, 105, 50};
const Rgb textColour = {192, 192, 192};
const Rgb unpoweredBlinkColour = {208, 105, 100};

struct TooltipRow {
  std::string label;
  std::string value;
  bool description = false;
};

// The four-letter kind a panel line starts with, in lower case.
std::string toLowerKind(const std::string& row) {
  // A row shorter than four characters gives a shorter kind that matches no known kind, and an
  // empty row gives "".
  return toLowerText(row.substr(0, 4));
}

void setColour(const Rgb& colour) {
  setDrawColor(colour[0], colour[1], colour[2]);
}

// An interface image with its handle at the top left; null when it cannot be read.
Ref<Image> interfaceImage(const std::string& file) {
  // Looks in the HUD graphics folder and keeps only the first frame of what the cache returns.
  std::vector<Ref<Image>> frames =
      loadImageCached(dataDirectories.hudGfxDir + file, 0, 0, 1, /*centred=*/0);
  return frames.empty() ? nullptr : frames.front();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> componentTooltipRows(Component& comp, int width) {
  std::vector<TooltipRow> rows;
  rows.push_back({comp.name, ""});
  // Wraps 16 pixels narrower than the box to leave room for the text margins, and empty wrapped
  // lines get no row.
  WrappedText wrapped = wrapText(comp.desc, width - 16);
  for (const std::string& line : wrapped)
    if (!line.empty()) rows.push_back({line, "", true});
  // Add-ons, and components with drawActivateControl 0, show no control row; a gun with alt 1
  // shows the ability binding instead of fire.
  if (comp.addon == 0 && comp.drawActivateControl != 0) {
    if (comp.componentClass == "gun") {
      rows.push_back({"Fire:", bindingName(comp.alt == 1 ? "ability" : "fire", -1)});
    } else if (comp.componentClass == "engine") {
      rows.push_back({"Thrust:", bindingName("thrust", -1)});
      rows.push_back({"Afterburn:", bindingName("afterburn", -1)});
    } else if (comp.componentClass == "misc" && !comp.abilityName.empty()) {
      rows.push_back({"Activate:", bindingName("ability", -1)});
    }
  }
  // Only the first add-on row carries the "Add-ons:" label, so the later names line up under it
  // with an empty label.
  if (comp.accepts_addons != 0 && !comp.addonList.empty()) {
    bool first = true;
    for (auto* link = comp.addonList.firstLink(); link; link = link->next) {
      rows.push_back({first ? "Add-ons:" : "", link->value->name});
      first = false;
    }
  }
  // This row stays last only when the list is not cut to 32 rows below.
  if (comp.plugged == 0) rows.push_back({"    - Unpowered! - ", ""});
  if (rows.size() > static_cast<std::size_t>(mostTooltipRows)) rows.resize(mostTooltipRows);
  std::vector<std::pair<std::string, std::string>> result;
  for (TooltipRow& row : rows) result.emplace_back(std::move(row.label), std::move(row.value));
  return result;
}

void drawComponentTooltip(Component& comp, int x, int y, int width) {
  // A zero or negative width draws nothing at all.
  if (width <= 0) return;
  DrawState saved = drawState();
  int h = textHeight("DORIDA");
  std::vector<std::pair<std::string, std::string>> rows = componentTooltipRows(comp, width);
  // The description lines are the rows right after the name that carry no value.
  WrappedText wrapped = wrapText(comp.desc, width - 16);
  std::size_t descriptionRows = static_cast<std::size_t>(countWrappedLines(wrapped));
  // The box starts 8 pixels above y and is 16 pixels taller than the rows; for example, 5 rows
  // with a text height of 12 give a box 76 pixels tall.
  drawPanel(static_cast<float>(x), static_cast<float>(y - 8), static_cast<float>(width),
            static_cast<float>(h * static_cast<int>(rows.size()) + 16));
  bool unpowered = comp.plugged == 0;
  // frameTiming.blinkOn switches the flashing rows between the reddish colour and white.
  Rgb flash = frameTiming.blinkOn ? unpoweredBlinkColour : Rgb{255, 255, 255};
  for (std::size_t j = 0; j < rows.size(); ++j) {
    float rowY = static_cast<float>(y + static_cast<int>(j) * h);
    bool isDescription = j >= 1 && j <= descriptionRows;
    // When unpowered, both the name row and the last row flash.
    bool flashes = unpowered && (j == 0 || j + 1 == rows.size());
    setColour(flashes ? flash : isDescription ? textColour : labelColour);
    drawShadowText(rows[j].first, static_cast<float>(x + 8), rowY);
    if (!rows[j].second.empty()) {
      setColour(textColour);
      // Values are right-aligned so they end 16 pixels inside the box's right edge.
      drawShadowText(rows[j].second, static_cast<float>(x + width - 16 - textWidth(rows[j].second)),
                     rowY);
    }
  }
  restoreDrawState(saved);
}

std::vector<std::string> mergeInfoPanelLines(const std::vector<std::string>& lines) {
  // Keeps each line at its first position and counts repeats, so ["a", "b", "a"] becomes ["a x2",
  // "b"]; each line is compared with all lines kept so far.
  std::vector<std::pair<std::string, int>> counted;
  for (const std::string& line : lines) {
    auto same = std::find_if(counted.begin(), counted.end(),
                             [&](const auto& entry) { return entry.first == line; });
    if (same != counted.end())
      ++same->second;
    else
      counted.emplace_back(line, 1);
  }
  std::vector<std::string> merged;
  for (const auto& [line, count] : counted)
    merged.push_back(count > 1 ? line + " x" + std::to_string(count) : line);
  return merged;
}

void drawInfoPanel(const std::vector<std::string>& lines, int x, int y, int width, int height) {
  DrawState saved = drawState();
  std::vector<std::string> rows = mergeInfoPanelLines(lines);
  int rowHeight = textHeight("DORIDA") + 4;
  constexpr int padding = 10;
  // The images of the panel (the point and divider images come with them).
  Ref<Image> divider = interfaceImage("boxseparator.png");
  Ref<Image> blip = interfaceImage("statblip.png");
  // These two are loaded only into the image cache here, and their results are discarded.
  interfaceImage("HUD_abilitypoint.png");
  interfaceImage("statdivider.png");
  // A negative height is computed from the merged rows; for example, 5 rows with one divider and a
  // row height of 16 give 5 * 16 - 4 + 20 = 96.
  if (height < 0) {
    int dividers = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const auto& row) { return toLowerKind(row) == "divr"; }));
    height = static_cast<int>(rows.size()) * rowHeight - dividers * 4 + 2 * padding;
  }
  drawPanel(static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
            static_cast<float>(height));
  float rowY = static_cast<float>(y + padding);
  float left = static_cast<float>(x + padding);
  float right = static_cast<float>(x + width - 11);
  for (const std::string& row : rows) {
    std::string kind = toLowerKind(row);
    // The text is everything after the four-letter kind, and it is empty when the row has at most
    // four characters.
    std::string text = row.size() > 4 ? row.substr(4) : "";
    setColour(textColour);
    if (kind == "divr") {
      if (divider && divider->width() > 0) {
        setDrawColor(255, 255, 255);
        // Stretches the divider across the panel width minus the padding on both sides; an image
        // of zero width is skipped so the scale never divides by zero.
        setDrawScale(static_cast<float>(width - 2 * padding) / divider->width(), 1.0f);
        drawImage(*divider, left, rowY + rowHeight / 2.0f - divider->height() / 2.0f);
        setDrawScale(1.0f, 1.0f);
      }
      // A divider row advances 4 pixels less than a text row, which matches the 4 pixels per
      // divider taken off the fitted height.
      rowY += rowHeight - 4;
      continue;
    }
    if (kind == "txtl") {
      drawShadowText(text, left, rowY);
    } else if (kind == "txtr") {
      drawShadowText(text, right - textWidth(text), rowY);
    } else if (kind == "txtc") {
      drawShadowText(text, x + width / 2.0f - textWidth(text) / 2.0f, rowY);
    } else if (kind == "txt2" || kind == "titl") {
      if (kind == "titl") setColour(labelColour);
      // Splits at the first underscore: "Mass_12" draws "Mass" on the left and "12" right-aligned,
      // and text with no underscore goes wholly on the left.
      std::size_t cut = text.find('_');
      std::string leftPart = text.substr(0, cut);
      std::string rightPart = cut == std::string::npos ? "" : text.substr(cut + 1);
      drawShadowText(leftPart, left, rowY);
      drawShadowText(rightPart, right - textWidth(rightPart), rowY);
    } else if (kind == "stat") {
      // Rounds up and clamps to 1..10 blips, so "3.2" gives 4; a non-finite value gives 1.
      double value = std::ceil(parseFloatText(text));
      int blips = std::isfinite(value) ? static_cast<int>(std::clamp(value, 1.0, 10.0)) : 1;
      if (blip) {
        setDrawColor(255, 255, 255);
        for (int i = 0; i < blips; ++i) drawImage(*blip, left + i * (blip->width() + 2), rowY + 2);
      }
    } else if (kind == "clas") {
      std::string hullClass = toLowerText(text);
      // Any other hull class draws an empty title but still takes up a row.
      std::string title = hullClass == "fighter"   ? "- Fighter Class -"
                          : hullClass == "gunship" ? "- Gunship Class -"
                                                   : "";
      drawShadowText(title, x + width / 2.0f - textWidth(title) / 2.0f, rowY);
    }
    rowY += rowHeight;
  }
  restoreDrawState(saved);
}

namespace {
void drawComponentTooltipForScript(Component* comp, int x, int y, int width) {
  // A null component from a script draws nothing.
  if (comp) drawComponentTooltip(*comp, x, y, width);
}
}  // namespace

VANTREL_SCRIPT_FUNCTIONS(componentPanels) {
  script.function("drawComponentTooltip", &drawComponentTooltipForScript);
}
