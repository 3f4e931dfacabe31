/*
 * Keeps one function-local state per process; identities count up from it, and reset restores its
 * defaults.
 */
#include "net/net_session_state.h"

NetSessionState& netSessionState() {
  static NetSessionState state;
  return state;
}

int nextNetSpriteIdentity() {
  return ++netSessionState().netSpriteCounter;
}

void resetNetSessionState() {
  NetSessionState& state = netSessionState();
  state.netHost = nullptr;
  state.netPort = 4004;
  state.netSpriteCounter = 0;
}
