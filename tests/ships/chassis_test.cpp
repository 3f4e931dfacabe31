// Chassis: shape images, placed components, the loader's checks, deleting a
// chassis and rewriting its shape whole or not at all.
#include <filesystem>

#include "base/lua_string_literal.h"
#include "platform/pixmap.h"
#include "ships_fixture.h"

namespace {

using ChassisTest = ShipsTest;

// An 11 x 11 (or other size) shape image with the given opaque pixels.
std::string shapePng(int width, int height, const std::vector<std::pair<int, int>>& pixelsAt,
                     const std::vector<Rgba>& colours) {
  // Pixels are set pairwise: the i-th position gets the i-th colour. Every other pixel keeps the
  // Pixmap's initial value.
  Pixmap pixels(width, height);
  for (std::size_t i = 0; i < pixelsAt.size(); ++i)
    pixels.setPixel(pixelsAt[i].first, pixelsAt[i].second, colours[i]);
  return encodePng(pixels).value();
}

// Row 0 walks one colour per tile. Black and green give 1, and blue through cyan give 2 to 6. Grey
// clears a tile, while transparent or half-transparent pixels leave the preset tile. Each green
// pixel also places a locked engine, here at x 1 and x 10.
TEST_F(ChassisTest, ShapeColoursGiveTileCodesAndGreenPlacesLockedEngines) {
  addEngineTemplate();
  loadAllComponents();
  const Rgba black{0, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, red{255, 0, 0, 255},
      yellow{255, 255, 0, 255}, magenta{255, 0, 255, 255}, cyan{0, 255, 255, 255},
      grey{128, 128, 128, 255}, seeThrough{0, 0, 0, 0}, halfBlack{0, 0, 0, 128};
  file("code/shipSource/s.png", shapePng(11, 11,
                                         {{0, 0},
                                          {1, 0},
                                          {2, 0},
                                          {3, 0},
                                          {4, 0},
                                          {5, 0},
                                          {6, 0},
                                          {7, 0},
                                          {8, 0},
                                          {9, 0},
                                          {10, 0},
                                          {10, 10},
                                          {3, 3}},
                                         {black, green, blue, red, yellow, magenta, cyan, grey,
                                          seeThrough, halfBlack, green, black, grey}));
  Ref<Chassis> c = makeRef<Chassis>();
  c->name = "Test";
  c->cshape[7][0] = 1;  // grey clears it
  c->cshape[8][0] = 4;  // transparent keeps it
  c->cshape[9][0] = 5;  // half transparent keeps it too
  c->cshape[3][3] = 1;
  c->load_cshape("s.png");
  EXPECT_TRUE(c->cshapeLoaded);
  const int expectedRow[11] = {1, 1, 2, 3, 4, 5, 6, 0, 4, 5, 1};
  for (int x = 0; x < 11; ++x) EXPECT_EQ(c->cshape[x][0], expectedRow[x]) << "x " << x;
  EXPECT_EQ(c->cshape[10][10], 1);
  EXPECT_EQ(c->cshape[3][3], 0);
  // Two green pixels give exactly two engine components.
  ASSERT_EQ(c->compList.size(), 2u);
  EXPECT_EQ(c->compList.first()->name, "engine");
  EXPECT_EQ(c->compList.first()->x, 1);
  EXPECT_EQ(c->compList.first()->y, 0);
  EXPECT_EQ(c->compList.first()->locked, 1);
  EXPECT_EQ(c->compList.last()->x, 10);
}

// Pixels outside the 11 x 11 grid are ignored, so of three black pixels only (4, 4) is kept.
// Truncated, non-image, oversized, missing or escaping files are refused and logged without
// touching the grid.
TEST_F(ChassisTest, BadShapeImagesAreLoggedAndLeaveTheGrid) {
  const Rgba black{0, 0, 0, 255};
  file("code/shipSource/big.png",
       shapePng(20, 14, {{12, 1}, {2, 13}, {4, 4}}, {black, black, black}));
  std::string good = shapePng(11, 11, {{1, 1}}, {black});
  // Half the bytes of a valid PNG.
  file("code/shipSource/cut.png", good.substr(0, good.size() / 2));
  file("code/shipSource/text.png", "not a picture");
  std::string huge = good;
  huge[16] = '\x7f';  // width 2^31-ish in the header
  file("code/shipSource/huge.png", huge);

  Ref<Chassis> c = makeRef<Chassis>();
  c->load_cshape("big.png");  // read within 11 x 11 only
  int hull = 0;
  for (const auto& column : c->cshape)
    for (int tile : column) hull += tile;
  EXPECT_EQ(hull, 1);
  EXPECT_EQ(c->cshape[4][4], 1);
  startLogCapture();
  for (const char* bad : {"cut.png", "text.png", "huge.png", "missing.png", "../escape.png"}) {
    c->load_cshape(bad);
    EXPECT_FALSE(c->cshapeLoaded) << bad;
  }
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("----- could not load cshape file cut.png"), std::string::npos) << log;
  EXPECT_NE(log.find("----- could not load cshape file ../escape.png"), std::string::npos) << log;
  EXPECT_EQ(c->cshape[4][4], 1);  // the grid keeps its values
  // Coordinates one past the right edge and above the top are passed to show they are accepted
  // without failing.
  c->setTileFromColor(11, 0, 0, 0, 0);
  c->setTileFromColor(0, -1, 0, 0, 0);
}

// add_comp finds "ENGINE" whatever its case. With both trailing arguments 0 it shifts (0, 0) to
// the centre (5, 5), unlocked. With both at 1 it keeps the given position and locks the component.
// An unknown name returns nothing and adds nothing.
TEST_F(ChassisTest, AddCompItemsAndColours) {
  addEngineTemplate();
  loadAllComponents();
  Ref<Chassis> c = makeRef<Chassis>();
  Ref<Component> centred = c->add_comp("ENGINE", 0, 0, 0, 0);
  ASSERT_TRUE(centred);
  EXPECT_EQ(centred->x, 5);
  EXPECT_EQ(centred->y, 5);
  EXPECT_EQ(centred->locked, 0);
  Ref<Component> raw = c->add_comp("engine", 0, 0, 1, 1);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->x, 0);
  EXPECT_EQ(raw->y, 0);
  EXPECT_EQ(raw->locked, 1);
  EXPECT_FALSE(c->add_comp("warp core", 0, 0, 0, 0));
  EXPECT_EQ(c->compList.size(), 2u);

