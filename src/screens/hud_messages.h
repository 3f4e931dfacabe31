#pragma once
// The stage messages as the battle HUD shows them: the first queued dialogue
// box reveals its text letter by letter, stays a while once whole (longer for
// longer lines), then leaves the queue for the next; floating texts count
// their lifetime down and leave at its end. The drawing puts the box at the
// bottom centre with the speaker's portrait, the floating texts stacked
// under the top third of the screen.

#include <string>

// The name the dialogue box's caption shows for a speaker (its portrait
// name): the cast's own name ("stolenrobot" speaks as "STOLEN ROBOT"), a
// portrait variant ("pilot_eyesclosed") as its character, anyone else as
// the portrait name in capitals with spaces for "_".
std::string speakerDisplayName(const std::string& speaker);

// How long a whole dialogue line of `characters` letters stays, in ms.
int battleDialogueHoldMs(int characters);

// One frame of `frameMs` game milliseconds for both message lists.
void stepBattleMessages(float frameMs);

// Draws the first dialogue box and every floating text.
void drawBattleMessages();
