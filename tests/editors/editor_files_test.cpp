// What the editors write: chassis copies and their names, the mission and
// map scripts they change, the maps they save, and the names they refuse.
#include <gtest/gtest.h>

#include "base/lua_string_literal.h"
#include "editor_fixture.h"
#include "pilot/chassis_creation.h"
#include "screens/editor_map_model.h"
#include "screens/editor_zone_menu.h"
#include "screens/mission_menu.h"
#include "ships/content_script.h"
#include "stage/mission_scripts.h"

namespace {

using EditorFiles = EditorTest;

TEST_F(EditorFiles, AChassisIsCopiedUnderItsPrefixedFileWithItsNameAndStockConfiguration) {
  const std::string ships = dataDirectories.shipSourceDir;
  // A leading "pirate_" is split off as a known prefix: the file keeps the full name and the
  // chassis is called ace.
  ChassisCreation pirate = createChassisFiles("bastion.lua", "lamjet.png", "pirate_ace");
  ASSERT_EQ(pirate.error, "");
  EXPECT_EQ(pirate.fileName, "pirate_ace.lua");
  EXPECT_EQ(pirate.name, "ace");
  EXPECT_TRUE(logged("    found prepend 'pirate' in the provided name for 'ace'"));
  ChassisCreation ace = createChassisFiles("bastion.lua", "lamjet.png", "ace");
  // ace is refused because a chassis of that name now exists.
  EXPECT_NE(ace.error, "") << "a chassis named ace exists now";
  ChassisCreation wing = createChassisFiles("bastion.lua", "lamjet.png", "wing");
  ASSERT_EQ(wing.error, "");
  // A name without a known prefix gets "mod_" before it in the file name only.
  EXPECT_EQ(wing.fileName, "mod_wing.lua");
  EXPECT_TRUE(logged("    prepending 'mod_' to the file name"));

  std::string script = read(ships + "pirate_ace.lua");
  // The copied script sets the new name and then c.custom = 1, with CRLF line ends.
  EXPECT_NE(script.find("        c.name = 'ace'\r\n        c.custom = 1\r\n"), std::string::npos);
  EXPECT_NE(script.find("        c.gfxFile = 'lamjet.png'"), std::string::npos);
  EXPECT_NE(script.find("        c.unlockable = 1"), std::string::npos);
  // A stock configuration named base_<name>_null.ship is written beside the script.
  EXPECT_EQ(read(dataDirectories.configSourceDir + "base_ace_null.ship"),
            "{sname}ace{cname}null{color}0\r\n");
  Chassis* made = findChassis("ace");
  // The chassis list is reloaded after creation, so the new hull can be found at once.
  ASSERT_TRUE(made) << "the chassis list was reloaded";
  EXPECT_EQ(made->custom, 1);
  EXPECT_EQ(made->fileName, "pirate_ace.lua");

  // Nothing existing is overwritten: the same names again, any case, and a
  // stock chassis's name.
  std::string before = read(ships + "mod_wing.lua");
  // Each name collides with something that exists: a name differing only in case, an existing file
  // stem, a prefixed form of an existing chassis, or a stock chassis. The file that exists stays
  // byte-identical.
  for (const char* again : {"ACE", "wing", "mod_wing", "pirate_ace", "other_ace", "bastion"})
    EXPECT_NE(createChassisFiles("carapace.lua", "lamjet.png", again).error, "") << again;
  EXPECT_EQ(read(ships + "mod_wing.lua"), before);
  // The stock script in the working copy still matches the game's own data.
  EXPECT_EQ(read(ships + "bastion.lua"),
            read(std::string(VANTREL_DATA_DIR) + "/code/shipSource/bastion.lua"));
}

TEST_F(EditorFiles, HostileNamesAreRefusedAndNothingIsWrittenOutsideItsFolder) {
  // The names cover path separators, a leading dot, an extension, reserved words, the empty name,
  // and seventeen letters. Each editor entry point rejects every one of them, while sixteen
  // letters pass, as the last check shows.
  const std::vector<std::string> hostile = {
      "../x", "a/b",     "base", "Template", "null", "", "abcdefghijklmnopq",
      "a\\b", ".hidden", "x.lua"};
  std::vector<std::string> shipsBefore = listDirectory(dataDirectories.shipSourceDir);
  std::vector<std::string> missionsBefore = listDirectory(missionDir());
  for (const std::string& name : hostile) {
    EXPECT_NE(editorNameProblem(name), "") << name;
    EXPECT_NE(makeMissionFromTemplate(name), "") << name;
    EXPECT_NE(createChassisFiles("bastion.lua", "lamjet.png", name).error, "") << name;
    EXPECT_NE(makeMapScript("template", name, "skirmish.lua"), "") << name;
    EXPECT_FALSE(deleteMission(name)) << name;
  }
  // The directory listings are unchanged, and nothing was made under code/x.
  EXPECT_EQ(listDirectory(dataDirectories.shipSourceDir), shipsBefore);
  EXPECT_EQ(listDirectory(missionDir()), missionsBefore);
  EXPECT_FALSE(std::filesystem::exists(root_ / "code" / "x"));
  EXPECT_EQ(editorNameProblem("sixteen_letters1"), "");
}

TEST_F(EditorFiles, PatchedNamesAreEscapedLiteralsTheScriptStillRunsAsWritten) {
  const std::string path = dataDirectories.shipSourceDir + "odd.lua";
  // The script is written with CRLF line ends.
  write(path,
        "function init()\r\n        c.name = 'x'\r\n        c.gfxFile = 'y'\r\n        c.mass = "
        "3\r\nend\r\n");
  const std::string odd = "it's \"a\" \\ test\nend os.exit()";
  // The name and picture go into the script as escaped Lua literals, so quotes, backslashes, the
  // newline and the trailing os.exit() come back as plain data when init runs. A return of 1 means
  // the patch was written.
  ASSERT_EQ(patchChassisScript(path, odd, "a'b.png"), 1);
  Ref<Chassis> chassis = makeRef<Chassis>();
  std::string problem;
  // init runs with the chassis bound to the name c, and on failure problem receives the error
  // text.
  ASSERT_TRUE(runContentScriptInit(scriptTables().shipScripts, "odd.lua", path, chassis.get(), "c",
                                   &problem))
      << problem;
  EXPECT_EQ(chassis->name, odd);
  EXPECT_EQ(chassis->gfxFile, "a'b.png");
  EXPECT_EQ(chassis->custom, 1);
  // The other lines, such as mass, stay as written, and custom = 1 is added.
  EXPECT_EQ(chassis->mass, 3);

  // A script longer than the tools take is refused whole, never cut.
  std::string longScript = "function init()\r\n";
  for (int i = 0; i < 950; ++i) longScript += "        c.mass = 1\r\n";
  longScript += "end\r\n";
  write(path, longScript);
  // Over 950 body lines is more than the tools take, so the patch returns 0 and the file is
  // unchanged.
  EXPECT_EQ(patchChassisScript(path, "ok", "ok.png"), 0);
  EXPECT_EQ(read(path), longScript);
}

TEST_F(EditorFiles, MapsAreListedInTheMissionScriptWithBackquotesAndSafeLiterals) {
  ASSERT_EQ(makeMissionFromTemplate("mymod"), "");
  const std::string script = missionDir() + "mymod/mymod.lua";
  ASSERT_EQ(makeMapScript("mymod", "first", "skirmish.lua"), "");
  EXPECT_NE(read(missionDir() + "mymod/first.lua").find("      stage.loadMap('first')"),
            std::string::npos);
  // The title is padded in brackets to 18 characters. Quotes become backquotes, and the backslash
  // and newline are escaped, so the literal stays one line.
  ASSERT_EQ(addMapToMissionScript("mymod", "first", "mission_default.png",
                                  "Pilot's \"last\" stand \\ ]] \n end"),
            "");
  std::string text = read(script);
  EXPECT_NE(
      text.find("menu.setBattlePlayable('first', 'mission_default.png', '[first             ]   "
                "Pilot`s `last` stand \\\\ ]] \\n end')"),
      std::string::npos)
      << text;
  // The mission script still runs and declares exactly that map.
  std::vector<Ref<MissionMenu>> missions = buildMissionList("");
  ASSERT_EQ(missions.size(), 1u) << "the template itself is never listed";
  EXPECT_EQ(missions[0]->name, "mymod");
  EXPECT_EQ(missions[0]->maps[0][0], "battle_first");
  EXPECT_EQ(missions[0]->maps[0][1], "[first             ]   Pilot`s `last` stand \\ ]] \n end");

  // A mission script without the marker is left exactly as it was.
  write(script, "function metameta()\r\n  menu.setBattlePlayable('a', '', 'b')\r\nend\r\n");
  std::string unmarked = read(script);
  // A script without the marker is left alone, and the call still reports no error.
  EXPECT_EQ(addMapToMissionScript("mymod", "second", "mission_default.png", "x"), "");
  EXPECT_EQ(read(script), unmarked);

  // An existing map is never overwritten, by script or by map file.
  write(missionDir() + "mymod/kept.map", "xy");
  // makeMapScript refuses an existing map script or .map file, and makeMissionFromTemplate refuses
  // an existing mission.
  EXPECT_NE(makeMapScript("mymod", "first", "survival.lua"), "");
  EXPECT_NE(makeMapScript("mymod", "kept", "survival.lua"), "");
  EXPECT_EQ(read(missionDir() + "mymod/kept.map"), "xy");
  EXPECT_NE(makeMissionFromTemplate("mymod"), "");
}

TEST_F(EditorFiles, SaveMapAndOpenMapGiveBackEveryRecordKind) {
  ASSERT_EQ(makeMissionFromTemplate("round"), "");
  EditedMap& map = editedMap();
  map.clear();
  map.resize(12, 7);
  map.icons.push_back(makeTerrainIcon("rock", 0, 0));
  map.icons.push_back(makeTerrainIcon("gate", 12, 7));
  Ref<Icon> ship = makeShipIcon("Raider", "alpha", 24, 14);
  ship->faction = 3;
  ship->num = 4;
  ship->state = 0;
  ship->spawn = 1;
  ship->spawndelay = 1750;
  ship->group = 2;
  ship->trigger = 1;
  ship->behavior = "turret";
  map.icons.push_back(ship);
  map.backdrops = {"stars", "dust"};
  map.waypoints[0] = {1, 12, 7, 0, 0};
  map.waypoints[63] = {1, 3, 4, 2, 5};
  // The map file is taken before saving, so after reopening, the written forms must match byte for
  // byte.
  MapFile written = map.toMapFile();
  ASSERT_TRUE(saveMap("round", "arena"));
  EXPECT_TRUE(logged("EDITOR SAVING MAP:"));

  map.clear();
  ASSERT_TRUE(openMap("round", "arena"));
  EXPECT_EQ(writeMapFile(map.toMapFile()), writeMapFile(written));
  EXPECT_EQ(map.halfWidth, 12);
  EXPECT_EQ(map.halfHeight, 7);
  ASSERT_EQ(map.icons.size(), 3u);
  // The ship is looked up on layer "1". In the flow test the gate terrain sits on layer "0".
  Ref<Icon> back = map.iconAt(24, 14, "1");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->behavior, "turret");
  EXPECT_EQ(back->spawndelay, 1750);
  EXPECT_TRUE(back->gfx) << "a ship icon shows its chassis picture";
  EXPECT_EQ(map.waypoints[63].playerProx, 5);
  for (const char* line :
       {"loaded map width 12 : 3072", "loaded map height 7 : 1792", "loading terrain rock",
        "loading entity Raider", "read backdrop dust", "loading waypoint 63"})
    EXPECT_TRUE(logged(line)) << line;

