#pragma once
// The four pilot slots and the current pilot: loading every pilot at
// start-up, creating and deleting pilots, and the component stock that the
// free-edit hangar starts with. A pilot lives in `pilots[slot]` from its
// loading or creation until it is deleted; the option "current_pilot" names
// the one chosen last.

#include <array>
#include <list>
#include <string>

#include "base/object.h"
#include "pilot/profile.h"

class Component;

constexpr int pilotSlotCount = 4;

struct PilotState {
  std::array<Ref<Profile>, pilotSlotCount> pilots;  // indexed by slot; null when empty
  Ref<Profile> currentPilot;
  // Drifting particles of the main menu: the current pilot's pixels.
  int menuParticleCount = 0;
  // Per slot: where a pilot file the game could not read was kept ("" when
  // none). The pilot menu tells the player; nothing is written over it.
  std::array<std::string, pilotSlotCount> damagedFiles;
};

// The game's pilots (one table for the process).
extern PilotState pilotState;
// Empties every slot, forgets the current pilot and the notices of damaged
// configurations (tests).
void resetPilotState();

// Makes `pilot` (or none) the current pilot, also for scripts ("currentPilot").
void setCurrentPilot(const Ref<Profile>& pilot);

// Loads the pilot of one slot, or of all four when slot is -1 (start-up,
// which also picks the current pilot by the option "current_pilot"). A slot
// that already holds a pilot keeps that very object, refreshed from the
// file. A missing file leaves what the slot held; a file that cannot be read
// is renamed aside ("00.pilot.damaged") and noted in damagedFiles.
void setupPilots(int slot);

// A new pilot with the starting fleet (Lamjet, Warbird and Zukhov, each in
// configuration "alpha"), colour schemes 1 to 3, save slot 0 and 1000 points,
// saved at once. Null (with a log line) when the name is not a fit pilot
// name or is taken, the slot is not 0..3, or the slot's file could be
// neither read nor moved aside (it is never written over). The caller stores
// the result.
Ref<Profile> createPilot(const std::string& name, int slot, int welcome);

// Deletes the pilot's configurations, its pilot file and campaign save, and
// empties its slot.
void deletePilot(const Ref<Profile>& pilot);

// The free-edit hangar's stock: a copy of every arsenal component and every
// playable, not unlockable template, each entered `count` times.
std::list<Ref<Component>> pilotInventory(const Ref<Profile>& pilot, int count);
