#pragma once
// Drawing the battle as this instance sees it: the nine layers of sprites
// (mirrors of the replicated world, floating texts, scripted sprites) and of
// particles, bottom to top, under the camera, with the frame's beams after
// layer 3. A sprite or particle is drawn with its handle at its position
// plus the camera offset (moved toward or away from the screen's centre by
// its depth `dist`), turned by `rot`, scaled by `scale`, in its colour less
// `shade`, at its alpha times its fade, in its blend mode ("alpha",
// "light", "shade" or "solid"); an animation strip shows its left or right
// half by the global blink, shifted by the sprite's phase. A sprite that was
// hit flashes with its white silhouette (`hitTween`); one whose controls are
// scrambled (`hitTween` -1) glows blue on the blink.
//
// Particles go in batches: per layer, every particle of one image frame and
// blend mode is one geometry call (so within a layer, particles of one image
// and blend keep their order among themselves but are drawn group by group,
// the groups in the order their first particle appears). Sprites are batched
// while consecutive sprites share image and blend, so their order is kept
// exactly. Whatever lies wholly off screen is skipped.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "base/object.h"
#include "platform/graphics.h"
#include "sim/effects.h"

class BeamGraphic;
class Camera;

// The blend mode a sprite, particle or emitter names: "light", "shade" and
// "solid" (or their numbers 4, 5 and 2); anything else is ordinary alpha.
BlendMode blendModeNamed(std::string_view name);

// What one call drew, for measurements and tests.
struct WorldDrawStats {
  std::size_t spritesDrawn = 0;
  std::size_t particlesDrawn = 0;
  std::size_t particlesSkipped = 0;  // off screen, invisible or without an image
  std::size_t beamsDrawn = 0;        // handed to their own drawing, which skips those off screen
};

// Draws layers 0 to 8 of `effects` (each layer's sprites, then its
// particles), and `beams` after layer 3, at the camera's offset, over
// whatever the back buffer holds. `beforeLayer` (when set) is called before
// each layer is drawn, with its number (the battle HUD draws its beacons
// before layer 3). Restores the drawing state it found.
WorldDrawStats drawWorldLayers(const EffectsState& effects, const Camera& camera,
                               const std::vector<Ref<BeamGraphic>>& beams,
                               const std::function<void(int layer)>& beforeLayer = {});

// Forgets the images the drawing has looked up (tests that change the data
// folders or the image cache).
void resetWorldDrawingImages();
