/*
 * Saves and restores a campaign leg for the current pilot. encodeStarnode writes a HUD_starnode as
 * CRLF-ended text lines and fixed-width numbers in one fixed order. decodeStarnode reads that same
 * order back, rebuilding the fleet buttons and node graph, then lets NameCheck refuse any save
 * whose names do not lead to game files, so the two orders must change together. saveStarnode and
 * loadStarnode add the pilot's path, retried writes, the player ship's configuration text in slot
 * 24 of its network object, and a refusal message that campaignLoadRefusal hands out.
 */
#include "campaign/campaign_save.h"

#include <cmath>
#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/packed_reader.h"
#include "base/text_format.h"
#include "campaign/hud_starnode.h"
#include "campaign/starmap_text.h"
#include "net/net_session_state.h"
#include "pilot/pilot_roster.h"
#include "pilot/profile.h"
#include "platform/clock.h"
#include "platform/image.h"
#include "script/script_class.h"
#include "session/game_mode.h"
#include "shell/data_directories.h"

namespace {

// saveStarnode tries the whole file up to this many times, pausing saveRetryMs before each retry.
constexpr int saveAttempts = 10;
constexpr int saveRetryMs = 500;
constexpr int shipConfigurationSlot = 24;

// Holds the message of the last refused load; it is cleared at the start of every loadStarnode and
// set only on a refusal.
std::string& refusalText() {
  static std::string text;
  return text;
}

// ---- Writing ----

// A count stored in one byte: held at 0..255 with a log line, never wrapped.
std::uint8_t countByte(int value, std::string_view what) {
  if (value >= 0 && value <= 255) return static_cast<std::uint8_t>(value);
  printLog("campaign save: " + std::string(what) + " " + std::to_string(value) +
           " does not fit in one byte; storing " + (value < 0 ? "0" : "255"));
  return value < 0 ? 0 : 255;
}

void writeLine(PackedWriter& out, std::string_view line) {
  // CR and LF inside the text are dropped, so no value can end its record early and shift every
  // field after it; readLine strips the CR again.
  for (char c : line)
    if (c != '\r' && c != '\n') out.u8(static_cast<std::uint8_t>(c));
  out.u8('\r');
  out.u8('\n');
}

std::string nameItems(const std::list<std::string>& names) {
  std::string out;
  for (const std::string& name : names) appendStarmapText(out, name, starmap_separator::saveName);
  return out;
}

std::string actorItems(const RefList<Actor>& actors) {
  std::string out;
  for (RefList<Actor>::Link* link = actors.firstLink(); link; link = link->next)
    appendStarmapItem(out, link->value->toString(), starmap_separator::saveActor);
  return out;
}

// The player ship's replicated object: the first local player object that
// is neither closed nor gone.
TGNetObject* playerShipObject() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return nullptr;
  for (RefList<TGNetObject>::Link* link = host->Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    // Only objects of this host that are local, neither closed nor zombie, and whose int 0 is 0
    // qualify; with no host the result is null.
    if (object.IsLocal() && object.State() != kNetClosed && object.State() != kNetZombie &&
        object.GetInt(0) == 0)
      return &object;
  }
  return nullptr;
}

// ---- Reading ----

