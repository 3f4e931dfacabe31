#pragma once
// The process-wide network state of a session: the replicated-object host of
// the running session (none between sessions), its port, and the last network
// identity handed to a hosted entity. The session sets the host up and tears
// it down; tests reset it.

#include "base/object.h"
#include "net/tg_net_host.h"

struct NetSessionState {
  Ref<TGNetHost> netHost;    // the running session's host; none = no replication
  int netPort = 4004;        // the port the host listens on and clients connect to
  int netSpriteCounter = 0;  // the last network identity handed out
};

NetSessionState& netSessionState();

// Hands out the next network identity (pre-incremented: the first is 1).
int nextNetSpriteIdentity();

// Drops the host and restarts the identity counter.
void resetNetSessionState();
