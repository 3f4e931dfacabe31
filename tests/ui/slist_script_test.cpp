// Scripts build lists with SList.init, passing the entries as another list,
// a table of buttons, or nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "ui/button.h"
#include "ui/slist.h"

namespace {

class SListScript : public ::testing::Test {
 protected:
  // Resetting both before and after a test keeps objects registered by one test out of another
  // test's scripts.
  void SetUp() override { resetScriptEngine(); }
  void TearDown() override { resetScriptEngine(); }
  // Runs the snippet's function f and gives its result's text.
  std::string run(const std::string& source) {
    // A source that fails to compile gives "did not compile", and a failed call to f gives
    // "failed".
    Ref<TLuaClass> compiled = TLuaClass::Create(source, "test");
    if (!compiled) return "did not compile";
    return TLuaObject::Create(compiled.get(), nullptr)->Invoke("f").value_or("failed");
  }
};

TEST_F(SListScript, InitTakesAListATableOfButtonsOrNothing) {
  Ref<SList> source = makeRef<SList>();
  for (const char* text : {"alpha", "beta", "gamma"}) {
    Ref<Button> entry = makeRef<Button>();
    entry->text = text;
    source->entryList.addLast(entry);
  }
  Ref<SList> fromList = makeRef<SList>();
  Ref<SList> fromTable = makeRef<SList>();
  Ref<SList> bare = makeRef<SList>();
  // Each list is made visible to the script under the name given here.
  registerObject(source.get(), "source");
  registerObject(fromList.get(), "fromList");
  registerObject(fromTable.get(), "fromTable");
  registerObject(bare.get(), "bare");

  // Script indexing of entryList starts at 0, so entry 2 is "gamma" and entry 0 is "alpha". The
  // table therefore holds gamma, a string, then alpha.
  EXPECT_EQ(run("function f()\n"
                "  fromList.init(10, 20, 300, 350, source.entryList)\n"
                "  fromTable.init(0, 0, 200, 100, {source.entryList[2], 'not a button',"
                " source.entryList[0]})\n"
                "  bare.init(5, 6, 7, 8)\n"
                "  return 'ok'\n"
                "end"),
            "ok");
  EXPECT_EQ(fromList->x, 10);
  EXPECT_EQ(fromList->het, 350);
  ASSERT_EQ(fromList->entryList.size(), 3u);
  EXPECT_EQ(fromList->entryList.first()->text, "alpha");
  // The string is dropped, leaving gamma then alpha.
  ASSERT_EQ(fromTable->entryList.size(), 2u) << "what is not a button is skipped";
  EXPECT_EQ(fromTable->entryList.first()->text, "gamma");
  EXPECT_EQ(bare->wid, 7);
  EXPECT_EQ(bare->entryList.size(), 0u);
  // init creates both paging buttons even when there are no entries.
  EXPECT_TRUE(bare->pagebackB && bare->pagefwdB);

  // Its own list again keeps its entries; anything else is a script error.
  EXPECT_EQ(run("function f() fromList.init(1, 2, 3, 4, fromList.entryList) return 'ok' end"),
            "ok");
  EXPECT_EQ(fromList->entryList.size(), 3u);
  // pcall catches the error that init raises, and select(2, ...) returns its message as f's
  // result.
  std::string error =
      run("function f() return select(2, pcall(function() bare.init(1, 2, 3, 4, 'entries') end)) "
          "end");
  EXPECT_NE(error.find("list of Button or nil expected"), std::string::npos) << error;
}

}  // namespace
