#pragma once
// The content check of components and chassis: every component and chassis
// script loads and runs its init, and every file they name resolves (gun
// scripts, ship images, shape images, death sounds, drop-ship chassis).

// Adds the check to the content check list (see shell/content_check.h).
void addComponentAndChassisChecks();

// Runs the check once: loads every component and chassis afresh and notes
// each problem through noteContentProblem.
void checkComponentsAndChassis();
