// The script host: the text rule, the slot tables and their failures, and
// scripts shared by every object of one name.
#include "base/log.h"
#include "script/script_class.h"
#include "script/var_array.h"
#include "script_test_support.h"

namespace {

// Stands in for a ship: per-object state lives in its VarArray.
struct Hull : Object {
  int armour = 0;
  // Each Hull has its own VarArray, so per-object values stay apart even though the script is
  // shared.
  Ref<VarArray> vars = makeRef<VarArray>();
};

}  // namespace

VANTREL_SCRIPT_CLASS(Hull, Object) {
  script.field("armour", &Hull::armour);
  script.field("vars", &Hull::vars);
}

namespace {

using ScriptHost = ScriptTest;

// The text rule cuts each line at "--", even inside quotes or at a block-comment opener. It turns
// "\r\n" into "\n", drops the final newline and keeps embedded NUL bytes.
TEST_F(ScriptHost, ScriptTextDropsCommentsAndJoinsLines) {
  using namespace std::string_literals;
  struct Case {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"a = 1 -- one\r\nb = 2\r\n", "a = 1 \nb = 2"},
      {"--[[ block\nstill block ]]\nx = 1", "\nstill block ]]\nx = 1"},
      {"s = 'a--b'", "s = 'a"},
      {"", ""},
      {"\n\n", "\n"},
      {"a\0b--c"s, "a\0b"s},
  };
  // The input is printed when a case fails.
  for (const Case& c : cases) EXPECT_EQ(scriptTextFromBytes(c.bytes), c.text) << c.bytes;
}

TEST_F(ScriptHost, MissingScriptFileIsLogged) {
  startLogCapture();
  // A missing file yields empty text and logs the path after four spaces.
  EXPECT_EQ(readScriptText("/no/such/dir/x.lua"), "");
  EXPECT_EQ(stopLogCapture(), "    /no/such/dir/x.lua file does not exist\n");
}

// The text rule turns 'a--b' into an unterminated 'a, so compiling fails. Even so, the slot keeps
// its name with a null script, and calling it logs and returns 0.
TEST_F(ScriptHost, StringWithTwoHyphensFailsToCompile) {
  ScratchDirectory dir;
  std::string path = dir.file("dash.lua", "name = 'a--b'\nfunction init() end\n");
  testing::internal::CaptureStderr();
  scriptIndex& table = scriptTables().itemScripts;
  int slot = table.produce("dash", path);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Error loading script :\n"),
            std::string::npos);
  EXPECT_EQ(table.name[slot], "dash");
  EXPECT_FALSE(table.index[slot]);
  startLogCapture();
  EXPECT_EQ(table.call(slot, "init"), 0);
  EXPECT_EQ(stopLogCapture(), "tried to call null script dash\n");
}

