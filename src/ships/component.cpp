/*
 * Implements components, the parts placed on a chassis grid, each with a small square shape of
 * cells, an optional fortification and a weapon pair, and registers Component and Fortification
 * with scripts. makeString writes a component as a run of "[key]value" entries, and fromString
 * reads such text back, applying only the keys it knows. copyComp joins the two to copy a
 * template, then copies by hand the fields the text does not carry. Shape setters, stock shapes,
 * grid offsets and rotateCell express the geometry in grid terms.
 */
#include "ships/component.h"

#include <string_view>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text_format.h"
#include "script/script_class.h"

namespace {

// Getter and setter behind the script property "class", which reads and writes componentClass.
std::string componentClassOf(Component& component) {
  return component.componentClass;
}
void setComponentClassOf(Component& component, std::string value) {
  component.componentClass = std::move(value);
}

// The solid cells of the stock shapes of setShape, as [sx, sy].
struct StockShape {
  // The number setShape is called with; 11 has no entry, so setShape(11) leaves an empty shape.
  int n;
  // Solid cells as [sx, sy]; shape 12, for example, is a plus centred on [1, 1].
  std::vector<std::array<int, 2>> cells;
};
const std::vector<StockShape>& stockShapes() {
  static const std::vector<StockShape> shapes = {
      {0, {{0, 0}}},
      {1, {{0, 0}, {1, 0}}},
      {2, {{0, 0}, {1, 0}, {0, 1}}},
      {3, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
      {4, {{0, 0}, {1, 0}, {2, 0}}},
      {5, {{0, 1}, {0, 0}, {1, 0}, {2, 0}}},
      {6, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}}},
      {7, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}},
      {8, {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}},
      {9, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}},
      {10, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}}},
      {12, {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
      {13, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}},
      {14, {{0, 0}, {1, 0}, {2, 0}, {1, 1}, {1, 2}}},
  };
  return shapes;
}

// One "[key]value" entry of the text form.
void appendEntry(std::string& text, std::string_view key, std::string_view value) {
  text += '[';
  text += key;
  text += ']';
  text += value;
}
void appendEntry(std::string& text, std::string_view key, int value) {
  appendEntry(text, key, std::to_string(value));
}

// A grid position from a text form: 0..10, else the old value stays.
void readGridPosition(int& field, std::string_view key, std::string_view value,
                      const std::string& componentName) {
  // Out-of-range values such as 12 or -1 are logged, and the field keeps its previous value; 0 and
  // 10 are accepted.
  int position = parseIntText(value);
  if (position < 0 || position > 10) {
    printLog("component text: " + std::string(key) + " " + std::to_string(position) +
             " is off the grid (component \"" + componentName + "\"), ignored");
    return;
  }
  field = position;
}

Fortification& fortificationFor(Component& component) {
  // Callers must have checked that fortify is set; fromString does so before calling.
  return *component.fortify;
}

}  // namespace

int Component::copyComp(Component* source, const std::string& templateName) {
  // With no source object the template is looked up by name; with neither, 0 is returned and
  // nothing changes. Returns 1 after a copy.
  if (!source) source = findComponentTemplate(templateName);
  if (!source) return 0;
  Ref<Component> keep(source);  // a copy onto itself must not free the source
  // The full text form carries name, position, rotation, shape, weapon and fortification values,
  // and fromString lays them over this component's fields. Anything the source's text omits keeps
  // its old value, including an existing fortification when the source has none.
  fromString(source->makeString(1));
  bonus = copyStatBonus(source->bonus.get());
  // The text form does not carry these; a copy keeps what its template says.
  mass = source->mass;
  special = source->special;
  // reverse is copied only when both sides have a fortification; the source's other fortification
  // values arrived through the fort entry above.
  if (fortify && source->fortify) fortify->reverse = source->fortify->reverse;
  return 1;
}

