#pragma once
// Fills the seams between the stage and the ships' AI and spawning: the world
// step's per-ship behaviour, the AI's view of the arena, the ship factory and
// placement used by warp-ins, the warp carrier, the map's ship records and
// the boss test. Called by installShipStageHooks.

void installAiStageHooks();
