// Components: shapes and their rotation, the text form, the fit and plug
// rules, templates from scripts, copies and the category lists.
#include <vector>

#include "ships/component_rules.h"
#include "ships_fixture.h"

namespace {

using ComponentTest = ShipsTest;

// Each quarter turn maps (x, y) to (-y, x), so (2, 1) becomes (-1, 2) at rot 1 and (-2, -1) at rot
// 2. The turn count wraps modulo 4 in both directions, as the last two cases show: rot 5 acts as
// rot 1 and rot -1 acts as rot 3.
TEST(RotateCell, TurnsAboutTheAnchorClockwise) {
  struct Case {
    int sx, sy, rot;
    CellOffset expected;
  } cases[] = {
      {1, 0, 0, {1, 0}},   {1, 0, 1, {0, 1}},   {1, 0, 2, {-1, 0}}, {1, 0, 3, {0, -1}},
      {2, 1, 2, {-2, -1}}, {2, 1, 1, {-1, 2}},  {2, 1, 3, {1, -2}}, {0, 0, 3, {0, 0}},
      {1, 2, 5, {-2, 1}},  {1, 2, -1, {2, -1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rotateCell(c.sx, c.sy, c.rot), c.expected)
        << "[" << c.sx << ", " << c.sy << "] rot " << c.rot;
}

TEST(ComponentShape, StockShapesAndCellSetters) {
  Ref<Component> c = makeRef<Component>();
  c->setShape(12);
  // Stock shape 12 is a plus of five solid cells, each holding 1: the centre [1][1] and its four
  // neighbours.
  EXPECT_EQ(c->shape[1][0] + c->shape[0][1] + c->shape[1][1] + c->shape[2][1] + c->shape[1][2], 5);
  EXPECT_EQ(c->shape[0][0], 0);
  c->setShape(11);  // not a stock shape: empty
  for (const auto& column : c->shape)
    for (int cell : column) EXPECT_EQ(cell, 0);
  // setTile writes 1 and setAddon writes 2 into a cell, as the checks below read back; cell
  // indices run from 0 to 4.
  c->setTile(4, 4);
  c->setAddon(0, 1);
  c->setTile(5, 0);  // off the shape: ignored
  c->setEmpty(-1, 2);
  EXPECT_EQ(c->shape[4][4], 1);
  EXPECT_EQ(c->shape[0][1], 2);
  c->x = 7;
  c->y = 2;
  EXPECT_EQ(c->getOffsetX(), 2);
  EXPECT_EQ(c->getOffsetY(), 3);
}

// A gun and an engine with every field the full form holds.
Ref<Component> sampleGun() {
  Ref<Component> c = makeRef<Component>();
  c->name = "Twin Laser";
  // The description is left empty so that the full-form test can check it comes back empty.
  c->desc = "";
  c->componentClass = "gun";
  c->x = 3;
  c->y = 9;
  c->rot = 3;
  c->plugged = 0;
  c->unlockable = 1;
  c->playable = 1;
  c->alt = 1;
  c->drawActivateControl = 0;
  c->accepts_addons = 0;
  c->locked = 1;
  c->cost = 450;
  c->needs_space = 1;
  c->abilityName = "Shield";
  c->setShape(9);
  c->setAddon(4, 4);
  // These four values come out in the full text form as [fort], [fortradius], [fortcollision] and
  // [fortnormal].
  c->addFortify(-8, 33.5f, 0, 1);
  // The class is given in capitals here and comes back in lower case as [gunclass]semi.
  c->addWeapon("twin_laser", "SEMI");
  return c;
}

TEST(ComponentText, ShortFormsEndAsTheGameWritesThem) {
  Ref<Component> gun = sampleGun();
  // The short form holds only position, turn and flags. The gun gains a trailing [freedom]3 that
  // the plain engine below lacks, and the engine reads plugged 1 although nothing set it.
  EXPECT_EQ(gun->makeString(0),
            "[name]Twin Laser[x]3[y]9[rot]3[plugged]0[unlockable]1[playable]1[freedom]3");
  Ref<Component> engine = makeRef<Component>();
  engine->name = "engine";
  engine->componentClass = "engine";
  EXPECT_EQ(engine->makeString(0), "[name]engine[x]0[y]0[rot]0[plugged]1[unlockable]0[playable]0");
}

TEST(ComponentText, FullFormRoundTripsEveryField) {
  Ref<Component> gun = sampleGun();
  std::string text = gun->makeString(1);
  // Floats are written with nine significant digits, so -8 becomes -8.00000000 and 33.5 becomes
  // 33.5000000.
  EXPECT_NE(text.find("[fort]-8.00000000[fortradius]33.5000000[fortcollision]0[fortnormal]1"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("[gun]twin_laser[gunclass]semi"), std::string::npos) << text;
  Ref<Component> copy = makeRef<Component>();
  copy->fromString(text);
  // Writing the parsed copy out again must give the same text, so any field that fromString drops
  // shows up here as a difference.
  EXPECT_EQ(copy->makeString(1), text);
  EXPECT_EQ(copy->desc, "");
  ASSERT_TRUE(copy->fortify);
  EXPECT_FLOAT_EQ(copy->fortify->DR, -8);
  EXPECT_EQ(copy->shape, gun->shape);
  EXPECT_EQ(copy->rot, 3);
  EXPECT_EQ(copy->weapon, gun->weapon);
}

// Each string may change only what a complete, well-formed entry sets. [x]12 and [y]-1 lie off the
// grid and are dropped, while rot keeps only its remainder modulo 4, so both 7 and -5 give 3.
TEST(ComponentText, ShortShapeStringsAndHostileText) {
  struct Case {
    const char* text;
    int x, y, rot;
    const char* name;
  } cases[] = {
      {"[shape]11", 0, 0, 0, ""},                        // later cells stay 0
      {"", 0, 0, 0, ""},                                 // nothing changes
      {"no entries at all", 0, 0, 0, ""},                //
      {"[x]4[y", 4, 0, 0, ""},                           // truncated key
      {"[x]12[y]-1[rot]7", 0, 0, 3, ""},                 // off the grid; rot modulo 4
      {"[rot]-5", 0, 0, 3, ""},                          //
      {"[name]a]b[[x]2", 0, 0, 0, "a]b"},                // unbalanced: the key is "[x"
      {"[x]99999999999999999999[rot]nan", 0, 0, 0, ""},  // huge and no number
      {"[fortradius]5[fortnormal]2", 0, 0, 0, ""},       // no preceding fort
      {"[[[[]]]]", 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Ref<Component> comp = makeRef<Component>();
    comp->fromString(c.text);
    EXPECT_EQ(comp->x, c.x) << c.text;
    EXPECT_EQ(comp->y, c.y) << c.text;
    EXPECT_EQ(comp->rot, c.rot) << c.text;
    EXPECT_EQ(comp->name, c.name) << c.text;
    // A fort sub-field with no [fort] entry before it must not create a fortify.
    EXPECT_FALSE(comp->fortify) << c.text;
  }
  Ref<Component> shaped = makeRef<Component>();
  // The shape string fills cells in order from [0][0] along the first column: '1' gives a solid
  // cell, '2' an add-on cell and the non-digit 'x' an empty cell. Cells past the end of the string
  // stay 0.
  shaped->fromString("[shape]12x");
  EXPECT_EQ(shaped->shape[0][0], 1);
  EXPECT_EQ(shaped->shape[0][1], 2);
  EXPECT_EQ(shaped->shape[0][2], 0);
  EXPECT_EQ(shaped->shape[4][4], 0);
}

// The ship grid of the fit rule: plain hull everywhere but a few tiles.
TileGrid hullGrid() {
  TileGrid grid;
  // Every cell starts as 1, which is plain hull. The fit test then writes -1 for a tile taken by
  // another component, 0 for no hull and 3 for a special tile.
  for (auto& column : grid) column.fill(1);
  return grid;
}

TEST(FitRule, PositionsOnTheGrid) {
  Ref<Component> line = makeRef<Component>();
  line->setShape(4);  // [0,0] [1,0] [2,0]
  TileGrid grid = hullGrid();
  // Placed at (9, 5), the line covers x 9 to 11; since (8, 5) fits, x 10 is the last column on the
  // grid.
  EXPECT_EQ(componentFit(*line, 9, 5, grid), FitResult::noPosition);  // sticks out at x 11
  EXPECT_EQ(componentFit(*line, 8, 5, grid), FitResult::valid);
  line->rot = 1;  // now downwards: fits at (9, 5)
  EXPECT_EQ(componentFit(*line, 9, 5, grid), FitResult::valid);
  line->x = 9;
  line->y = 5;
  // componentTiles turns each solid cell by the component's own rot and then adds its x and y.
  // Cell (2, 0) at rot 1 becomes (0, 2), which gives tile (9, 7).
  EXPECT_EQ(componentTiles(*line, Component::cellSolid),
            (std::vector<GridTile>{{9, 5}, {9, 6}, {9, 7}}));
  line->rot = 0;

  // The grid is indexed [x][y]. At (2, 5) the line covers (2, 5), (3, 5) and (4, 5), so [3][5] is
  // its middle cell.
  grid[3][5] = -1;  // covered by another component
  EXPECT_EQ(componentFit(*line, 2, 5, grid), FitResult::invalid);
  grid[3][5] = 0;  // no hull under one cell
  EXPECT_EQ(componentFit(*line, 2, 5, grid), FitResult::invalid);

  TileGrid empty{};  // no hull anywhere: no position rather than invalid
  EXPECT_EQ(componentFit(*line, 2, 5, empty), FitResult::noPosition);

  grid = hullGrid();
  grid[4][5] = 3;  // a special tile
  EXPECT_EQ(componentFit(*line, 2, 5, grid), FitResult::valid);
  // With needs_space set, the special tile under the third cell makes this spot invalid. At (5, 5)
  // the line covers x 5 to 7 and misses that tile.
  line->needs_space = 1;
  EXPECT_EQ(componentFit(*line, 2, 5, grid), FitResult::invalid);
  EXPECT_EQ(componentFit(*line, 5, 5, grid), FitResult::valid);
}

// Builds a one-tile component at (x, y). An add-on also gets add-on cells one tile to the right
// and one tile down, and it looks for a host at those cells.
Ref<Component> placed(const std::string& cls, int x, int y, int addon) {
  Ref<Component> c = makeRef<Component>();
  c->name = cls + (addon ? " add-on" : " host");
  c->componentClass = cls;
  c->x = x;
  c->y = y;
  c->addon = addon;
  c->setTile(0, 0);
  if (addon) {
    c->setAddon(1, 0);  // plugs into the tile to its right
    c->setAddon(0, 1);  // and the tile below
  }
  return c;
}

TEST(PlugRule, AddOnsPlugIntoHostsOfTheirClass) {
  RefList<Component> ship;
  Ref<Component> gun = placed("gun", 5, 4, 0);
  Ref<Component> other = placed("gun", 4, 5, 0);
  Ref<Component> cooler = placed("gun", 4, 4, 1);  // plugs at (5, 4) and (4, 5): two hosts
  Ref<Component> engine = placed("engine", 7, 7, 0);
  Ref<Component> booster = placed("gun", 6, 7, 1);  // its plug lies on the engine: wrong class
  for (const auto& c : {gun, other, cooler, engine, booster}) ship.addLast(c);
  // Set beforehand so the check below shows that the rule clears plugged when no host of the
  // add-on's class is found.
  booster->plugged = 1;
  applyPlugRule(ship);
  EXPECT_EQ(cooler->plugged, 1);
  EXPECT_EQ(gun->addonList.size(), 1u);
  EXPECT_EQ(other->addonList.size(), 1u);
  EXPECT_EQ(booster->plugged, 0);
  // The booster's right-hand cell (7, 7) lies on the engine, but the engine is not of class gun,
  // so the engine gains nothing.
  EXPECT_TRUE(engine->addonList.empty());

  other->accepts_addons = 0;  // only one host left
  // Running the rule again rebuilds the lists rather than adding to them: gun still holds one
  // add-on, not two.
  applyPlugRule(ship);
  EXPECT_EQ(gun->addonList.size(), 1u);
  EXPECT_TRUE(other->addonList.empty());
  EXPECT_EQ(cooler->plugged, 1);
}

TEST_F(ComponentTest, TemplatesLoadAndCopiesFollowThem) {
  addEngineTemplate();
  componentScript("plate.lua",
                  "c.name = 'Plate' c.class = 'misc' c.desc = 'armour' c.mass = 2 c.special = 4\n"
                  "c.playable = 1 c.setShape(1) c.bonus.armour = 4 c.addFortify(2, 40, 1, 0)\n"
                  "c.fortify.reverse = 1");
  componentScript("cannon.lua",
                  "c.name = 'Cannon' c.class = 'gun' c.desc = 'shoots' c.alt = 1 c.setShape(0)\n"
                  "c.addWeapon('cannon', 'AUTO')");
  // This is not a .lua file, so only three templates load: the fixture's engine, Plate and Cannon.
  componentScript("notes.txt", "this is not a script");
  loadAllComponents();
  ASSERT_EQ(componentTemplates().size(), 3u);
  EXPECT_TRUE(contentProblems().empty());

  Ref<Component> engine = newComponent("engine");
  // The engine template from the fixture comes out locked, while the scripted Plate does not.
  EXPECT_EQ(engine->locked, 1);
  Ref<Component> plate = newComponent("Plate");
  EXPECT_EQ(plate->locked, 0);
  EXPECT_FLOAT_EQ(plate->bonus->armour, 4);
  // newComponent gives each copy its own bonus object, so changing a copy's bonus cannot reach the
  // template.
  EXPECT_NE(plate->bonus, findComponentTemplate("Plate")->bonus);  // a fresh copy
  EXPECT_FLOAT_EQ(plate->mass, 2);
  EXPECT_EQ(plate->special, 4);
  ASSERT_TRUE(plate->fortify);
  // The script sets reverse after calling addFortify, and normal is 0 because that is addFortify's
  // fourth argument.
  EXPECT_EQ(plate->fortify->reverse, 1);
  EXPECT_EQ(plate->fortify->normal, 0);
  // An unknown name still returns a component, but one with no name.
  EXPECT_EQ(newComponent("plate")->name, "");  // names match exactly
  EXPECT_EQ(newComponent("Cannon")->weapon[1], "auto");

  Ref<Component> unchanged = makeRef<Component>();
  unchanged->name = "kept";
  // With no template, copyComp returns 0 and leaves every field as it was.
  EXPECT_EQ(unchanged->copyComp(nullptr, "nothing"), 0);
  EXPECT_EQ(unchanged->name, "kept");

  RefList<Component>& all = componentTemplates();
  using Names = std::vector<std::string>;
  // The expected order puts engine between Cannon and Plate, which is neither byte order nor the
  // order in which the templates were added.
  EXPECT_EQ(componentNamesByCategory(all, "all", 0), (Names{"Cannon", "engine", "Plate"}));
  EXPECT_EQ(componentNamesByCategory(all, "most", 0), (Names{"Cannon", "Plate"}));
  // Cannon, the only gun template, sets alt = 1. It is the one name under Secondary, and no name
  // is listed under PRIMARY.
  EXPECT_EQ(componentNamesByCategory(all, "PRIMARY", 0), Names{});
  EXPECT_EQ(componentNamesByCategory(all, "Secondary", 0), Names{"Cannon"});
  // Plate is the only script that sets playable = 1, and it is the only name left when the last
  // argument is 1.
  EXPECT_EQ(componentNamesByCategory(all, "most", 1), Names{"Plate"});
  EXPECT_EQ(componentNamesByCategory(all, "sideways", 0), Names{});
}

TEST_F(ComponentTest, BrokenScriptsAreLoggedByFileAndNothingCrashes) {
  addEngineTemplate();
  // These two are written as raw files: one does not compile and the other defines no init
  // function.
  file("code/componentSource/syntax.lua", "function init( c.name = \n");
  file("code/componentSource/noinit.lua", "x = 1\n");
  componentScript("fails.lua", "c.name = 'Half' c.desc = 'made' error('boom')");
  // A name holding [x]9 would read back from the text form as an x entry, so this template must be
  // rejected.
  componentScript("brackets.lua", "c.name = 'Evil[x]9' c.desc = 'plain'");
  componentScript("braces.lua", "c.name = 'Quiet' c.desc = 'has {braces}'");
  componentScript("numbers.lua",
                  "c.name = 'Numbers' c.desc = 'n' c.cost = 1e300 c.x = 0/0 c.mass = 1/0\n"
                  "c.setShape(1e12) c.setTile(-7, 99) c.unknownField = 3");
  componentScript("loop.lua", "c.name = 'Loop' while true do end");
  // The limit is lowered so that the endless loop in loop.lua is cut off. It is restored right
  // after loading, so later tests run with the default.
  setScriptInstructionLimit(1'000'000);
  loadAllComponents();
  setScriptInstructionLimit(defaultScriptInstructionLimit);
  std::string problems;
  for (const std::string& line : contentProblems()) problems += line + "\n";
  for (const char* expected :
       {"syntax.lua: the script does not compile",
        "noinit.lua: the script defines no init function", "fails.lua: init stopped with an error",
        "brackets.lua: its name", "braces.lua: its description", "loop.lua: init stopped",
        "numbers.lua: init stopped with an error"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
  EXPECT_FALSE(findComponentTemplate("Evil[x]9"));
  EXPECT_FALSE(findComponentTemplate("Quiet"));
  ASSERT_TRUE(findComponentTemplate("Half"));  // kept as far as init got
  Component* numbers = findComponentTemplate("Numbers");
  ASSERT_TRUE(numbers);
  // A cost of 1e300 is stored as the largest 32-bit int, and the NaN from 0/0 leaves x at 0.
  EXPECT_EQ(numbers->cost, 2147483647);
  EXPECT_EQ(numbers->x, 0);
}

}  // namespace
