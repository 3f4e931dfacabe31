// The stage's story messages and message groups, the robot's death lines,
// and the operations on the players' ships.
#include <algorithm>
#include <array>
#include <string>

#include "base/game_random.h"
#include "base/log.h"
#include "base/numbers.h"
#include "script/lua_bridge.h"
#include "script/script_class.h"
#include "shell/binding_queries.h"
#include "ships/ship.h"
#include "sim/world_lists.h"
#include "stage/level.h"
#include "stage/stage_guards.h"
#include "stage/stage_hooks.h"
#include "stage/stage_messages.h"
#include "ui/messages.h"

// Registers speaker and text as script fields of StageMessage, so the entries that
// addMessageToGroup queues can be read from scripts.
VANTREL_SCRIPT_CLASS(StageMessage, Object) {
  script.field("speaker", &StageMessage::speaker);
  script.field("text", &StageMessage::text);
}

namespace {

// The robot's 17 quips, so valid indices are 0..16. The clamps in deathMessageLine and the
// range(0, 16) draws in playDeathMessages rely on that bound, so adding or removing a line means
// changing those numbers too.
constexpr std::array<const char*, 17> deathQuips = {
    "I LOVE THAT DEATH EFFECT",
    "DAISY DAISY",
    "ANOTHER DAY ANOTHER DEAD PILOT",
    "TIME TO GO FIND A NEW LAST HOPE",
    "NICE REAL CONSIDERATE DID YOU THINK OF HOW THIS WILL AFFECT ME",
    "YEAH CAN'T SAY I DIDN'T SEE THAT COMING",
    "I DON'T WANT TO MAKE THIS A THING BUT YOU SEEM TO DO THAT A LOT",
    "BAM! RIGHT IN THE N.IX-X!",
    "WHOOPS, MY BAD. NOTE TO SELF: DO NOT ACTIVATE THAT FUNCTION",
    "ONLY YOU CAN SAVE - - - NEVERMIND",
    "AT LEAST YOU HAVE CHICKEN",
    "INSERT QUARTER TO CONTINUE",
    "ALAS PILOT I KNEW YE WELL",
    "I REALLY THOUGHT YOU HAD IT THAT TIME",
    "WELL YOU TRIED VERY HARD AND THAT'S WHAT IS IMPORTANT",
    "BWAHAHA - - - AHEM, SORRY. GOOD JOB. YOUR SACRIFICE WILL BE REMEMBERED.",
    "NEXT TIME I'LL TRY TO FIND A PILOT WHO WON'T DO THAT",
};

}  // namespace

// In mode 0, pick indexes the quips directly. In any other mode, picks -3..-1 give tips, 0..3 give
// a control hint naming the key that controlName reports, and every other pick falls back to quip
// quipPick. Example: mode 1, pick 7, quipPick 2 returns "ANOTHER DAY ANOTHER DEAD PILOT".
std::string deathMessageLine(int mode, int pick, int quipPick) {
  // Computed before the branch for the default case. The clamp keeps any pick inside the array, so
  // quipPick 40 reads entry 16 and quipPick -5 reads entry 0.
  const std::string quip = deathQuips[static_cast<std::size_t>(std::clamp(quipPick, 0, 16))];
  if (mode == 0) return deathQuips[static_cast<std::size_t>(std::clamp(pick, 0, 16))];
  switch (pick) {
    case -3:
      return "PERFORM RAPID KILLS FOR POINT MULTIPLIER";
    case -2:
      return "CRITICAL HITS BY REAR ARMOUR VULNERABLE PARTS";
    case -1:
      return "TRICKED OUT SHIPS MORE EXPENSIVE TO REPAIR";
    case 0:
      return "THRUST : [" + controlName("thrust") + "] PRESS AND HOLD TO CONTROL MOVEMENT";
    case 1:
      return "FIRE WEAPONS : [" + controlName("fire") +
             "] WEAPONS CONTAIN UNLIMITED AMMO BUT LOWER SHIELDS";
    case 2:
      return "AFTERBURNER : [" + controlName("afterburn") +
             "] AFTERBURN IS UNLIMITED BUT REDUCES TURN ABILITY AND HALTS SHIELD RECHARGE";
    case 3:
      return "SPECIAL ABILITY : [" + controlName("ability") +
             "] ABILITIES MAY OVERHEAT SHIP --- USE WITH DISCRETION";
    default:
      return quip;
  }
}

// ---------------------------------------------------------------- messages

void Level::clearMessages() {
  // playDeathMessages stays silent while this list holds anything, so clearing it lets the next
  // death line show.
  dialogueList().clear();
}

void Level::newMessage(const std::string& text, const std::string& speaker) {
  // Every stage message is passed the same fixed 30 for its display.
  showDialogue(text, speaker, 30);
}

void Level::newShakyText(const std::string& text, int n) {
  printLog("banner: " + text);
  // n is handed to the flash-text queue unchanged.
  queueFlashText(text, n);
}

void Level::addMessageToGroup(int g, const std::string& speaker, const std::string& text) {
  printLog("adding to message group " + std::to_string(g) + " : " + speaker + " : " + text);
  // The log line above is written even for a group this check rejects; groups outside 0..31 are
  // dropped once logged.
  if (!stageGroupInRange(g, "addMessageToGroup")) return;
  auto message = makeRef<StageMessage>();
  message->speaker = speaker;
  message->text = text;
  // addLast keeps the group in insertion order, which is the order activateMessageGroup replays it
  // in.
  messageGroup[static_cast<std::size_t>(g)].addLast(message);
}

int Level::isMessageGroupEmpty(int g) {
  // An out-of-range group reports 0 (not empty) and, unlike the other group operations, writes no
  // log line.
  if (g < 0 || g > 31) return 0;
  return messageGroup[static_cast<std::size_t>(g)].empty() ? 1 : 0;
}