  // A count of 0 still adds one item.
  c->add_item("scrap", 0);
  EXPECT_EQ(c->dropItemList.size(), 1u);
  c->add_item("scrap", 3);
  EXPECT_EQ(c->dropItemList.size(), 4u);
  // A huge count adds only 100 more, taking the list from 4 to 104.
  c->add_item("scrap", 2000000000);
  EXPECT_EQ(c->dropItemList.size(), 104u);

  // Colour parts are clamped to 0..255, so 300 becomes 255 and -5 becomes 0.
  c->setTrailRGB(300, -5, 128);
  EXPECT_EQ(c->trailRGB, (std::array<int, 3>{255, 0, 128}));
  c->setDebrisRGB(-1, 256, 7);
  EXPECT_EQ(c->debrisRGB, (std::array<int, 3>{0, 255, 7}));
}

// Loading fills in defaults: the display name comes from the name, the file name from the script,
// and the trail colour is grey 64. A mass of 0 or NaN becomes 1, a mass of 0 is logged, and bad or
// path-like names are refused. Scripts that fail to compile or have an unusable name are listed in
// contentProblems.
TEST_F(ChassisTest, LoaderFillsDefaultsAndRefusesWhatItCannotUse) {
  addEngineTemplate();
  loadAllComponents();
  file("code/shipSource/a.png",
       shapePng(11, 11, {{5, 5}, {5, 6}}, {Rgba{0, 0, 0, 255}, Rgba{0, 255, 0, 255}}));
  chassisScript("alpha.lua", "c.name = 'Alpha' c.mass = 3 c.load_cshape('a.png')");
  chassisScript("copy.lua", "c.name = 'Beta' c.displayName = 'Bravo' c.copyChassis('Alpha')");
  chassisScript("massless.lua", "c.name = 'Feather'");
  chassisScript("bad_name.lua", "c.name = 'Evil{1}'");
  chassisScript("path_name.lua", "c.name = '../../etc'");
  file("code/shipSource/syntax.lua", "function init(\n");
  chassisScript("nan.lua", "c.name = 'Nan' c.mass = 0/0 c.hitScale = 1/0 c.cshapeorigin = 1e99");
  startLogCapture();
  loadAllChassis();
  std::string log = stopLogCapture();
  EXPECT_NE(log.find("clearing and setting up chassis:   " + dataDirectories.shipSourceDir),
            std::string::npos);
  // The lookup by "alpha" finds the chassis named "Alpha".
  Chassis* alpha = findChassis("alpha");
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->displayName, "Alpha");
  EXPECT_EQ(alpha->fileName, "alpha.lua");
  EXPECT_EQ(alpha->trailRGB, (std::array<int, 3>{64, 64, 64}));
  EXPECT_EQ(alpha->compList.size(), 1u);
  Chassis* beta = findChassis("Beta");
  ASSERT_TRUE(beta);
  EXPECT_EQ(beta->displayName, "Bravo");
  EXPECT_EQ(beta->cshape[5][6], 1);  // copied from Alpha, which loads first
  // copyChassis takes the shape but not the components.
  EXPECT_TRUE(beta->compList.empty());
  Chassis* feather = findChassis("Feather");
  ASSERT_TRUE(feather);
  EXPECT_FLOAT_EQ(feather->mass, 1);  // mass <= 0 counts as 1
  EXPECT_NE(log.find("chassis Feather (massless.lua) has mass 0"), std::string::npos) << log;
  EXPECT_FLOAT_EQ(findChassis("Nan")->mass, 1);
  EXPECT_FALSE(findChassis("Evil{1}"));
  EXPECT_FALSE(findChassis("../../etc"));
  std::string problems;
  for (const std::string& line : contentProblems()) problems += line + "\n";
  EXPECT_NE(problems.find("syntax.lua: the script does not compile"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("path_name.lua: its name \"../../etc\" cannot be part of a file name"),
            std::string::npos)
      << problems;
}

