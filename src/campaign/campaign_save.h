#pragma once
// The campaign save "0<slot>.game" beside the pilot file: one starmap screen
// with its whole node graph, the fleet, the bank and the player ship's
// configuration. Records in order (text lines end with CR LF; numbers are
// little-endian; list items each end with their separator, see
// starmap_text.h):
//
//    1 name  2 missionName  3 battleScript        lines
//    4 level  5 hardcore                           bytes
//    6, 7 the player's node x and y                int32
//    8 purchaseList "|"  9 humanList "*"  10 fleetList "*"
//   11 fleetDamagedList names "|"  12 upgradeList "|"   lines
//   13 repairCost int32  14 cryopods byte  15 bank int32  16 pixels byte
//   17 health  18 healthMax float32  19 bossSurvived byte
//   20 warpedOutList "|"  21 trackedShipList "|"  22 nodeList "%"  lines
//   23 the player ship's configuration line (only when the player object
//      exists)
//
// The save is written whole or not at all, so a failed save keeps the old
// one. The reader trusts nothing: a file that is cut short, larger than
// maxCampaignSaveBytes or holds junk, and any name in it that would become a
// path or a script without naming something in the content (the mission
// folder, the starmap and destination scripts, portraits, sounds, music;
// icons must be plain file names), is refused whole with one log line; the
// file stays on disk and the refusal's text waits in campaignLoadRefusal for
// the player.

#include <cstddef>
#include <string>
#include <string_view>

class GameMode;
class HUD_starnode;

constexpr std::size_t maxCampaignSaveBytes = 4u * 1024u * 1024u;

// The player ship's configuration line, kept by the local player object
// (none without one: hasPlayerShipLine is then false and setting it does
// nothing).
bool hasPlayerShipLine();
std::string playerShipConfigLine();
void setPlayerShipConfigLine(const std::string& line);

// The current pilot's save path ("" without a current pilot).
std::string campaignSavePath();

// The bytes of the save; record 23 only when shipLine is given.
std::string encodeStarnode(HUD_starnode& screen, const std::string* shipLine);

// Fills a fresh screen from save bytes: links resolved, names checked. On
// refusal false, with the reason in `refusal` (the screen is then to be
// dropped). `shipLine` gets record 23 and `hasShipLine` says whether there
// was one.
bool decodeStarnode(std::string_view bytes, HUD_starnode& screen, std::string& shipLine,
                    bool& hasShipLine, std::string& refusal);

// Writes the screen to the current pilot's save (logged; a failure keeps
// the previous save).
void saveStarnode(HUD_starnode* screen);
// Fills a fresh screen from the current pilot's save: 1 on success, 0 when
// it cannot be opened or is refused. The file is deleted after a good load
// when deleteAfter is set or the save is a hardcore one.
int loadStarnode(HUD_starnode* screen, int deleteAfter);
// What the player is told about the last refused load ("" after a good one).
const std::string& campaignLoadRefusal();

// The session leaves a campaign leg: a savable screen is saved; otherwise a
// hardcore campaign loses its save and any other keeps its last one.
void leaveCampaignLeg(HUD_starnode& screen, int hardcore);

// The session continues a saved campaign: a new current starmap is loaded
// (deleted afterwards in hardcore), initialised, and the session takes its
// mission, map and hardcore flag. False when the save cannot be loaded.
bool loadCampaignIntoSession(GameMode& session);
