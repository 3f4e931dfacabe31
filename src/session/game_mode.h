#pragma once
// One game session: a single battle, a campaign on the starmap or a LAN
// game, from the menu's start to its result. The mission's own script steers
// it: the session publishes itself to the script as "game" and calls its
// "setupfactions" and "meta", and the script calls back the session's methods
// to choose the ships that may be flown (the deploy list) and the stages that
// are played. Every session is a host with its own player joined as a client
// of it, even offline; the network side is in lan_protocol.h, one battle
// frame in battle_frame.h, the start and end of sessions in
// session_lifecycle.h.

#include <list>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"

class Component;
struct HangarOutcome;
class Ship;
class TGNetObject;

// One line of the lobby: a joined player as the host sees it.
struct LobbyPlayer {
  int number = 0;         // the player number (1 = the host's own)
  std::string pilotName;  // as the player's process gave it (checked, cut to size)
  std::string state;      // the player object's state text
  bool local = false;     // the host's own player
};

class GameMode : public Object {
 public:
  GameMode();
  ~GameMode() override;

  // ---- The session's methods, in the order scripts know them ----
  void playSelected();
  int host();
  int client();
  void deploy();
  void singleplayer_modify(int money);
  void singleplayer_starnode(const std::string& starmap);
  void play(const std::string& stage);
  int host_host();
  int client_join();
  int host_checkclients();
  int host_newclient_handshake();
  int client_newclient_handshake();
  int host_deploy_handshake();
  int client_deploy_handshake();
  int host_play_handshake();
  int client_play_handshake();
  int host_starnode_handshake();
  int client_starnode_handshake();
  void addPilotDeployableShips();
  void addBaseDeployableShips(const std::string& chassis, const std::string& config,
                              int unlockedOnly);
  void addMissionDeployableShips(const std::string& chassis, const std::string& config);
  void addDeployableShip(const std::string& chassis, const std::string& config);
  void clearDeployableShips();
  void addUnlockedComponents();
  void addPlayableComponents();
  void addComponent(const std::string& componentName);
  // generator = a new starmap generator for this mission (see session_hooks.h).
  Ref<Object> newStarnodeGenerator(const std::string& starmap, int wid, int het);
  void setAllies(int a, int b, int oneWay);
  void setEnemies(int a, int b, int oneWay);
  void setNeutral(int a, int b, int oneWay);
  void setFriendlyFire(int faction, int on);
  void resetFactions();
  void storyText(const std::string& text);
  void newMessage(const std::string& text, const std::string& speaker);
  int hostSendDeployableShipList(TGNetObject* player);
  void makeConfigFree(const std::string& config);
  void GFP(const std::string& text);

  // singleplayer_modify with its result: the hangar on the deploy list and
  // the inventory list (nothing when `abort`; the money unchanged then).
  HangarOutcome refit(int money);

  // ---- For the lobby screen ----
  // One lobby frame on the host: a network service, new joins, departures.
  // 1 while any player remains.
  int lobbyFrame();
  // The joined players in join order.
  std::vector<LobbyPlayer> lobbyPlayers() const;
  // A line telling what the lobby waits for.
  std::string lobbyStateText() const;

  std::string name;
  int scriptslot = 0;
  std::string selectedMap;
  std::string selectedMapName;
  RefList<Ship> deployList;
  RefList<Component> inventoryList;
  int launchCosts = 0;
  std::list<std::string> launchFreeList;
  int gainPoints = 1;
  int playthrough = 0;
  int hardcore = 0;
  int netHosting = 1;
  std::string netHostIP = "127.0.0.1";
  int multiplayer = 0;
  int playerCount = 0;
  std::string pilotname;
  int restart = 0;
  int abort = 0;
  int loaded = 0;
  // The game-over screen's RETRY: the stage that just failed starts over.
  int retry = 0;
  // A campaign leg (the starmap) is running: its battles offer the paid
  // continue and keep their points in the starmap's bank.
  bool inCampaign() const { return campaignLegs_ > 0; }
  // The stage's outcome as the host saw it at its end ("" before), and on
  // a client as the host reported it.
  std::string lastStageResult;
  Ref<Object> generator;  // the StarnodeGenerator of the running campaign leg

 private:
  void playStage(const std::string& stage);
  void runMissionScript();
  // addDeployableShip with the configuration of a given owner.
  void addDeployableShipOf(const std::string& chassis, const std::string& config,
                           const std::string& owner);
  int campaignLegs_ = 0;
};

// The running session (null between sessions).
Ref<GameMode>& currentSession();
// The chassis of the ship chosen last (the deploy screen starts on it).
std::string& lastPlayedChassis();
