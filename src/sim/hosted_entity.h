#pragma once
// An entity mirrored to every network peer through a replicated object (its
// net sprite, kind 2): ships, shots, items and sprites. The host writes the
// entity's visible state into the object after every update; every instance,
// the host's own player included, draws the battle from the mirrors.

#include <string>

#include "net/tg_net_object.h"
#include "sim/entity.h"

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
  // After each update: updateNetSprite.
  void replicate() override { updateNetSprite(); }

  Ref<TGNetObject> netSprite;
  int netspriteIDNUM = 0;
};

// The replicated-object kinds and the net sprite's slots.
namespace net_sprite_slot {
inline constexpr int kind = 0, idnum = 1, layer = 2, animated = 3, skipDraw = 4, red = 5, green = 6,
                     blue = 7, shade = 8, x = 9, y = 10, rot = 11, scale = 12, dist = 13,
                     alpha = 14, hitTween = 15, gfxFile = 16, gfxDir = 17, text = 18, color = 19,
                     blend = 20, faction = 21, minimap = 22, speed = 23, movrot = 24, iconable = 25;
}
inline constexpr int netSpriteKind = 2;
