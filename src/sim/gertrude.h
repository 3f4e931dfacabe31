#pragma once
// A ship's placeholder. Shots, wells, emitters, AI routines and scripts hold
// the placeholder instead of the ship, so the reference stays valid after the
// ship is destroyed; the ship copies its state here every update and applies
// the requests made through it (energy drain, overheat, forces) on its next
// update. After the ship is gone it keeps the last values, `dead` = 1.

#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "sim/force.h"

class Gertrude : public Object {
 public:
  // Queues a force on the placeholder; the ship takes it over on its next update.
  virtual void add_force(float angle, float F);

  std::string name;
  std::string config;
  std::string behavior;
  int faction = 0;
  float x = 0;
  float y = 0;
  int wid = 0;
  int het = 0;
  float rot = 0;
  float movrot = 0;
  float speed = 0;
  float juice = 0;
  float juiceUse = 0;
  int overheat = 0;
  float barrier = 0;
  float damageBuffer = 0;
  int dead = 0;
  int cloaked = 0;
  int ord = 0;
  int idnum = 0;
  int nemesis_idnum = 0;
  std::string nemesis_behavior;
  std::string nemesis;
  RefList<Force> forceList;
};
