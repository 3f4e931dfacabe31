#pragma once
// What the AI behaviours need from the stage above them: the arena's half
// extents, the ships in the collision cells around a ship, and floating texts.
// The stage fills these in at start-up (stage/ai_stage_hooks.cpp); while one is
// empty the behaviours do the plain thing said beside it.

#include <functional>
#include <string>
#include <vector>

class Entity;
class Ship;

struct AiHooks {
  // The arena spans -width..width by -height..height. Empty: 0 x 0, and the
  // edge pushes of proximity avoidance are skipped.
  std::function<void(int& width, int& height)> arenaSize;
  // Appends every ship in the 3 x 3 collision cells around the ship to `out`,
  // each once (cells outside the grid skipped), in no particular order.
  // Empty: every ship of the ship list.
  std::function<void(Ship& ship, std::vector<Ship*>& out)> nearShips;
  // A floating text (text, x, y, milliseconds) on the stage. Empty: nothing.
  std::function<void(const std::string& text, int x, int y, int time)> createText;
  // Whether a solid terrain tile (rock) lies on the line between two points.
  // Empty: never (no terrain without a stage).
  std::function<bool(double x0, double y0, double x1, double y1)> wallBetween;
};

AiHooks& aiHooks();

// The arena's half extents through the hook (0, 0 without a stage).
void aiArenaSize(int& width, int& height);
// A floating text through the hook.
void aiCreateText(const std::string& text, int x, int y, int time);
