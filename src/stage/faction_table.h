#pragma once
// Faction relations: the process-wide 8 x 8 table of how each faction counts
// each other one (1 ally, 0 neutral, -1 enemy; each direction set on its own)
// and a friendly-fire flag per faction. Collisions, shots, beams, AI and the
// stage's faction queries read it; the session's faction operations write it.
// A faction outside 0..7 reads as neutral and able to hurt, and never indexes
// the table.

#include <array>

inline constexpr int factionCount = 8;
// The players fly for faction 1; their wingmen and enemies are set by missions.
inline constexpr int playersFaction = 1;

struct FactionRelations {
  std::array<std::array<int, factionCount>, factionCount> factionTable{};
  std::array<int, factionCount> friendlyFire{};
};

FactionRelations& factionRelations();

// Every [i, i] to 1, every other entry to value, every friendly-fire flag to 0.
void initFactionTable(int value);
// 1 when a counts b or b counts a as an ally.
int factionsAllied(int a, int b);
// 1 when a counts b or b counts a as an enemy.
int factionsEnemies(int a, int b);
// 0 only when the two are allied in either direction and neither has friendly fire.
int factionsCanHurt(int a, int b);

// The stored entry [a, b] (0 when either faction is outside 0..7).
int factionRelation(int a, int b);
// Stores entry [a, b]; ignored when either faction is outside 0..7.
void setFactionRelation(int a, int b, int value);
// The friendly-fire flag of a faction (0 outside 0..7).
int factionFriendlyFire(int faction);
// Sets a faction's friendly-fire flag; ignored outside 0..7.
void setFactionFriendlyFire(int faction, int value);
