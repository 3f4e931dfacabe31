// The generator's map building: the layers of nodes above the start node,
// their links without crossings, the dead ends, and the layout in map tiles.
// All of it draws from the game's one generator, in a fixed order.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/game_random.h"
#include "base/log.h"
#include "campaign/actor.h"
#include "campaign/banter.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/room.h"
#include "campaign/starnode_generator.h"
#include "platform/image.h"
#include "ui/button.h"
#include "ui/slist.h"

namespace {

void link(Node& from, Node& to) {
  if (!from.linksTo(&to)) from.gateList.addLast(Ref<Node>(&to));
}

std::vector<Ref<Node>> linksOf(const Node& node) {
  std::vector<Ref<Node>> links;
  for (auto* entry = node.gateList.firstLink(); entry; entry = entry->next)
    links.push_back(entry->value);
  return links;
}

void shuffleNodes(std::vector<Ref<Node>>& nodes) {
  for (int i = static_cast<int>(nodes.size()) - 1; i > 0; --i)
    std::swap(nodes[static_cast<std::size_t>(i)],
              nodes[static_cast<std::size_t>(gameRandom().range(0, i))]);
}

int sign(int value) {
  return (value > 0) - (value < 0);
}

}  // namespace

void StarnodeGenerator::generate() {
  if (!failure.empty()) {
    printLog("starmap " + starnodeName + " not generated: " + failure);
    return;
  }
  // 1. The screen of this leg, which becomes the current starmap.
  auto screen = makeRef<HUD_starnode>();
  screen_ = screen;
  currentStarmap() = screen;
  screen->name = starnodeName;
  screen->missionName = missionName;
  screen->level = level;
  screen->hardcore = hardcore;
  screen->startingBank = startingPoints;
  screen->bank = startingPoints;
  screen->cryopods = startingPods;
  screen->repairCost = repairCost;
  humanList.forEach([&](Actor& actor) { screen->humanList.addLast(Ref<Actor>(&actor)); });
  screen->endTextList = endTextList;
  banterList.forEach([&](Banter& banter) { screen->banterList.addLast(Ref<Banter>(&banter)); });
  // 2. The start node, where the player begins.
  Ref<Node> start = newNode(0, 0, nullptr);
  screen->pnode = start;
  // 3. The layers, each linked from the one below.
  std::vector<Ref<Node>> frontier{start};
  for (int i = 1; i <= het; ++i) addLayer(i, frontier);
  // 4. to 7.
  linkDeadEnds();
  layOut();
}

void StarnodeGenerator::addLayer(int layerIndex, std::vector<Ref<Node>>& frontier) {
  // a. The columns the layer may use: one beyond the frontier on each side.
  int lo = 0, hi = 0;
  for (const Ref<Node>& node : frontier) {
    lo = std::min(lo, node->x - 1);
    hi = std::max(hi, node->x + 1);
  }
  lo = std::max(lo, -wid);
  hi = std::min(hi, wid);
  // b. How many nodes: one per placed room, else the density's share of the columns.
  int placedRooms = 0;
  for (auto* entry = placedList.firstLink(); entry; entry = entry->next)
    if (entry->value->lots == layerIndex) ++placedRooms;
  int wanted = placedRooms;
  if (wanted == 0) {
    float share = std::isfinite(density) ? std::min(std::fabs(density), 1.0f) : 0.0f;
    wanted = static_cast<int>(share * static_cast<float>(hi - lo));
  }
  // c. The nodes, each under a random frontier node, within 2 x wanted attempts.
  std::vector<Ref<Node>> layerNodes;
  auto columnTaken = [&](int column) {
    return std::any_of(layerNodes.begin(), layerNodes.end(),
                       [&](const Ref<Node>& node) { return node->x == column; });
  };
  int placed = 0;
  for (int attempt = 0; attempt < 2 * wanted && placed < wanted && !frontier.empty(); ++attempt) {
    shuffleNodes(frontier);
    Node* parent = frontier.front().get();
    for (int tries = 0; tries < 3; ++tries) {
      int column = placedRooms > 0 ? (wanted - placed) - wanted / 2 - 1
                                   : parent->x + gameRandom().range(-1, 1);
      column = std::clamp(column, lo, hi);
      if (columnTaken(column)) continue;
      layerNodes.push_back(newNode(column, layerIndex, parent));
      ++placed;
      break;
    }
  }
  // d. Extra links: a frontier node with at most one link may reach all its neighbours.
  for (const Ref<Node>& from : frontier) {
    if (from->gateList.size() > 1 || gameRandom().range(0, 1) != 1) continue;
    for (const Ref<Node>& to : layerNodes)
      if (std::abs(to->x - from->x) <= 1) link(*from, *to);
  }
  // e. Every frontier node reaches the layer: 1 to 3 of the closest new nodes.
  if (!layerNodes.empty()) {
    for (const Ref<Node>& from : frontier) {
      if (!from->gateList.empty()) continue;
      const int most = gameRandom().range(1, 3);
      for (int reach = 0; from->gateList.empty(); ++reach) {
        int made = 0;
        for (const Ref<Node>& to : layerNodes) {
          if (made >= most) break;
          if (std::abs(to->x - from->x) > reach) continue;
          link(*from, *to);
          ++made;
        }
      }
    }
  }
  // f. No crossings: a neighbour's link that passes between C's outermost
  //    links loses its node, and the neighbour takes C's right-hand link.
  for (const Ref<Node>& c : frontier) {
    for (const Ref<Node>& e : frontier) {
      if (std::abs(e->x - c->x) != 1) continue;
      int left = c->x, right = c->x;
      Ref<Node> atRight;
      for (const Ref<Node>& target : linksOf(*c)) {
        if (target->x <= c->x) left = target->x;
        if (target->x >= c->x) {
          right = target->x;
          atRight = target;
        }
      }
      bool removed = false;
      for (const Ref<Node>& target : linksOf(*e)) {
        if (target->x <= left || target->x >= right) continue;
        removeNode(*target, layerNodes);
        removed = true;
      }
      if (removed && atRight &&
          std::find(layerNodes.begin(), layerNodes.end(), atRight) != layerNodes.end())
        link(*e, *atRight);
    }
  }
  // g. The new layer is the next frontier.
  frontier = std::move(layerNodes);
}

