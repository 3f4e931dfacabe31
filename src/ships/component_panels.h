#pragma once
// The two boxes menus draw about components: the tooltip of one component
// (name, description, the control that uses it, its add-ons, a flashing
// "Unpowered!" line) and the information panel, a boxed list of typed text
// rows (text, titles, dividers, stat bars, the hull class) that the hangar's
// stats panel and the deploy screen fill. Both draw with the current text font.

#include <string>
#include <utility>
#include <vector>

#include "ships/component.h"

// The tooltip of a component at (x, y), `width` pixels wide: row j at y + j x
// the text height of "DORIDA", inside a framed box.
void drawComponentTooltip(Component& comp, int x, int y, int width);
// The tooltip's rows as (label, value), at most 32.
std::vector<std::pair<std::string, std::string>> componentTooltipRows(Component& comp, int width);

// The panel of typed rows (each line starts with its four-letter kind: divr,
// txtl, txtr, txtc, txt2, titl, stat, clas); height -1 fits the box to the rows.
void drawInfoPanel(const std::vector<std::string>& lines, int x, int y, int width, int height);
// The rows after merging identical lines: one line followed by " x" + count.
std::vector<std::string> mergeInfoPanelLines(const std::vector<std::string>& lines);
