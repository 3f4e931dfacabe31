// How a node looks on the starmap: its links to the nodes it reaches, the
// blips at their ends, its set pieces and actors (dimmed unless the player
// stands there or aims there), its effects and the name boxes of the actors
// the player points at.
#include <algorithm>
#include <cmath>

#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "shell/frame_timing.h"
#include "ui/ui_drawing.h"

namespace {

// Side of the square blip in pixels; drawBlip subtracts half of it (4) from each coordinate to
// centre the blip.
constexpr int blipSize = 8;

// A line `width` pixels wide: parallel one-pixel lines side by side.
void drawWideLine(float x1, float y1, float x2, float y2, int width) {
  float dx = x2 - x1, dy = y2 - y1;
  float length = std::sqrt(dx * dx + dy * dy);
  // A zero or NaN length skips the line, since the normal below divides by it.
  if (!(length > 0)) return;
  float nx = -dy / length, ny = dx / length;
  for (int i = 0; i < width; ++i) {
    // The copies are centred on the line along the unit normal: width 5 gives shifts -2, -1, 0, 1,
    // 2, and width 2 gives -0.5 and 0.5.
    float shift = static_cast<float>(i) - static_cast<float>(width - 1) / 2;
    drawLine(x1 + nx * shift, y1 + ny * shift, x2 + nx * shift, y2 + ny * shift);
  }
}

// With no starmap screen, no node counts as current, so every node is drawn dimmed.
bool isCurrent(const HUD_starnode* screen, const Node* node) {
  return screen && (screen->pnode.get() == node || screen->highlight.get() == node);
}

void drawActors(RefList<Actor>& actors, Node& node, bool dimmed) {
  // Every behave_draw call runs before any actor is drawn, in a separate pass.
  actors.forEach([&](Actor& actor) { actor.behave_draw(&node); });
  actors.forEach([&](Actor& actor) {
    actor.drawShaded(static_cast<int>(actor.screenX(node.x)),
                     static_cast<int>(actor.screenY(node.y)), dimmed);
  });
}

}  // namespace

float Node::screenX() const {
  return starmapTileToPixel(x, true, 1);
}

float Node::screenY() const {
  return starmapTileToPixel(y, false, 1);
}

// HUD_starnode::draw calls this on every node before any link or actor is drawn, so set pieces lie
// behind everything else.
void Node::draw_setpieces() {
  drawActors(setpieceList, *this, !isCurrent(currentStarmap().get(), this));
}

void Node::draw() {
  HUD_starnode* screen = currentStarmap().get();
  bool playerHere = screen && screen->pnode.get() == this;
  float atX = screenX(), atY = screenY();
  DrawState saved = drawState();
  setDrawBlend(BlendMode::Alpha);
  setDrawAlpha(1);

  gateList.forEach([&](Node& other) {
    // Links to hidden nodes are skipped whole: no line and no blip.
    if (other.hidden) return;
    float toX = other.screenX(), toY = other.screenY();
    setDrawColor(40, 40, 48);
    // The dark outline is 5 px wide, or 7 px on blink frames while the player stands here, so the
    // player's links pulse.
    drawWideLine(atX, atY, toX, toY, playerHere && frameTiming.blinkOn ? 7 : 5);
    bool aimed = screen && screen->highlight.get() == &other;
    if (playerHere && aimed)
      setDrawColor(255, 230, 0);
    else if (playerHere)
      setDrawColor(128, 128, 0);
    else
      setDrawColor(110, 110, 110);
    // The 2-px core goes over the outline: bright yellow for the link the player aims at from
    // here, dim yellow for the player's other links, grey for links of other nodes.
    drawWideLine(atX, atY, toX, toY, 2);
    // HUD_starnode::draw clears this mark on every node before any node draws, so it means
    // "reached by a link this frame".
    other.cxnDrawn = 1;
    if (other.nodeicon) {
      setDrawColor(255, 255, 255);
      drawImage(*other.nodeicon, toX, toY);
    } else {
      // Shade 0 (white) for the aimed node or the player's own node; 80 (grey 175) for the
      // player's other links; 170 (grey 85) for everything else.
      int shade = aimed || (screen && screen->pnode.get() == &other) ? 0 : playerHere ? 80 : 170;
      drawBlip(static_cast<int>(toX), static_cast<int>(toY), shade);
    }
  });

  // A solid actor on the node's own tile (0, 0) that has an icon replaces the screen's generic
  // node picture.
  bool iconReplaced = false;
  actorList.forEach([&](Actor& actor) {
    if (actor.solid && actor.x == 0 && actor.y == 0 && actor.icon) iconReplaced = true;
  });
  if (!iconReplaced && screen && screen->node_gfx) {
    setDrawColor(255, 255, 255);
    drawImage(*screen->node_gfx, atX, atY);
  }
  // Actors go after the node picture so they cover it. Effects go last and get the node's
  // whole-pixel centre, so their x, y are offsets from it.
  drawActors(actorList, *this, !isCurrent(screen, this));
  effectList.forEach(
      [&](StarEffect& effect) { effect.draw(static_cast<int>(atX), static_cast<int>(atY)); });
  restoreDrawState(saved);
}

void Node::drawInfoBoxes() {
  HUD_starnode* screen = currentStarmap().get();
  if (!screen) return;
  DrawState saved = drawState();
  auto box = [&](Actor& actor) {
    // Only actors with a display name that the screen lists in actorLabelList get a box.
    if (actor.displayName.empty() || !screen->actorLabelList.contains(&actor)) return;
    // The padding matches the text position: 10 px on each side and 7 px above and below, as the
    // text is drawn at left + 10, top + 7.
    float w = static_cast<float>(textWidth(actor.displayName) + 20);
    float h = static_cast<float>(textHeight(actor.displayName) + 14);
    float left = actor.screenX(x) - w / 2;
    // The box's bottom edge sits one tile above the actor. The pointer picture is drawn at that
    // edge, under the actor's x.
    float top = actor.screenY(y) - static_cast<float>(screen->tileSize) - h;
    drawPanel(left, top, w, h);
    if (screen->boxpointer_gfx) drawImage(*screen->boxpointer_gfx, actor.screenX(x), top + h);
    setDrawColor(255, 255, 255);
    drawShadowText(actor.displayName, left + 10, top + 7);
  };
  // Set-piece boxes come first, so actor boxes are drawn over them.
  setpieceList.forEach(box);
  actorList.forEach(box);
  restoreDrawState(saved);
}

void Node::drawBlip(int atX, int atY, int shade) {
  DrawState saved = drawState();
  // Clamping keeps the grey in 0..255 for any shade: shade 80 gives 175, and shade 300 gives 0.
  int grey = std::clamp(255 - shade, 0, 255);
  setDrawColor(grey, grey, grey);
  setDrawAlpha(1);
  setDrawBlend(BlendMode::Alpha);
  drawRect(static_cast<float>(atX - blipSize / 2), static_cast<float>(atY - blipSize / 2), blipSize,
           blipSize);
  restoreDrawState(saved);
}