void StarnodeGenerator::removeNode(Node& doomed, std::vector<Ref<Node>>& layerNodes) {
  Ref<Node> keep(&doomed);
  layerNodes.erase(std::remove(layerNodes.begin(), layerNodes.end(), keep), layerNodes.end());
  if (screen_) {
    screen_->nodeList.remove(&doomed);
    screen_->nodeList.forEach([&](Node& node) { node.gateList.remove(&doomed); });
  }
  doomed.gateList.clear();
}

void StarnodeGenerator::linkDeadEnds() {
  if (!screen_) return;
  std::vector<Ref<Node>> nodes;
  screen_->nodeList.forEach([&](Node& node) { nodes.push_back(Ref<Node>(&node)); });
  for (const Ref<Node>& node : nodes) {
    if (node->y >= het || !node->gateList.empty()) continue;
    Node* nearest = nullptr;
    int nearestDistance = 0;
    for (const Ref<Node>& other : nodes) {
      if (other == node || other->linksTo(node.get())) continue;
      int distance = std::abs(other->x - node->x) + std::abs(other->y - node->y);
      if (!nearest || distance < nearestDistance) {
        nearest = other.get();
        nearestDistance = distance;
      }
    }
    if (nearest) link(*node, *nearest);
  }
}

void StarnodeGenerator::layOut() {
  if (!screen_) return;
  std::vector<Ref<Node>> nodes;
  screen_->nodeList.forEach([&](Node& node) { nodes.push_back(Ref<Node>(&node)); });
  // 5. Columns and layers become map tiles, layers going up the screen. The
  //    start node stays on the origin tile, so a map of one node sits at (0, 0).
  for (const Ref<Node>& node : nodes) {
    if (node->compressed) {
      node->y = 5 - 7 * node->y;
    } else if (node != screen_->pnode) {
      node->x = 6 * node->x + gameRandom().range(-1, 1);
      node->y = -7 * node->y + gameRandom().range(-1, 1);
    }
  }
  // 6. Nodes that crowd each other on a row move two tiles apart.
  for (const Ref<Node>& u : nodes) {
    for (const Ref<Node>& w : nodes) {
      if (u == w || std::abs(w->x - u->x) > 4 || std::abs(w->y - u->y) >= 3) continue;
      int away = sign(w->x - u->x);
      u->x -= 2 * away;
      w->x += 2 * away;
    }
  }
  // 7. The map's box, origin included, centred on the origin.
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (const Ref<Node>& node : nodes) {
    minX = std::min(minX, node->x);
    maxX = std::max(maxX, node->x);
    minY = std::min(minY, node->y);
    maxY = std::max(maxY, node->y);
  }
  const int centreX = (minX + maxX) / 2, centreY = (minY + maxY) / 2;
  for (const Ref<Node>& node : nodes) {
    node->x -= centreX;
    node->y -= centreY;
  }
}
