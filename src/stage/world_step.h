#pragma once
// The world step: one frame of a running battle on the host. Frame timing,
// the collision grid from the positions at the start of the frame, the wells,
// the stage's own update and script, then per ship its AI, terrain, physics
// and update, then items, shots and sprites, then every contact, then the
// players' HUD objects.

class Level;

// Runs one frame of the world on the stage (the session calls it once per frame).
void updateWorld(Level& stage);

// Gives every local net sprite of the session's host that still has no
// network identity the next one (with a log line).
void giveIdentitiesToNetSprites();

// Empties the grid and enters ships, shots, items and wells (without the
// wells' update); the first half of the world step's collision work.
void enterWorldIntoGrid(Level& stage);
