/*
 * Implements the entity base: the script bindings for its fields and methods, the kind lookup
 * behind the class tag, force queuing and the per-frame motion step. Forces pushed by add_force
 * wait in forceList until physics sums them into a velocity change. physics then updates speed and
 * movrot and moves the entity by speed over the frame's milliseconds. bump and addSpeed change
 * speed and movrot at once instead of queuing. Membership in a world list is kept in link and
 * linkList, set by enterWorld and cleared by remove. setClass, update and death throw a FatalError
 * here and are left to subclasses.
 */
#include "sim/entity.h"

#include <cmath>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/fatal_error.h"
#include "base/numbers.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"

namespace {

// Throws instead of returning, so a missing override surfaces as a FatalError that names both the
// method and the class.
[[noreturn]] void abstractCalled(const char* method, const std::string& className) {
  throw FatalError("abstract method " + std::string(method) + " called on an entity of class \"" +
                   className + "\"");
}

// The vector sum of a queue of forces.
void sumForces(const RefList<Force>& queue, double& fx, double& fy) {
  // The outputs start at zero, so an empty queue sums to (0, 0). Each force adds its x and y
  // parts: angle 0 with F 2 plus angle 90 with F 2 gives (2, 2).
  fx = 0;
  fy = 0;
  for (auto* node = queue.firstLink(); node; node = node->next) {
    const Force& force = *node->value;
    fx += cosDeg(force.angle) * force.F;
    fy += sinDeg(force.angle) * force.F;
  }
}

// Getter and setter of the script property "class". Writing it goes through setClassName, so the
// kind changes along with the text.
std::string entityClassOf(Entity& e) {
  return e.className();
}
void setEntityClassOf(Entity& e, std::string className) {
  e.setClassName(className);
}
// `link`: 1 while the entity is in its world list, else 0.
int entityLinkOf(Entity& e) {
  return e.inWorld() ? 1 : 0;
}

}  // namespace

// Exposes a Force's magnitude and angle to scripts under the same names.
VANTREL_SCRIPT_CLASS(Force, Object) {
  script.field("F", &Force::F);
  script.field("angle", &Force::angle);
}

// Script names mostly match the C++ members. "class" and "link" are properties backed by the
// helpers above; "link" has no setter, so scripts can read it but not write it.
VANTREL_SCRIPT_CLASS(Entity, Object) {
  script.property("class", &entityClassOf, &setEntityClassOf);
  script.field("x", &Entity::x);
  script.field("y", &Entity::y);
  script.field("rot", &Entity::rot);
  script.field("movrot", &Entity::movrot);
  script.field("speed", &Entity::speed);
  script.field("spin", &Entity::spin);
  script.field("mass", &Entity::mass);
  script.field("hitScale", &Entity::hitScale);
  script.field("blend", &Entity::blend);
  script.field("scale", &Entity::scale);
  script.field("dist", &Entity::dist);
  script.field("fadeAlpha", &Entity::fadeAlpha);
  script.field("alpha", &Entity::alpha);
  script.field("shade", &Entity::shade);
  script.field("RGB", &Entity::RGB);
  script.field("text", &Entity::text);
  script.field("skipDraw", &Entity::skipDraw);
  script.field("orbitx", &Entity::orbitx);
  script.field("orbity", &Entity::orbity);
  script.field("maxVelocity", &Entity::maxVelocity);
  script.field("beingAffectedByGravityWell", &Entity::beingAffectedByGravityWell);
  script.field("faction", &Entity::faction);
  script.field("color", &Entity::color);
  script.field("wid", &Entity::wid);
  script.field("het", &Entity::het);
  script.field("hitTween", &Entity::hitTween);
  script.field("minimap", &Entity::minimap);
  script.field("iconable", &Entity::iconable);
  script.property("link", &entityLinkOf);
  script.field("ignorePhysics", &Entity::ignorePhysics);
  script.field("ignoreCollisions", &Entity::ignoreCollisions);
  script.field("ignoreMovement", &Entity::ignoreMovement);
  script.field("ignoreList", &Entity::ignoreList);
  script.field("forceList", &Entity::forceList);
  script.field("cboxList", &Entity::cboxList);
  script.field("proximity_track", &Entity::proximity_track);
  script.field("collided", &Entity::collided);
  script.method("setClass", &Entity::setClass);
  script.method("physics", &Entity::physics);
  script.method("add_force", &Entity::add_force);
  script.method("bump", &Entity::bump);
  script.method("addSpeed", &Entity::addSpeed);
  script.method("resetRGB", &Entity::resetRGB);
  script.method("setRGB", &Entity::setRGB);
  script.method("clearIgnoreList", &Entity::clearIgnoreList);
  script.method("update", &Entity::update);
  script.method("death", &Entity::death);
  script.method("remove", &Entity::remove);
}

namespace {
// Narrows the approxDistance result to float for scripts.
float scriptApproxDistance(float dx, float dy) {
  return static_cast<float>(approxDistance(dx, dy));
}
}  // namespace

VANTREL_SCRIPT_FUNCTIONS(entityHelpers) {
  script.function("approxDistance", &scriptApproxDistance);
}

// Exact, case-sensitive match, so "Ship" or any unknown tag gives none.
EntityKind entityKindOf(std::string_view className) {
  if (className == "ship") return EntityKind::ship;
  if (className == "shot") return EntityKind::shot;
  if (className == "item") return EntityKind::item;
  if (className == "sprite") return EntityKind::sprite;
  if (className == "gravitywell") return EntityKind::gravityWell;
  return EntityKind::none;
}