// One text line up to LF (a CR before it dropped); a line without its LF
// marks the reader failed.
std::string readLine(PackedReader& in) {
  std::string line;
  // Reads byte by byte, so "abc\r\n" gives "abc", while a lone CR in the middle stays in the line.
  while (in.ok() && !in.atEnd()) {
    auto byte = static_cast<char>(in.u8());
    if (byte == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    line.push_back(byte);
  }
  // Reaching the end without an LF, or starting on a failed reader, fails the reader and returns
  // an empty line.
  in.fail();
  return {};
}

std::list<std::string> readNames(const std::string& line) {
  std::list<std::string> names;
  for (const std::string& item : splitStarmapItems(line, starmap_separator::saveName))
    names.push_back(unescapeStarmapText(item));
  return names;
}

void readActors(const std::string& line, RefList<Actor>& actors) {
  for (const std::string& form : splitStarmapItems(line, starmap_separator::saveActor))
    actors.addLast(actorFromText(form));
}

// ---- Checking the names a save hands to the content ----

class NameCheck {
 public:
  // The folder comes from the screen as decoded, so the checker must be built after decodeStarnode
  // has read the mission name.
  explicit NameCheck(const HUD_starnode& screen)
      : missionDir_(dataDirectories.missionSourceDir + screen.missionName + "/") {}

  // Empty when every name is good, else what is wrong.
  std::string screenProblem(HUD_starnode& screen) {
    // Checks run in a fixed order and the first problem found is returned: the mission folder, the
    // starmap script, the battle script name, then the actors of humanList, fleetList and every
    // node's setpiece and actor lists.
    if (!isSafeFileName(screen.missionName) ||
        !directoryExists(dataDirectories.missionSourceDir + screen.missionName))
      return "the mission \"" + shortText(screen.missionName) + "\" is not a mission folder";
    if (!starmapScriptExists(screen.name))
      return "the starmap \"" + shortText(screen.name) + "\" has no script in its mission";
    if (!screen.battleScript.empty() && !isSafeFileName(screen.battleScript))
      return "the battle script \"" + shortText(screen.battleScript) + "\" is not a file name";
    std::string problem;
    auto checkAll = [&](RefList<Actor>& actors) {
      actors.forEach([&](Actor& actor) {
        if (problem.empty()) problem = actorProblem(actor);
      });
    };
    checkAll(screen.humanList);
    checkAll(screen.fleetList);
    screen.nodeList.forEach([&](Node& node) {
      checkAll(node.setpieceList);
      checkAll(node.actorList);
    });
    return problem;
  }

 private:
  // Names are cut to 40 characters, so a long saved name cannot swell the refusal text.
  static std::string shortText(const std::string& text) { return text.substr(0, 40); }

  static bool contentFile(const std::string& directory, const std::string& file) {
    return isSafeFileName(file) && fileExists(directory + file);
  }

  bool starmapScriptExists(const std::string& starmap) const {
    return isSafeFileName(starmap) && contentFile(missionDir_, starmap + ".lua");
  }

  static bool portraitExists(const std::string& portrait) {
    return contentFile(dataDirectories.hudGfxDir, "char_" + portrait + ".png");
  }

  // Icon types 0, 1 and 2 are accepted. The name only has to be a plain file name, while a
  // portrait must exist as char_<portrait>.png in the HUD graphics folder; events are then checked
  // until the first problem.
  std::string actorProblem(const Actor& actor) const {
    // An actor's name is its picture's file when it has one; fleet members
    // are named by character and show their portrait instead, so a name
    // without a picture only leaves the actor without one.
    if (actor.iconType < 0 || actor.iconType > 2)
      return "an actor has icon type " + std::to_string(actor.iconType);
    if (!actor.name.empty() && !isSafeFileName(actor.name))
      return "the icon \"" + shortText(actor.name) + "\" is not a file name";
    if (!actor.portrait.empty() && !portraitExists(actor.portrait))
      return "the portrait \"" + shortText(actor.portrait) + "\" is not in the game";
    std::string problem;
    for (RefList<Event>::Link* link = actor.eventList.firstLink(); link && problem.empty();
         link = link->next)
      problem = eventProblem(*link->value);
    return problem;
  }

  std::string eventProblem(const Event& event) const {
    if (!event.mug.empty() && !portraitExists(event.mug))
      return "the portrait \"" + shortText(event.mug) + "\" is not in the game";
    // The label is everything before the first underscore, lowercased and with no minimum length,
    // and the rest is the datum. So "dest_nebula" needs nebula.lua in the mission, "sfx_Boom.ogg"
    // needs boom.ogg in the sound folder, and "music_x" needs a file named "music_x" itself. Names
    // with no underscore or with any other label pass.
    std::size_t underscore = event.name.find('_');
    if (underscore == std::string::npos) return "";
    std::string label = toLowerText(event.name.substr(0, underscore));
    std::string datum = event.name.substr(underscore + 1);
    if (label == "dest" && !starmapScriptExists(datum))
      return "the destination \"" + shortText(datum) + "\" has no script in its mission";
    if (label == "sfx" && !contentFile(dataDirectories.sfxDir, toLowerText(datum)))
      return "the sound \"" + shortText(datum) + "\" is not in the game";
    if (label == "music" && !contentFile(dataDirectories.sfxDir, event.name))
      return "the music \"" + shortText(event.name) + "\" is not in the game";
    return "";
  }

  std::string missionDir_;
};

}  // namespace

