// Level.makeBeam: a beam traced through the collision grid each frame, one
// ship per sample point; hits, piercing, healing beams and deflections.
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/approx_distance.h"
#include "base/degrees.h"
#include "base/numbers.h"
#include "net/tg_net_object.h"
#include "script/script_class.h"
#include "shell/frame_clock.h"
#include "ships/ability.h"
#include "ships/chassis.h"
#include "ships/ship.h"
#include "sim/beam.h"
#include "sim/emitter.h"
#include "stage/faction_table.h"
#include "stage/level.h"

namespace {

// makeBeam samples the beam at k = 1, 17, 33 and so on, so a range of 40 tests three points: k =
// 1, 17 and 33.
constexpr int sampleStep = 16;
// This is compared with the range after stopAtAim has shortened it, so a long beam aimed at a
// nearby point can still be deflected.
constexpr float deflectionFreeRange = 800;  // beams this long are never deflected
// How deep the current chain of deflected pieces runs: never deeper than the
// deflection records that can exist.
int deflectionDepth = 0;

// An integer world position of one sample point; makeBeam's last p also becomes the drawn end of
// the beam.
struct Point {
  int x = 0, y = 0;
};

// This is a circle test with reach = radius + 1, done in double so the squares cannot overflow
// int. With radius 20, a point 15 along each axis gives 450 > 441, so it misses.
bool reaches(Point p, const Ship& ship) {
  int radius = toIntSaturating(ship.hitScale * ship.scale * ((ship.wid + ship.het) / 4));
  double dx = static_cast<double>(p.x) - ship.x, dy = static_cast<double>(p.y) - ship.y;
  double reach = 1.0 + radius;
  return dx * dx + dy * dy <= reach * reach;
}

// The deflection record of this beam, marked used; a new one while fewer than 32 exist.
DeflectedBeam* deflectionOf(Level& stage, TGNetObject* beam, bool& fresh) {
  // The search is a linear scan matched on the original beam's address, so a beam traced again on
  // a later frame finds its earlier record and reuses the same pieces. When the list is full,
  // nullptr comes back and the beam is not deflected.
  fresh = false;
  for (auto* node = stage.deflectedBeamList.firstLink(); node; node = node->next) {
    // The dynamic_cast skips list entries that are not DeflectedBeam records.
    auto* deflected = dynamic_cast<DeflectedBeam*>(node->value.get());
    if (deflected && deflected->originalBeam.get() == beam) {
      deflected->used = 1;
      return deflected;
    }
  }
  if (stage.deflectedBeamList.size() >= static_cast<std::size_t>(maxDeflectedBeams)) return nullptr;
  auto deflected = makeRef<DeflectedBeam>();
  // The record is keyed by the incoming beam, and its deflectList holds the pieces that beam sends
  // on.
  deflected->originalBeam = Ref<TGNetObject>(beam);
  stage.deflectedBeamList.addLast(deflected);
  fresh = true;
  return deflected.get();
}

// The beam is mirrored or split off the ship at p.
void deflect(Level& stage, TGNetObject* beam, Ship& ship, Point p, Point from, double angle,
             float range, int k, float damage, float knockback, float width) {
  bool fresh = false;
  DeflectedBeam* deflected = deflectionOf(stage, beam, fresh);
  if (!deflected) return;
  // With Prism the beam splits into two pieces at angle minus and plus the ability's "deflection"
  // variable. Otherwise one piece is mirrored.
  const bool prism = ship.abilityOn("Prism") != 0;
  const int pieces = prism ? 2 : 1;
  const double split = prism ? ship.abilityGetVar("Prism", "deflection") : 0;
  // Pieces from earlier frames are reused by position, and new records are made only for the
  // missing ones. A Prism ship's first hit creates two pieces, and later frames reuse both.
  std::vector<Ref<TGNetObject>> outgoing;
  for (auto* node = deflected->deflectList.firstLink(); node; node = node->next)
    outgoing.push_back(node->value);
  for (int i = 1; i <= pieces; ++i) {
    Ref<TGNetObject> piece;
    if (static_cast<std::size_t>(i) <= outgoing.size()) {
      piece = outgoing[static_cast<std::size_t>(i - 1)];
    } else {
      // If a new record cannot be made, deflection stops here, and the pieces already traced stay
      // as they are.
      piece = makeBeamRecord(damage, range, knockback, width, 1);
      if (!piece) return;
      deflected->deflectList.addLast(piece);
    }
    // Pieces are forced active and non-piercing, so a piece can itself be deflected again, since
    // piercing beams never deflect.
    piece->SetInt(beam_slot::active, 1);
    piece->SetInt(beam_slot::pierce, 0);
    double direction;
    // For a mirror, direction = angle + 180 + 10 × (bearing from the beam's start to the ship's
    // centre − angle). A beam at 0° whose start lies in line with the ship returns at 180°, and a
    // bearing of 2° sends it to 200°.
    if (prism)
      direction = i == 1 ? angle - split : angle + split;
    else
      direction = angle + 180 +
                  10 * (atan2Deg(ship.y - static_cast<double>(from.y),
                                 ship.x - static_cast<double>(from.x)) -
                        angle);
    // This is the unspent length times 1.5. With range 500 and a hit at k = 161, the length is
    // trunc(339 × 1.5) = 508.
    double length = std::trunc((range - k) * 1.5);
    // makeBeam on a piece can deflect again, for example between two facing ships. The counter is
    // raised only around the nested call, so it measures nesting depth, and at the limit the
    // remaining pieces and the glow are skipped.
    if (deflectionDepth >= maxDeflectedBeams) return;
    ++deflectionDepth;
    int endX = toIntSaturating(p.x + cosDeg(direction) * length);
    int endY = toIntSaturating(p.y + sinDeg(direction) * length);
    // The deflecting ship's placeholder becomes the owner, so its own piece skips that ship.
    stage.makeBeam(piece.get(), ship.placeholder.get(), p.x, p.y, endX, endY);
    --deflectionDepth;
  }
  // The shield glow appears only for a mirror, not a Prism split. It is attached to the ship and
  // turned to the incoming beam's angle.
  if (!prism && ship.emitsEffects()) {
    Ref<Emitter> glow = spawnEmitter("shield", 0);
    glow->num = 3;
    glow->lifetimer = 100;
    glow->rot = static_cast<float>(angle);
    glow->attach(&ship);
    glow->upload(0, 0, 0);
  }
}

}  // namespace

