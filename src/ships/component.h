#pragma once
// A component: a part a player places on a ship's 11 x 11 tile grid (a gun,
// an engine, a utility part carrying an ability, or an add-on that plugs into
// another component). Each kind is defined once by a script in the component
// source folder; the loaded definitions are the templates in
// `componentTemplates`. Ships, configurations, the hangar and the store only
// ever hold copies (`newComponent`, `copyComp`), each with its own position
// and rotation.
//
// A component travels as a text form of "[key]value" entries (`makeString`,
// `fromString`): the short form is what a ship configuration stores per
// placed component, the full form is what a copy takes from its template.
// The text form is outside input: `fromString` takes any text, keeps `rot`
// in 0..3 and refuses positions off the grid.

#include <array>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "sim/stat_records.h"

// Directional damage reduction a component gives its ship: hits arriving
// within `radius` degrees of head-on to the protected side (the front, or
// the rear when `reverse` is 1) lose `DR` damage (a negative DR adds damage).
class Fortification : public Object {
 public:
  float radius = 90;
  float DR = 0;
  int collision = 1;  // applies to collision damage
  int normal = 1;     // applies to other damage
  int reverse = 0;
};

class Component : public Object {
 public:
  // Shape cell codes.
  static constexpr int cellEmpty = 0;
  static constexpr int cellSolid = 1;
  static constexpr int cellPlug = 2;
  static constexpr int shapeSize = 5;

  std::string name;
  std::string desc;
  int x = 0;  // grid column of the anchor cell (shape cell [0, 0])
  int y = 0;  // grid row of the anchor cell
  // Cell codes indexed [sx][sy]: 0 empty, 1 solid, 2 plug.
  std::array<std::array<int, shapeSize>, shapeSize> shape{};
  int rot = 0;  // quarter turns clockwise on screen, 0..3
  // "gun", "engine", "misc", or a class an add-on shares with its host
  // (scripts see it as `class`).
  std::string componentClass;
  float mass = 0;
  Ref<StatBonus> bonus = makeRef<StatBonus>();
  Ref<Fortification> fortify;
  std::string abilityName;
  int drawActivateControl = 1;
  // [0] the gun script's name, [1] its firing class ("auto", "semi", "release", "beam").
  std::array<std::string, 2> weapon;
  int alt = 0;
  int freedom = 3;
  int needs_space = 0;
  int plugged = 1;
  int accepts_addons = 1;
  int addon = 0;
  RefList<Component> addonList;
  int locked = 0;
  int playable = 0;
  int unlockable = 0;
  int cost = 200;
  int special = 0;

  // Becomes a copy of `source`, or, when it is null, of the first template
  // named exactly `templateName`. 0 (nothing changed) when there is none.
  int copyComp(Component* source, const std::string& templateName);
  // The text form: the short form (full 0) or the full form (full 1).
  std::string makeString(int full);
  // Reads a text form into this component; unknown keys are skipped. Returns 0.
  int fromString(const std::string& text);
  // Makes this component a gun of that script and firing class (lower-cased).
  int addWeapon(const std::string& gun, const std::string& gunClass);
  // Marks the component as needing plain hull and free neighbours.
  int addPreq(int a, int b);
  // Replaces the fortification by a new one with these values.
  Ref<Fortification> addFortify(float DR, float radius, int collision, int normal);
  // Shape cell setters; cells outside 0..4 are ignored.
  int setAddon(int sx, int sy);
  int setShape(int n);
  int setTile(int sx, int sy);
  int setEmpty(int sx, int sy);
  // Columns right of the grid centre (x - 5) and rows above it (5 - y).
  int getOffsetX();
  int getOffsetY();

 private:
  int setCell(int sx, int sy, int code);
};

// A shape cell's offset from the anchor tile for a rotation (taken modulo 4).
struct CellOffset {
  int dx = 0;
  int dy = 0;
  bool operator==(const CellOffset&) const = default;
};
CellOffset rotateCell(int sx, int sy, int rot);

// Every loaded component template, in load order.
RefList<Component>& componentTemplates();
// The first template named exactly `name`; null when none.
Component* findComponentTemplate(const std::string& name);
// The first template whose name equals `name` ignoring case; null when none.
Component* findComponentTemplateIgnoringCase(const std::string& name);

// Loads every component script of the component source folder into
// `componentTemplates` (appended; the list is not cleared).
void loadAllComponents();
// Empties the template list and the component script table (tests, reloads).
void clearComponentTemplates();

// A fresh copy of the template of that name (an empty component when there
// is none); an engine that is not an add-on comes locked.
Ref<Component> newComponent(const std::string& name);

// Names of the components of `list` that pass the category ("all", "most",
// "weapons", "primary", "secondary", "abilities"; any letter case), and with
// onlyPlayable non-zero only playable ones.
std::vector<std::string> componentNamesByCategory(RefList<Component>& list,
                                                  const std::string& category, int onlyPlayable);
