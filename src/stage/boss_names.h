#pragma once
// Which boss a ship is by the stage's list of boss names, and which name the
// boss bar shows while a stage fights its bosses one after another.

#include <string>
#include <vector>

class Level;
class Ship;

// The entry of `bossNames` naming this ship (its name, its configuration, or
// the configuration's "2" variant), ignoring case; empty when it is no boss.
std::string listedBossName(const std::vector<std::string>& bossNames, const Ship& ship);

// The listed name of the first boss still fighting, else the first name listed.
std::string fightingBossName(Level& stage);
