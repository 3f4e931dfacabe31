#pragma once
// What the intro, the typed greeting and the credits share: the inputs that
// skip them, and the dialogue boxes they show (the first queued box is
// revealed letter by letter, held a moment once whole, then dropped).

// Escape, Space, mouse button 1, or any of joystick buttons 0 to 15 when a
// joystick is present, pressed since the last check.
bool cutsceneSkipPressed();

// How long a whole dialogue box stays after its last letter: a moment to
// read it, longer for longer lines.
int dialogueHoldMs(int characters);

// One frame of the queued dialogue boxes: reveals the first box, draws it at
// the bottom centre of the screen (its x and y shift it), and drops it once
// it has been read.
void showDialogueBoxes();