// When the queue already holds maxQueuedForces (32), it is summed, emptied and replaced by one
// resultant force. The new force is then appended, leaving 2 entries. For example, 32 forces of F
// 1 at angle 0 become one force of F 32 at angle 0.
void queueForce(RefList<Force>& queue, float angle, float F) {
  if (queue.size() >= maxQueuedForces) {
    double fx, fy;
    sumForces(queue, fx, fy);
    queue.clear();
    queue.addLast(makeRef<Force>(finiteOrZero(atan2Deg(fy, fx)), finiteOrZero(std::hypot(fx, fy))));
  }
  queue.addLast(makeRef<Force>(angle, F));
}

void Entity::setClassName(std::string_view className) {
  class_ = className;
  kind_ = entityKindOf(className);
}

void Entity::enterWorld(WorldList& list) {
  // Re-entering first leaves the old list through remove, which also empties ignoreList, forceList
  // and cboxList, so queued forces are lost.
  if (link) remove();
  // The list's Ref keeps the entity alive while it is listed; link keeps the node that is needed
  // to unlink it later.
  link = list.addLast(Ref<Entity>(this));
  linkList = &list;
}

void Entity::setClass() {
  abstractCalled("setClass", class_);
}
void Entity::update() {
  abstractCalled("update", class_);
}
void Entity::death() {
  abstractCalled("death", class_);
}

void Entity::physics() {
  // 1. The orbit spring pulls toward its anchor from beyond 256 pixels.
  if (orbitx != -1 && orbity != -1) {
    double dx = orbitx - x;
    double dy = orbity - y;
    double d = approxDistance(dx, dy);
    // The force grows with mass and distance: mass 2 at distance 1000 gives F 0.02 toward the
    // anchor, and within 256 nothing is queued. With the base add_force, the force joins forceList
    // and so acts in step 3 of this same call.
    if (d > 256) add_force(finiteOrZero(atan2Deg(dy, dx)), finiteOrZero(0.00001 * mass * d));
  }
  // 2. A well's pull sets this again during this frame's contacts.
  beingAffectedByGravityWell = 0;

  // 3-4. Queued forces change the velocity, unless physics is ignored.
  double ms = simFrameMs();
  double c = cosDeg(movrot);
  double s = sinDeg(movrot);
  // The mass > 0 test guards the division by mass below. While physics is ignored the queue is
  // never cleared here, which is why queueForce folds it at 32 entries.
  if (ignorePhysics == 0 && mass > 0 && !forceList.empty()) {
    double fx, fy;
    sumForces(forceList, fx, fy);
    double m = std::sqrt(fx * fx + fy * fy);
    double a = atan2Deg(fy, fx);
    // The velocity change scales with frame length: F 4 over 16 ms on mass 2 gives dv 32, which is
    // added to the current velocity as a vector.
    double dv = m * ms / mass;
    double vx = c * speed + cosDeg(a) * dv;
    double vy = s * speed + sinDeg(a) * dv;
    movrot = finiteOrZero(atan2Deg(vy, vx));
    speed = finiteOrZero(std::sqrt(vx * vx + vy * vy));
    forceList.clear();
    // The direction is recomputed so that step 6 moves along the new heading and not the one from
    // before the forces.
    c = cosDeg(movrot);
    s = sinDeg(movrot);
  }

  // 5. Speed cap.
  if (maxVelocity >= 0 && speed > maxVelocity) speed = maxVelocity;

  // 6. Movement along the (new) direction of motion.
  if (ignoreMovement == 0) {
    // speed is measured per 1000 ms, so speed 120 in a 16 ms frame moves 1.92.
    double step = speed * (ms / 1000.0);
    x = finiteOrZero(x + c * step);
    y = finiteOrZero(y + s * step);
  }

  // 7. Spin turns once per frame, whatever the game speed.
  rot = finiteOrZero(rot + spin);
}

void Entity::add_force(float angle, float F) {
  queueForce(forceList, angle, F);
}

void Entity::bump(float angle, float impulse) {
  // A mass of 0 or less takes no impulse (dividing by it would poison the motion).
  if (ignorePhysics == 1 || !(mass > 0)) return;
  // Splits the momentum into parts along and across angle, then removes impulse from the part
  // along angle. Moving at movrot 0 with speed 10 and mass 2, bump(0, 5) gives along 15 and across
  // 0, so the result is speed 7.5 at movrot 0.
  double relative = movrot - angle;
  double along = cosDeg(relative) * speed * mass - impulse;
  double across = sinDeg(relative) * speed * mass;
  speed = finiteOrZero(std::sqrt(along * along + across * across) / mass);
  movrot = finiteOrZero(atan2Deg(across, along) + angle);
}

void Entity::addSpeed(float amount, float angle) {
  // Adds amount along angle as a vector: speed 10 at movrot 0 plus addSpeed(10, 90) gives speed
  // about 14.14 at movrot 45.
  double vx = cosDeg(movrot) * speed + cosDeg(angle) * amount;
  double vy = sinDeg(movrot) * speed + sinDeg(angle) * amount;
  movrot = finiteOrZero(atan2Deg(vy, vx));
  speed = finiteOrZero(std::sqrt(vx * vx + vy * vy));
}

void Entity::resetRGB() {
  RGB = {255, 255, 255};
}

void Entity::setRGB(int r, int g, int b) {
  RGB = {r, g, b};
}

void Entity::clearIgnoreList() {
  ignoreList.clear();
}

void Entity::remove() {
  // The lists are emptied even when the entity is in no world list.
  ignoreList.clear();
  forceList.clear();
  cboxList.clear();
  if (link) {
    WorldList::Link* node = link;
    WorldList* list = linkList;
    // link and linkList are cleared before removeLink, so a nested remove finds no link and does
    // not unlink twice.
    link = nullptr;
    linkList = nullptr;
    Ref<Entity> keep(this);  // the list may hold the last reference
    list->removeLink(node);
  }
}
