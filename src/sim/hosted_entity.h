#pragma once
// An entity mirrored to every network peer through a replicated object (its
// net sprite, kind 2): ships, shots, items and sprites. The host writes the
// entity's visible state into the object after every update; every instance,
// the host's own player included, draws the battle from the mirrors. Place,
// facing, scale and opacity travel as drift anchors (sim/net_sprite_drift.h)
// that are written again only when the mirrors would stray too far.

#include <string>

#include "net/tg_net_object.h"
#include "sim/entity.h"
#include "sim/net_sprite_drift.h"

class hostedEntity : public Entity {
 public:
  // Writes the visible state (position, motion, look, faction) into the net sprite.
  virtual void updateNetSprite();
  // Creates the net sprite (when the session has a host), gives the entity its
  // network identity, writes its image and every slot, and sets wid and het
  // from the image (1 x 1 when it cannot be loaded).
  virtual void initNetSprite(const std::string& gfxFile, int gfxDir, int animated, int layer);
  // The network identity as written in the net sprite (0 without one).
  virtual int getIDNUM();

  // Colour to white, in the net sprite too.
  void resetRGB() override;
  // Closes the net sprite (peers drop the mirror), then leaves the world.
  void remove() override;
  // After each update (once a frame): carries the mirrors' drift on by one
  // frame, then updateNetSprite.
  void replicate() override;

  // How far the mirrors of this entity may stray, as a factor of the usual
  // tolerances (a player's own ship is held closer).
  virtual double netDriftSlack() const { return 1.0; }
  // The entity's own knowledge of how its scale and opacity will change
  // (false: none; the host then sends what it sees).
  virtual bool netLookTrend(LookTrend&) const { return false; }

  Ref<TGNetObject> netSprite;
  int netspriteIDNUM = 0;

 private:
  // Writes a new anchor when the mirrors would stray from the entity.
  void anchorDrift(DriftAnchor anchor, const DriftLook& truth, const LookTrend* trend);

  // What the mirrors show, as the host works it out.
  struct DriftSender {
    DriftLook shown;
    std::array<bool, driftAnchorCount> anchored{};
    std::array<int, driftAnchorCount> anchorFrame{};  // the frame each was last written in
    std::array<int, driftAnchorCount> age{};          // frames since then
    DriftLook previous;                               // the entity as it was at the last replicate
    bool hasPrevious = false;
    DriftLook rates;  // over the last frame: x and y as velocity, spin and the look rates
    bool hasRates = false;
    DriftLook earlierRates;  // the same over the frame before (a rate is used once steady)
    bool hasEarlierRates = false;
    // The entity's own velocity at the last replicate, and the acceleration
    // it showed over the last two frames (used once steady).
    double velocityX = 0, velocityY = 0;
    bool hasVelocity = false;
    double accelX = 0, accelY = 0, earlierAccelX = 0, earlierAccelY = 0;
    int accelFrames = 0;  // frames of acceleration known: 2 means both above
  };
  DriftSender drift_;
};

// The replicated-object kinds and the net sprite's slots.
namespace net_sprite_slot {
inline constexpr int kind = 0, idnum = 1, layer = 2, animated = 3, skipDraw = 4, red = 5, green = 6,
                     blue = 7, shade = 8, x = 9, y = 10, rot = 11, scale = 12, dist = 13,
                     alpha = 14, hitTween = 15, gfxFile = 16, gfxDir = 17, text = 18, color = 19,
                     blend = 20, faction = 21, minimap = 22, speed = 23, movrot = 24, iconable = 25,
                     spin = 26, scaleRate = 27, alphaRate = 28, scaleCeiling = 29,
                     alphaCeiling = 30, acceleration = 31;
}
inline constexpr int netSpriteKind = 2;
