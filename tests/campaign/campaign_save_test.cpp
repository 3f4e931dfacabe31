// The campaign save: a whole starmap written and read back, damaged saves
// refused with the file kept, one-byte counts held, failed writes keeping the
// old save, and where the session keeps or deletes it.
#include <fstream>

#include "base/files.h"
#include "campaign/campaign_save.h"
#include "campaign/hud_starnode.h"
#include "campaign_fixture.h"
#include "net/net_session_state.h"
#include "session/game_mode.h"

namespace {

using CampaignSave = CampaignTest;

// Fleet actor whose click text holds a pipe and a percent sign; the round trip checks that text
// comes back unchanged, so these characters must survive the save's field separators.
Ref<Actor> member(const std::string& name, const std::string& portrait) {
  Ref<Actor> actor = makeRef<Actor>();
  actor->name = name;
  actor->portrait = portrait;
  actor->repairTime = 4;
  actor->repairTimer = 1;
  actor->addClickText("Ready when you are | 100% sure");
  actor->addWave("raider", 1, 0, "alpha", "survivor", 1);
  return actor;
}

// A leg of three nodes with links, actors, set pieces, a fleet and lists.
Ref<HUD_starnode> sampleScreen() {
  // Most fields get a distinct non-default value, so a field the encoder drops or the decoder
  // misreads changes the re-encoded bytes compared in AWholeLegComesBackEqual.
  Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
  screen->name = "sector1";
  screen->missionName = "orion";
  screen->battleScript = "battle_generated";
  screen->level = 3;
  screen->hardcore = 0;
  screen->purchaseList = {"gun_pulse", "armour_plate"};
  screen->upgradeList = {"multiplier"};
  screen->warpedOutList = {"raider"};
  screen->trackedShipList = {"escort 1", "escort 2"};
  screen->repairCost = 75;
  screen->cryopods = 4;
  screen->bank = 1234;
  screen->pixels = 2;
  screen->health = 87.5f;
  screen->healthMax = 120;
  screen->bossSurvived = 1;
  // Nameless human whose portrait "pilot" appears in the save as "@pilot@"; the damaged-save cases
  // replace that text to make the portrait unknown.
  screen->humanList.addLast(member("", "pilot"));
  Ref<Actor> minat = member("minat", "minat");
  screen->fleetList.addLast(minat);
  // Minat sits in both the fleet and the damaged list; the encoder writes the damaged list by
  // name, which the first check looks for as the line "minat|".
  screen->fleetDamagedList.addLast(minat);
  std::vector<Ref<Node>> nodes;
  for (int i = 0; i < 3; ++i) {
    Ref<Node> node = makeRef<Node>();
    // Coordinates trace to (0,10), (2,9) and (4,8); the first two nodes are explored and only the
    // third is hidden, which the loaded last node must keep.
    node->x = i * 2;
    node->y = 10 - i;
    node->explored = i < 2;
    node->hidden = i == 2;
    screen->nodeList.addLast(node);
    nodes.push_back(node);
  }
  // Links 0→1, 0→2 and 1→2; the round trip checks that the first node's last gate is the last
  // node.
  nodes[0]->gateList.addLast(nodes[1]);
  nodes[0]->gateList.addLast(nodes[2]);
  nodes[1]->gateList.addLast(nodes[2]);
  Ref<Actor> planet = makeRef<Actor>();
  // planet.png is one of the empty files the fixture touched in the hud folder, so loading accepts
  // this icon name.
  planet->setIcon("planet.png");
  planet->displayName = "Kestrel";
  planet->setpiece = 1;
  nodes[1]->addActor(planet.get(), -1, 0, 0);
  Ref<Actor> raiders = makeRef<Actor>();
  raiders->setShipIcon("raider.png");
  // The wave config "beta" is what the loaded start node's first actor must carry.
  raiders->addWave("raider", 3, 1, "beta", "swarm", 0);
  raiders->addMessage("They come | 50% of them", "pilot", 2, 0, 1);
  // The sound, music and destination names each match a file or script the fixture created; the
  // damaged-save cases swap each for a name that does not, and loading must refuse them.
  raiders->addEvent("sfx_alarm.wav", 1);
  raiders->addEvent("music_dark.ogg", 0);
  raiders->addEvent("dest_sector2", 0);
  nodes[1]->addActor(raiders.get(), 0, 0, 0);
  // The start node is the middle one, so the loaded pnode must be the second node in the list, not
  // the first.
  screen->pnode = nodes[1];
  return screen;
}

// A missing file reads as "<missing>", so a deleted save fails a byte comparison instead of
// matching an empty expectation.
std::string fileBytes(const std::string& path) {
  return readFileBytes(path).value_or("<missing>");
}

TEST_F(CampaignSave, AWholeLegComesBackEqual) {
  Ref<HUD_starnode> screen = sampleScreen();
  std::string ship = "raider|alpha|gun_pulse,1,2";
  EXPECT_NE(encodeStarnode(*screen, &ship).find("\r\nminat|\r\n"), std::string::npos)
      << "the damaged list is written by name";
  // The decoder does not restore the damaged list, so it is emptied here or the byte-for-byte
  // re-encode below would differ.
  screen->fleetDamagedList.clear();  // and not read back (see below)
  std::string bytes = encodeStarnode(*screen, &ship);

  Ref<HUD_starnode> loaded = makeRef<HUD_starnode>();
  std::string shipLine, refusal;
  bool hasShip = false;
  ASSERT_TRUE(decodeStarnode(bytes, *loaded, shipLine, hasShip, refusal)) << refusal;
  EXPECT_TRUE(hasShip);
  EXPECT_EQ(shipLine, ship);
  EXPECT_EQ(encodeStarnode(*loaded, &shipLine), bytes);
  EXPECT_EQ(loaded->name, "sector1");
  EXPECT_EQ(loaded->level, 3);
  EXPECT_EQ(loaded->bank, 1234);
  // A loaded leg's starting bank equals its saved bank.
  EXPECT_EQ(loaded->startingBank, 1234);
  EXPECT_EQ(loaded->health, 87.5f);
  EXPECT_EQ(loaded->trackedShipList, screen->trackedShipList);
  ASSERT_EQ(loaded->nodeList.size(), 3u);
  // firstLink()->next->value is the second node in the list.
  EXPECT_EQ(loaded->pnode, loaded->nodeList.firstLink()->next->value);
  EXPECT_EQ(loaded->nodeList.first()->gateList.last(), loaded->nodeList.last());
  EXPECT_EQ(loaded->nodeList.last()->hidden, 1);
  EXPECT_EQ(loaded->pnode->actorList.first()->waveList.first()->config, "beta");
  ASSERT_EQ(loaded->fleetList.size(), 1u);
  EXPECT_EQ(loaded->fleetList.first()->clickDialogueList.front(), "Ready when you are | 100% sure");
  EXPECT_EQ(loaded->fleetSList->entryList.size(), 1u) << "each member gets its fleet button";
  EXPECT_TRUE(loaded->fleetDamagedList.empty()) << "damage is told by repairTimer";
  unlinkNodes(screen->nodeList);
}

TEST_F(CampaignSave, SaveAndLoadGoThroughThePilotsFileAndThePlayerObject) {
  // The fixture's pilot is in slot 2, so the save file is named with two digits.
  std::string path = dataDirectories.pilotsDir + "02.game";
  EXPECT_EQ(campaignSavePath(), path);
  // No save exists yet: loading returns 0 and logs the path it could not open.
  EXPECT_EQ(loadStarnode(makeRef<HUD_starnode>().get(), 0), 0);
  EXPECT_NE(takeLog().find("COULD NOT OPEN " + path), std::string::npos);

  // The player object of a session: kind 0, the configuration in slot 24.
  netSessionState().netHost = makeRef<TGNetHost>();
  // The save takes the ship line from slot 24 of this kind-0 object; the value is changed after
  // saving so the load can be seen writing the saved line back.
  Ref<TGNetObject> player = netSessionState().netHost->CreateObject();
  player->SetInt(0, 0);
  player->SetString(24, "raider|alpha|");
  saveStarnode(sampleScreen().get());
  std::string log = takeLog();
  EXPECT_NE(log.find("---- SAVESTARNODE ----"), std::string::npos);
  EXPECT_NE(log.find("attempting to save game file (try 0) " + path), std::string::npos);
  player->SetString(24, "changed");

  Ref<HUD_starnode> loaded = makeRef<HUD_starnode>();
  ASSERT_EQ(loadStarnode(loaded.get(), 0), 1) << takeLog();
  EXPECT_EQ(player->GetString(24), "raider|alpha|");
  EXPECT_TRUE(fileExists(path)) << "kept outside hardcore";
  EXPECT_NE(takeLog().find("loading felettlist + dmglist"), std::string::npos);
  unlinkNodes(loaded->nodeList);
  player = nullptr;
  resetNetSessionState();

  // With the network state reset there is no player object, and a second argument of 1 deletes the
  // file after a successful load.
  EXPECT_EQ(loadStarnode(makeRef<HUD_starnode>().get(), 1), 1);
  EXPECT_FALSE(fileExists(path)) << "deleteAfter";
}

TEST_F(CampaignSave, DamagedSavesAreRefusedAndKept) {
  Ref<HUD_starnode> screen = sampleScreen();
  std::string good = encodeStarnode(*screen, nullptr);
  unlinkNodes(screen->nodeList);
  // Only the first occurrence of `from` is replaced.
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  std::string junkLines;
  // Lines of control bytes and symbols; the empty reason matches any log, so this case checks only
  // that the load is refused, that it logs a single refusal line and that the file is kept.
  for (int i = 0; i < 1000; ++i) junkLines += "zz\x01\x02|*%\n";
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"empty", "", "it ends before its records do"},
      {"cut in the names", good.substr(0, 12), "it ends before its records do"},
      {"cut in the numbers", good.substr(0, good.find("gun_pulse") - 3),
       "it ends before its records do"},
      {"cut in the fleet", good.substr(0, good.find("minat") + 2), "it ends before its records do"},
      {"cut in the nodes", good.substr(0, good.size() - 30), "it ends before its records do"},
      {"junk without line ends", std::string(5000, '\x9c'), "it ends before its records do"},
      {"junk lines", junkLines, ""},
      {"huge", good + std::string(maxCampaignSaveBytes, 'x'), "larger than"},
      {"mission with ..", replaced("orion", ".."), "is not a mission folder"},
      {"mission outside", replaced("orion", "../orion"), "is not a mission folder"},
      {"unknown starmap", replaced("sector1", "sector9"), "has no script"},
      {"unknown destination", replaced("dest_sector2", "dest_sector7"), "has no script"},
      {"destination outside", replaced("dest_sector2", "dest_..sector2"), "has no script"},
      {"unknown portrait", replaced("@pilot@", "@ghost@"), "portrait"},
      {"unknown icon", replaced("raider.png", "..raider.png"), "icon"},
      {"unknown sound", replaced("sfx_alarm.wav", "sfx_siren.wav"), "sound"},
      {"unknown music", replaced("music_dark.ogg", "music_..dark.ogg"), "music"},
  };
  std::string path = campaignSavePath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Written in binary so the "\r\n" line ends reach the file unchanged.
    std::ofstream(path, std::ios::binary) << c.bytes;
    (void)takeLog();
    Ref<HUD_starnode> loaded = makeRef<HUD_starnode>();
    // The load is asked to delete the file after loading, yet a refused file must stay as written.
    EXPECT_EQ(loadStarnode(loaded.get(), 1), 0);
    std::string log = takeLog();
    EXPECT_NE(log.find(c.reason), std::string::npos) << log;
    // find equal to rfind means the refusal line appears at most once.
    EXPECT_EQ(log.find("refused (the file is kept)"), log.rfind("refused (the file is kept)"))
        << "one refusal line";
    EXPECT_NE(campaignLoadRefusal().find(c.reason), std::string::npos);
    EXPECT_EQ(fileBytes(path), c.bytes) << "the file stays as it was";
    unlinkNodes(loaded->nodeList);
  }
  // After the refusals, a good save loads and the stored refusal text is empty again.
  std::ofstream(path, std::ios::binary) << good;
  Ref<HUD_starnode> loaded = makeRef<HUD_starnode>();
  EXPECT_EQ(loadStarnode(loaded.get(), 0), 1) << campaignLoadRefusal();
  EXPECT_EQ(campaignLoadRefusal(), "");
  unlinkNodes(loaded->nodeList);
}

