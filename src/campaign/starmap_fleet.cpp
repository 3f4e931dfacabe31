// The fleet on the side panel: a button per member, greyed with "Damaged" or
// "Tired" and the arrivals left while the member recovers, "Ready!" when it
// joins the next battle, "UPGRADE:" and the price in the store; a click
// mobilizes or stands down a member (or upgrades it in the store) and lets
// it say one of its lines; hovering shows why a member rests, or its name.
#include <algorithm>
#include <vector>

#include "base/game_random.h"
#include "campaign/hud_starnode.h"
#include "campaign/starmap_ui.h"
#include "platform/graphics.h"
#include "shell/cursor.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/messages.h"
#include "ui/slist.h"

namespace {

// The tooltip width, the scale of the small button texts, and the portrait size used to centre the
// portrait on a button.
constexpr int tooltipWidth = 334;
constexpr float smallText = 0.55f;
constexpr int portraitSize = 36;

// A member rests when its repair timer is positive or it is on the damaged list, but a mobilized
// member never rests: repairTimer 2 while mobilized counts as ready.
bool resting(HUD_starnode& screen, Actor& member) {
  return (member.repairTimer > 0 || screen.fleetDamagedList.contains(&member)) &&
         !screen.fleetMobilizedList.contains(&member);
}

// The members beside their buttons, in list order.
std::vector<std::pair<Button*, Actor*>> fleetPairs(HUD_starnode& screen) {
  // Pairs buttons and members by position and stops at the shorter list, so the button order must
  // follow fleetList.
  std::vector<std::pair<Button*, Actor*>> pairs;
  if (!screen.fleetSList) return pairs;
  RefList<Actor>::Link* member = screen.fleetList.firstLink();
  for (RefList<Button>::Link* button = screen.fleetSList->entryList.firstLink(); button && member;
       button = button->next, member = member->next)
    pairs.emplace_back(button->value.get(), member->value.get());
  return pairs;
}

bool onPage(HUD_starnode& screen, Button* button) {
  return screen.fleetSList && screen.fleetSList->pageList.contains(button);
}

// Strict comparisons: a cursor on the edge is not under the button.
bool under(const Button& button, const Cursor& cursor) {
  return cursor.x > static_cast<float>(button.x) &&
         cursor.x < static_cast<float>(button.x + button.wid) &&
         cursor.y > static_cast<float>(button.y) &&
         cursor.y < static_cast<float>(button.y + button.het);
}

}  // namespace

// nullptr when the button belongs to no member.
Actor* HUD_starnode::fleetMemberOf(const Button* button) {
  for (auto [b, member] : fleetPairs(*this))
    if (b == button) return member;
  return nullptr;
}

void HUD_starnode::updateFleet(int upgradeMode) {
  if (!fleetSList) initFleetSList();
  // A member without its button (a loaded campaign) gets its buttons again.
  if (fleetSList->entryList.size() != fleetList.size()) {
    fleetSList->entryList.clear();
    fleetList.forEach([&](Actor& member) { member.makeFleetButton(this); });
  }
  // A realhuman member is always mobilized and, below, can never be stood down.
  fleetList.forEach([&](Actor& member) {
    if (member.portrait == "realhuman" && !fleetMobilizedList.contains(&member))
      fleetMobilizedList.addLast(Ref<Actor>(&member));
  });
  // The portrait at the top of the button, the name under it, small.
  fleetSList->entryList.forEach([](Button& button) {
    button.text_scale = smallText;
    button.gfx_x = (button.wid - portraitSize) / 2;
    button.gfx_y = 4;
    button.text_y = 6;
  });
  // While lockButtons is set the list gets 0 instead of the click, so no press registers.
  fleetSList->update(lockButtons ? 0 : click);
  fleetTooltip.clear();
  const Cursor& cursor = theCursor();
  for (auto [button, member] : fleetPairs(*this)) {
    Ref<Actor> keep(member);
    bool rests = resting(*this, *member);
    if (!lockButtons && button->pressed == 2) {
      // In upgrade mode an un-upgraded, ready member takes this branch even when the bank is
      // short: bank 90 against cost 100 does nothing.
      if (!rests && upgradeMode && !member->isUpgraded()) {
        if (bank >= upgradeCost) {
          member->upgrade();
          bank -= upgradeCost;
        }
      } else if (!rests && member->repairTimer < 1 && member->portrait != "realhuman") {
        if (fleetMobilizedList.contains(member))
          fleetMobilizedList.remove(member);
        else
          fleetMobilizedList.addLast(keep);
      }
      // A click line plays whenever no dialogue is showing, even if the press changed nothing.
      if (dialogueList().empty() && !member->clickDialogueList.empty()) {
        auto line = member->clickDialogueList.begin();
        std::advance(line,
                     gameRandom().range(0, static_cast<int>(member->clickDialogueList.size()) - 1));
        showDialogue(*line, member->portrait, 30);
      }
    }
    // Only a button on the current page under the cursor sets the tooltip, which is cleared each
    // update.
    if (onPage(*this, button) && under(*button, cursor)) {
      if (rests)
        fleetTooltip = fleetDamagedList.contains(member)
                           ? "< This character's ship was damaged in battle. They need some "
                             "time before they can be repaired. >"
                           : "< Fighting can be tiring. This character needs a rest before "
                             "they'll be ready again. >";
      else
        fleetTooltip = member->displayName + (member->isUpgraded() ? " [UPGRADED]" : "");
    }
  }
}

