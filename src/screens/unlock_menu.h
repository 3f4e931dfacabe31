#pragma once
// The unlock menu: the deploy carousel in mode 1, where the current pilot
// spends points on chassis (with their stock "alpha" parts), components
// (three times their cost), colour schemes 3 to 7 (300 x the scheme) and the
// free-edit hangar (10000). A purchase is charged only when the unlock
// succeeds. Leaving saves the pilot and reads it back from its file.

#include <list>

#include "base/object.h"
#include "pilot/ship_entry.h"

class Profile;

// The items on sale for a pilot, in the order the menu shows them.
std::list<Ref<Entry>> buildUnlockEntries(Profile& pilot);

// Buys an item for the pilot: 1 (and the points taken, the item unlocked,
// both saved at once in the pilot file) when the unlock succeeded, else 0
// with nothing charged.
int buyUnlockEntry(Profile& pilot, Entry& entry);

// Runs the menu for the current pilot until the player leaves it.
void runUnlockMenu();
