#pragma once
// The LAN protocol's free operations beside the session's handshake methods
// (game_mode.h): the client frame, the mirrors, the emitter messages, and
// what the host does for its players between handshakes. The host pairs
// every input object with the player object it made for it when it accepts
// the join (lan_state.h); nothing a client writes into its slots changes
// that pairing.

#include <string>

#include "base/object.h"

class GameMode;
class Sprite;
class TGNetObject;

// The own player object (the target of the local input object), or null.
TGNetObject* ownPlayerObject();

// One client frame: mirrors, the HUD values, the effects, the local input,
// the camera, then the drawing (the world through the drawing hook, then
// the HUD). The same on the host and on a LAN client.
void clientFrame();
// The mirror of a net sprite: a sprite on the layer of slot 2, copied from the object.
Ref<Sprite> createMirrorSprite(TGNetObject& object);
// Applies an emitter message after checking it; a message that is not one
// or fails the checks is dropped with a log line.
void receiveCheckedEmitterMessage(const TGNetObject& message);

// Host: every player still playing is told the stage is over, with its result.
void endStageForPlayers(const std::string& result);

// Host: routes the emitter messages of the world to the remote players.
void routeEmitterMessagesToPlayers();

// Host: every other machine's player still choosing a ship sits the stage
// out (the deploy step's time is up); the number of them.
int sitOutUndecidedPlayers();

// The number of "[name]" entries of a ship entry text.
int shipEntryCount(const std::string& entryText);
