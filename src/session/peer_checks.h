#pragma once
// Everything the session reads from a peer is checked here before use: a
// pilot name is cut down to the letters and digits of a pilot name, numbers
// are held to their ranges, emitter messages to sane counts, intervals and
// sizes, and an object is taken as the host's only when it really comes from
// the host (on the host: its own objects; on a client: the mirrors, all of
// which come from the one host it connected to).

#include <string>

class TGNetObject;
struct EmitterMessage;

// Whether the object or message comes from the host of the session.
bool fromHost(const TGNetObject& object, bool hosting);

// A pilot name from a peer as the session uses it: letters and digits only,
// at most 16 of them; "PILOT" when nothing is left.
std::string checkedPilotName(const std::string& name);

// The drawing layer of a net sprite, held to 0..8.
int checkedSpriteLayer(int layer);

// An emitter message from the host, held to sane values; false when it is
// unusable (its texts too long) and must be dropped.
bool checkEmitterMessage(EmitterMessage& message);
// The most emissions and the longest interval a received emitter may ask for.
constexpr int maxReceivedEmitterNum = 100000;
constexpr int maxReceivedEmitterInterval = 600000;
constexpr std::size_t maxReceivedEmitterText = 16 * 1024;
constexpr std::size_t maxReceivedEmitterName = 64;

// The stage size from a player object, held to what a map can be.
int checkedStageExtent(int extent);

// A stage result as the host reported it: "cleared", "failed", "aborted",
// anything else "unknown".
std::string checkedStageResult(const std::string& result);
