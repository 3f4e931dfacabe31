/*
 * Defines the process's memory of the last choices and resets it to two empty strings.
 */
#include "session/deploy_memory.h"

DeployMemory deployMemory;

void resetDeployMemory() {
  deployMemory = DeployMemory{};
}
