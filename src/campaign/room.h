#pragma once
// A node template of the starmap: the actors a room script puts on a node,
// the area they are scattered over, and how the node looks and behaves
// (explored or hidden from the start, compressed layout). Rooms live only
// while a starmap is generated: the generator loads the room's script, makes
// the room the script global "room" and calls its setup, then copies the
// room's actors onto the nodes it picks the room for.

#include <array>
#include <string>

#include "base/object.h"
#include "base/ref_list.h"

class Actor;

class Room : public Object {
 public:
  ~Room() override;

  // ---- In the order scripts know them ----
  // Appends a new actor made by that actor script (newActor) to actorList.
  void addActor(const std::string& actorScript);
  // wave = n (for the room's own script; the generator does not read it).
  void setWave(int n);

  std::string name;  // the room script's name
  int scriptslot = 0;
  RefList<Actor> actorList;
  int width = 5, height = 5;  // node tiles over which random actors are scattered
  int stackable = 1;          // 1: the next tier adds a room to the same node
  int visible = 0;            // 1: the node starts explored; -1: hidden
  int compressed = 0;
  int lots = 10;  // pooled rooms: the weight; placed rooms: the layer
  std::array<int, 2> placed{0, 0};
  int level = 0;
  int wave = 0;
};
