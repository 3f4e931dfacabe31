#pragma once
// Everything in a battle that is only seen, never collided with: floating
// texts, scripted decorations and the mirrors through which every instance
// draws the replicated world. A sprite lives on one of the nine drawing
// layers; its look drifts over its life (speed, scale, depth, opacity) and it
// fades out before its life timer runs out. A mirror copies its look from its
// replicated object each frame and leaves when that object closes. (Particles
// follow the same rules but live in compact arrays: sim/particle_layers.h.)

#include <array>
#include <string>

#include "base/object.h"
#include "base/ref_list.h"
#include "net/tg_net_object.h"
#include "platform/image.h"
#include "sim/hosted_entity.h"
#include "sim/net_sprite_drift.h"

class Sprite : public hostedEntity {
 public:
  Sprite();
  ~Sprite() override;

  // Class, image, a random animation phase, no physics or collisions, and a
  // place on its drawing layer (once).
  void init();
  // A mirror whose replicated object closed removes itself.
  void cleanUpNetObject();
  // A mirror copies the visible state of its replicated object: it takes
  // the anchors written since it last looked and the look. It does not drift
  // again in the same frame.
  void syncToNetObject();
  // A mirror's frame: anchors written since it last looked are taken, the
  // others carried on by `ms` of game time (sim/net_sprite_drift.h); the rest
  // of the look is copied when `copyLook`. False when an anchor held values
  // out of range (it is refused and the mirror drifts on).
  bool followNetObject(double ms, bool copyLook);
  // Loads `gfxPath` (when the file exists) and its hit image; sets wid and het.
  void setGraphic();
  // Switches to colour variant c (-1: the wanted one) of the image; the
  // scheme is clamped to the paint schemes that exist (0 to 8).
  void recalc_color(int c);

  void setClass() override;
  // Moves, drifts its look and counts its life down (death at its end).
  void update() override;
  void death() override;
  // Leaves the world list, the drawing layer and the network.
  void remove() override;

  // True while the sprite is on a drawing layer.
  bool onLayer() const { return layerLink_ != nullptr; }
  // The identity of the replicated object a mirror shows; 0 for other sprites.
  int mirrorIdentity() const;

  std::array<Ref<Image>, 2> gfx;
  std::string gfxPath;
  Ref<Image> hitgfx;
  int layer = 2;
  Ref<TGNetObject> netObject;
  int animated = 0;
  int frameoffset = 0;
  int colorTarget = 0;
  int distShade = 0;
  float accel = 0;
  float distSpeed = 0;
  float alphaSpeed = 0;
  float scaleSpeed = 0;
  int flicker = 0;
  float lifetimer = 0;

 private:
  RefList<Sprite>::Link* layerLink_ = nullptr;
  RefList<Sprite>* layerList_ = nullptr;
  // Takes the anchors and, when `copyLook`, the rest of the look; unchanged
  // anchors drift by `ms`.
  bool applyNetObject(double ms, bool copyLook);

  // A mirror: what its anchors show, and the anchors it last took.
  DriftLook mirrorLook_;
  std::array<DriftAnchorBits, driftAnchorCount> mirrorAnchors_{};
  std::array<bool, driftAnchorCount> mirrorAnchored_{};
  bool copiedThisFrame_ = false;
};

// How many colour variants of sprite images have been made this run.
std::size_t spriteColourVariantCount();

// A floating text: rises 25 pixels per second for `time` milliseconds on layer 4.
Ref<Sprite> makeText(const std::string& text, int x, int y, int time);
