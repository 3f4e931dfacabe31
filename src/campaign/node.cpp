/*
 * Gives the starmap node its text form, its builders of actors and effects, and the resolving of
 * its gate links. A node's form holds x, y, hidden and explored, then a field of gate links
 * written as "x,y" coordinates, then its setpieces and then its actors. Each actor's own form is
 * nested inside with a second separator. Reading a form cannot point at other nodes yet, so
 * fromTokens keeps the coordinates in gateCoordList, and resolveNodeLinks turns them into gateList
 * references once every node of the list exists.
 */
#include "campaign/node.h"

#include <optional>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "campaign/hud_starnode.h"
#include "campaign/starmap_text.h"
#include "script/script_class.h"
#include "shell/data_directories.h"
#include "shell/image_resources.h"

namespace {

constexpr char nodeSep = starmap_separator::node;
constexpr char actorSep = starmap_separator::nodeActor;

// The actors are joined with the actor separator into one string, which becomes a single node
// field, so splitting the node form at nodeSep leaves each actor list whole.
void appendActors(std::string& out, const RefList<Actor>& actors) {
  std::string forms;
  for (RefList<Actor>::Link* link = actors.firstLink(); link; link = link->next)
    appendStarmapItem(forms, link->value->toString(), actorSep);
  appendStarmapItem(out, forms, nodeSep);
}

void readActors(const std::string& field, RefList<Actor>& actors) {
  // Cleared first, so reading a form replaces the list rather than adding to it.
  actors.clear();
  for (const std::string& form : splitStarmapItems(field, actorSep))
    actors.addLast(actorFromText(form));
}

}  // namespace

VANTREL_SCRIPT_CLASS(Node, Object) {
  script.field("x", &Node::x);
  script.field("y", &Node::y);
  script.field("hidden", &Node::hidden);
  script.field("explored", &Node::explored);
  script.field("compressed", &Node::compressed);
  script.field("eventLayer", &Node::eventLayer);
  script.field("gateList", &Node::gateList);
  script.field("setpieceList", &Node::setpieceList);
  script.field("effectList", &Node::effectList);
  script.field("actorList", &Node::actorList);
  script.field("explodeActorList", &Node::explodeActorList);
  script.field("explodingActorList", &Node::explodingActorList);
  script.field("timerList", &Node::timerList);
  script.field("cxnDrawn", &Node::cxnDrawn);
  script.field("nodeicon", &Node::nodeicon);
  script.field("gateCoordList", &Node::gateCoordList);
  script.method("toString", &Node::toString);
  script.method("fromString", &Node::fromString);
  script.method("draw_setpieces", &Node::draw_setpieces);
  script.method("draw", &Node::draw);
  script.method("drawInfoBoxes", &Node::drawInfoBoxes);
  script.method("drawBlip", &Node::drawBlip);
  script.method("addActor", &Node::addActor);
  script.method("addEffect", &Node::addEffect);
  script.method("addText", &Node::addText);
  script.method("addExplosionEffect", &Node::addExplosionEffect);
  script.method("addWarpEffect", &Node::addWarpEffect);
}

Node::~Node() = default;

std::string Node::toString() const {
  std::string out;
  for (int value : {x, y, hidden, explored}) appendStarmapInt(out, value, nodeSep);
  std::string links;
  // Links are written as the target's coordinates, because a reference cannot be written as text.
  for (RefList<Node>::Link* link = gateList.firstLink(); link; link = link->next)
    appendStarmapItem(links, std::to_string(link->value->x) + "," + std::to_string(link->value->y),
                      starmap_separator::link);
  appendStarmapItem(out, links, nodeSep);
  appendActors(out, setpieceList);
  appendActors(out, actorList);
  return out;
}

void Node::fromTokens(std::vector<std::string> tokens) {
  StarmapFields in(std::move(tokens));
  x = in.integer();
  y = in.integer();
  hidden = in.integer();
  explored = in.integer();
  // Cleared so that reading a second form does not pile up old coordinates.
  gateCoordList.clear();
  for (std::string& link : splitStarmapItems(in.raw(), starmap_separator::link))
    gateCoordList.push_back(std::move(link));
  // The three raw fields are read in the order toString wrote them: links, setpieces, actors.
  readActors(in.raw(), setpieceList);
  readActors(in.raw(), actorList);
}

bool Node::linksTo(const Node* other) const {
  // Checks only this node's own list, so a link recorded on one side alone is one-way.
  return gateList.contains(other);
}

