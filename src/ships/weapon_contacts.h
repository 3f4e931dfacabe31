#pragma once
// What happens when a shot or an item touches a ship: the hit (buffer,
// fortification, damage, knockback, nemesis), the reflection that hands the
// shot over to the ship (split in two by "Prism"), and pick-ups. The stage's
// collision dispatcher calls these through its hooks.

class Item;
class Ship;
class Shot;

// A shot touches a ship (both still in the world).
void shotMeetsShip(Ship& ship, Shot& shot);
// An item touches a ship: points, lives and ability points are collected.
void itemMeetsShip(Ship& ship, Item& item);
