#pragma once
// The rest of the LAN protocol's fixed layout: the slots of the input object
// (kind 1) each process owns, the kinds of replicated objects, the handshake
// state texts, and the protocol's constants. The player object's slots are
// in player_slots.h, the net sprite's in sim/hosted_entity.h, the emitter
// message's in sim/effects.h and the beam object's in sim/beam.h.

namespace input_object_slot {
constexpr int kind = 0;           // int, always 1
constexpr int fire = 1;           // int, 0 or 1
constexpr int secondary = 2;      // int, the ability action
constexpr int thrust = 3;         // int
constexpr int afterburn = 7;      // int
constexpr int ability = 8;        // int, the same as secondary
constexpr int joinTicket = 9;     // int, a random number telling this join from others
constexpr int aimX = 10;          // float, cursor minus camera
constexpr int aimY = 11;          // float
constexpr int deployIndex = 12;   // int, the ship chosen on the deploy screen
constexpr int playerNumber = 13;  // int, 0 until joined (shown only; the host never pairs by it)
constexpr int state = 14;         // string, the client state
constexpr int pilotName = 15;     // string, the current pilot's name
}  // namespace input_object_slot

// Slot 0 of every replicated object: its kind.
namespace lan_kind {
constexpr int player = 0;
constexpr int input = 1;
constexpr int netSprite = 2;
constexpr int emitterMessage = 3;
constexpr int beam = 5;
}  // namespace lan_kind

// Player object states (slot 1), written only by the host.
namespace player_state {
inline constexpr const char* joining = "joining...";
inline constexpr const char* joined = "joined...";
inline constexpr const char* choosing = "choosing...";
inline constexpr const char* chosen = "chosen...";
inline constexpr const char* playing = "playing...";
inline constexpr const char* endingStage = "ending stage...";
inline constexpr const char* starnodePing = "starnodeping...";
}  // namespace player_state

// Input object states (slot 14), written only by the owning process.
namespace client_state {
inline constexpr const char* joinPlease = "join plz";
inline constexpr const char* joined = "ok joined";
inline constexpr const char* choosing = "ok im choosing";
inline constexpr const char* chose = "ok i chose";
inline constexpr const char* playing = "ok playing";
inline constexpr const char* gameOver = "ok game over";
inline constexpr const char* starnodePing = "ok starnodeping";
}  // namespace client_state

namespace lan {
constexpr int defaultPort = 4004;        // the UDP port of a LAN game
constexpr int connectTimeoutMs = 10000;  // a joining client's connect time-out
constexpr const char* localAddress = "127.0.0.1";
constexpr int selfJoinServices = 19;      // the host's own player joins within this many services
constexpr int maxPlayers = 8;             // players in one game, the host's own included
constexpr int maxPilotNameBytes = 16;     // a pilot name from a peer is cut to this
constexpr int deployTimeLimitMs = 60000;  // a joined player's time to choose a ship
}  // namespace lan
