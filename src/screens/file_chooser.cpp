/*
 * Runs a modal file picker over the files of one folder, narrowed by a chosen extension filter.
 * parseFilters turns the filter text into label and extension pairs, and filesForChooser lists the
 * matching names. chooseContentFile then loops one modal frame at a time: it reads the buttons,
 * keys, stick, wheel and pointer to move a highlight index and a scroll offset, then draws the
 * backdrop, the list and the two buttons. Switching filters reloads the list and resets both
 * indexes. The loop ends on a choice or a cancel, after which pending input is cleared and the
 * outcome is logged.
 */
#include "screens/file_chooser.h"

#include <algorithm>
#include <cmath>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "screens/hangar_parts.h"
#include "screens/menu_drawing.h"
#include "shell/cursor.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/modal_frame.h"
#include "ui/ui_drawing.h"

namespace {

constexpr int rowHeight = 26;
constexpr int listWidth = 460;
constexpr int listTop = 110;
// Minimum time in milliseconds between two highlight steps while the stick stays past half
// deflection.
constexpr float stickRepeatMs = 160;

// Windows virtual-key codes.
constexpr int vkEnter = 13, vkEscape = 27, vkTab = 9, vkPageUp = 33, vkPageDown = 34;
constexpr int vkEnd = 35, vkHome = 36, vkUp = 38, vkDown = 40;

struct Filter {
  std::string label;
  std::string extension;
};

// Splits on ';' and then at each part's first ':' into a label and a lowercased extension; parts
// without a colon are dropped. For example "Scripts:TXT;All Files:*" gives {"Scripts","txt"} and
// {"All Files","*"}. When nothing parses, "All Files:*" is added, so callers can always index
// filters[0].
std::vector<Filter> parseFilters(const std::string& text) {
  std::vector<Filter> filters;
  std::size_t start = 0;
  // Using <= lets the last part be read even when the text ends in ';'; that empty part has no
  // colon and is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    std::string part =
        text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::size_t colon = part.find(':');
    if (colon != std::string::npos)
      filters.push_back({part.substr(0, colon), toLowerText(part.substr(colon + 1))});
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (filters.empty()) filters.push_back({"All Files", "*"});
  return filters;
}

Ref<Button> chooserButton(const std::string& text, int x, int y) {
  Ref<Button> button = makeRef<Button>();
  button->text = text;
  button->x = x;
  button->y = y;
  button->wid = 140;
  button->het = 34;
  button->setRGB(86, 85, 78);
  return button;
}

}  // namespace

// The name is joined to the folder by plain concatenation, so the folder must already end with a
// separator. The text after the last dot is lowercased before comparing, so "Hull.PNG" passes
// "png"; under any filter but "*", names without a dot are dropped.
std::vector<std::string> filesForChooser(const std::string& folder, const std::string& extension) {
  std::vector<std::string> files;
  for (const std::string& name : listDirectory(folder)) {
    if (!isSafeFileName(name) || !fileExists(folder + name)) continue;
    if (extension != "*") {
      std::size_t dot = name.rfind('.');
      if (dot == std::string::npos || toLowerText(name.substr(dot + 1)) != extension) continue;
    }
    files.push_back(name);
  }
  return files;
}

