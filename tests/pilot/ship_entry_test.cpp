/*
 * Checks the text form of ship entries. parseEntryList reads bracketed tags into Entry objects and
 * starts a new entry at each name tag. entryListToArray lays a list of entries into a fixed table
 * of rows. Literal strings pin the tag spelling, the value conversion and the size limits, and the
 * fixture's log shows the messages the array step writes.
 */
#include "pilot/ship_entry.h"
#include "pilot_fixture.h"

namespace {

using ShipEntries = PilotTest;

TEST_F(ShipEntries, TextGivesOneEntryPerNameWithItsValues) {
  // Text before the first name tag is dropped, so the leading cost 9 never lands. Tag names match
  // in any case ([NAME] and [name]), an unknown tag such as [mystery] is skipped, and a repeated
  // list tag appends, as the two pulse guns show.
  std::list<Ref<Entry>> entries = parseEntryList(
      "ignored[cost]9[NAME]Lamjet[config]alpha[gfxpath]lamjet.png[color]3[desc]Quick"
      "[armourmax]12.5000000[barriermax]4[speedmax]190.000000[juicemax]nan[turnrate] -40"
      "[abilityname]blink[gun1]pulse[gun1]pulse[gun2]seeker[cost]$1F[mystery]x"
      "[name]Warbird[config]beta");
  ASSERT_EQ(entries.size(), 2u);
  Entry& first = *entries.front();
  EXPECT_EQ(first.name, "Lamjet");
  EXPECT_EQ(first.config, "alpha");
  EXPECT_EQ(first.gfxPath, "lamjet.png");
  EXPECT_EQ(first.color, 3);
  EXPECT_EQ(first.desc, "Quick");
  // Numbers parse leniently: trailing zeros still give 12.5, the leading space in " -40" still
  // gives -40, and nan is stored as 0.
  EXPECT_EQ(first.armourMax, 12.5f);
  EXPECT_EQ(first.barrierMax, 4.0f);
  EXPECT_EQ(first.speedMax, 190.0f);
  EXPECT_EQ(first.juiceMax, 0.0f);
  EXPECT_EQ(first.turnRate, -40.0f);
  EXPECT_EQ(first.abilityList, std::list<std::string>{"blink"});
  EXPECT_EQ(first.gunList_1, (std::list<std::string>{"pulse", "pulse"}));
  EXPECT_EQ(first.gunList_2, std::list<std::string>{"seeker"});
  // The later cost tag wins, and its $ prefix reads as hexadecimal: $1F is 31.
  EXPECT_EQ(first.cost, 31);
  // Unlocked comes out 1 although the text never sets it.
  EXPECT_EQ(first.unlocked, 1);
  EXPECT_EQ(entries.back()->config, "beta");
  std::string many = "[name]x";
  for (int i = 0; i < 1000; ++i) many += "[gun1]g";
  // A thousand gun tags are cut to maxEntryListLength instead of growing the list without bound.
  EXPECT_EQ(parseEntryList(many).front()->gunList_1.size(), maxEntryListLength);
  // Text one byte over maxEntryTextBytes gives no entries at all, whatever it contains.
  EXPECT_TRUE(parseEntryList(std::string(maxEntryTextBytes + 1, '[')).empty());
}

// The entry text comes from the host: a picture is a bare file name, never a
// path out of its folder.
TEST_F(ShipEntries, APictureNameFromTheHostIsABareFileName) {
  const struct {
    const char* gfx;
    const char* kept;
  } cases[] = {{"lamjet.png", "lamjet.png"},
               {"../../../../etc/secret.png", ""},
               {"..\\x.png", ""},
               {"/tmp/x.png", ""},
               {"sub/x.png", ""},
               {"", ""}};
  for (const auto& c : cases) {
    std::list<Ref<Entry>> entries =
        parseEntryList(std::string("[name]Lamjet[gfxpath]") + c.gfx + "[cost]5");
    ASSERT_EQ(entries.size(), 1u) << c.gfx;
    EXPECT_EQ(entries.front()->gfxPath, c.kept) << c.gfx;
    EXPECT_EQ(entries.front()->cost, 5) << c.gfx;
  }
}

TEST_F(ShipEntries, ArrayKeepsOneRowPerChassisAndOtherItemsAlone) {
  std::list<Ref<Entry>> entries =
      parseEntryList("[name]Lamjet[config]alpha[name]Warbird[config]alpha[name]Lamjet[config]beta");
  // Two colour-scheme items of class 2 with the same scheme number, added after the parsed ships.
  for (int scheme : {1, 1}) {
    Ref<Entry> colour = makeRef<Entry>();
    colour->entryClass = 2;
    colour->name = "scheme";
    colour->scheme = scheme;
    entries.push_back(colour);
  }
  auto table = entryListToArray(entries);
  // The table always has 255 rows whatever the input size, and unused cells hold null.
  ASSERT_EQ(table.size(), 255u);
  // Configurations of one chassis share a row in order of arrival: Lamjet alpha and beta fill row
  // 0 and Warbird gets row 1. Each class 2 item takes a row of its own, rows 2 and 3, even with
  // equal schemes.
  EXPECT_EQ(table[0][0]->config, "alpha");
  EXPECT_EQ(table[0][1]->config, "beta");
  EXPECT_EQ(table[1][0]->name, "Warbird");
  EXPECT_EQ(table[2][0]->entryClass, 2);
  EXPECT_FALSE(table[2][1]);
  EXPECT_EQ(table[3][0]->entryClass, 2);
  EXPECT_FALSE(table[4][0]);
  EXPECT_NE(log().find("turning in entry list to an array:\n   Lamjet 'alpha'\n   Warbird 'alpha'\n"
                       "   Lamjet 'beta'\n"),
            std::string::npos);
  EXPECT_NE(log().find("  put 'beta' config in array"), std::string::npos);
}

}  // namespace
