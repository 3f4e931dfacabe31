// The starmap's objects as actor scripts build them and as their text forms
// carry them into the save.
#include "campaign/actor.h"
#include "campaign/hud_starnode.h"
#include "campaign/node.h"
#include "campaign/starmap_text.h"
#include "campaign_fixture.h"
#include "script/lua_script.h"
#include "script/timer_frame_time.h"
#include "shell/frame_timing.h"

namespace {

using StarmapModel = CampaignTest;

// This walks the event list's links directly and collects the names in list order.
std::vector<std::string> eventNames(const Actor& actor) {
  std::vector<std::string> names;
  for (auto* link = actor.eventList.firstLink(); link; link = link->next)
    names.push_back(link->value->name);
  return names;
}

// An actor with a wave, events and click lines, every kind of field set.
Ref<Actor> sampleActor(const std::string& text) {
  // Every field is given a value that differs from its default, so a round trip that drops or
  // swaps a field shows up in the text form.
  Ref<Actor> actor = makeRef<Actor>();
  actor->name = "planet.png";
  actor->displayName = "Kestrel " + text;
  actor->nodeName = "Far " + text;
  actor->x = -2;
  actor->y = 3;
  actor->offsetx = 7;
  actor->offsety = -9;
  actor->behavior = "orbit";
  actor->scale = 1.25f;
  actor->rot = 33.5f;
  actor->alpha = 0.75f;
  actor->shade = 12;
  actor->dist = 2.5f;
  actor->RGB = {10, 20, 30};
  actor->durable = 1;
  actor->solid = 1;
  actor->portrait = "pilot";
  actor->repairCost = 40;
  actor->repairTime = 4;
  actor->repairTimer = 2;
  actor->addClickText("Hello " + text);
  // An empty click line is kept so that the round trip must carry an empty entry as well.
  actor->addClickText("");
  actor->addWave("raider", 3, 2, "alpha", "survivor", 1);
  actor->addMessage("We hold " + text, "", 2, 0, 1);
  actor->addTerrain("terrain_rocks");
  return actor;
}

TEST_F(StarmapModel, AddWaveMakesABattleOnceAndPublishesItsObjects) {
  Ref<Actor> actor = newActor("");
  EXPECT_EQ(actor->durable, 1);
  Ref<MobWave> first = actor->addWave("raider", 4, 3, "alpha", "swarm", 0);
  // A second wave on the same actor adds no second battle event, so the actor holds exactly one
  // "battle".
  actor->addWave("raider", 1, 0, "beta", "", 0);
  EXPECT_EQ(eventNames(*actor), std::vector<std::string>{"battle"});
  EXPECT_EQ(actor->eventList.first()->selectable, 3);
  EXPECT_EQ(actor->durable, 0);
  EXPECT_EQ(actor->solid, 1);
  EXPECT_EQ(first->spawndelay, 3000);
  EXPECT_EQ(first->spawnnum, 4);
  EXPECT_EQ(first->group, 1);
  EXPECT_EQ(first->faction, 3);
  EXPECT_EQ(first->trigger, 2);

  // With the last argument 1, the wave adds no battle event and the actor stays durable.
  Ref<Actor> peaceful = newActor("");
  peaceful->addWave("raider", 1, 0, "", "", 1);
  EXPECT_TRUE(peaceful->eventList.empty());
  EXPECT_EQ(peaceful->durable, 1);

  // The script globals name the latest actor, wave and event made. The peaceful actor has one wave
  // with an empty config, but it made no event, so event is still the first actor's battle:
  // "1,,battle".
  Ref<TLuaClass> script = TLuaClass::Create(
      "function f() return actor.waveList.count() .. ',' .. wave.config .. ',' .. event.name end");
  ASSERT_TRUE(script);
  EXPECT_EQ(TLuaObject::Create(script.get())->Invoke("f").value_or("<none>"), "1,,battle");
}

TEST_F(StarmapModel, MessagesTakeThePortraitLayerAndBattleGroup) {
  Ref<Actor> actor = newActor("");
  actor->portrait = "pilot";
  // An empty portrait falls back to the actor's portrait. As checked below, a layer of 0 is stored
  // as selectable 1, and a last argument of 0 leaves the message skippable.
  actor->addMessage("Hold on", "", 0, 0, 0);
  actor->addMessage("Layer four", "minat", 4, 0, 1);
  // A fourth argument of 1 makes a battle message: it has no name, group -1 and selectable 0.
  actor->addMessage("In the fight", "", 7, 1, 0);
  std::vector<Ref<Event>> events;
  actor->eventList.forEach([&](Event& event) { events.emplace_back(&event); });
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]->mug, "pilot");
  EXPECT_EQ(events[0]->name, "message");
  EXPECT_EQ(events[0]->selectable, 1);
  EXPECT_EQ(events[0]->skippable, 1);
  EXPECT_EQ(events[1]->mug, "minat");
  EXPECT_EQ(events[1]->selectable, 4);
  EXPECT_EQ(events[1]->skippable, 0);
  EXPECT_EQ(events[2]->name, "");
  EXPECT_EQ(events[2]->group, -1);
  EXPECT_EQ(events[2]->selectable, 0);
}

