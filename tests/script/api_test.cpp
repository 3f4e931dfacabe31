// The modder's reference printed from the registry, in process and by the game binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "script/script_api.h"

namespace {

// Each entry must appear verbatim in the printed reference: a class line with its base, its fields
// with their types, then its methods with argument and result types; free functions take one line
// each.
const char* const expectedLines[] = {
    "class VarArray : Object\n"
    "  field vars array[16] of array[2] of string\n"
    "  method init(string, float) -> int\n"
    "  method set(string, float) -> int\n"
    "  method myset(string, float, int) -> int\n"
    "  method get(string) -> float\n",
    "class ObjMap : Object\n"
    "  field map map of string to Object\n"
    "  method init(string, Object) -> void\n"
    "  method set(string, Object) -> void\n"
    "  method get(string) -> Object\n"
    "  method clear(string) -> void\n",
    "class Timer : Object\n"
    "  field name string\n"
    "  field maxTime int\n"
    "  field time int\n"
    "  field loop int\n"
    "  field dinged int\n"
    "  field disabled int\n"
    "  method tick() -> int\n"
    "  method reset() -> int\n"
    "  method setInterval(int, int) -> int\n",
    "function namedTimerTick(list of Timer, string, int) -> int\n",
    "function namedTimerCreate(list of Timer, string, int) -> Timer\n",
    "function namedTimerFraction(list of Timer, string) -> float\n",
};

TEST(ScriptApi, GameBinaryPrintsEveryRegisteredClass) {
  // Runs the built game binary with --script-api and reads all of its standard output; pclose
  // returning 0 means the process exited with status 0.
  std::FILE* pipe = ::popen(VANTREL_GAME_BINARY " --script-api", "r");
  ASSERT_TRUE(pipe);
  std::string output;
  char buffer[4096];
  // fread returns 0 at the end of the output, which ends the loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  EXPECT_EQ(::pclose(pipe), 0);
  for (const char* lines : expectedLines) EXPECT_NE(output.find(lines), std::string::npos) << lines;

  std::ostringstream inProcess;  // the same reference in process
  // The in-process printer must produce the same Timer block, entry 2, as the binary does.
  printScriptApi(inProcess);
  EXPECT_NE(inProcess.str().find(expectedLines[2]), std::string::npos);
}

}  // namespace