// writeChassisShape returns "" on success. It writes the shape image and a load_cshape line for it
// into the script, with CRLF line endings. Reading the image back gives 1 for every nonzero tile,
// including the -3.
TEST_F(ChassisTest, WriteChassisShapeRewritesTheShapeLine) {
  struct Case {
    const char* script;
    const char* expected;
  } cases[] = {
      // No shape line: inserted before the end that closes init, not an earlier one.
      {"local function helper()\nend\nfunction init()\n        c.name = 'Kite'\n"
       "        if true then\n        end\nend\n",
       "local function helper()\nend\nfunction init()\n        c.name = 'Kite'\n"
       "        if true then\n        end\n        c.load_cshape('kite.png')\nend\n"},
      // A shape line: replaced, no second one.
      {"function init()\n        c.name = 'Kite'\n        c.load_cshape('old.png')\nend\n",
       "function init()\n        c.name = 'Kite'\n        c.load_cshape('kite.png')\nend\n"},
  };
  for (const Case& c : cases) {
    std::string path = file("code/shipSource/kite.lua", c.script);
    Ref<Chassis> kite = makeRef<Chassis>();
    kite->name = "Kite";
    kite->fileName = "kite.lua";
    TileGrid grid{};
    grid[2][3] = 1;
    grid[4][4] = -3;
    EXPECT_EQ(writeChassisShape(*kite, grid), "");
    std::string written = *readFileBytes(path);
    std::string expected = c.expected;
    std::string crlf;
    // The expected text is given with \n and turned into \r\n here to match what is written.
    for (char ch : expected) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_EQ(written, crlf);
    Ref<Chassis> reread = makeRef<Chassis>();
    reread->load_cshape("kite.png");
    TileGrid hull{};
    hull[2][3] = 1;
    hull[4][4] = 1;
    EXPECT_EQ(reread->cshape, hull);
  }
}