TEST_F(StarmapModel, UpgradeAppendsTwoOnceToSurvivorWaves) {
  Ref<Actor> actor = newActor("");
  actor->addWave("raider", 1, 0, "alpha", "survivor", 1);
  actor->addWave("raider", 1, 0, "beta", "swarm", 1);
  EXPECT_EQ(actor->isUpgraded(), 0);
  actor->upgrade();
  // Upgrading twice appends "2" to a survivor wave's config only once and leaves other waves
  // alone.
  actor->upgrade();
  EXPECT_EQ(actor->waveList.first()->config, "alpha2");
  EXPECT_EQ(actor->waveList.last()->config, "beta");
  EXPECT_EQ(actor->isUpgraded(), 1);
  EXPECT_NE(takeLog().find("upgraded to alpha2"), std::string::npos);
}

TEST_F(StarmapModel, AddActorRefusesSolidAndNamesakeTilesUnlessForced) {
  Ref<Node> node = makeRef<Node>();
  Ref<Actor> rock = newActor("");
  rock->name = "rock";
  rock->solid = 1;
  Ref<Actor> beacon = newActor("");
  beacon->name = "beacon";
  ASSERT_TRUE(node->addActor(rock.get(), 1, 1, 0));
  // The solid rock blocks (1, 1) for any unforced actor. Forcing, the last argument 1, places the
  // actor anyway. That makes four actors in all: the rock, the beacon, and two forced beacons.
  EXPECT_FALSE(node->addActor(beacon.get(), 1, 1, 0)) << "a solid actor holds its tile";
  ASSERT_TRUE(node->addActor(beacon.get(), 2, 1, 0));
  EXPECT_FALSE(node->addActor(beacon.get(), 2, 1, 0)) << "the same name on the same tile";
  EXPECT_TRUE(node->addActor(beacon.get(), 2, 1, 1));
  EXPECT_TRUE(node->addActor(beacon.get(), 1, 1, 1));
  EXPECT_EQ(node->actorList.size(), 4u);
  beacon->setpiece = 1;
  // A set piece goes to the set-piece list even onto the solid tile.
  EXPECT_TRUE(node->addActor(beacon.get(), 1, 1, 0)) << "set pieces are always placed";
  EXPECT_EQ(node->setpieceList.size(), 1u);
}

TEST_F(StarmapModel, PlacedCopiesOwnTheirWavesAndEvents) {
  Ref<Node> a = makeRef<Node>(), b = makeRef<Node>();
  Ref<Actor> prototype = newActor("");
  prototype->name = "fleet";
  prototype->addWave("raider", 1, 0, "alpha", "survivor", 0);
  Ref<Actor> first = a->addActor(prototype.get(), 0, 0, 0);
  Ref<Actor> second = b->addActor(prototype.get(), 0, 0, 0);
  // Upgrading and clearing the events on the first copy must leave the second copy and the
  // prototype unchanged.
  first->upgrade();
  first->eventList.clear();
  EXPECT_EQ(second->waveList.first()->config, "alpha");
  EXPECT_EQ(prototype->waveList.first()->config, "alpha");
  EXPECT_EQ(eventNames(*second), std::vector<std::string>{"battle"});
  EXPECT_NE(first->waveList.first().get(), second->waveList.first().get());
}

TEST_F(StarmapModel, FleetButtonNeedsTheScreensList) {
  Ref<Actor> actor = newActor("");
  Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
  // Without initFleetSList the button is refused, and only an error is logged.
  actor->makeFleetButton(screen.get());
  EXPECT_NE(takeLog().find("ERROR: tried to add a character button to a nonexistant starnode "
                           "fleetSList!"),
            std::string::npos);
  screen->initFleetSList();
  actor->name = "minat";
  actor->makeFleetButton(screen.get());
  ASSERT_EQ(screen->fleetSList->entryList.size(), 1u);
  // The button entry is 76 by 76.
  EXPECT_EQ(screen->fleetSList->entryList.first()->wid, 76);
  EXPECT_EQ(screen->fleetSList->entryList.first()->het, 76);
}