  EXPECT_FALSE(openMap("round", "missing"));
  EXPECT_TRUE(logged("failed to load map: " + missionDir() + "round/missing.map"));
}

TEST_F(EditorFiles, DeletingAMissionTakesOnlyItsFolderAndItsOwnConfigurations) {
  ASSERT_EQ(makeMissionFromTemplate("doomed"), "");
  const std::string configs = dataDirectories.configSourceDir;
  // Only configurations named doomed_ belong to the mission. The doomedtoo_ file shares the start
  // of the name but must survive, so the count drops by exactly one.
  write(configs + "doomed_raider_alpha.ship", "{sname}Raider{cname}alpha{color}0");
  write(configs + "doomedtoo_raider_alpha.ship", "{sname}Raider{cname}alpha{color}0");
  std::size_t stock = listDirectory(configs).size();
  EXPECT_TRUE(deleteMission("doomed"));
  EXPECT_FALSE(directoryExists(missionDir() + "doomed"));
  EXPECT_FALSE(fileExists(configs + "doomed_raider_alpha.ship"));
  EXPECT_TRUE(fileExists(configs + "doomedtoo_raider_alpha.ship"));
  EXPECT_EQ(listDirectory(configs).size(), stock - 1);
  // The template mission is left in place.
  EXPECT_TRUE(directoryExists(missionDir() + "template"));
}

}  // namespace
