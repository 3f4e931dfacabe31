#pragma once
// The ship-to-ship contact after the collision dispatcher's bounce (`impact`
// is the bounce's impact value): ordnance detonates, scenery is left alone,
// ships that may hurt each other (or that a gravity well pulls) take ram
// damage and become each other's nemesis, and ships of the player's side
// greet each other with a floating text.

class Ship;

void shipMeetsShip(Ship& a, Ship& b, int impact);

// Fills the stage's ship-meets-ship hook (done when the program starts).
void installShipContact();
