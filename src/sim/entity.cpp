#include "sim/entity.h"

#include <cmath>

#include "shell/fatal_error.h"
#include "shell/numbers.h"
#include "sim/approx_distance.h"
#include "sim/degrees.h"
#include "sim/frame_clock.h"

namespace {

[[noreturn]] void abstractCalled(const char* method, const std::string& className) {
  throw FatalError("abstract method " + std::string(method) + " called on an entity of class \"" +
                   className + "\"");
}

// The vector sum of a queue of forces.
void sumForces(const RefList<Force>& queue, double& fx, double& fy) {
  fx = 0;
  fy = 0;
  for (auto* node = queue.firstLink(); node; node = node->next) {
    const Force& force = *node->value;
    fx += cosDeg(force.angle) * force.F;
    fy += sinDeg(force.angle) * force.F;
  }
}

}  // namespace

EntityKind entityKindOf(std::string_view className) {
  if (className == "ship") return EntityKind::ship;
  if (className == "shot") return EntityKind::shot;
  if (className == "item") return EntityKind::item;
  if (className == "sprite") return EntityKind::sprite;
  if (className == "gravitywell") return EntityKind::gravityWell;
  return EntityKind::none;
}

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
  if (link) remove();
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
    if (d > 256) add_force(finiteOrZero(atan2Deg(dy, dx)), finiteOrZero(0.00001 * mass * d));
  }
  // 2. A well's pull sets this again during this frame's contacts.
  beingAffectedByGravityWell = 0;

  // 3-4. Queued forces change the velocity, unless physics is ignored.
  double ms = simFrameMs();
  double c = cosDeg(movrot);
  double s = sinDeg(movrot);
  if (ignorePhysics == 0 && mass > 0 && !forceList.empty()) {
    double fx, fy;
    sumForces(forceList, fx, fy);
    double m = std::sqrt(fx * fx + fy * fy);
    double a = atan2Deg(fy, fx);
    double dv = m * ms / mass;
    double vx = c * speed + cosDeg(a) * dv;
    double vy = s * speed + sinDeg(a) * dv;
    movrot = finiteOrZero(atan2Deg(vy, vx));
    speed = finiteOrZero(std::sqrt(vx * vx + vy * vy));
    forceList.clear();
    c = cosDeg(movrot);
    s = sinDeg(movrot);
  }

  // 5. Speed cap.
  if (maxVelocity >= 0 && speed > maxVelocity) speed = maxVelocity;

  // 6. Movement along the (new) direction of motion.
  if (ignoreMovement == 0) {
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
  double relative = movrot - angle;
  double along = cosDeg(relative) * speed * mass - impulse;
  double across = sinDeg(relative) * speed * mass;
  speed = finiteOrZero(std::sqrt(along * along + across * across) / mass);
  movrot = finiteOrZero(atan2Deg(across, along) + angle);
}

void Entity::addSpeed(float amount, float angle) {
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
  ignoreList.clear();
  forceList.clear();
  cboxList.clear();
  if (link) {
    WorldList::Link* node = link;
    WorldList* list = linkList;
    link = nullptr;
    linkList = nullptr;
    Ref<Entity> keep(this);  // the list may hold the last reference
    list->removeLink(node);
  }
}
