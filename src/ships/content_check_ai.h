#pragma once
// The content check of the AI: every AI script compiles and has "update",
// and every behaviour a chassis names is built in or backed by an AI script.

// Runs the check (problems go to noteContentProblem).
void checkAiContent();
// Adds it to the content check list.
void addAiContentChecks();
