#pragma once
// Start-up fills the game session's hooks with the parts of the game above
// it: the pilots and their ship configurations, the battle HUD, the
// game-over screen, the pause menu and the frame's end.

void installSessionWiring();
