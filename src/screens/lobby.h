#pragma once
// The host's lobby: the players who have joined, one line each, and a
// START button. The network work of each frame is the session's, asked
// through the menu actions (serviceLobby).

// 1 when the host pressed START; -1 when the host left (the escape control)
// or every player is gone.
int runLobby();