void Level::activateMessageGroup(int g) {
  if (!stageGroupInRange(g, "activateMessageGroup")) return;
  // Replays the group front to back through newMessage. The loop removes nothing, so activating a
  // group twice shows its messages twice.
  for (auto* node = messageGroup[static_cast<std::size_t>(g)].firstLink(); node; node = node->next)
    if (auto* message = dynamic_cast<StageMessage*>(node->value.get()))
      newMessage(message->text, message->speaker);
}

void Level::playDeathMessages(int mode) {
  // Speaks only when no dialogue is showing, so deaths in quick succession don't stack robot
  // lines.
  if (!dialogueList().empty()) return;
  GameRandom& random = gameRandom();
  // Mode 0 draws a quip index directly. Other modes draw from -3..9, and deathMessageLine turns
  // picks below 4 into tips or control hints and the rest into a quip.
  int pick = mode == 0 ? random.range(0, 16) : random.range(-3, 9);
  // The second draw is made only when deathMessageLine will use it (non-zero mode and pick of 4 or
  // more); otherwise 0 is passed and ignored.
  int quipPick = mode != 0 && pick >= 4 ? random.range(0, 16) : 0;
  newMessage(deathMessageLine(mode, pick, quipPick), "stolenrobot");
}

// ---------------------------------------------------------------- players

void Level::putPlayersAt(int wp) {
  // A slot outside 0..mapWaypointSlots-1, or an empty slot, gives a null point and nothing moves.
  Ref<Waypoint> point =
      wp >= 0 && wp < mapWaypointSlots ? waypoints[static_cast<std::size_t>(wp)] : nullptr;
  if (!point) return;
  playerShipList.forEach([&](Entity& ship) {
    // Dead ships stay where they died. Each living ship gets the waypoint's exact coordinates, so
    // they all share one spot, with no +128 offset as in reviveDeadPlayers.
    if (ship.stageFacts().dead) return;
    ship.x = static_cast<float>(point->x);
    ship.y = static_cast<float>(point->y);
    // "ENERGIZE" is shown once for each living ship moved.
    showMessage("ENERGIZE", 0);
  });
}

namespace {

// Brings a dead player ship back at (x, y) through a 2500 ms warp-in, with
// two seconds of its starting shield.
void reviveShip(Level& stage, Ship& ship, int wp, int x, int y) {
  printLog("     -> revive do! (at waypoint " + std::to_string(wp) + ")");
  stage.warpThisShip(&ship, x, y, 2500);
  ship.reset(0);
  ship.abilitySetTimer("Initshield", "init", 2000);
}

}  // namespace

// Revives every dead ship in the player list and returns 1 if at least one came back, else 0.
int Level::reviveDeadPlayers(int wp) {
  Ref<Waypoint> point =
      wp >= 0 && wp < mapWaypointSlots ? waypoints[static_cast<std::size_t>(wp)] : nullptr;
  // The revive spot is offset 128 on each axis from the waypoint: a waypoint at (1000, 400)
  // revives at (1128, 528). With no waypoint, ships revive at (0, 0).
  int x = point ? point->x + 128 : 0;
  int y = point ? point->y + 128 : 0;
  int revived = 0;
  playerShipList.forEach([&](Entity& entity) {
    Ship* ship = asShip(entity);
    if (!ship || !ship->dead) return;
    reviveShip(*this, *ship, wp, x, y);
    revived = 1;
  });
  return revived;
}

// A dead player with a placeholder takes over the living non-player ship whose placeholder idnum
// equals its nemesis_idnum. The killer gets faction 1, the "player" behaviour, the dead ship's
// remote input and its slot in playerShipList.
void Level::playersBecomeTheirKiller() {
  playerShipList.forEach([&](Entity& entity) {
    Ship* dead = asShip(entity);
    if (!dead || !dead->dead || !dead->placeholder) return;
    const int killerId = dead->placeholder->nemesis_idnum;
    Ship* killer = nullptr;
    // The search stops at the first match. A nemesis id of 0 never matches, so that player is
    // revived instead.
    for (auto* node = simWorld().shipList.firstLink(); node && !killer; node = node->next) {
      Ship* candidate = asShip(*node->value);
      if (candidate && !candidate->dead && candidate->placeholder && killerId != 0 &&
          candidate->placeholder->idnum == killerId && !playerShipList.contains(candidate))
        killer = candidate;
    }
    if (!killer) {
      // With no killer found, the player revives at waypoint 0 plus 128 on each axis, or at (0, 0)
      // if that slot is empty.
      const Ref<Waypoint>& start = waypoints[0];
      reviveShip(*this, *dead, 0, start ? start->x + 128 : 0, start ? start->y + 128 : 0);
      return;
    }
    killer->faction = 1;
    killer->behavior = "player";
    if (killer->controller && dead->controller)
      killer->controller->remoteInput = dead->controller->remoteInput;
    // Holds a reference so the dead ship still exists for the hook call after it leaves the list.
    Ref<Entity> keepDead(dead);
    playerShipList.remove(dead);
    playerShipList.addLast(Ref<Entity>(killer));
    // The hook, when set, sees both ships after the swap has already happened.
    if (stageHooks().playerShipReplaced) stageHooks().playerShipReplaced(*this, *dead, *killer);
  });
}

void Level::setPlayerShips(const std::string& chassis, const std::string& config) {
  // Without a hook, only a log line is written and no ship changes.
  if (stageHooks().setPlayerShips) {
    stageHooks().setPlayerShips(*this, chassis, config);
    return;
  }
  printLog("setPlayerShips " + chassis + " " + config + ": no players to give ships to");
}
