#pragma once
// Start-up connects the menus to the game session and the hangar: what the
// main menu's rows start, and the screens the session shows between battles
// (the LAN menu, the lobby, the deploy screen, a campaign's refit) together
// with the drawing of the world on every client.

void installMenuWiring();