// Returns 1 when a non-piercing beam stopped on a ship, otherwise 0, and rewrites the beam's end
// slots to the last sample point.
int Level::makeBeam(TGNetObject* beam, Gertrude* owner, int x1, int y1, int x2, int y2) {
  // 1. Nothing to trace without a record.
  std::vector<Ship*> hitList;
  if (!beam) return 0;
  beam->SetInt(beam_slot::active, 1);
  // 2. The beam's line and numbers (brought into range).
  const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
  const double dist = approxDistance(dx, dy);
  const double angle = atan2Deg(dy, dx);
  // finiteOrZero turns NaN or infinite slots into 0, and a range of 0 traces no samples, so the
  // drawn segment has zero length.
  float range = std::clamp(finiteOrZero(beam->GetFloat(beam_slot::range)), 0.0f, maxBeamRange);
  const float damage = finiteOrZero(beam->GetFloat(beam_slot::damage));
  const float knockback = finiteOrZero(beam->GetFloat(beam_slot::knockback));
  // The width is read from the style slot and truncated; here it is only passed on to deflected
  // pieces.
  const float beamWidth = static_cast<float>(toIntSaturating(beam->GetFloat(beam_slot::style)));
  const bool stopAtAim = beam->GetInt(beam_slot::stopAtAim) != 0;
  const bool pierce = beam->GetInt(beam_slot::pierce) != 0;
  // With range 600 and the aim point 250 away, the range becomes 250, and the last sample is k =
  // 241.
  if (stopAtAim) range = std::min(range, static_cast<float>(dist));
  const double cosA = cosDeg(angle), sinA = sinDeg(angle);
  const double frameMs = simFrameMs();
  // A beam with no owner is treated as faction 0 in the hurt check.
  const int ownerFaction = owner ? owner->faction : 0;

  // 3. March along the beam, one ship per sample point.
  Point p{x1, y1};
  int stopped = 0;
  const int reach = toIntSaturating(range);
  for (int k = 1; k <= reach && !stopped; k += sampleStep) {
    p = {toIntSaturating(x1 + cosA * k), toIntSaturating(y1 + sinA * k)};
    int column = p.x / CollisionGrid::cellSize + CollisionGrid::centreCell;
    int row = p.y / CollisionGrid::cellSize + CollisionGrid::centreCell;
    // Sample points whose grid cell does not exist are skipped without testing any ship.
    if (!grid().cellExists(column, row)) continue;
    const std::vector<Entity*>& ships = grid().shipsIn(column, row);
    Ship* hit = nullptr;
    // The first qualifying ship in the cell's order is taken, so each sample point hits at most
    // one ship.
    for (std::size_t i = 0; i < ships.size(); ++i) {
      Ship* ship = asShip(*ships[i]);
      if (!ship || ship->dead || (ship->base && ship->base->ignoreShotCollisions)) continue;
      if (owner && ship->placeholder.get() == owner) continue;
      // hitList grows only for piercing beams, so a piercing beam affects each ship once per trace
      // instead of at every sample inside its radius.
      if (std::find(hitList.begin(), hitList.end(), ship) != hitList.end()) continue;
      if (reaches(p, *ship)) {
        hit = ship;
        break;
      }
    }
    if (!hit) continue;
    // 4. The ship at p.
    Ship& ship = *hit;
    Ref<Ship> keep(hit);
    // A piercing beam marks the ship, sprays sparks at p and keeps marching. Any other beam stops
    // after this step, and p becomes its end.
    if (pierce) {
      hitList.push_back(hit);
      Ref<Emitter> sparks = spawnEmitter("sparks", 0);
      sparks->x = static_cast<float>(p.x);
      sparks->y = static_cast<float>(p.y);
      sparks->speed = 230;
      sparks->speedVar = 70;
      sparks->num = 3;
      sparks->interval = sparks->intervalVar = 0;
      sparks->lifetimer = 300;
      sparks->upload(0, 0, 0);
    } else {
      stopped = 1;
    }
    // Positive damage to a faction that cannot be hurt skips damage, knockback and deflection, but
    // a non-piercing beam has still stopped. Zero or negative damage ignores factions.
    if (damage > 0 && factionsCanHurt(ship.faction, ownerFaction) == 0) continue;
    // Damage and knockback are per second, scaled to this frame. With 300 damage and 20 ms frames,
    // d is 6.
    const float d = static_cast<float>(damage * frameMs / 1000);
    const float kb = static_cast<float>(knockback * frameMs / 1000);
    // A hit is reflected if the ship has Prism on, or if the positive per-frame damage is below
    // the ship's damageBuffer.
    bool reflect = ship.abilityOn("Prism") || (d > 0 && d < ship.damageBuffer);
    if (range >= deflectionFreeRange || pierce) reflect = false;
    if (!reflect || damage < 0) {
      if (damage > 0) {
        // When ship.damage returns 0, the beam is deflected after knockback and the nemesis update
        // still apply.
        if (ship.damage(d, static_cast<float>(angle), 0, 0, 0, 1, 1.0f) == 0) reflect = true;
      } else {
        // Negative damage adds its full per-second size to the buffer, not the frame-scaled d.
        ship.addDamageBuffer(std::fabs(damage));
        reflect = false;
      }
      // Negative knockback only caps the ship's speed: a knockback of −50 leaves the speed at most
      // 50.
      if (knockback >= 0)
        ship.bump(static_cast<float>(angle + 180), kb);
      else
        ship.speed = std::min(ship.speed, std::fabs(knockback));
      // The victim's placeholder records the beam owner's id and behaviour as its nemesis.
      if (owner && ship.placeholder) {
        ship.placeholder->nemesis_idnum = owner->idnum;
        ship.placeholder->nemesis_behavior = owner->behavior;
      }
    }
    if (reflect && range < deflectionFreeRange && !pierce)
      deflect(*this, beam, ship, p, Point{x1, y1}, angle, range, k, damage, knockback, beamWidth);
  }
  // 5. The drawn segment.
  beam->SetInt(beam_slot::x1, x1);
  beam->SetInt(beam_slot::y1, y1);
  beam->SetInt(beam_slot::x2, p.x);
  beam->SetInt(beam_slot::y2, p.y);
  return stopped;
}
