#pragma once
// The queue of dialogue boxes shared by the battle and the starmap: the first
// box reveals its text a character at a time, holds it for a while that grows
// with its length, then leaves.

// How long a box of this many characters stays once it is whole.
int queuedDialogueHoldMs(int characters);
// Moves the first queued box on by this many milliseconds.
void advanceFirstDialogue(int elapsedMs);