// When the temporary script file cannot be created, the call fails and both old files stay byte
// for byte. Oversized scripts, scripts with no init, paths that leave the directory and missing
// scripts are all refused before the shape image changes.
TEST_F(ChassisTest, FailedWritesKeepBothOldFiles) {
  const std::string oldScript = "function init()\n        c.load_cshape('kite.png')\nend\n";
  const std::string oldShape = shapePng(11, 11, {{0, 0}}, {Rgba{0, 0, 0, 255}});
  std::string scriptPath = file("code/shipSource/kite.lua", oldScript);
  std::string shapePath = file("code/shipSource/kite.png", oldShape);
  Ref<Chassis> kite = makeRef<Chassis>();
  kite->fileName = "kite.lua";
  TileGrid grid{};
  grid[5][5] = 1;

  // The script cannot be replaced: a directory stands where its temporary file goes.
  std::filesystem::create_directories(scriptPath + ".tmp" + std::to_string(::getpid()));
  startLogCapture();
  EXPECT_EQ(writeChassisShape(*kite, grid), "could not save new chassis script file");
  std::string log = stopLogCapture();
  // The log reaches attempt 9 before the writer gives up.
  EXPECT_NE(log.find("attempting to save new chassis script file (try 9) "), std::string::npos);
  EXPECT_EQ(*readFileBytes(scriptPath), oldScript);
  EXPECT_EQ(*readFileBytes(shapePath), oldShape);
  std::filesystem::remove_all(scriptPath + ".tmp" + std::to_string(::getpid()));

  // Refused before anything is written.
  std::string tooLong = "function init()\n";
  // 900 lines of body make the script too large to rewrite.
  for (int i = 0; i < 900; ++i) tooLong += "        c.mass = 1\n";
  file("code/shipSource/kite.lua", tooLong + "end\n");
  EXPECT_EQ(writeChassisShape(*kite, grid),
            "chassis script is bigger than I thought would ever happen");
  EXPECT_EQ(*readFileBytes(shapePath), oldShape);
  file("code/shipSource/kite.lua", "c.name = 'no init here'\n");
  EXPECT_EQ(writeChassisShape(*kite, grid), "the chassis script has no function init");
  kite->fileName = "../kite.lua";
  EXPECT_NE(writeChassisShape(*kite, grid), "");
  kite->fileName = "gone.lua";
  EXPECT_EQ(writeChassisShape(*kite, grid), "failed to read chassis script!");
  EXPECT_EQ(*readFileBytes(shapePath), oldShape);
}

// Deleting "KITE" removes the kite script and image, plus the two .ship configs with kite as their
// second underscore-separated field, in any case. The hawk config, the text file and the Hawk
// chassis stay.
TEST_F(ChassisTest, DeleteChassisRemovesItsFilesAndConfigurations) {
  file("code/shipSource/kite.png", shapePng(11, 11, {{1, 1}}, {Rgba{0, 0, 0, 255}}));
  chassisScript("kite.lua", "c.name = 'Kite' c.mass = 1 c.load_cshape('kite.png')");
  chassisScript("hawk.lua", "c.name = 'Hawk' c.mass = 1");
  for (const char* config :
       {"base_kite_fast.ship", "Pilot_KITE_Mine.ship", "base_hawk_fast.ship", "readme.txt"})
    file(std::string("code/configSource/") + config, "x");
  loadAllChassis();
  ASSERT_EQ(chassisList().size(), 2u);
  deleteChassis("KITE");
  EXPECT_FALSE(fileExists(dataDirectories.shipSourceDir + "kite.lua"));
  EXPECT_FALSE(fileExists(dataDirectories.shipSourceDir + "kite.png"));
  EXPECT_FALSE(fileExists(dataDirectories.configSourceDir + "base_kite_fast.ship"));
  EXPECT_FALSE(fileExists(dataDirectories.configSourceDir + "Pilot_KITE_Mine.ship"));
  EXPECT_TRUE(fileExists(dataDirectories.configSourceDir + "base_hawk_fast.ship"));
  EXPECT_TRUE(fileExists(dataDirectories.configSourceDir + "readme.txt"));
  ASSERT_EQ(chassisList().size(), 1u);
  EXPECT_EQ(chassisList().first()->name, "Hawk");
}

}  // namespace

namespace {

// The result is single-quoted, with quotes, backslashes and control characters escaped. \x01
// becomes the three-digit \001, so the following "1" is not read as part of the escape. In "--"
// the second hyphen is written as a numeric escape, so the literal never holds two hyphens in a
// row.
TEST(LuaStringLiteral, EscapesWhateverCouldEndTheString) {
  struct Case {
    const char* text;
    const char* literal;
  } cases[] = {
      {"kite.png", "'kite.png'"},
      {"it's", "'it\\'s'"},
      {"a\\b\"c", "'a\\\\b\\\"c'"},
      {"x')\nos.exit()--", "'x\\')\\nos.exit()-\\045'"},
      {"\r\t\x01"
       "1",
       "'\\r\\t\\0011'"},
  };
  for (const Case& c : cases) EXPECT_EQ(luaStringLiteral(c.text), c.literal) << c.text;
}

}  // namespace
