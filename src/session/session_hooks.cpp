/*
 * Returns the one process-wide hooks table, which starts with every entry empty.
 */
#include "session/session_hooks.h"

SessionHooks& sessionHooks() {
  static SessionHooks hooks;
  return hooks;
}
