#pragma once
// The content check of the missions' maps: every ship a map places or spawns
// ("e" records) names a loaded chassis and a behaviour that is built in or an
// AI script, and every map file reads.

// Runs the check over every mission folder's ".map" files (problems go to
// noteContentProblem).
void checkMapShips();
