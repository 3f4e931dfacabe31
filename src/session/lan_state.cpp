#include "session/lan_state.h"

#include "base/log.h"
#include "net/tg_net_object.h"
#include "sim/sprite.h"

LanState& lanState() {
  static LanState state;
  return state;
}

void resetLanState() {
  LanState& state = lanState();
  state.seats.clear();
  state.joinsOpen = false;
  state.playerLimit = 8;
  state.refusedInputs.clear();
  state.loggedProblems.clear();
  state.netSpriteMap.clear();
  state.battleHUD.reset();
  state.localShipSprite = nullptr;
  state.localShipIDNUM = 0;
  state.joinTicket = 0;
}

void logPeerProblemOnce(NetPeerId peer, const std::string& problem) {
  std::string line = "lan: peer " + std::to_string(peer) + ": " + problem;
  if (lanState().loggedProblems.insert(line).second)
    printLog(line + " (ignored; more of the same from it is ignored without a word)");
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
