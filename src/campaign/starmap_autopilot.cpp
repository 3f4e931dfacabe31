#include "campaign/starmap_autopilot.h"

#include <algorithm>
#include <climits>
#include <unordered_map>

#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "ui/button.h"

namespace {

// A node's events are over past this layer (as the screen's event pacing
// counts them).
constexpr int eventsDoneLayer = 8;
// The maps are layered and short; a deeper walk means a loop in the links.
constexpr int deepestWalk = 64;

int movesFrom(Node& node, std::unordered_map<Node*, int>& known, int depth) {
  if (node.gateList.empty() || depth > deepestWalk) return 0;
  if (auto found = known.find(&node); found != known.end()) return found->second;
  int best = INT_MAX;
  node.gateList.forEach([&](Node& next) {
    int moves = movesFrom(next, known, depth + 1);
    if (moves < INT_MAX) best = std::min(best, 1 + moves);
  });
  known[&node] = best;
  return best;
}

}  // namespace

int movesToTheEnd(Node& node) {
  std::unordered_map<Node*, int> known;
  return movesFrom(node, known, 0);
}

Node* nextNodeTowardsTheEnd(Node& node) {
  std::unordered_map<Node*, int> known;
  Node* chosen = nullptr;
  int best = INT_MAX;
  node.gateList.forEach([&](Node& next) {
    if (next.hidden) return;
    int moves = movesFrom(next, known, 1);
    if (moves < best) {
      best = moves;
      chosen = &next;
    }
  });
  return chosen;
}

void starmapAutopilotFrame(HUD_starnode& starmap) {
  Node* here = starmap.pnode.get();
  if (!here || starmap.legOver() || starmap.lockButtons || !starmap.callEvent.empty()) return;
  if (here->eventLayer <= eventsDoneLayer) return;
  // 1. The colony first: the map stays locked until it is gone.
  if (starmap.deathstarB && starmap.deathstarB->active) {
    starmap.destroyColony();
    return;
  }
  // 2. A hurt ship is repaired when the bank allows (the REPAIR button).
  if (starmap.repairB && starmap.health < starmap.healthMax &&
      starmap.bank >= starmap.currentRepairCost())
    starmap.repair();
  // 3. Every member who is ready flies along.
  starmap.fleetList.forEach([&](Actor& member) {
    if (member.repairTimer > 0 || starmap.fleetDamagedList.contains(&member) ||
        starmap.fleetMobilizedList.contains(&member))
      return;
    starmap.fleetMobilizedList.addLast(Ref<Actor>(&member));
  });
  // 4. On towards the end of the leg.
  if (starmap.locked) return;
  if (Node* next = nextNodeTowardsTheEnd(*here)) {
    starmap.setNodeHighlight(next);
    starmap.moveToNode(next, 0);
  }
}
