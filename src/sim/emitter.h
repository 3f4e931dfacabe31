#pragma once
// A particle emitter: an effect described by an effect script ("init" fills
// the fields with the emitter bound as "e"), placed at a point or following a
// sprite, that emits particles a number of times at an interval. The host
// never runs the battle's emitters itself: it uploads each one as an emitter
// message, and every instance (the host's own view included) rebuilds it from
// the message and emits the particles locally. Emitters travel as the emitter
// text form, a run of "[key]value" pairs (`toString`, `fromString`).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/object.h"

class GameRandom;
class Gertrude;
class Sprite;
class hostedEntity;

// The most images one emitter keeps; further "[gfxfile]" pairs are dropped.
constexpr std::size_t maxEmitterImages = 64;
// The most emissions one emitter makes in one frame (a burst of millions
// from a script or a peer would otherwise stall the game).
constexpr int maxEmissionsPerFrame = 1000;

class Emitter : public Object {
 public:
  Emitter();
  ~Emitter() override;

  // White colour, `name` = name, and for a non-empty name the effect script
  // <name>.lua (loaded once) runs its "init" with this emitter bound as "e".
  void loadScript(const std::string& effectName);
  // One frame: leaves when its followed sprite has gone; otherwise counts the
  // interval down and emits when it runs out.
  void update();
  // One emission: at most one particle (see the .cpp for the rules).
  void emit();
  // Applies the pairs of an emitter text (read from the end to the start).
  void fromString(const std::string& text);
  // Sends the emitter to the players: toPlayer 0 all, else that player only.
  void upload(int toPlayer, int attachID, int updateInPlace);
  // Empties the image list.
  void clearGFX();
  // Appends an image to the list.
  void addGFX(const std::string& file);
  // Sets the particle colour.
  void setRGB(int r, int g, int b);
  // Follows the hosted entity (by its network identity).
  void attach(hostedEntity* h);
  // Follows the ship behind a placeholder (by its identity).
  void attachToPlaceholder(Gertrude* g);
  // Writes the text to the log.
  void GFP(const std::string& text);
  // Forgets the followed sprite and leaves the emitter list.
  void remove();

  // The emitter text form of this emitter, keys in their fixed order.
  std::string toString() const;
  // Applies an emitter text given as a view (what fromString does).
  void applyText(std::string_view text);

  std::string name;
  int gfxClass = 0;
  std::vector<std::string> gfxFileList;
  float x = 0;
  float y = 0;
  int animated = 0;
  int attachIDNUM = 0;
  Ref<Sprite> attachSprite;
  int trail = 0;
  int num = 1;
  int emittednum = 0;
  int interval = 0;
  int interval_timer = 0;
  int intervalVar = 0;
  int layer = 0;
  std::string blend;
  int posVar = 0;
  float rot = 0, rotVar = 0;
  float spin = 0, spinVar = 0;
  float movrot = 0, movrotVar = 0;
  int movrotX = 0, movrotY = 0;
  float speed = 0, speedVar = 0;
  float accel = 0, accelVar = 0;
  float dist = 1, distVar = 0;
  float distSpeed = 0, distSpeedVar = 0;
  int distShade = 1;
  int lifetimer = 3000, lifetimerVar = 0;
  float alpha = 1, alphaVar = 0;
  float alphaSpeed = 0, alphaSpeedVar = 0;
  int flicker = 0;
  float scale = 1, scaleVar = 0;
  float scaleSpeed = 0, scaleSpeedVar = 0;
  std::array<int, 3> RGB{0, 0, 0};
  int onscreenOverride = 0;
  int active = 1;
  float camshake = 0;

 private:
  friend void addToEmitterList(Emitter& emitter);
  bool listed_ = false;   // in the emitter list
  bool removed_ = false;  // `remove` was called: emits no more this frame
};

// Puts the emitter into this instance's emitter list (once).
void addToEmitterList(Emitter& emitter);

// The generator of the particles' spreads and picks. Particles are only seen:
// they draw from this one and never from the battle's, so what is on screen
// (emitters make particles only there) cannot change the battle.
GameRandom& particleRandom();
// The particles' seed that goes with a battle's seed.
std::uint64_t particleSeedOf(std::uint64_t battleSeed);

// The effect factory: a new emitter with its effect script run; keep = 1 also
// puts it into this instance's emitter list.
Ref<Emitter> spawnEmitter(const std::string& name, int keep);
