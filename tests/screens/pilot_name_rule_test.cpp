// The pilot-name rule: length, characters, reserved names, missions and
// existing pilots, all ignoring case.
#include <gtest/gtest.h>

#include "screens/pilot_name_rule.h"

namespace {

// The cases set the rule: 1 to 16 characters, letters and digits only, and no reserved word,
// mission name or existing pilot name, each compared ignoring case; Leto2 passes because only
// whole names clash.
TEST(PilotNameRule, Cases) {
  const std::vector<std::string> pilots{"Leto", "ace7"};
  const std::vector<std::string> missions{"arena", "Campaign"};
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"Nova", true},
      {"A", true},
      {"Pilot1234567890X", true},
      {"", false},
      {"Pilot1234567890XY", false},  // 17 letters
      {"two words", false},
      {"ace_7", false},
      {"../x", false},
      {"BASE", false},
      {"Null", false},
      {"template", false},
      {"ARENA", false},
      {"campaign", false},
      {"leto", false},
      {"ACE7", false},
      {"Leto2", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(isValidPilotName(c.name, pilots, missions), c.ok) << '"' << c.name << '"';
  // pilotNameProblem gives the text shown for a refused name; here it is the clash with an
  // existing pilot.
  EXPECT_EQ(pilotNameProblem("leto", pilots, missions), "A PILOT OF THAT NAME EXISTS");
}

}  // namespace