TEST_F(StarmapModel, NewActorRunsItsScriptsSetup) {
  // The script file is written into the starmap source folder, and setup works through the actor,
  // event and terrain globals.
  touch(dataDirectories.starmapSourceDir + "outpost.lua",
        "function setup()\n"
        "  actor.setIcon('planet.png')\n"
        "  actor.displayName = 'Outpost'\n"
        "  actor.addEvent('sfx_alarm.wav', 2)\n"
        "  event.text = 'set through the global'\n"
        "  actor.addTerrain('backdrop_dust')\n"
        "  terrain.group = 5\n"
        "end\n");
  Ref<Actor> actor = newActor("outpost.lua");
  EXPECT_EQ(actor->displayName, "Outpost");
  EXPECT_EQ(actor->name, "planet.png");
  EXPECT_EQ(actor->RGB, (std::array<int, 3>{255, 255, 255}));
  ASSERT_TRUE(actor->icon);
  EXPECT_TRUE(actor->hiticon);
  // The terrain entry is stored in the event list as well, which is why there are two entries. The
  // group set through the terrain global lands on the last event.
  ASSERT_EQ(actor->eventList.size(), 2u);
  EXPECT_EQ(actor->eventList.first()->text, "set through the global");
  EXPECT_EQ(actor->eventList.last()->group, 5);
  EXPECT_EQ(actor->eventList.last()->selectable, 0);
  // A path that climbs out of the source folder is refused, so setup never runs and the display
  // name stays empty.
  Ref<Actor> refused = newActor("../outpost.lua");
  EXPECT_EQ(refused->displayName, "");
}

TEST_F(StarmapModel, TextThatHoldsEverySeparatorSurvives) {
  // The string is split after \x1B so that "41" is not read as further hex digits of the escape
  // byte. The text holds every separator character plus CR, LF and an escape.
  const std::string nasty =
      "50% hull | a:b,c/d$e&f@g*h\r\nline two \x1B"
      "41 end";
  EXPECT_EQ(unescapeStarmapText(escapeStarmapText(nasty)), nasty);
  // Text with no separators is written unchanged.
  EXPECT_EQ(escapeStarmapText("plain text stays plain"), "plain text stays plain");

  Ref<Actor> actor = sampleActor(nasty);
  Ref<Actor> back = actorFromText(actor->toString());
  EXPECT_EQ(back->toString(), actor->toString());
  EXPECT_EQ(back->displayName, "Kestrel " + nasty);
  EXPECT_EQ(back->clickDialogueList.front(), "Hello " + nasty);
  EXPECT_EQ(back->eventList.first()->text, "We hold " + nasty);
}

TEST_F(StarmapModel, ActorAndNodeFormsComeBackEqual) {
  Ref<Actor> actor = sampleActor("");
  Ref<Actor> back = actorFromText(actor->toString());
  EXPECT_EQ(back->toString(), actor->toString());
  EXPECT_EQ(back->RGB, (std::array<int, 3>{10, 20, 30})) << "the stored colour wins over initIcon";
  EXPECT_TRUE(back->icon) << "the icon is reloaded from the name";
  EXPECT_EQ(back->dist, 2.5f);
  EXPECT_EQ(back->repairTimer, 2);
  EXPECT_EQ(back->waveList.first()->behavior, "survivor");
  EXPECT_EQ(back->waveList.first()->spawndelay, 2000);
  EXPECT_EQ(back->eventList.size(), 2u);

  RefList<Node> nodes;
  for (int i = 0; i < 3; ++i) {
    Ref<Node> node = makeRef<Node>();
    node->x = i == 2 ? 4 : i;  // nodes 1 and 2 both stand at (4, 5) below
    node->y = 5;
    nodes.addLast(node);
  }
  // After this, node 0 and node 2 both stand at (4, 5), and the middle node moves to (6, 5).
  nodes.first()->x = 4;
  auto second = nodes.firstLink()->next->value;
  second->x = 6;
  second->hidden = 1;
  second->explored = 1;
  second->gateList.addLast(nodes.last());  // to (4, 5): the first node there is node 0
  second->gateList.addLast(nodes.first());
  // The same prototype is placed once as a set piece and once as an ordinary actor, giving one
  // entry in each list.
  actor->setpiece = 1;
  second->addActor(actor.get(), 1, 1, 0);
  actor->setpiece = 0;
  second->addActor(actor.get(), 0, 0, 0);

  std::string form = second->toString();
  // The 17 characters are x 6, y 5, the two flags, then each gate written as "x,y" followed by
  // ":". For example, "6|5|1|1|" is followed by "4,5:4,5:|".
  EXPECT_EQ(form.substr(0, 17), "6|5|1|1|4,5:4,5:|") << form.substr(0, 40);
  RefList<Node> loaded;
  loaded.addLast(nodeFromText(nodes.first()->toString()));
  loaded.addLast(nodeFromText(form));
  loaded.addLast(nodeFromText(nodes.last()->toString()));
  Ref<Node> read = loaded.firstLink()->next->value;
  // Until resolveNodeLinks runs, a loaded node knows its gates only as coordinate strings.
  EXPECT_EQ(read->gateCoordList, (std::list<std::string>{"4,5", "4,5"}));
  resolveNodeLinks(loaded);
  ASSERT_EQ(read->gateList.size(), 2u);
  EXPECT_EQ(read->gateList.first(), loaded.first()) << "a shared position resolves to the first";
  EXPECT_EQ(read->toString(), form);
  EXPECT_EQ(read->setpieceList.size(), 1u);
  EXPECT_EQ(read->actorList.size(), 1u);
  // Both the loaded and the original node lists hold gate references, so each is unlinked.
  unlinkNodes(loaded);
  unlinkNodes(nodes);
}