void HUD_starnode::drawFleet(int upgradeMode) {
  if (!fleetSList) return;
  // The draw state is restored before the tooltip, so the tooltip draws in the state the caller
  // had.
  DrawState saved = drawState();
  fleetSList->draw();
  const Ref<ImageFont>& font = gameFonts.font24;
  // Line height is the font's height at the small scale: 24 times 0.55 = 13.2 without a font.
  float lineHeight = static_cast<float>(font ? font->height() : 24) * smallText;
  for (auto [button, member] : fleetPairs(*this)) {
    if (!onPage(*this, button)) continue;
    float x = static_cast<float>(button->x), y = static_cast<float>(button->y);
    float w = static_cast<float>(button->wid), h = static_cast<float>(button->het);
    float bottom = y + h - lineHeight - 3;
    setDrawScale(1, 1);
    // A resting member is darkened and labelled red when damaged or amber when tired, with its
    // repairTimer below at full scale.
    if (resting(*this, *member)) {
      setDrawColor(0, 0, 0);
      setDrawAlpha(0.6f);
      drawRect(x, y, w, h);
      setDrawAlpha(1);
      bool damaged = fleetDamagedList.contains(member);
      damaged ? setDrawColor(255, 90, 70) : setDrawColor(240, 190, 80);
      setDrawScale(smallText, smallText);
      drawStarmapTextCentred(font, damaged ? "Damaged" : "Tired", x + w / 2,
                             y + h / 2 - lineHeight);
      setDrawScale(1, 1);
      drawStarmapTextCentred(font, std::to_string(member->repairTimer), x + w / 2, y + h / 2 - 2);
    } else if (upgradeMode && !member->isUpgraded()) {
      setDrawColor(0, 0, 0);
      setDrawAlpha(0.6f);
      // Darkens the lower half and one line more.
      drawRect(x, y + h / 2 - lineHeight - 4, w, h / 2 + lineHeight + 4);
      setDrawAlpha(1);
      setDrawScale(smallText, smallText);
      setDrawColor(255, 230, 120);
      drawStarmapTextCentred(font, "UPGRADE:", x + w / 2, y + h / 2 - lineHeight);
      std::string cost = std::to_string(upgradeCost);
      float costW = static_cast<float>(starmapTextWidth(font, cost)) * smallText;
      // The price and the 18-pixel point icon are centred together: with a 30-pixel price the text
      // starts 24 pixels left of centre and the icon 10 pixels right of it.
      drawStarmapText(font, cost, x + w / 2 - (costW + 18) / 2, bottom);
      setDrawScale(1, 1);
      setDrawColor(255, 255, 255);
      if (point_gfx) drawImage(*point_gfx, x + w / 2 + (costW - 18) / 2 + 4, bottom - 2);
      if (bank >= upgradeCost) {
        setDrawColor(120, 255, 120);
        // Drawn to the right of the button only when the bank covers the price.
        drawStarmapText(font, "<- Upgrade!", x + w + 8, y + h / 2 - 12);
      }
    } else if (fleetMobilizedList.contains(member)) {
      setDrawColor(120, 255, 120);
      setDrawScale(smallText, smallText);
      drawStarmapTextCentred(font, "Ready!", x + w / 2, bottom);
      setDrawScale(1, 1);
    }
  }
  restoreDrawState(saved);
  if (!fleetTooltip.empty()) drawStarmapTooltip(fleetTooltip, tooltipWidth);
}