std::string chooseContentFile(const std::string& title, const std::string& filter,
                              const std::string& folder) {
  std::vector<Filter> filters = parseFilters(filter);
  std::size_t filterIndex = 0;
  std::vector<std::string> files = filesForChooser(folder, filters[0].extension);
  FrozenScreen frozen;
  const int w = screenWidth(), h = screenHeight();
  const int listX = w / 2 - listWidth / 2;
  // Rows that fit between the list top and 110 pixels above the bottom, never fewer than 3; with h
  // = 720 that is (720 - 110 - 110) / 26 = 19.
  const int rowsShown = std::max(3, (h - listTop - 110) / rowHeight);
  Ref<Button> filterB = chooserButton("", listX, h - 80);
  filterB->wid = 300;
  Ref<Button> cancelB = chooserButton("CANCEL", listX + listWidth - 140, h - 80);
  int highlight = 0, first = 0;
  float stickWait = 0;
  std::string chosen;
  bool done = false;
  while (!done) {
    beginModalFrame();
    const Cursor& cursor = theCursor();
    filterB->text = "FILTER: " + filters[filterIndex].label;
    filterB->update(cursor.click);
    cancelB->update(cursor.click);
    // pressed == 2 is the same completed-press test used for CANCEL; with a single filter,
    // switching does nothing.
    bool switchFilter = filterB->pressed == 2 || keyHit(vkTab) > 0;
    if (switchFilter && filters.size() > 1) {
      filterIndex = (filterIndex + 1) % filters.size();
      files = filesForChooser(folder, filters[filterIndex].extension);
      highlight = first = 0;
    }
    // Moving the highlight.
    int count = static_cast<int>(files.size());
    // Arrows step one row and the page keys step a whole window; Home and End replace this with
    // -count or +count, which the clamp below turns into the first or last row.
    int move = keyHit(vkDown) - keyHit(vkUp) + rowsShown * (keyHit(vkPageDown) - keyHit(vkPageUp));
    if (keyHit(vkHome)) move = -count;
    if (keyHit(vkEnd)) move = count;
    // stickWait counts down by the frame time, so a held stick steps once every stickRepeatMs.
    stickWait = std::max(0.0f, stickWait - frameTiming.msPerFrame);
    if (joystickPresent() && stickWait <= 0 && std::abs(joyY()) > 0.5f) {
      move += joyY() > 0 ? 1 : -1;
      stickWait = stickRepeatMs;
    }
    int wheel = mouseWheel();
    // Skipped on an empty list, where the clamp bounds would be 0 and -1.
    if (count > 0) {
      highlight = std::clamp(highlight + move, 0, count - 1);
      // After a move, first shifts only as far as needed to keep the highlight in the window: with
      // 30 files and 19 rows, moving to row 25 from first = 0 gives first = 7. The wheel then
      // scrolls 3 rows per step, and first never exceeds count - rowsShown, so the last window
      // stays full.
      if (move != 0) first = std::clamp(first, highlight - rowsShown + 1, highlight);
      first = std::clamp(first - wheel * 3, 0, std::max(0, count - rowsShown));
    }
    // The row under the pointer follows it; a click chooses.
    if (cursor.x >= listX && cursor.x < listX + listWidth && cursor.y >= listTop) {
      int row = first + static_cast<int>(cursor.y - listTop) / rowHeight;
      // Pointer positions below the visible rows or past the last file choose nothing. Only
      // pointer movement takes the highlight, so a still pointer does not undo keyboard moves.
      if (row < count && row < first + rowsShown) {
        if (cursor.moved) highlight = row;
        if (cursor.click) {
          highlight = row;
          chosen = files[static_cast<std::size_t>(row)];
          done = true;
        }
      }
    }
    // Enter and button 0 need at least one file, so an empty list can only be left.
    if (count > 0 && (keyHit(vkEnter) > 0 || joyHit(0) > 0)) {
      chosen = files[static_cast<std::size_t>(highlight)];
      done = true;
    }
    // Leaving this way keeps chosen empty, which is what callers read as a cancel.
    if (cancelB->pressed == 2 || keyHit(vkEscape) > 0 || joyHit(1) > 0) done = true;

    frozen.draw(0.85f);
    setDrawColor(255, 255, 255);
    drawFontTextCentred(gameFonts.font24, title, w / 2.0f, 40);
    setDrawColor(160, 160, 160);
    drawFontTextCentred(nullptr, folder, w / 2.0f, 78);
    drawPanel(static_cast<float>(listX), listTop, listWidth,
              static_cast<float>(rowsShown * rowHeight), {16, 16, 24});
    if (count == 0) {
      setDrawColor(160, 160, 160);
      drawFontTextCentred(nullptr, "< no files >", w / 2.0f, listTop + 8);
    }
    // Only the rows of the current window are drawn, each offset from first.
    for (int row = first; row < std::min(count, first + rowsShown); ++row) {
      float y = static_cast<float>(listTop + (row - first) * rowHeight);
      if (row == highlight) {
        setDrawColor(60, 60, 130);
        drawRect(static_cast<float>(listX), y, listWidth, rowHeight);
      }
      setDrawColor(row == highlight ? 255 : 200, row == highlight ? 255 : 200, 200);
      drawShadowText(files[static_cast<std::size_t>(row)], static_cast<float>(listX + 10), y + 4);
    }
    // Shown only when the list overflows, for example "12-30 of 30".
    if (count > rowsShown) {
      setDrawColor(160, 160, 160);
      drawShadowText(std::to_string(first + 1) + "-" +
                         std::to_string(std::min(count, first + rowsShown)) + " of " +
                         std::to_string(count),
                     static_cast<float>(listX + listWidth + 10), listTop);
    }
    setDrawColor(255, 255, 255);
    filterB->draw();
    cancelB->draw();
    endModalFrame();
  }
  clearPendingInput();
  // The log line tells a cancel from a choice by whether chosen is empty.
  printLog(chosen.empty() ? "file chooser left: " + title : "file chosen: " + folder + chosen);
  return chosen;
}
