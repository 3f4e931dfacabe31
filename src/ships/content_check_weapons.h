#pragma once
// The content check of guns and items: every gun and item script compiles,
// defines the functions the game calls, and names images and sounds that
// exist; every gun script sets its shots' critical factor; every item a
// chassis drops has a script.

// Adds the check to the content check list (see shell/content_check.h).
void addGunAndItemChecks();

// Runs the check once, noting each problem through noteContentProblem.
void checkGunsAndItems();
