// Stage scripts name the player's controls in their texts ("PRESS SPACE TO
// BLINK") through stage.controlName.
#include <gtest/gtest.h>

#include "script/lua_bridge.h"
#include "shell/binding_queries.h"
#include "shell/key_bindings.h"
#include "sim/emitter.h"
#include "world_fixture.h"

namespace {

using ControlName = WorldFixture;

TEST_F(ControlName, StageScriptsReadTheNameOfTheBoundKeyOrButton) {
  fillKeyNames();
  resetBindingsToDefaults();
  aimMode() = aimModeMouse;
  // An effect script is a handy script to run: it writes what it read into e.name.
  registerObject(&stage(), "stage");
  struct Case {
    const char* control;
    int mode;
    const char* expected;
  } cases[] = {
      {"fire", aimModeMouse, "LEFT MOUSE"},      {"THRUST", aimModeMouse, "RIGHT MOUSE"},
      {"ability", aimModeMouse, "SPACE"},  // no mouse binding: the key's name
      {"afterburn", aimModeMouse, "LEFT SHIFT"}, {"fire", aimModeJoystick, "BUTTON 1"},
      {"escape", aimModeJoystick, "BUTTON 6"},
  };
  int n = 0;
  for (const Case& c : cases) {
    aimMode() = c.mode;
    EXPECT_EQ(stage().controlName(c.control), c.expected) << c.control;
    std::string effect = "label" + std::to_string(++n);
    effectScript(effect, std::string("function init() e.name = stage.controlName('") + c.control +
                             "') end\n");
    EXPECT_EQ(spawnEmitter(effect, 0)->name, c.expected) << "from a script: " << c.control;
  }
  aimMode() = aimModeMouse;
}

}  // namespace
