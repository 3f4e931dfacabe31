#pragma once
// What a campaign leg and its battles hand each other. A player's ship
// enters a campaign battle with the leg's health and bank; after the battle
// the leg takes back the results: whether the node's boss lived, which ships
// warped out and which were tracked, the ship's health and points, and the
// downtime of the fleet members that flew with the player.
//
// Downtime: a member whose ship survived rests half its repairTime (and
// leaves the mobilized list when that is above 0: "Tired"); a member whose
// ship was lost waits its whole repairTime in the damaged list ("Damaged").
// Either way it then gets 2 or 3 more arrivals, one more when upgraded and
// one more in hardcore. Every member that flew gets its count, also one
// that left the mobilized list on the way, so a member killed with
// repairTime 4 waits 6 or 7 arrivals.

class Actor;
class HUD_starnode;
class Level;
class Ship;

// A player's new ship of a campaign battle: armour = the leg's health,
// points and startingPoints = the leg's bank (logged).
void campaignShipJoins(HUD_starnode& screen, Ship& ship);

// A lost campaign battle whose ship carried `shipPoints`: the pilot gets
// what the leg gained since it started (never below 0) and the leg keeps
// nothing, so the same points are never counted twice.
int campaignStageLost(HUD_starnode& screen, int shipPoints);

// After a campaign battle, before its world is cleaned up.
void postBattleBookkeeping(HUD_starnode& screen, Level& stage, int hardcore);

// One fleet member's downtime after a battle (the rule above); `survived`
// says whether its ship came home, `extra` is the random 0 or 1.
void applyFleetDowntime(HUD_starnode& screen, Actor& member, bool survived, int extra,
                        int hardcore);