TEST_F(CampaignSave, OneByteCountsAreHeldAt255) {
  Ref<HUD_starnode> screen = sampleScreen();
  // 300 is above one byte and -4 below it; the encoder stores 255 and 0 and logs each clamp.
  screen->cryopods = 300;
  screen->level = -4;
  Ref<HUD_starnode> loaded = makeRef<HUD_starnode>();
  std::string ship, refusal;
  bool hasShip = false;
  // No ship line is passed to the encoder, so the decoder reports none.
  ASSERT_TRUE(decodeStarnode(encodeStarnode(*screen, nullptr), *loaded, ship, hasShip, refusal));
  EXPECT_EQ(loaded->cryopods, 255);
  EXPECT_EQ(loaded->level, 0);
  EXPECT_FALSE(hasShip);
  std::string log = takeLog();
  EXPECT_NE(log.find("campaign save: cryopods 300 does not fit in one byte; storing 255"),
            std::string::npos);
  EXPECT_NE(log.find("campaign save: level -4 does not fit in one byte; storing 0"),
            std::string::npos);
  unlinkNodes(screen->nodeList);
  unlinkNodes(loaded->nodeList);
}

TEST_F(CampaignSave, AFailedSaveKeepsTheOldFileWhole) {
  Ref<HUD_starnode> screen = sampleScreen();
  // The first save fixes the bytes that the failed second save must leave untouched.
  saveStarnode(screen.get());
  std::string path = campaignSavePath();
  std::string old = fileBytes(path);
  // The whole-file writer's temporary file cannot be made: a folder is in its way.
  std::filesystem::create_directories(path + ".tmp" + std::to_string(::getpid()));
  screen->bank = 99;
  (void)takeLog();
  saveStarnode(screen.get());
  std::string log = takeLog();
  // The save is attempted again up to "try 9" before it logs COULD NOT SAVE; the manual clock
  // keeps these retries from waiting.
  EXPECT_NE(log.find("attempting to save game file (try 9) " + path), std::string::npos);
  EXPECT_NE(log.find("COULD NOT SAVE " + path), std::string::npos);
  EXPECT_EQ(fileBytes(path), old);
  unlinkNodes(screen->nodeList);
}

