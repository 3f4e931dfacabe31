#pragma once
// A pickup drifting in the arena: points, lives and scripted kinds. An item
// slows to a stop, fades out over its last 1.2 seconds (points never expire)
// and can be pulled toward a point (a ship's attraction). Scripted kinds get
// their look and behaviour from <name>.lua in the item folder, which "init"
// sets up and "shipContact" acts on when a ship collects the item. Scripts see
// the item being made or collected as "item".

#include <string>

#include "base/object.h"
#include "script/var_array.h"
#include "sim/hosted_entity.h"

class Item : public hostedEntity {
 public:
  Item();
  ~Item() override;

  // Adds a velocity toward (x, y): strength 50 for range -1, else (range - dist) / 2
  // while dist < range (dist < 0: measured from the item).
  void pull(int x, int y, int range, int distance);

  void setClass() override;
  // Minimap mark, life and fade, age, drag.
  void update() override;
  // Removes the item.
  void death() override;
  void remove() override;

  std::string name;
  int scriptslot = 0;
  int animated = 0;
  int existtimer = 0;
  float lifetimer = 10000.0f;
  int maxSpeed = 600;
  std::string gfxFile;
  Ref<VarArray> vars = makeRef<VarArray>();
  // The item has a script (scripted kinds whose script could be loaded).
  bool scripted = false;
};

// The item factory: a new item of this kind at (x, y), set up by its script
// (or as a point), in the item list and the network. A name that is not a
// plain file name or whose script is missing gives an inert item without an
// image, logged once per name.
Ref<Item> createItem(const std::string& name, int x, int y);

// Calls a function of an item's script with the item bound as "item". 0 when
// the item has no script.
int callItemScript(Item& item, const std::string& function);
