// How the starmap looks: the parallax backdrop, the nodes with their links
// and actors, the player's icon and its pixels, the side panel (ship, health
// bar, bank, REPAIR, HANGAR, survivors, fleet), the self-destruct countdown,
// the dialogue boxes, the cursor and the fade.
#include <algorithm>
#include <cmath>

#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_ui.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "shell/cursor.h"
#include "shell/frame_timing.h"
#include "shell/game_fonts.h"
#include "ui/button.h"
#include "ui/ui_drawing.h"

namespace {

// Only 16 steps are counted (lit = floor(16 * share)), so segment 0 lights for any health above
// zero and full health lights all 17.
constexpr int healthSegments = 17;
// Vertical positions in the side panel, in pixels from the top of the screen. The ship is scaled
// into a box shipBoxHeight tall, centred halfway down it.
constexpr int shipTop = 12, shipBoxHeight = 96;
constexpr int healthTop = 116;
constexpr int bankTop = 160;
constexpr int survivorsTop = 340;
// The side panel's lines keep a few pixels clear of its edges.
constexpr float kSidePanelMargin = 6;

// Tiles an image over the screen, shifted by the scroll over the parallax.
void drawTiled(const Image& image, float scrollX, float scrollY, float dist, int w, int h) {
  // Tile sizes are at least 1, so fmod and the loop steps never work with zero.
  int tw = std::max(1, image.width()), th = std::max(1, image.height());
  // The first tile's offset is the scroll divided by the layer's distance, wrapped to one tile:
  // scroll 250 at distance 10 with 64-px tiles gives -fmod(25, 64) = -25.
  float ox = -std::fmod(scrollX / dist, static_cast<float>(tw));
  float oy = -std::fmod(scrollY / dist, static_cast<float>(th));
  // A negative scroll makes fmod negative and so the offset positive. Stepping back one tile keeps
  // the first tile at or left of the edge, so no gap opens.
  if (ox > 0) ox -= static_cast<float>(tw);
  if (oy > 0) oy -= static_cast<float>(th);
  for (float y = oy; y < static_cast<float>(h); y += static_cast<float>(th))
    for (float x = ox; x < static_cast<float>(w); x += static_cast<float>(tw))
      drawImage(image, x + image.handleX, y + image.handleY);
}

}  // namespace

void HUD_starnode::draw() {
  int w = screenW(), h = screenH();
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawAlpha(1);
  setDrawScale(1, 1);
  setDrawRotation(0);
  // A near-black fill covers the whole screen first, under the backdrops.
  setDrawColor(2, 4, 8);
  drawRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  setDrawColor(255, 255, 255);
  // Layer 0 moves at a tenth of the scroll and layer 1 at a third; backdrop images past the second
  // are not drawn.
  const float parallax[] = {10, 3};
  for (std::size_t layer = 0; layer < backdrop_gfx.size() && layer < 2; ++layer)
    if (backdrop_gfx[layer])
      drawTiled(*backdrop_gfx[layer], scrollx, scrolly, parallax[layer], w, h);

  // Set pieces of every node are drawn, even unexplored or hidden ones.
  nodeList.forEach([](Node& node) { node.draw_setpieces(); });
  // The marks must be cleared before any Node::draw sets them on link ends, or last frame's marks
  // would survive.
  nodeList.forEach([](Node& node) { node.cxnDrawn = 0; });
  nodeList.forEach([](Node& node) {
    // Only explored, visible nodes draw themselves and their links; an unexplored node appears
    // only as a blip at the end of a link.
    if (node.explored && !node.hidden) node.draw();
  });
  // Linked nodes not yet explored carry a question mark over their blip.
  if (unexplored_gfx && pnode)
    pnode->gateList.forEach([&](Node& node) {
      // Only visible, unexplored neighbours of the player's node get the mark, centred above the
      // node and half a tile above its centre.
      if (node.hidden || node.explored) return;
      setDrawColor(255, 255, 255);
      drawImage(*unexplored_gfx, node.screenX() - static_cast<float>(unexplored_gfx->width()) / 2,
                node.screenY() - static_cast<float>(tileSize) / 2 -
                    static_cast<float>(unexplored_gfx->height()));
    });
  // Name boxes come after every node, so no link or actor of a later node can cover them.
  nodeList.forEach([](Node& node) {
    if (node.explored && !node.hidden) node.drawInfoBoxes();
  });
  drawPlayer();
  if (deathstarB && deathstarB->active) deathstarB->draw();
  // The shop button is not drawn while buttons are locked.
  if (shopB && shopB->active && !lockButtons) shopB->draw();
  drawDialogue();
  drawInfo(0);

  int destruct = destructTimeLeft();
  // Negative values and values over 6000 ms show no warning.
  if (destruct >= 0 && destruct <= 6000) {
    // Centred in the map area to the right of the side panel.
    float cx = static_cast<float>(sidewid + (w - sidewid) / 2);
    setDrawColor(255, 40, 40);
    drawStarmapTextCentred(gameFonts.font44, "SELF DESTRUCT IN:", cx, 40);
    // Rounds up to whole seconds: 4001 ms shows 5, 4000 shows 4 and 1 ms shows 1.
    int seconds = (destruct + 999) / 1000;
    drawStarmapTextCentred(gameFonts.font64, std::to_string(seconds), cx, 90);
  }

  // The cursor is drawn before the fade, so the fade darkens it too.
  theCursor().draw();
  if (fadeCurrent > 0) {
    setDrawColor(0, 0, 0);
    setDrawAlpha(fadeCurrent);
    drawRect(0, 0, static_cast<float>(w), static_cast<float>(h));
  }
  restoreDrawState(saved);
}

