#pragma once
// Helpers of the scripting tests: a fresh engine per test, running snippets,
// capturing standard error.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <unistd.h>

#include "base/files.h"
#include "script/lua_bridge.h"
#include "script/lua_script.h"
#include "script/script_index.h"

class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetScriptTables();
    resetScriptEngine();
  }
  void TearDown() override {
    resetScriptTables();
    resetScriptEngine();
  }

  // Compiles and runs a snippet as one script object; its function "f" is then called.
  std::optional<std::string> run(const std::string& source, Object* host = nullptr) {
    Ref<TLuaClass> compiled = TLuaClass::Create(source, "test");
    EXPECT_TRUE(compiled) << source;
    if (!compiled) return std::nullopt;
    Ref<TLuaObject> object = TLuaObject::Create(compiled.get(), host);
    return object->Invoke("f");
  }

  // The value of a Lua expression as text ("nil" for nil).
  std::string eval(const std::string& expression) {
    return run("function f() local v = " + expression +
               " if v == nil then return 'nil' end return tostring(v) end")
        .value_or("<none>");
  }
};

// A scratch directory removed at the end of the test.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("vantrel_script_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path_); }
  std::string file(const std::string& name, const std::string& text) const {
    std::string full = (path_ / name).string();
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    writeFileWhole(full, text);
    return full;
  }
  std::string path(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};