VANTREL_SCRIPT_FUNCTIONS(campaignSave) {
  script.function("saveStarnode", &saveStarnode);
  script.function("loadStarnode", &loadStarnode);
}

std::string campaignSavePath() {
  const Ref<Profile>& pilot = pilotState.currentPilot;
  // The path is empty when there is no current pilot, which makes saving log and return and
  // loading return 0.
  return pilot ? pilotSavePath(pilot->slot) : std::string();
}

std::string encodeStarnode(HUD_starnode& screen, const std::string* shipLine) {
  PackedWriter out;
  writeLine(out, screen.name);
  writeLine(out, screen.missionName);
  writeLine(out, screen.battleScript);
  out.u8(countByte(screen.level, "level"));
  out.u8(countByte(screen.hardcore, "hardcore"));
  // Only the player node's coordinates are stored; decodeStarnode finds the node again by matching
  // them and falls back to the first node.
  out.i32(screen.pnode ? screen.pnode->x : 0);
  out.i32(screen.pnode ? screen.pnode->y : 0);
  writeLine(out, nameItems(screen.purchaseList));
  writeLine(out, actorItems(screen.humanList));
  writeLine(out, actorItems(screen.fleetList));
  std::list<std::string> damaged;
  // Damaged members are stored by name only; decodeStarnode reads this line and discards it.
  screen.fleetDamagedList.forEach([&](Actor& actor) { damaged.push_back(actor.name); });
  writeLine(out, nameItems(damaged));
  writeLine(out, nameItems(screen.upgradeList));
  out.i32(screen.repairCost);
  out.u8(countByte(screen.cryopods, "cryopods"));
  out.i32(screen.bank);
  out.u8(countByte(screen.pixels, "pixels"));
  // Non-finite health is stored as 0, because decodeStarnode refuses a save whose health is not
  // finite.
  out.f32(std::isfinite(screen.health) ? screen.health : 0);
  out.f32(std::isfinite(screen.healthMax) ? screen.healthMax : 0);
  out.u8(countByte(screen.bossSurvived, "bossSurvived"));
  writeLine(out, nameItems(screen.warpedOutList));
  writeLine(out, nameItems(screen.trackedShipList));
  std::string nodes;
  for (RefList<Node>::Link* link = screen.nodeList.firstLink(); link; link = link->next)
    appendStarmapItem(nodes, link->value->toString(), starmap_separator::saveNode);
  writeLine(out, nodes);
  // The ship configuration is the optional last line, and decodeStarnode takes it only when bytes
  // remain after the nodes.
  if (shipLine) {
    if (shipLine->find_first_of("\r\n") != std::string::npos)
      printLog("campaign save: the ship configuration holds a line break; left out");
    else
      writeLine(out, *shipLine);
  }
  return out.take();
}

