/*
 * Holds a single FactionRelations in a function-local static, created on first use. Every read and
 * write goes through validFaction, so a faction outside the table reads 0 and writes nothing. The
 * allied, enemy and can-hurt queries look at both directions of the table. initFactionTable and
 * the three queries are registered with the script layer under the names shown.
 */
#include "stage/faction_table.h"

#include "script/script_class.h"

VANTREL_SCRIPT_FUNCTIONS(factionRelations) {
  script.function("initFactionTable", &initFactionTable);
  script.function("factionsAllied", &factionsAllied);
  script.function("factionsEnemies", &factionsEnemies);
  script.function("factionsCanHurt", &factionsCanHurt);
}

namespace {

bool validFaction(int faction) {
  return faction >= 0 && faction < factionCount;
}

}  // namespace

FactionRelations& factionRelations() {
  static FactionRelations relations;
  return relations;
}

// For example, initFactionTable(-1) makes every pair of distinct factions enemies and each faction
// its own ally. factionsCanHurt(2, 2) then returns 0 until a friendly-fire flag is set for faction
// 2.
void initFactionTable(int value) {
  FactionRelations& r = factionRelations();
  for (int a = 0; a < factionCount; ++a)
    for (int b = 0; b < factionCount; ++b) r.factionTable[a][b] = a == b ? 1 : value;
  r.friendlyFire.fill(0);
}

int factionRelation(int a, int b) {
  if (!validFaction(a) || !validFaction(b)) return 0;
  return factionRelations().factionTable[a][b];
}

void setFactionRelation(int a, int b, int value) {
  if (validFaction(a) && validFaction(b)) factionRelations().factionTable[a][b] = value;
}

int factionFriendlyFire(int faction) {
  return validFaction(faction) ? factionRelations().friendlyFire[faction] : 0;
}

void setFactionFriendlyFire(int faction, int value) {
  if (validFaction(faction)) factionRelations().friendlyFire[faction] = value;
}

int factionsAllied(int a, int b) {
  return factionRelation(a, b) == 1 || factionRelation(b, a) == 1 ? 1 : 0;
}

int factionsEnemies(int a, int b) {
  return factionRelation(a, b) == -1 || factionRelation(b, a) == -1 ? 1 : 0;
}

int factionsCanHurt(int a, int b) {
  // Neutral (0) and enemy (-1) entries both count as not allied, so neutrals can hurt each other.
  // A faction out of range reads 0 and can always hurt.
  if (!factionsAllied(a, b)) return 1;
  return factionFriendlyFire(a) || factionFriendlyFire(b) ? 1 : 0;
}