Ref<Actor> Node::addActor(Actor* actor, int atX, int atY, int force) {
  // The passed actor is never placed; a copy is placed at the given tile and returned, or null
  // when the actor is refused or missing.
  if (!actor) return nullptr;
  Ref<Actor> copy = makeRef<Actor>();
  copy->copyActor(actor);
  copy->x = atX;
  copy->y = atY;
  // Setpieces are always added, even on an occupied tile.
  if (copy->setpiece) {
    setpieceList.addLast(copy);
    return copy;
  }
  // Without force, a tile already holding a solid actor, or an actor of the same name, refuses the
  // new one.
  if (!force) {
    for (RefList<Actor>::Link* link = actorList.firstLink(); link; link = link->next) {
      const Actor& there = *link->value;
      if (there.x == atX && there.y == atY && (there.solid || there.name == copy->name))
        return nullptr;
    }
  }
  actorList.addLast(copy);
  return copy;
}

Ref<StarEffect> Node::addEffect(const std::string& gfx, const std::string& text, int atX, int atY,
                                int lifetime, int animated) {
  Ref<StarEffect> effect = makeRef<StarEffect>();
  effect->x = atX;
  effect->y = atY;
  effect->text = text;
  effect->lifetimer = static_cast<float>(lifetime);
  effect->animated = animated;
  // An empty gfx makes a text-only effect. A name that does not resolve to a data file is logged,
  // truncated to 40 characters, and the effect is still added without a picture.
  if (!gfx.empty()) {
    if (std::optional<std::string> path = dataPath(dataDirectories.effectGfxDir, gfx))
      effect->gfx = loadImagePair(*path, 1);
    else
      printLog("starmap effect refused: \"" + gfx.substr(0, 40) + "\" is not a file name");
  }
  effectList.addLast(effect);
  return effect;
}

Ref<StarEffect> Node::addText(const std::string& text, int atX, int atY) {
  // Text effects last 2300 and fade.
  Ref<StarEffect> effect = addEffect("", text, atX, atY, 2300, 1);
  effect->fade = 1;
  return effect;
}

void Node::addExplosionEffect(int atX, int atY) {
  // A short flash and then eight fading sparks, one every 45 degrees from 0 to 315.
  addEffect("iconblip2.png", "", atX, atY, 200, 1);
  for (int angle = 0; angle < 360; angle += 45) {
    Ref<StarEffect> spark = addEffect("iconblip.png", "", atX, atY, 600, 1);
    spark->angle = static_cast<float>(angle);
    spark->speed = 1.6f;
    spark->fade = 1;
  }
}

void Node::addWarpEffect(int atX, int atY) {
  // A flash and then four streaks at 0, 90, 180 and 270 degrees, each turned a quarter turn from
  // its direction of travel.
  addEffect("iconblip2.png", "", atX, atY, 400, 1);
  for (int angle = 0; angle < 360; angle += 90) {
    Ref<StarEffect> streak = addEffect("trail.png", "", atX, atY, 600, 1);
    streak->angle = static_cast<float>(angle);
    streak->rot = static_cast<float>(angle + 90);
    streak->speed = 1.8f;
    streak->scale = 1.5f;
  }
}

Ref<Node> nodeFromText(std::string_view text) {
  Ref<Node> node = makeRef<Node>();
  // Gate links stay as coordinates until resolveNodeLinks runs over the whole list.
  node->fromTokens(splitStarmapItems(text, nodeSep));
  return node;
}

void resolveNodeLinks(RefList<Node>& nodes) {
  nodes.forEach([&](Node& node) {
    for (const std::string& entry : node.gateCoordList) {
      // An entry without a comma resolves to (0, 0).
      std::size_t comma = entry.find(',');
      int linkX = 0, linkY = 0;
      if (comma != std::string::npos) {
        linkX = parseIntText(std::string_view(entry).substr(0, comma));
        linkY = parseIntText(std::string_view(entry).substr(comma + 1));
      }
      // The first node at the coordinates wins; an entry that matches no node is dropped without a
      // link. Example: "3,7" links to the node at (3, 7).
      for (RefList<Node>::Link* link = nodes.firstLink(); link; link = link->next) {
        if (link->value->x == linkX && link->value->y == linkY) {
          node.gateList.addLast(link->value);
          break;
        }
      }
    }
    // Cleared so that a second run cannot add the same links again.
    node.gateCoordList.clear();
  });
}
