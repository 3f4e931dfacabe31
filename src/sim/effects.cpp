/*
 * Keeps the per-process effects state and moves emitter messages between it and the wire. Emitters
 * travel as EmitterMessage, packed into and out of a replicated object's slots. Receiving one
 * either overwrites matching emitters in place or lists a new one, resolving its attach identity
 * to a sprite on the layers. Uploads for this instance's own player wait in pendingMessages until
 * receivePendingEmitterMessages drains them, and stepEffects advances emitters before particles.
 */
#include "sim/effects.h"

#include <algorithm>

#include "base/log.h"
#include "net/tg_net_object.h"
#include "shell/frame_clock.h"
#include "sim/sprite.h"

EffectsState& effects() {
  static EffectsState state;
  return state;
}

void resetEffects() {
  EffectsState& state = effects();
  // Emitters and sprites leave through their own remove, which for an emitter also clears its
  // listed flag. Once the send callback is cleared, later uploads are only queued locally.
  state.emitterList.forEach([](Emitter& emitter) { emitter.remove(); });
  for (RefList<Sprite>& layer : state.spriteLayers)
    layer.forEach([](Sprite& sprite) { sprite.remove(); });
  state.particles.clear();
  state.pendingMessages.clear();
  state.sendToRemotePlayers = nullptr;
  state.localPlayer = 1;
}

void EmitterMessage::writeTo(TGNetObject& message) const {
  message.SetInt(0, emitterMessageKind);
  message.SetString(1, text);
  message.SetInt(2, x);
  message.SetInt(3, y);
  message.SetInt(4, attachIDNUM);
  message.SetInt(5, num);
  message.SetInt(6, interval);
  message.SetInt(7, layer);
  message.SetInt(8, onscreenOverride);
  message.SetInt(9, active);
  message.SetFloat(10, camshake);
  message.SetString(11, name);
  message.SetInt(12, updateInPlace);
}

bool EmitterMessage::readFrom(const TGNetObject& message) {
  // The kind check comes first, so a message of another kind leaves every field of this struct as
  // it was.
  if (message.GetInt(0) != emitterMessageKind) return false;
  text = message.GetString(1);
  x = message.GetInt(2);
  y = message.GetInt(3);
  attachIDNUM = message.GetInt(4);
  num = message.GetInt(5);
  interval = message.GetInt(6);
  layer = message.GetInt(7);
  onscreenOverride = message.GetInt(8);
  active = message.GetInt(9);
  camshake = message.GetFloat(10);
  name = message.GetString(11);
  updateInPlace = message.GetInt(12);
  return true;
}

void updateEmitters() {
  effects().emitterList.forEach([](Emitter& emitter) { emitter.update(); });
}

void beginParticleStep() {
  effects().particles.beginUpdate(static_cast<float>(simFrameMs()),
                                  static_cast<float>(simFrameScale()));
}

void stepEffects() {
  updateEmitters();
  effects().particles.update(static_cast<float>(simFrameMs()), static_cast<float>(simFrameScale()));
}

Ref<Sprite> findLayerSpriteByIdentity(int idnum) {
  // An identity of 0 or below means no attachment, so the search is skipped. Otherwise the layers
  // are searched from the first, and the first linked sprite with a matching identity wins.
  if (idnum <= 0) return nullptr;
  for (RefList<Sprite>& layer : effects().spriteLayers)
    for (auto* link = layer.firstLink(); link; link = link->next)
      if (link->linked && link->value->mirrorIdentity() == idnum) return link->value;
  return nullptr;
}

namespace {

// Gives one emitter what a message carries. The name is only a label here:
// a name received from a peer never loads a script.
void applyMessage(Emitter& emitter, const EmitterMessage& message) {
  emitter.clearGFX();  // an update in place replaces the image list
  emitter.fromString(message.text);
  emitter.x = static_cast<float>(message.x);
  emitter.y = static_cast<float>(message.y);
  emitter.attachIDNUM = message.attachIDNUM;
  emitter.num = message.num;
  emitter.interval = message.interval;
  emitter.layer = clampSpriteLayer(message.layer);
  emitter.onscreenOverride = message.onscreenOverride;
  emitter.active = message.active;
  emitter.camshake = message.camshake;
  emitter.name = message.name;
  // Dropping the old attachment first means a failed lookup leaves the emitter unattached,
  // emitting around its own x and y. The identity is resolved only here, so a sprite that appears
  // later is not picked up.
  emitter.attachSprite = nullptr;
  if (emitter.attachIDNUM > 0) {
    emitter.attachSprite = findLayerSpriteByIdentity(emitter.attachIDNUM);
    if (!emitter.attachSprite) printLog("   could not find attach target for " + emitter.name);
  }
}

}  // namespace

void receiveEmitterMessage(const EmitterMessage& message) {
  bool updated = false;
  // With flag 1, every listed emitter that shares both attach identity and name is overwritten,
  // possibly several. With no match, or any other flag value, a new emitter is listed instead.
  if (message.updateInPlace == 1) {
    effects().emitterList.forEach([&](Emitter& emitter) {
      if (emitter.attachIDNUM == message.attachIDNUM && emitter.name == message.name) {
        applyMessage(emitter, message);
        updated = true;
      }
    });
  }
  if (updated) return;
  auto emitter = makeRef<Emitter>();
  applyMessage(*emitter, message);
  addToEmitterList(*emitter);
}

void receiveEmitterMessage(const TGNetObject& message) {
  EmitterMessage decoded;
  if (decoded.readFrom(message)) receiveEmitterMessage(decoded);
}

void receivePendingEmitterMessages() {
  std::vector<EmitterMessage> pending;
  // Swapping out the queue before the loop means the loop walks a vector that nothing else appends
  // to; anything queued meanwhile waits for the next call.
  pending.swap(effects().pendingMessages);
  for (const EmitterMessage& message : pending) receiveEmitterMessage(message);
}
