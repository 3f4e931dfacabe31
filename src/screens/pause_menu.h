#pragma once
// The pause menu: the battle's picture frozen behind a dark veil, "GAME
// PAUSED", and three buttons: RESUME, OPTIONS, and END MISSION (or SAVE &
// SUSPEND when the game can be suspended). While it is open no battle frame
// runs, but the network is still serviced every frame (through the session's
// hook) so that a paused LAN host keeps its players, also while it asks
// whether to end the mission.

// 1 = resume (the cursor is put back at (cursorX, cursorY)), 0 = end the
// mission (or save and suspend). With warnOnEnd, ending asks first.
int pauseMenu(int cursorX, int cursorY, int suspendable, int warnOnEnd);