std::string Component::makeString(int full) {
  std::string text;
  appendEntry(text, "name", name);
  appendEntry(text, "x", x);
  appendEntry(text, "y", y);
  appendEntry(text, "rot", rot);
  appendEntry(text, "plugged", plugged);
  appendEntry(text, "unlockable", unlockable);
  appendEntry(text, "playable", playable);
  if (componentClass == "gun") appendEntry(text, "freedom", freedom);
  // Any full other than 1 returns the short form: name, position, rotation, plugged, unlockable,
  // playable and a gun's freedom.
  if (full != 1) return text;
  appendEntry(text, "class", componentClass);
  appendEntry(text, "alt", alt);
  appendEntry(text, "desc", desc);
  appendEntry(text, "drawactivate", drawActivateControl);
  appendEntry(text, "addon", addon);
  appendEntry(text, "accepts", accepts_addons);
  appendEntry(text, "locked", locked);
  std::string cells;
  // Cells go out column by column, at index sx * shapeSize + sy, one digit each; a code outside
  // 0..9 is written as 0.
  for (int sx = 0; sx < shapeSize; ++sx)
    for (int sy = 0; sy < shapeSize; ++sy) {
      int cell = shape[sx][sy];
      cells.push_back(cell >= 0 && cell <= 9 ? static_cast<char>('0' + cell) : '0');
    }
  appendEntry(text, "shape", cells);
  appendEntry(text, "cost", cost);
  appendEntry(text, "ablt", abilityName);
  // fort is written before its three companions so that fromString has created the fortification
  // when they are read.
  if (fortify) {
    appendEntry(text, "fort", formatFloat(fortify->DR));
    appendEntry(text, "fortradius", formatFloat(fortify->radius));
    appendEntry(text, "fortcollision", fortify->collision);
    appendEntry(text, "fortnormal", fortify->normal);
  }
  appendEntry(text, "needs_space", needs_space);
  appendEntry(text, "gun", weapon[0]);
  appendEntry(text, "gunclass", weapon[1]);
  return text;
}

int Component::fromString(const std::string& text) {
  std::string_view rest = text;
  bool fortificationWarned = false;
  while (!rest.empty()) {
    // Each pass finds the next '[', takes the key up to ']' and the value up to the following '['
    // or the end; text before the first '[' and unknown keys are skipped.
    std::size_t open = rest.find('[');
    if (open == std::string_view::npos) break;  // no further entry
    rest.remove_prefix(open + 1);
    std::size_t close = rest.find(']');
    std::string_view key = rest.substr(0, close);
    rest.remove_prefix(close == std::string_view::npos ? rest.size() : close + 1);
    std::size_t next = rest.find('[');
    std::string_view value = rest.substr(0, next);
    rest.remove_prefix(next == std::string_view::npos ? rest.size() : next);

    if (key == "x") {
      readGridPosition(x, key, value, name);
    } else if (key == "y") {
      readGridPosition(y, key, value, name);
    } else if (key == "rot") {
      // Normalised to 0..3 even for negative input: -1 gives 3, 6 gives 2.
      rot = ((parseIntText(value) % 4) + 4) % 4;
    } else if (key == "plugged") {
      plugged = parseIntText(value);
    } else if (key == "freedom") {
      freedom = parseIntText(value);
    } else if (key == "locked") {
      locked = parseIntText(value);
    } else if (key == "unlockable") {
      unlockable = parseIntText(value);
    } else if (key == "playable") {
      playable = parseIntText(value);
    } else if (key == "alt") {
      alt = parseIntText(value);
    } else if (key == "needs_space") {
      needs_space = parseIntText(value);
    } else if (key == "cost") {
      cost = parseIntText(value);
    } else if (key == "drawactivate") {
      drawActivateControl = parseIntText(value);
    } else if (key == "addon") {
      addon = parseIntText(value);
    } else if (key == "accepts") {
      accepts_addons = parseIntText(value);
    } else if (key == "class") {
      componentClass = std::string(value);
    } else if (key == "name") {
      name = std::string(value);
    } else if (key == "desc") {
      desc = std::string(value);
    } else if (key == "ablt") {
      abilityName = std::string(value);
    } else if (key == "shape") {
      std::size_t at = 0;
      for (int sx = 0; sx < shapeSize; ++sx)
        for (int sy = 0; sy < shapeSize; ++sy, ++at) {
          // A value shorter than the shape is padded with 0, and any non-digit reads as 0, so
          // "[shape]" alone clears every cell.
          char c = at < value.size() ? value[at] : '0';
          shape[sx][sy] = c >= '0' && c <= '9' ? c - '0' : 0;
        }
    } else if (key == "fort") {
      // Each fort entry replaces the fortification with a fresh one, dropping the radius,
      // collision, normal and reverse set before it.
      fortify = makeRef<Fortification>();
      fortify->DR = finiteOrZero(parseFloatText(value));
    } else if (key == "fortradius" || key == "fortcollision" || key == "fortnormal") {
      // Companion entries with no fortification yet are ignored, with a warning at most once per
      // call.
      if (!fortify) {
        if (!fortificationWarned)
          printLog("component text: " + std::string(key) + " without a preceding fort entry (" +
                   "component \"" + name + "\"), ignored");
        fortificationWarned = true;
        continue;
      }
      Fortification& f = fortificationFor(*this);
      if (key == "fortradius")
        f.radius = finiteOrZero(parseFloatText(value));
      else if (key == "fortcollision")
        f.collision = parseIntText(value);
      else
        f.normal = toIntSaturating(parseFloatText(value));
    } else if (key == "gun") {
      weapon[0] = std::string(value);
    } else if (key == "gunclass") {
      weapon[1] = std::string(value);
    }
  }
  return 0;
}