TEST_F(CampaignSave, LeavingALegKeepsOrDeletesTheSave) {
  Ref<HUD_starnode> screen = sampleScreen();
  std::string path = campaignSavePath();
  saveStarnode(screen.get());
  std::string saved = fileBytes(path);
  // Changing the bank makes any rewrite of the save visible in its bytes.
  screen->bank = 5;
  screen->savable = 0;
  // Not savable and not hardcore: the earlier save is left as it was.
  leaveCampaignLeg(*screen, 0);
  EXPECT_EQ(fileBytes(path), saved) << "outside hardcore the last save is kept";
  screen->savable = 1;
  leaveCampaignLeg(*screen, 0);
  EXPECT_NE(fileBytes(path), saved) << "a savable leg is saved";
  screen->savable = 0;
  // Hardcore with an unsavable leg deletes the save file.
  leaveCampaignLeg(*screen, 1);
  EXPECT_FALSE(fileExists(path)) << "hardcore loses an unsavable leg";
  unlinkNodes(screen->nodeList);
}

TEST_F(CampaignSave, TheSessionContinuesAHardcoreSaveOnce) {
  Ref<HUD_starnode> screen = sampleScreen();
  // A hardcore save is deleted once it is loaded into a session.
  screen->hardcore = 1;
  saveStarnode(screen.get());
  unlinkNodes(screen->nodeList);
  Ref<GameMode> session = makeRef<GameMode>();
  // The session takes its name from the save's mission and its map from the starmap name with a
  // "starnode_" prefix.
  ASSERT_TRUE(loadCampaignIntoSession(*session));
  EXPECT_EQ(session->name, "orion");
  EXPECT_EQ(session->selectedMap, "starnode_sector1");
  EXPECT_EQ(session->selectedMapName, "sector1");
  EXPECT_EQ(session->hardcore, 1);
  EXPECT_EQ(session->playthrough, 1);
  ASSERT_TRUE(currentStarmap());
  EXPECT_EQ(currentStarmap()->bank, 1234);
  EXPECT_FALSE(fileExists(campaignSavePath())) << "a loaded hardcore save is gone";
  // With the file gone, a second load fails and leaves no current starmap.
  EXPECT_FALSE(loadCampaignIntoSession(*session));
  EXPECT_FALSE(currentStarmap());
}

}  // namespace
