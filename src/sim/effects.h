#pragma once
// What this instance shows of a battle beyond its replicated objects: the
// emitters it runs, the nine drawing layers of sprites (mirrors, floating
// texts, scripted sprites) and of particles, and the emitter messages waiting
// to be received. Also the emitter message itself (kind 3 of the replicated
// objects) and how an uploaded emitter reaches the players.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/ref_list.h"
#include "sim/emitter.h"
#include "sim/particle_layers.h"

class Sprite;
class TGNetObject;

// The kind number in slot 0 of an emitter message.
constexpr int emitterMessageKind = 3;

// One uploaded emitter, as it travels in its message's slots 1 to 12.
struct EmitterMessage {
  std::string text;  // the emitter text form
  int x = 0;
  int y = 0;
  int attachIDNUM = 0;
  int num = 0;
  int interval = 0;
  int layer = 0;
  int onscreenOverride = 0;
  int active = 1;
  float camshake = 0;
  std::string name;
  int updateInPlace = 0;

  // Writes slots 0 to 12 of a message object.
  void writeTo(TGNetObject& message) const;
  // Reads a received message object; false (nothing read) unless slot 0 is 3.
  bool readFrom(const TGNetObject& message);
};

struct EffectsState {
  RefList<Emitter> emitterList;
  std::array<RefList<Sprite>, spriteLayerCount> spriteLayers;
  ParticleLayers particles;
  // Messages uploaded to this instance's own player, received at its next client frame.
  std::vector<EmitterMessage> pendingMessages;
  // How messages reach the other players: filled in by the LAN protocol, which
  // sends to every remote player connection whose number equals toPlayer (0 = all).
  std::function<void(int toPlayer, const EmitterMessage& message)> sendToRemotePlayers;
  // The player number of this instance's own player.
  int localPlayer = 1;
};

// This instance's effects (one per process).
EffectsState& effects();
// Drops every emitter, sprite layer entry, particle and pending message (tests, end of a battle).
void resetEffects();

// Every emitter of the list runs one frame (the client frame, before drawing).
void updateEmitters();
// The client frame's effects step: every emitter, then every particle, one
// frame (taking the particle step begun by `beginParticleStep`, if any).
void stepEffects();
// Starts this frame's particle step early: on the particle worker in
// threaded mode, so that it runs beside the world step (called by the world
// step once the frame's length is set); nothing in single-threaded mode.
void beginParticleStep();
// Applies one emitter message: overwrites the matching emitters (update flag
// 1) or makes a new one in the emitter list.
void receiveEmitterMessage(const EmitterMessage& message);
// The same for a received message object; messages of another kind are ignored.
void receiveEmitterMessage(const TGNetObject& message);
// Receives every pending message of this instance's own player and empties the queue.
void receivePendingEmitterMessages();
// The sprite of the layers whose replicated object has this identity; null when none.
Ref<Sprite> findLayerSpriteByIdentity(int idnum);
