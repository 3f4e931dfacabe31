#pragma once
// A thing shown at a starmap node: a planet, a station, a derelict, an enemy
// fleet, an anomaly, the node's name label, or a survivor who joined the
// player's fleet. It carries the waves of ships fought when a battle starts
// there and the events that happen when the player arrives. Actor scripts
// build one through newActor and these methods; the starmap screen runs its
// animated behaviour (behave, behave_draw) and draws it every frame.
//
// copyActor copies the waves and events too (new objects, not shared): an
// actor placed from one prototype on several nodes, a fleet member upgraded,
// or an actor whose events are used up must not change any other actor, nor
// what the save stores for it.

#include <array>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "campaign/mob_wave.h"
#include "platform/image.h"
#include "script/timer.h"

class HUD_starnode;
class Node;

class Actor : public Object {
 public:
  Actor();
  ~Actor() override;

  // ---- In the order scripts know them ----
  // Takes over the source's names, placement, look, flags and copies of
  // its waves and events (see the top of this file).
  void copyActor(Actor* source);
  // The text form: 24 fields, then the click lines, the waves and the
  // events, each segment followed by "$" (see starmap_text.h).
  std::string toString() const;
  // Reads the segments of a form split at "$"; an actor with a name then
  // loads its icon by iconType and keeps its stored colour.
  void fromString(std::list<std::string>& tokens) { fromTokens(tokensOf(tokens)); }
  // Draws the icon at (x + offsetx, y + offsety) in its colour less shade;
  // a labelled actor with a display name gets a faint box and hops.
  void draw(int x, int y);
  // name = the file, icon = that picture from the hud, ship or effect
  // graphics, iconType = 0, 1 or 2, then initIcon. A name that is no plain
  // file name gives no picture.
  void setIcon(const std::string& file);
  void setShipIcon(const std::string& file);
  void setEffectIcon(const std::string& file);
  // Centres the icon's handle, makes the white flash version and sets the
  // colour to white.
  void initIcon();
  void setRGB(int r, int g, int b);
  // A new event at the end of eventList, published to scripts as "event".
  Ref<Event> addEvent(const std::string& eventName, int eventSelectable);
  // A battle parameter (selectable 0), published as "terrain".
  Ref<Event> addTerrain(const std::string& eventName);
  // A wave of enemy ships, published as "wave"; the first one makes the
  // actor a battle (see the .cpp) unless keepPeaceful is set.
  Ref<MobWave> addWave(const std::string& chassis, int count, int delaySeconds,
                       const std::string& waveConfig, const std::string& waveBehavior,
                       int keepPeaceful);
  // A message event (a battle message with inBattle set).
  void addMessage(const std::string& messageText, const std::string& mug, int messageGroup,
                  int inBattle, int unskippable);
  void addClickText(const std::string& line);
  // The name of the key bound to a control, for message texts.
  std::string controlName(const std::string& control);
  // Adds a 76 x 76 button with the actor's name and icon to the screen's
  // fleet list (logged when the screen has none).
  void makeFleetButton(HUD_starnode* screen);
  // 1 when a wave flies a survivor whose configuration ends in "2".
  int isUpgraded() const;
  // Appends "2" to the configuration of every survivor wave lacking it.
  void upgrade();
  // One frame of the animated behaviour on its node, and its drawing.
  void behave(Node* node);
  void behave_draw(Node* node);

  // ---- For the game ----
  void fromTokens(std::vector<std::string> tokens);
  // draw, dimmed to a grey picture when `dimmed` (a node that is neither
  // the player's nor highlighted).
  void drawShaded(int x, int y, bool dimmed);
  // The actor's place on screen when its node stands at tile (nodeX, nodeY).
  float screenX(int nodeX) const;
  float screenY(int nodeY) const;

  std::string name;         // also the icon's file name
  std::string displayName;  // shown in info boxes; the node label's text
  std::string nodeName;     // renames the node it is placed on
  int iconType = 0;         // 0 hud, 1 ship, 2 effect graphic
  int x = 0, y = 0;         // node tiles from its node
  int offsetx = 0, offsety = 0;
  std::string behavior;
  Ref<Image> icon, hiticon;
  float scale = 1.0f;
  float rot = 0;
  float alpha = 1.0f;
  int shade = 0;
  float dist = 1.0f;  // parallax
  std::array<int, 3> RGB{0, 0, 0};
  int durable = 0;
  int setpiece = 0;
  int solid = 0;
  RefList<MobWave> waveList;
  RefList<Event> eventList;
  std::string portrait;
  std::list<std::string> clickDialogueList;
  int repairCost = 0, repairTime = 0, repairTimer = 0;
  int randomizePlacement = 1;
  int jitterPlacement = 0;
  int jumpoffset = 0;  // Rand(0, 1)
  RefList<Timer> timerList;

 private:
  void loadIcon(const std::string& directory, const std::string& file, int type);
};

// A new actor (durable), published to scripts as "actor"; with a script
// name, that starmap script is loaded and its setup called.
Ref<Actor> newActor(const std::string& script);

// An actor read from its text form (split at "$").
Ref<Actor> actorFromText(std::string_view text);
