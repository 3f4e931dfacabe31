#pragma once
// One place on the starmap: its tile, whether it is hidden or explored, the
// one-way links to the nodes reachable from it, the actors standing there
// (set pieces drawn behind the rest) and the short-lived effects running on
// it. Its text form is the node's part of the campaign save; links are
// stored as the linked nodes' positions and resolved once every node of the
// map has been read (gateCoordList holds them until then).

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "campaign/actor.h"
#include "campaign/star_effect.h"
#include "platform/image.h"
#include "script/timer.h"

class Node : public Object {
 public:
  ~Node() override;

  // ---- In the order scripts know them ----
  // The text form: x|y|hidden|explored| then the links as "x,y:" items,
  // the set pieces and the other actors as forms each followed by "/", each
  // of those three fields ended by "|".
  std::string toString() const;
  // Reads a form split at "|"; the links go to gateCoordList.
  void fromString(std::list<std::string>& tokens) { fromTokens(tokensOf(tokens)); }
  // Draws the set pieces; the links, the actors and the effects; the name
  // boxes of the labelled actors; a node blip (shade darkens it).
  void draw_setpieces();
  void draw();
  void drawInfoBoxes();
  void drawBlip(int x, int y, int shade);
  // Places a copy of the actor at tile (x, y): set pieces always, others
  // refused (none) without force when an actor there is solid or has the
  // same name.
  Ref<Actor> addActor(Actor* actor, int x, int y, int force);
  // An effect at pixel offset (x, y) from the node: the frames of an effect
  // picture (none for ""), a text, its life in ms and whether it blinks.
  Ref<StarEffect> addEffect(const std::string& gfx, const std::string& text, int x, int y,
                            int lifetime, int animated);
  // A fading text for 2300 ms.
  Ref<StarEffect> addText(const std::string& text, int x, int y);
  // A flash and eight sparks flying out.
  void addExplosionEffect(int x, int y);
  // A flash and four streaks.
  void addWarpEffect(int x, int y);

  // ---- For the game ----
  void fromTokens(std::vector<std::string> tokens);
  // The node's centre on screen.
  float screenX() const;
  float screenY() const;
  // Whether a link of this node leads to `other`.
  bool linksTo(const Node* other) const;

  int x = 0, y = 0;  // map tiles
  int hidden = 0;
  int explored = 0;
  int compressed = 0;
  int eventLayer = 0;
  RefList<Node> gateList;
  RefList<Actor> setpieceList;
  RefList<StarEffect> effectList;
  RefList<Actor> actorList;
  RefList<Actor> explodeActorList, explodingActorList;
  RefList<Timer> timerList;
  int cxnDrawn = 0;
  Ref<Image> nodeicon;
  std::list<std::string> gateCoordList;  // "x,y" of links not yet resolved
};

// A node read from its text form (split at "|").
Ref<Node> nodeFromText(std::string_view text);

// Links every node's gateCoordList entries to the first node of the list at
// that position ("x,y"; without "," position 0, 0); entries matching no
// node are dropped. The coordinate lists are emptied.
void resolveNodeLinks(RefList<Node>& nodes);
