#pragma once
// The items of the deploy and unlock menus (`Entry`) and the ship entry
// text they are read from: a flat run of "[key]value" pairs in which
// "[name]" starts a new entry (the LAN host sends its ships this way).
// The text is outside input: it is capped in size, in entries and in list
// lengths, numbers are read by the game's own rules, and unknown keys and
// values before the first "[name]" are skipped.

#include <array>
#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "platform/image.h"

constexpr std::size_t maxEntryTextBytes = 1024 * 1024;
constexpr int entryArraySize = 255;
// The most abilities or guns one entry lists.
constexpr std::size_t maxEntryListLength = 121;

class Entry : public Object {
 public:
  // The item's picture centred at (x, y), fitted to `height` (entry_drawing.cpp).
  void draw(int x, int y, int height);
  // The faint rim around the dark picture of an item not yet unlocked.
  void draw_halo(int x, int y);
  // The cost line centred at x: "LAUNCH COST : " (mode 0) or "UNLOCK COST : "
  // / "UNLOCKED!" (mode 1), red when alert is set.
  void draw_cost(int x, int y, int mode, int alert);

  // 0 ship, 1 component, 2 colour scheme, 3 save slot, 4 stage, 5 menu
  // option (scripts see it as `class`).
  int entryClass = 0;
  std::string name;
  int cost = 0;
  int unlocked = 1;
  std::string config;
  Ref<Image> gfx;
  Ref<Image> halogfx;
  std::string gfxPath;
  int color = 0;
  float armourMax = 0;
  float barrierMax = 0;
  float speedMax = 0;
  float juiceMax = 0;
  float turnRate = 0;
  std::list<std::string> abilityList;
  std::list<std::string> gunList_1;
  std::list<std::string> gunList_2;
  std::string comptype;
  std::string desc;
  int needs_space = 0;
  std::array<std::array<int, 5>, 5> shape{};
  std::array<int, 3> rgb{};
  int scheme = 0;
  int slot = 0;
  std::string prefix;
  std::string mapname;
};

// The entries of a ship entry text, in order.
std::list<Ref<Entry>> parseEntryList(const std::string& text);

// Places entries into a 255 x 255 table: a ship entry joins the row whose
// first entry has its name (one row per chassis with all its
// configurations); every other entry gets a row of its own. Entries past
// the table's room are left out with a log line.
std::vector<std::vector<Ref<Entry>>> entryListToArray(std::list<Ref<Entry>>& entries);

// What launching a ship costs on the deploy screen: a fifth of the cost its
// entry text carries, truncated. The screen shows and checks it, and the
// session charges exactly it.
int launchCost(int entryCost);