bool decodeStarnode(std::string_view bytes, HUD_starnode& screen, std::string& shipLine,
                    bool& hasShipLine, std::string& refusal) {
  hasShipLine = false;
  if (bytes.size() > maxCampaignSaveBytes) {
    refusal = "it is larger than " + std::to_string(maxCampaignSaveBytes) + " bytes";
    return false;
  }
  PackedReader in(bytes);
  auto cutShort = [&] {
    refusal = "it ends before its records do";
    return false;
  };
  printLog("loading stuff that's easy to store");
  screen.name = readLine(in);
  screen.missionName = readLine(in);
  screen.battleScript = readLine(in);
  screen.level = in.u8();
  screen.hardcore = in.u8();
  printLog("hardcore? " + std::to_string(screen.hardcore));
  int playerX = in.i32();
  int playerY = in.i32();
  // The reader's state is checked only at these points, and a read cut short refuses the whole
  // save with one message.
  if (!in.ok()) return cutShort();

  printLog("loading purchaselist");
  screen.purchaseList = readNames(readLine(in));
  printLog("loading humanlist");
  readActors(readLine(in), screen.humanList);
  printLog("loading felettlist + dmglist");
  screen.initFleetSList();
  std::string fleetLine = readLine(in);
  readLine(in);  // the damaged list: a member is damaged while its repairTimer runs
  if (!in.ok()) return cutShort();
  readActors(fleetLine, screen.fleetList);
  screen.fleetList.forEach([&](Actor& member) {
    std::optional<std::string> portrait =
        dataPath(dataDirectories.hudGfxDir, "char_" + member.portrait + ".png");
    // The icon is loaded only when the member has a portrait and dataPath finds
    // char_<portrait>.png; the fleet button is made either way.
    if (!member.portrait.empty() && portrait) {
      member.icon = Image::load(*portrait);
      if (member.icon) member.icon->setHandle(0, 0);
    }
    member.makeFleetButton(&screen);
  });
  printLog("loading upgradelist");
  screen.upgradeList = readNames(readLine(in));

  printLog("loading some more numbers");
  screen.repairCost = in.i32();
  screen.cryopods = in.u8();
  // startingBank records the bank at load, and campaignStageLost subtracts it to find what a lost
  // battle gained.
  screen.bank = screen.startingBank = in.i32();
  screen.pixels = in.u8();
  screen.health = in.f32();
  screen.healthMax = in.f32();
  printLog("loading warped out and trackedshiplist");
  screen.bossSurvived = in.u8();
  screen.warpedOutList = readNames(readLine(in));
  screen.trackedShipList = readNames(readLine(in));
  if (!in.ok()) return cutShort();
  if (!std::isfinite(screen.health) || !std::isfinite(screen.healthMax)) {
    refusal = "its health is not a number";
    return false;
  }

  printLog("loading nodes");
  std::string nodeLine = readLine(in);
  if (!in.ok()) return cutShort();
  for (const std::string& form : splitStarmapItems(nodeLine, starmap_separator::saveNode))
    screen.nodeList.addLast(nodeFromText(form));
  if (screen.nodeList.empty()) {
    refusal = "it holds no starmap nodes";
    return false;
  }
  // The player starts at the first node unless one has the saved coordinates; when several share
  // that spot, the first match wins.
  screen.pnode = screen.nodeList.first();
  for (RefList<Node>::Link* link = screen.nodeList.firstLink(); link; link = link->next) {
    if (link->value->x == playerX && link->value->y == playerY) {
      screen.pnode = link->value;
      break;
    }
  }
  // Links between nodes are resolved only after every node is in the list.
  resolveNodeLinks(screen.nodeList);

  if (!in.atEnd()) {
    shipLine = readLine(in);
    if (!in.ok()) return cutShort();
    hasShipLine = true;
  }
  // Fields already decoded stay in the screen even when this check refuses the save.
  refusal = NameCheck(screen).screenProblem(screen);
  return refusal.empty();
}