void HUD_starnode::drawPlayer() {
  if (!pnode) return;
  // Beside the node, clear of its name box above.
  float x = pnode->screenX() - static_cast<float>(tileSize);
  float y = pnode->screenY();
  DrawState saved = drawState();
  setDrawColor(255, 255, 255);
  setDrawAlpha(1);
  if (!hidePlayerIcon && player_gfx) drawImage(*player_gfx, x, y);
  while (static_cast<int>(pixelList.size()) < pixels) pixelList.addLast(makeRef<OrbitingPixel>());
  while (static_cast<int>(pixelList.size()) > std::max(0, pixels))
    pixelList.remove(pixelList.last().get());
  pixelList.forEach(
      [&](OrbitingPixel& pixel) { pixel.draw(static_cast<int>(x), static_cast<int>(y)); });
  restoreDrawState(saved);
}

void HUD_starnode::drawInfo(int upgradeMode) {
  int h = screenH();
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawAlpha(1);
  setDrawColor(8, 10, 20);
  // The panel background, then a 2-px border along its right edge.
  drawRect(0, 0, static_cast<float>(sidewid), static_cast<float>(h));
  setDrawColor(48, 52, 80);
  drawRect(static_cast<float>(sidewid - 2), 0, 2, static_cast<float>(h));
  const Ref<ImageFont>& font = gameFonts.font24;
  float centre = static_cast<float>(sidewid) / 2;

  // The ship.
  setDrawColor(255, 255, 255);
  if (ship_gfx && ship_gfx->width() > 0 && ship_gfx->height() > 0) {
    // The ship only shrinks, never grows, and keeps its proportions: a 200x48 ship in a 166-px
    // panel gets min(1, 150/200, 96/48) = 0.75.
    float fit =
        std::min({1.0f, static_cast<float>(sidewid - 16) / static_cast<float>(ship_gfx->width()),
                  static_cast<float>(shipBoxHeight) / static_cast<float>(ship_gfx->height())});
    setDrawScale(fit, fit);
    drawImage(*ship_gfx, centre, static_cast<float>(shipTop + shipBoxHeight / 2));
    setDrawScale(1, 1);
  }

  // The health bar: 17 segments, flashing below a quarter.
  float share = healthMax > 0 ? std::clamp(health / healthMax, 0.0f, 1.0f) : 0;
  int lit = static_cast<int>(std::floor(16 * share));
  bool low = share < 0.25f;
  int segW = healthcounter_gfx ? healthcounter_gfx->width() : 5;
  int segH = healthcounter_gfx ? healthcounter_gfx->height() : 14;
  // Segments are segW wide with 1-px gaps, so the bar is 17 * (segW + 1) - 1 wide: 101 px with the
  // 5-px fallback.
  float barLeft = centre - static_cast<float>(healthSegments * (segW + 1) - 1) / 2;
  for (int i = 0; i < healthSegments; ++i) {
    // While health is low, every segment goes dark on blink frames, which makes the bar flash.
    bool on = i <= lit && health > 0 && !(low && frameTiming.blinkOn);
    float x = barLeft + static_cast<float>(i * (segW + 1));
    if (on)
      low ? setDrawColor(255, 60, 50) : setDrawColor(255, 255, 255);
    else
      setDrawColor(50, 50, 60);
    if (healthcounter_gfx)
      drawImage(*healthcounter_gfx, x, static_cast<float>(healthTop));
    else
      drawRect(x, static_cast<float>(healthTop), static_cast<float>(segW),
               static_cast<float>(segH));
  }
  setDrawColor(low ? 255 : 220, low ? 90 : 220, low ? 80 : 220);
  // Both numbers round up and health never shows below 0: 12.2 of 40 shows "13 / 40".
  std::string healthText = std::to_string(static_cast<int>(std::ceil(std::max(0.0f, health)))) +
                           " / " + std::to_string(static_cast<int>(std::ceil(healthMax)));
  drawStarmapTextCentred(font, healthText, centre, static_cast<float>(healthTop + segH + 2));

  // The bank.
  std::string bankText = std::to_string(bank);
  int bankW = starmapTextWidth(gameFonts.font24, bankText);
  // Centres the number together with 20 px for the point icon, which is drawn 4 px after the text.
  float bankX = centre - static_cast<float>(bankW + 20) / 2;
  float bankY = static_cast<float>(bankTop);
  setDrawColor(255, 230, 120);
  drawStarmapText(font, bankText, bankX, bankY);
  setDrawColor(255, 255, 255);
  if (point_gfx) drawImage(*point_gfx, bankX + static_cast<float>(bankW + 4), bankY + 2);

  // REPAIR with its price.
  if (repairB) {
    repairB->draw();
    std::string cost = std::to_string(repairCost);
    int costW = starmapTextWidth(font, cost);
    float cx = static_cast<float>(repairB->x + repairB->wid / 2);
    float cy = static_cast<float>(repairB->y + repairB->het / 2 + 6);
    // The price is grey while REPAIR is inactive.
    setDrawColor(repairB->active ? 255 : 110, repairB->active ? 230 : 110,
                 repairB->active ? 120 : 110);
    // Text and icon are centred as a pair: the text starts at cx - (costW + 18) / 2, and the icon
    // lands 4 px after the text's end.
    drawStarmapText(font, cost, cx - static_cast<float>(costW + 18) / 2, cy);
    setDrawColor(255, 255, 255);
    if (point_gfx) drawImage(*point_gfx, cx + static_cast<float>(costW - 18) / 2 + 4, cy + 2);
  }

  // HANGAR, and what was found since the last visit.
  if (hangerB) {
    // The active flag is rewritten on every draw from lockButtons, so HANGAR is enabled exactly
    // when buttons are not locked.
    hangerB->active = lockButtons ? 0 : 1;
    hangerB->draw();
    if (!newcompList.empty()) {
      float x = static_cast<float>(hangerB->x + hangerB->wid + 8);
      float y = static_cast<float>(hangerB->y + 4);
      setDrawColor(frameTiming.blinkOn ? 255 : 190, 230, 90);
      drawStarmapText(font, "<- New items!", x, y);
      setDrawColor(210, 210, 210);
      for (const std::string& found : newcompList) {
        // Each found item goes one font line lower, indented 12 px under the label.
        y += static_cast<float>(font ? font->height() : 24);
        drawStarmapText(font, found, x + 12, y);
      }
    }
  }

  // Survivors.
  setDrawColor(200, 200, 220);
  drawStarmapTextCentred(font, "Survivors:", centre, static_cast<float>(survivorsTop));
  setDrawColor(255, 255, 255);
  // Singular only for exactly one pod.
  std::string pods = std::to_string(cryopods) + (cryopods == 1 ? " Cryopod" : " Cryopods");
  // The line is fitted to the panel width minus a margin on each side.
  drawStarmapTextFitted(font, pods, centre,
                        static_cast<float>(survivorsTop + (font ? font->height() : 24)),
                        static_cast<float>(sidewid) - 2 * kSidePanelMargin);

  // The fleet is updated inside this draw call, just before it is drawn, with the same
  // upgradeMode.
  updateFleet(upgradeMode);
  drawFleet(upgradeMode);
  restoreDrawState(saved);
}
