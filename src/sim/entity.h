#pragma once
// Everything that moves in a battle: ships, shots, items, sprites and gravity
// wells. An entity carries its motion (position, facing, direction and speed of
// motion, spin), its collision and drawing values, the forces queued for its
// next physics step, and its node in the world list of its kind. The world
// step calls `physics` once per frame; weapons, contacts, wells and scripts push
// it with `add_force`, `bump` and `addSpeed`.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/object.h"
#include "base/ref_list.h"
#include "sim/force.h"
#include "sim/gertrude.h"

// The kind behind an entity's `class` tag, kept beside the text so the
// collision dispatcher compares numbers rather than strings.
enum class EntityKind : std::uint8_t { none, ship, shot, item, sprite, gravityWell };

// Maps a `class` tag ("ship", "shot", "item", "sprite", "gravitywell") to its kind.
EntityKind entityKindOf(std::string_view className);

// What the stage needs to know about a ship or shot beyond the entity's own
// fields; the ship and shot classes fill it in.
struct StageFacts {
  Gertrude* placeholder = nullptr;  // a ship's placeholder
  Gertrude* owner = nullptr;        // a shot's owner, if any
  bool ignoreShipCollisions = false;
  bool ignoreShotCollisions = false;
  bool ordnance = false;  // the chassis `ord` flag
  bool dead = false;
  float armour = 0;
  float baseArmour = 0;
};

class Entity : public Object {
 public:
  using WorldList = RefList<Entity>;

  Entity() = default;
  ~Entity() override = default;

  // Writes the subclass's `class` tag (abstract here: a run-time error).
  virtual void setClass();
  // One integration step: orbit spring, queued forces, speed cap, movement, spin.
  virtual void physics();
  // Queues a force of magnitude F along angle for the next physics step.
  virtual void add_force(float angle, float F);
  // Instant momentum change pushing the entity away from angle by impulse / mass.
  virtual void bump(float angle, float impulse);
  // Adds a velocity of length amount along angle (ignores mass and ignorePhysics).
  virtual void addSpeed(float amount, float angle);
  // Colour to white.
  virtual void resetRGB();
  // Colour to the given values (no clamping).
  virtual void setRGB(int r, int g, int b);
  // Empties the list of placeholders this entity does not collide with.
  virtual void clearIgnoreList();
  // The subclass's per-frame update (abstract here: a run-time error).
  virtual void update();
  // The subclass's death (abstract here: a run-time error).
  virtual void death();
  // Empties the entity's lists and takes it out of its world list.
  virtual void remove();

  // Sends the entity's visible state to network peers (hosted entities do);
  // the world step calls it after each update.
  virtual void replicate() {}

  // Facts the collision filters and the stage read; plain entities have none.
  virtual StageFacts stageFacts() const { return {}; }

  // Sets the `class` tag and the kind behind it.
  void setClassName(std::string_view className);
  const std::string& className() const { return class_; }
  EntityKind kind() const { return kind_; }

  // Appends the entity to a world list and keeps the node in `link`.
  void enterWorld(WorldList& list);
  // True while the entity is in a world list.
  bool inWorld() const { return link != nullptr; }

  float x = 0;
  float y = 0;
  float rot = 0;
  float movrot = 0;
  float speed = 0;
  float spin = 0;
  float mass = 2.0f;
  float hitScale = 1.0f;
  std::string blend = "alpha";
  float scale = 1.0f;
  float dist = 1.0f;
  float fadeAlpha = 1.0f;
  float alpha = 1.0f;
  int shade = 0;
  std::array<int, 3> RGB{0, 0, 0};
  std::string text;
  int skipDraw = 0;
  float orbitx = -1;
  float orbity = -1;
  float maxVelocity = -1;
  int beingAffectedByGravityWell = 0;
  int faction = 0;
  int color = 0;
  int wid = 0;
  int het = 0;
  float hitTween = 0;
  int minimap = 0;
  int iconable = 1;
  WorldList::Link* link = nullptr;  // node in the world list `linkList`
  WorldList* linkList = nullptr;
  int ignorePhysics = 0;
  int ignoreCollisions = 0;
  int ignoreMovement = 0;
  RefList<Gertrude> ignoreList;
  RefList<Force> forceList;
  RefList<Object> cboxList;
  int proximity_track = 0;
  int collided = 0;

 private:
  std::string class_;
  EntityKind kind_ = EntityKind::none;
};

// Forces queued while physics is ignored are folded into one resultant force
// past this many, so the queue never grows without bound (the sum is the same).
inline constexpr std::size_t maxQueuedForces = 32;

// Appends a force to a queue, folding the queue into its resultant when full.
void queueForce(RefList<Force>& queue, float angle, float F);
