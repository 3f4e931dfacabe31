/*
 * Holds the one StageHooks table, made on the first call and shared by all callers.
 */
#include "stage/stage_hooks.h"

StageHooks& stageHooks() {
  static StageHooks hooks;
  return hooks;
}