void saveStarnode(HUD_starnode* screen) {
  printLog("---- SAVESTARNODE ----");
  if (!screen) return;
  std::string path = campaignSavePath();
  if (path.empty()) {
    printLog("COULD NOT SAVE: no current pilot");
    return;
  }
  std::optional<std::string> shipLine;
  // The ship line is taken only when a local player object exists; otherwise the save has no last
  // line.
  if (TGNetObject* player = playerShipObject()) shipLine = player->GetString(shipConfigurationSlot);
  std::string bytes = encodeStarnode(*screen, shipLine ? &*shipLine : nullptr);
  bool written = false;
  for (int attempt = 0; attempt < saveAttempts && !written; ++attempt) {
    if (attempt > 0) sleepMs(saveRetryMs);
    written = writeFileWhole(path, bytes);
    // Every attempt is logged, the first as try 0, and each attempt after the first waits
    // saveRetryMs.
    printLog("attempting to save game file (try " + std::to_string(attempt) + ") " + path);
  }
  if (!written) printLog("COULD NOT SAVE " + path);
}

int loadStarnode(HUD_starnode* screen, int deleteAfter) {
  printLog("---- LOADSTARNODE ----");
  refusalText().clear();
  std::string path = campaignSavePath();
  // A missing screen, pilot or file returns 0 without setting the refusal text, so
  // campaignLoadRefusal stays empty.
  if (!screen || path.empty() || !fileExists(path)) {
    printLog("COULD NOT OPEN " + path);
    return 0;
  }
  std::string shipLine, refusal;
  bool hasShipLine = false;
  std::optional<std::string> bytes = readFileBytes(path, maxCampaignSaveBytes);
  if (!bytes)
    refusal =
        "it cannot be read or is larger than " + std::to_string(maxCampaignSaveBytes) + " bytes";
  else
    decodeStarnode(*bytes, *screen, shipLine, hasShipLine, refusal);
  // A refused save is left on disk and 0 is returned, even though the screen may already hold part
  // of the decoded data.
  if (!refusal.empty()) {
    printLog("campaign save " + path + " refused (the file is kept): " + refusal);
    refusalText() = "THE SAVED CAMPAIGN COULD NOT BE LOADED: " + refusal;
    return 0;
  }
  if (hasShipLine) {
    if (TGNetObject* player = playerShipObject())
      player->SetString(shipConfigurationSlot, shipLine);
  }
  // Once loaded, a hardcore save is always deleted, and so is any save when the caller passes
  // deleteAfter.
  if (deleteAfter || screen->hardcore) {
    printLog("deleting the loaded campaign save " + path);
    deleteFile(path);
  }
  return 1;
}

// Reports whether there is a player object to hold the line, not whether the line is empty.
bool hasPlayerShipLine() {
  return playerShipObject() != nullptr;
}

std::string playerShipConfigLine() {
  TGNetObject* player = playerShipObject();
  return player ? player->GetString(shipConfigurationSlot) : std::string();
}

void setPlayerShipConfigLine(const std::string& line) {
  if (TGNetObject* player = playerShipObject()) player->SetString(shipConfigurationSlot, line);
}

const std::string& campaignLoadRefusal() {
  return refusalText();
}

void leaveCampaignLeg(HUD_starnode& screen, int hardcore) {
  // A leg that could not be saved deletes the save in hardcore and keeps the last one otherwise.
  if (screen.savable) {
    saveStarnode(&screen);
  } else if (hardcore) {
    printLog("the leg was left before it could be saved: deleting the hardcore campaign save");
    deleteFile(campaignSavePath());
  } else {
    printLog("the leg was left before it could be saved: the last campaign save is kept");
  }
}

bool loadCampaignIntoSession(GameMode& session) {
  Ref<HUD_starnode> screen = makeRef<HUD_starnode>();
  // The new screen becomes the current starmap before loading, and is unset again when loading
  // fails; the session's hardcore flag is passed as deleteAfter.
  currentStarmap() = screen;
  if (!loadStarnode(screen.get(), session.hardcore)) {
    currentStarmap() = nullptr;
    return false;
  }
  screen->init();
  session.name = screen->missionName;
  // A starmap named "alpha" selects the map "starnode_alpha", and the map name is stored in lower
  // case.
  session.selectedMap = "starnode_" + screen->name;
  session.selectedMapName = toLowerText(screen->name);
  session.playthrough = 1;
  session.hardcore = screen->hardcore;
  return true;
}