int Component::addWeapon(const std::string& gun, const std::string& gunClass) {
  weapon[0] = gun;
  // The class is stored in lower case, so "Laser" becomes "laser"; the gun name is kept as given.
  weapon[1] = toLowerText(gunClass);
  return 0;
}

// Both arguments are ignored; the call only marks the component as needing space.
int Component::addPreq(int, int) {
  needs_space = 1;
  return 0;
}

// Replaces any existing fortification with a new one holding the four values, leaving reverse at
// its default. It is returned so a script can adjust it further.
Ref<Fortification> Component::addFortify(float DR, float radius, int collision, int normal) {
  fortify = makeRef<Fortification>();
  fortify->DR = DR;
  fortify->radius = radius;
  fortify->collision = collision;
  fortify->normal = normal;
  return fortify;
}

int Component::setCell(int sx, int sy, int code) {
  // Cells outside the shape are logged and dropped; in-range codes are stored unchecked.
  if (sx < 0 || sy < 0 || sx >= shapeSize || sy >= shapeSize) {
    printLog("component \"" + name + "\": shape cell [" + std::to_string(sx) + ", " +
             std::to_string(sy) + "] is outside the 5 x 5 shape, ignored");
    return 0;
  }
  shape[sx][sy] = code;
  return 0;
}

int Component::setAddon(int sx, int sy) {
  return setCell(sx, sy, cellPlug);
}

int Component::setTile(int sx, int sy) {
  return setCell(sx, sy, cellSolid);
}

int Component::setEmpty(int sx, int sy) {
  return setCell(sx, sy, cellEmpty);
}

int Component::setShape(int n) {
  // Every cell is zeroed first, then the matching stock cells are set solid; a number with no
  // stock entry leaves the shape all zero.
  shape = {};
  for (const StockShape& stock : stockShapes())
    if (stock.n == n)
      for (const auto& cell : stock.cells) shape[cell[0]][cell[1]] = cellSolid;
  return 0;
}

int Component::getOffsetX() {
  // Column relative to the grid centre: column 5 gives 0, column 7 gives 2.
  return x - 5;
}

int Component::getOffsetY() {
  // Row relative to the centre with up positive: row 3 gives 2, row 8 gives -3.
  return 5 - y;
}

CellOffset rotateCell(int sx, int sy, int rot) {
  // rot is reduced modulo 4 into 0..3, so 5 acts as 1 and -1 as 3; each step turns a cell a
  // quarter, so with rot 1, (2, 0) becomes (0, 2).
  switch (((rot % 4) + 4) % 4) {
    case 1:
      return {-sy, sx};
    case 2:
      return {-sx, -sy};
    case 3:
      return {sy, -sx};
    default:
      return {sx, sy};
  }
}

VANTREL_SCRIPT_CLASS(Fortification, Object) {
  script.field("radius", &Fortification::radius);
  script.field("DR", &Fortification::DR);
  script.field("collision", &Fortification::collision);
  script.field("normal", &Fortification::normal);
  script.field("reverse", &Fortification::reverse);
}

// Exposes the component to scripts by name, with componentClass appearing as the property "class".
VANTREL_SCRIPT_CLASS(Component, Object) {
  script.field("name", &Component::name);
  script.field("desc", &Component::desc);
  script.field("x", &Component::x);
  script.field("y", &Component::y);
  script.field("shape", &Component::shape);
  script.field("rot", &Component::rot);
  script.property("class", &componentClassOf, &setComponentClassOf);
  script.field("mass", &Component::mass);
  script.field("bonus", &Component::bonus);
  script.field("fortify", &Component::fortify);
  script.field("abilityName", &Component::abilityName);
  script.field("drawActivateControl", &Component::drawActivateControl);
  script.field("weapon", &Component::weapon);
  script.field("alt", &Component::alt);
  script.field("freedom", &Component::freedom);
  script.field("needs_space", &Component::needs_space);
  script.field("plugged", &Component::plugged);
  script.field("accepts_addons", &Component::accepts_addons);
  script.field("addon", &Component::addon);
  script.field("addonList", &Component::addonList);
  script.field("locked", &Component::locked);
  script.field("playable", &Component::playable);
  script.field("unlockable", &Component::unlockable);
  script.field("cost", &Component::cost);
  script.field("special", &Component::special);
  script.method("copyComp", &Component::copyComp);
  script.method("makeString", &Component::makeString);
  script.method("fromString", &Component::fromString);
  script.method("addWeapon", &Component::addWeapon);
  script.method("addPreq", &Component::addPreq);
  script.method("addFortify", &Component::addFortify);
  script.method("setAddon", &Component::setAddon);
  script.method("setShape", &Component::setShape);
  script.method("setTile", &Component::setTile);
  script.method("setEmpty", &Component::setEmpty);
  script.method("getOffsetX", &Component::getOffsetX);
  script.method("getOffsetY", &Component::getOffsetY);
}
