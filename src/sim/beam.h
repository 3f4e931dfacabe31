#pragma once
// Beams are not entities: a beam gun keeps one replicated record per beam
// segment (kind 5), the stage traces each active record through the collision
// grid every frame (`Level.makeBeam`), and every instance draws the records it
// sees as `BeamGraphic`s for that frame. A beam bounced off a ship's shield
// leaves it as a `DeflectedBeam`: the original record and the pieces it
// spawned, closed one frame after the original stops touching the deflector.
// Records from peers are checked before anything is drawn from them.

#include <optional>

#include "base/object.h"
#include "base/ref_list.h"
#include "net/tg_net_object.h"

class Camera;

// The slots of a beam record.
namespace beam_slot {
inline constexpr int kind = 0, active = 1, x1 = 2, y1 = 3, x2 = 4, y2 = 5, damage = 6, range = 7,
                     knockback = 8, style = 9, stopAtAim = 10, pierce = 11;
}
inline constexpr int beamRecordKind = 5;

// The farthest a beam is traced or drawn, in pixels (a record asking for more
// is cut to this).
inline constexpr float maxBeamRange = 20000.0f;

// The beam maker: a new local record (kind 5, slots 1..5 and 11 zero) holding
// damage, range, knockback, style and the stop-at-aim flag. Null without a
// session host to own it.
Ref<TGNetObject> makeBeamRecord(float damage, float range, float knockback, float style,
                                int stopAtAim);
// Refills slots 6..10 of an existing record.
void fillBeamRecord(TGNetObject& record, float damage, float range, float knockback, float style,
                    int stopAtAim);

// A beam bounced off a ship this frame, with the pieces leaving the ship.
class DeflectedBeam : public Object {
 public:
  // Closes every piece and forgets them.
  void close();

  int used = 1;
  Ref<TGNetObject> originalBeam;
  RefList<TGNetObject> deflectList;
};

// The most deflected beams the stage keeps at once.
inline constexpr int maxDeflectedBeams = 32;

// The stage's per-frame bookkeeping of its deflected beams: a record not
// marked `used` since the last call is closed with its pieces and dropped;
// the others are unmarked for the next frame.
void updateDeflectedBeams(RefList<Object>& deflectedBeamList);

// One beam segment drawn this frame.
class BeamGraphic : public Object {
 public:
  // Draws the segment (shifted by the camera) in its style, when any part of it is on screen.
  void draw();
  // The same under a given camera.
  void draw(const Camera& camera);

  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  float style = 0;
};

// The graphic of an active beam record, or nothing for an inactive one or one
// whose points or style are out of range (logged once per record).
std::optional<Ref<BeamGraphic>> beamGraphicFromRecord(const TGNetObject& record);
