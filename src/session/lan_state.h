#pragma once
// The process-wide state of the LAN protocol beside the replicated-object
// host (net/net_session_state.h): on the host, the seat of every joined
// player (its input object, the player object made for it, and the peer it
// came from, paired by the host when it accepted the join); on every
// instance, the mirrors of the net sprites, the battle HUD and the own ship's
// mirror. Tests reset it.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/object.h"
#include "platform/net_transport.h"
#include "session/session_hooks.h"

class Sprite;
class TGNetObject;

// One joined player as the host keeps it.
struct PlayerSeat {
  Ref<TGNetObject> input;   // the player's input object (a mirror, or the host's own)
  Ref<TGNetObject> player;  // the player object the host made for it
  NetPeerId peer = 0;       // the connection it came from (0: the host's own process)
  int number = 0;           // the player number
};

struct LanState {
  // Host: every joined player, in join order (`clientList` and `playerList`
  // of the protocol are the seats' input and player objects).
  std::vector<PlayerSeat> seats;
  // Host: whether joins are accepted now (while the host's own player joins
  // and while the lobby is open), and how many players may join.
  bool joinsOpen = false;
  int playerLimit = 8;
  // Host: the objects and messages refused, by the peer they came from (each
  // counted once), and how many each peer has had refused.
  std::set<std::pair<NetPeerId, const TGNetObject*>> refusedInputs;
  std::map<NetPeerId, int> refusals;
  // Log lines about one peer that are written only once: "peer: problem".
  std::set<std::string> loggedProblems;

  // Client side (every instance).
  std::map<std::string, Ref<Sprite>> netSpriteMap;
  std::unique_ptr<BattleHudView> battleHUD;
  Ref<Sprite> localShipSprite;
  int localShipIDNUM = 0;
  // The join ticket this process put into its input object.
  int joinTicket = 0;
};

LanState& lanState();
// Forgets every seat, mirror and the HUD (tests, the end of a session).
void resetLanState();
// Forgets the seats and what the peers had refused (a new session's start).
void forgetPeers();

// Writes a line about a peer's input once per peer and problem; the peer's
// later input of the same kind is dropped silently.
void logPeerProblemOnce(NetPeerId peer, const std::string& problem);

// The host refuses an object or message of a peer: logged once per problem,
// counted once per object (every message counts); the peer is disconnected
// at its `refusalsBeforeDisconnect`-th refusal (the host's own process never
// is). wasRefused: whether that object was refused before.
constexpr int refusalsBeforeDisconnect = 3;
void refusePeerInput(const TGNetObject& what, const std::string& problem);
bool wasRefused(const TGNetObject& what);

// The seat whose input object or player object this is; null when none.
PlayerSeat* seatOfInput(const TGNetObject* input);
PlayerSeat* seatOfPlayer(const TGNetObject* player);