TEST_F(StarmapModel, ThePlainFormReadsAsWritten) {
  // An event and a wave as the plain form writes them, and a link without ",".
  Ref<Event> event = makeRef<Event>();
  // A comma is not a separator at the event level, so "Onward, pilot." reads as one field.
  event->fromTokens(splitStarmapItems("dest_sector2@1@Onward, pilot.@pilot@0@1@", '@'));
  EXPECT_EQ(event->name, "dest_sector2");
  EXPECT_EQ(event->text, "Onward, pilot.");
  EXPECT_EQ(event->toString(), "dest_sector2@1@Onward, pilot.@pilot@0@1@")
      << "a text holding no separator of its own levels is written plain";
  (void)takeLog();
  Ref<MobWave> wave = makeRef<MobWave>();
  // Only six fields are given; the fields after them are missing.
  wave->fromTokens(splitStarmapItems("raider@alpha@swarm@2@1@3@", '@'));
  EXPECT_EQ(wave->faction, 3);
  EXPECT_EQ(wave->tiley, 0) << "a missing field reads as 0";
  EXPECT_NE(takeLog().find("tried to pop null string value from a list"), std::string::npos);

  RefList<Node> nodes;
  nodes.addLast(nodeFromText("0|0|0|0|||||"));
  // The link "7" has no comma, so it resolves to position (0, 0), the first node.
  nodes.addLast(nodeFromText("3|3|0|0|7:|||"));
  resolveNodeLinks(nodes);
  EXPECT_EQ(nodes.last()->gateList.first(), nodes.first()) << "no \",\": position 0, 0";
  unlinkNodes(nodes);
}

TEST_F(StarmapModel, BehavioursKeepTheirTimings) {
  resetFrameTiming();
  // Both timers run at 10 ms a frame, so frame * 10 below is the elapsed milliseconds.
  frameTiming.frameMs = 10;
  setTimerFrameMs(10);
  Ref<Node> node = makeRef<Node>();
  Ref<Actor> wreck = newActor("");
  wreck->behavior = "explodes";
  Ref<Actor> beacon = newActor("");
  beacon->behavior = "sos";
  int firstBlast = -1, firstCall = -1;
  for (int frame = 1; frame <= 300; ++frame) {
    std::size_t before = node->effectList.size();
    wreck->behave(node.get());
    // The explosion shows up as nine effects added in a single frame.
    if (firstBlast < 0 && node->effectList.size() == before + 9) firstBlast = frame * 10;
    before = node->effectList.size();
    beacon->behave(node.get());
    if (firstCall < 0 && node->effectList.size() == before + 1) {
      firstCall = frame * 10;
      EXPECT_EQ(node->effectList.last()->lifetimer, 800);
      EXPECT_FALSE(node->effectList.last()->text.empty());
    }
  }
  EXPECT_GE(firstBlast, 50);
  EXPECT_LE(firstBlast, 310);
  EXPECT_GE(firstCall, 2200);
  EXPECT_LE(firstCall, 2610);

  Ref<Actor> moon = newActor("");
  moon->behavior = "orbit";
  // At 10 ms a frame, 1500 frames make 15 s, which the checks below expect to be a quarter turn.
  for (int frame = 0; frame < 1500; ++frame) moon->behave(node.get());  // a quarter turn
  EXPECT_NEAR(moon->rot, 90, 1);
  EXPECT_NEAR(moon->offsety, 140, 2);
  // The frame timing is reset so that later tests do not inherit the 10 ms frame.
  resetFrameTiming();
}

}  // namespace
