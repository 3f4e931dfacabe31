// The content check's reading of script text: calls, their arguments, and
// which arguments are written out as one string.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "script/script_calls.h"

namespace {

using Strings = std::vector<std::optional<std::string>>;

// Each case lists, per argument, the text when the argument is one quoted literal and nullopt
// otherwise. A nested call counts as one argument, a comma inside quotes doesn't split, a
// concatenation like `'w' .. n` isn't one string, and an empty call still gives one entry.
TEST(ScriptCalls, ArgumentsWrittenAsOneStringAreKept) {
  struct Case {
    const char* text;
    const char* call;
    Strings strings;
  } cases[] = {
      {"stage.createShip('Raider', cfg, 0, 0, 3, \"turret\")",
       "createShip",
       {"Raider", std::nullopt, std::nullopt, std::nullopt, std::nullopt, "turret"}},
      {"stage.loadMap( 'a,b' )", "loadMap", {"a,b"}},
      {"game.play(s[1])", "play", {std::nullopt}},
      {"x.f(g(1, 'q'), 'w' .. n, 'z')", "f", {std::nullopt, std::nullopt, "z"}},
      {"menu.addHardcorePlaythrough()", "addHardcorePlaythrough", {std::nullopt}},
      {"stage.sfx('it''s', 0)", "sfx", {std::nullopt, std::nullopt}},
  };
  for (const Case& c : cases) {
    std::vector<ScriptCall> calls = findScriptCalls(c.text);
    ASSERT_FALSE(calls.empty()) << c.text;
    EXPECT_EQ(calls[0].name, c.call) << c.text;
    EXPECT_EQ(calls[0].strings, c.strings) << c.text;
    // `written` must hold one entry per argument as well.
    EXPECT_EQ(calls[0].written.size(), calls[0].strings.size()) << c.text;
  }
}

TEST(ScriptCalls, TextInsideStringsAndCutOffTextAreSafe) {
  // The call appears only inside a string literal, so no call is found.
  EXPECT_TRUE(findScriptCalls("print('stage.loadMap(\"x\")')").empty());
  // Cut-off text only has to return without crashing; the results are ignored.
  for (const char* cut : {"stage.loadMap('abc", "stage.loadMap(", "'", "a.b", ".(", "x.y('\\"})
    findScriptCalls(cut);
  // Quoted `.png`, `.ogg` and `.wav` names are kept and `z.txt` is not. The unclosed `'w.wav` at
  // the end still counts.
  EXPECT_EQ(quotedMediaNames("a('x.png') b = \"y.ogg\" c = 'z.txt' 'w.wav"),
            (std::vector<std::string>{"x.png", "y.ogg", "w.wav"}));
}

}  // namespace