TEST_F(ScriptHost, FailedCompileKeepsItsSlotAndRetriesThere) {
  ScratchDirectory dir;
  std::string path = dir.file("bad.lua", "function (");
  scriptIndex& table = scriptTables().gunScripts;
  testing::internal::CaptureStderr();
  // A failed name keeps reusing slot 0, so 200 attempts use up no slots and 'good' gets slot 1.
  for (int attempt = 0; attempt < 200; ++attempt) EXPECT_EQ(table.produce("bad", path), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(table.produce("good", dir.file("good.lua", "x = 1")), 1);  // the table is not used up
  dir.file("bad.lua", "function init() end");                          // mended on disk
  // A failed compile is not remembered as final. Once the file is mended on disk, the same name
  // compiles into its old slot.
  EXPECT_EQ(table.produce("bad", path), 0);
  EXPECT_TRUE(table.index[0]);
}

TEST_F(ScriptHost, ProduceLoadsOncePerName) {
  ScratchDirectory dir;
  scriptIndex& table = scriptTables().effectScripts;
  startLogCapture();
  int first = table.produce("spark", dir.file("spark.lua", "loads = (loads or 0) + 1"));
  // The name is already loaded, so the second path is never read. The error() never runs, and only
  // one 'initializing' line is logged.
  int again = table.produce("spark", dir.file("other.lua", "error('never run')"));
  EXPECT_EQ(stopLogCapture(), "     initializing spark script\n");
  EXPECT_EQ(first, again);
  // clear empties every slot's name and script.
  table.clear();
  EXPECT_EQ(table.name[first], "");
  EXPECT_FALSE(table.index[first]);
}

TEST_F(ScriptHost, FatalFailuresOfProduce) {
  ScratchDirectory dir;
  scriptIndex& table = scriptTables().aiScripts;
  auto message = [&](const std::string& name, const std::string& path) -> std::string {
    try {
      table.produce(name, path);
    } catch (const FatalError& error) {
      return error.what();
    }
    return "no error";
  };
  // An empty name or an empty path is fatal.
  EXPECT_EQ(message("", "x.lua"), "CANNOT Create BLANK SCRIPT");
  EXPECT_EQ(message("x", ""), "CANNOT Create BLANK SCRIPT");
  startLogCapture();
  EXPECT_EQ(message("ghost", dir.path("ghost.lua")),
            "COULD NOT FIND EMPTY SCRIPT SLOT FOR " + dir.path("ghost.lua"));
  EXPECT_NE(stopLogCapture().find("    " + dir.path("ghost.lua") + " file does not exist\n"),
            std::string::npos)
      << "the plain reason is logged just before";
  std::string path = dir.file("each.lua", "function update() end");
  // Distinct names fill the slots in order, 0 upward. One more name is then fatal.
  for (int i = 0; i < scriptIndex::slots; ++i)
    ASSERT_EQ(table.produce("s" + std::to_string(i), path), i);
  EXPECT_EQ(message("s128", path), "COULD NOT FIND EMPTY SCRIPT SLOT FOR " + path);
}

TEST_F(ScriptHost, CallingAMissingFunctionIsNotAnError) {
  ScratchDirectory dir;
  scriptIndex& table = scriptTables().terrainScripts;
  int slot = table.produce("rock", dir.file("terrain_rock.lua", "function initHost() end"));
  testing::internal::CaptureStderr();
  // Calling a function the script does not define returns 1 and prints nothing.
  EXPECT_EQ(table.call(slot, "shipWithin"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  startLogCapture();
  // An unused slot has an empty name, so the log line ends right after 'script'.
  EXPECT_EQ(table.call(5, "init"), 0);
  EXPECT_EQ(stopLogCapture(), "tried to call null script \n");
}

TEST_F(ScriptHost, OneScriptIsSharedByEveryObjectOfItsName) {
  ScratchDirectory dir;
  std::string path = dir.file("chassis.lua",
                              "seen = 0\n"
                              "function init()\n"
                              "  seen = seen + 1\n"
                              "  ship.armour = seen * 10\n"
                              "  ship.vars.set('hits', seen)\n"
                              "end\n");
  scriptIndex& table = scriptTables().shipScripts;
  Ref<Hull> first = makeRef<Hull>();
  Ref<Hull> second = makeRef<Hull>();
  int slot = table.produce("chassis", path);
  EXPECT_EQ(table.produce("chassis", path), slot);
  registerObject(first.get(), "ship");
  // Each call acts on whatever object was last registered as 'ship'. The script's global seen
  // carries over between calls, so the first call leaves 1 and the second leaves 2.
  table.call(slot, "init");
  registerObject(second.get(), "ship");
  table.call(slot, "init");  // sees the global the first call set
  EXPECT_EQ(first->armour, 10);
  EXPECT_EQ(second->armour, 20);
  EXPECT_EQ(first->vars->get("hits"), 1.0f);
  EXPECT_EQ(second->vars->get("hits"), 2.0f);
}

TEST_F(ScriptHost, FatalErrorInsideAScriptEndsTheProgram) {
  ScratchDirectory dir;
  scriptIndex& table = scriptTables().missionScripts;
  int slot = table.produce("m", dir.file("m.lua", "function meta() game.nosuchfield = 1 end"));
  registerObject(makeRef<Hull>().get(), "game");
  // Writing a field the registered object does not have throws FatalError out of call.
  EXPECT_THROW(table.call(slot, "meta"), FatalError);
  EXPECT_EQ(table.call(slot, "meta2"), 1);  // the engine is still usable
}

}  // namespace

namespace {

TEST_F(ScriptHost, HostileScriptCannotReachTheMachine) {
  ScratchDirectory dir;
  std::string target = dir.path("escaped.txt");
  scriptIndex& table = scriptTables().missionScripts;
  int slot =
      table.produce("escape", std::string(VANTREL_FIXTURES_DIR) + "/scripts/escape_attempts.lua");
  // A separate one-line script object defines the global target holding the scratch file path.
  Ref<TLuaClass> setTarget = TLuaClass::Create("_G.target = '" + target + "'");
  TLuaObject::Create(setTarget.get());
  for (const char* function :
       {"openFile", "runCommand", "loadModule", "loadNative", "readFile", "precompiled"}) {
    testing::internal::CaptureStderr();
    // Each escape attempt still returns 1, but its stderr must begin with "ERROR\n". No file may
    // appear at target, and stillWorks must still answer afterwards.
    EXPECT_EQ(table.call(slot, function), 1);
    std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(error.rfind("ERROR\n", 0), 0u) << function << ": " << error;
  }
  EXPECT_FALSE(fileExists(target));
  EXPECT_EQ(table.index[slot]->Invoke("stillWorks"), "alive");
}

}  // namespace
