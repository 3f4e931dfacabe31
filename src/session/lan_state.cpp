/*
 * Holds the LAN protocol's process-wide state in one function-local static and does the host's
 * bookkeeping on peers. It resets that state, logs each peer problem once, and counts refusals
 * until a peer is disconnected. It also finds a seat by its input or player object.
 * refusePeerInput logs through logPeerProblemOnce and uses refusedInputs so an object is counted
 * once, while each message counts every time. Seats are found by a linear search on pointer
 * identity.
 */
#include "session/lan_state.h"

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "net/tg_net_object.h"
#include "sim/sprite.h"

LanState& lanState() {
  static LanState state;
  return state;
}

void forgetPeers() {
  LanState& state = lanState();
  state.seats.clear();
  state.refusedInputs.clear();
  state.refusals.clear();
  state.loggedProblems.clear();
}

void resetLanState() {
  LanState& state = lanState();
  forgetPeers();
  state.joinsOpen = false;
  // Back to 8, the same value the struct starts with.
  state.playerLimit = 8;
  state.netSpriteMap.clear();
  state.battleHUD.reset();
  state.localShipSprite = nullptr;
  state.localShipIDNUM = 0;
  state.joinTicket = 0;
}

void logPeerProblemOnce(NetPeerId peer, const std::string& problem) {
  // The set keys on the whole line, so the same problem from another peer is logged again.
  std::string line = "lan: peer " + std::to_string(peer) + ": " + problem;
  if (lanState().loggedProblems.insert(line).second)
    printLog(line + " (ignored; more of the same from it is ignored without a word)");
}

void refusePeerInput(const TGNetObject& what, const std::string& problem) {
  LanState& lan = lanState();
  NetPeerId peer = what.OwnerPeer();
  logPeerProblemOnce(peer, problem);
  // The host's own process (peer 0) is logged but never counted or disconnected.
  if (peer == 0) return;
  // A message lives one sync (its address comes back for the next): each counts.
  if (what.State() != kNetMessage && !lan.refusedInputs.insert({peer, &what}).second) return;
  // Equality, not at-least: refusals 1 and 2 return, the 3rd disconnects, and the 4th and later
  // only count.
  if (++lan.refusals[peer] != refusalsBeforeDisconnect) return;
  printLog("lan: peer " + std::to_string(peer) + " disconnected after " +
           std::to_string(refusalsBeforeDisconnect) + " refused objects or messages");
  // With no net host nothing is disconnected, though the count has reached the limit.
  if (const Ref<TGNetHost>& host = netSessionState().netHost) host->DisconnectPeer(peer);
}

bool wasRefused(const TGNetObject& what) {
  return lanState().refusedInputs.count({what.OwnerPeer(), &what}) != 0;
}

PlayerSeat* seatOfInput(const TGNetObject* input) {
  for (PlayerSeat& seat : lanState().seats)
    if (seat.input.get() == input) return &seat;
  return nullptr;
}

PlayerSeat* seatOfPlayer(const TGNetObject* player) {
  for (PlayerSeat& seat : lanState().seats)
    if (seat.player.get() == player) return &seat;
  return nullptr;
}
