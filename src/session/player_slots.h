#pragma once
// Slots of the player object: the replicated object the host keeps for each
// joined player (kind 0), holding the player's state in the handshakes, the
// ship's identity and every value the battle HUD draws. The session and the
// world step write them; the HUD reads nothing else, so a LAN client sees
// exactly what the host's own player sees.

namespace player_slots {
constexpr int kind = 0;                // int, always 0 for a player object
constexpr int state = 1;               // string, the player state of the handshakes
constexpr int pilotName = 2;           // string, copied from the input object
constexpr int playerNumber = 3;        // int, 1 for the host's own player, then join order
constexpr int shipIdentity = 4;        // int, IDNUM of the ship's net sprite
constexpr int gunBlips = 5;            // string, the ship's gun aim marks
constexpr int bossHealth = 6;          // float, boss health fraction (0: no boss)
constexpr int barrier = 7;             // float, shield (minus barrierhold while held)
constexpr int barrierMax = 8;          // float, shield maximum
constexpr int reserved9 = 9;           // float, 0.0
constexpr int faction = 10;            // int, the ship's faction
constexpr int armour = 11;             // float
constexpr int armourMax = 12;          // float
constexpr int points = 13;             // float, the ship's points
constexpr int overheat = 14;           // float, seconds of overheat left
constexpr int reserved15 = 15;         // float, 0.0
constexpr int multiplierTween = 16;    // float, 1.0
constexpr int stageWidth = 17;         // int
constexpr int stageHeight = 18;        // int
constexpr int backdrop1 = 19;          // string, first backdrop image name
constexpr int backdrop2 = 20;          // string, second backdrop image name
constexpr int mapText = 21;            // string, the stage's terrain list
constexpr int deployableShips = 22;    // string, ship entry text for the deploy screen
constexpr int fade = 23;               // float, screen fade 0 clear .. 1 black
constexpr int shipConfiguration = 24;  // string, the player's ship configuration
constexpr int hudMode = 26;            // int, 1 draw ship info, 0 not, 2 minimal HUD
constexpr int bossName = 27;           // string
constexpr int beacons = 28;            // string, the stage's beacon text
constexpr int bossFriendly = 29;       // int, -1 hostile, 0 neutral, 1 friendly
constexpr int empTime = 30;            // float, seconds of scrambled controls left
}  // namespace player_slots

// The kind number in slot 0 of a player object.
constexpr int playerObjectKind = 0;

namespace player_slots {
// Beyond the HUD values: the join ticket the host copied from the joining
// input object (how a client tells its own player object from another
// player's with the same pilot name), and the result of the last stage as
// the host saw it ("cleared", "failed" or "aborted"), written when the
// stage ends so every player logs the same result.
constexpr int joinTicket = 25;   // int
constexpr int stageResult = 31;  // string
}  // namespace player_slots
