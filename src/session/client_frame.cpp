// The client frame: every instance, the host's own player included, sees the
// battle only through the mirrors of the host's replicated objects and its
// own player object. Mirrors copy their object when it changed and otherwise
// drift on along their last motion, so a lost or late update shows as a
// short glide rather than a jump.

#include <cmath>
#include <string>
#include <vector>

#include "base/log.h"
#include "net/net_session_state.h"
#include "net/tg_net_host.h"
#include "platform/graphics.h"
#include "session/game_mode.h"
#include "session/lan_protocol.h"
#include "session/lan_slots.h"
#include "session/lan_state.h"
#include "session/peer_checks.h"
#include "session/player_slots.h"
#include "session/session_hooks.h"
#include "shell/camera.h"
#include "shell/cursor.h"
#include "shell/frame_clock.h"
#include "sim/beam.h"
#include "sim/control.h"
#include "sim/effects.h"
#include "sim/hosted_entity.h"
#include "sim/sprite.h"

TGNetObject* ownPlayerObject() {
  const Ref<TGNetObject>& input = localInput();
  return input ? dynamic_cast<TGNetObject*>(input->GetTarget().get()) : nullptr;
}

Ref<Sprite> createMirrorSprite(TGNetObject& object) {
  auto sprite = makeRef<Sprite>();
  sprite->netObject = Ref<TGNetObject>(&object);
  int layer = object.GetInt(net_sprite_slot::layer);
  if (layer != checkedSpriteLayer(layer))
    logPeerProblemOnce(object.OwnerPeer(), "a net sprite on layer " + std::to_string(layer));
  sprite->layer = checkedSpriteLayer(layer);
  sprite->init();
  sprite->syncToNetObject();
  return sprite;
}

void receiveCheckedEmitterMessage(const TGNetObject& message) {
  EmitterMessage decoded;
  if (!decoded.readFrom(message)) return;
  if (!checkEmitterMessage(decoded)) {
    logPeerProblemOnce(message.OwnerPeer(), "an emitter message with oversized texts");
    return;
  }
  receiveEmitterMessage(decoded);
}

namespace {

bool gone(const TGNetObject& object) {
  return object.State() == kNetClosed || object.State() == kNetZombie;
}

// Step 2: the objects of the host: mirrors made and forgotten, the frame's
// beams, the HUD values of the own player object.
void readObjects(TGNetHost& host, TGNetObject* player, bool hosting,
                 std::vector<Ref<BeamGraphic>>& beams) {
  LanState& lan = lanState();
  for (auto* link = host.Objects().firstLink(); link; link = link->next) {
    TGNetObject& object = *link->value;
    if (!fromHost(object, hosting)) continue;
    int kind = object.GetInt(0);
    if (gone(object)) {
      if (kind == lan_kind::netSprite)
        lan.netSpriteMap.erase(std::to_string(object.GetInt(net_sprite_slot::idnum)));
      continue;
    }
    if (kind == lan_kind::netSprite) {
      int idnum = object.GetInt(net_sprite_slot::idnum);
      if (idnum < 1) continue;
      std::string key = std::to_string(idnum);
      if (!lan.netSpriteMap.count(key)) lan.netSpriteMap[key] = createMirrorSprite(object);
    } else if (kind == lan_kind::beam) {
      if (object.GetInt(beam_slot::active) != 1) continue;
      if (auto beam = beamGraphicFromRecord(object)) beams.push_back(*beam);
    } else if (&object == player) {
      int ship = object.GetInt(player_slots::shipIdentity);
      if (ship != lan.localShipIDNUM) {
        lan.localShipSprite = nullptr;
        if (lan.battleHUD) lan.battleHUD->setLocalShip(nullptr);
      }
      lan.localShipIDNUM = ship;
      if (lan.battleHUD) lan.battleHUD->syncToNetObject(object);
    }
  }
}

// Step 3: the emitter messages of the frame.
void readMessages(TGNetHost& host, bool hosting) {
  for (const Ref<TGNetObject>& message : host.Messages()) {
    if (!fromHost(*message, hosting)) {
      // A client sends no messages.
      refusePeerInput(*message, "a message from a client");
      continue;
    }
    if (message->GetInt(0) == emitterMessageKind) receiveCheckedEmitterMessage(*message);
  }
  if (hosting) receivePendingEmitterMessages();
}

// Step 6 (before drawing): every sprite of the layers moves on; mirrors take
// their new anchors and drift on from them (on the host too, so that its
// player sees what the clients see), the own ship's mirror is found, closed
// mirrors leave.
void moveLayerSprites(bool hosting) {
  LanState& lan = lanState();
  const double ms = simFrameMs();
  for (RefList<Sprite>& layer : effects().spriteLayers) {
    layer.forEach([&](Sprite& sprite) {
      if (!sprite.netObject) {
        sprite.update();
        return;
      }
      TGNetObject& object = *sprite.netObject;
      int state = object.State();
      if (!gone(object)) {
        bool changed = hosting || state == kNetModified || state == kNetCreated;
        if (!sprite.followNetObject(ms, changed))
          logPeerProblemOnce(object.OwnerPeer(), "a net sprite anchored out of range");
      }
      if (!lan.localShipSprite && lan.localShipIDNUM > 0 &&
          sprite.mirrorIdentity() == lan.localShipIDNUM) {
        lan.localShipSprite = Ref<Sprite>(&sprite);
        if (lan.battleHUD) lan.battleHUD->setLocalShip(lan.localShipSprite);
        printLog("FOUND p1 " + std::to_string(static_cast<int>(sprite.x)) + "," +
                 std::to_string(static_cast<int>(sprite.y)));
      }
      sprite.cleanUpNetObject();
    });
  }
  if (lan.localShipSprite) {
    lan.localShipSprite->iconable = 0;
    if (!lan.localShipSprite->onLayer()) {
      lan.localShipSprite = nullptr;
      if (lan.battleHUD) lan.battleHUD->setLocalShip(nullptr);
    }
  }
}

}  // namespace

void clientFrame() {
  const Ref<TGNetHost>& host = netSessionState().netHost;
  if (!host) return;
  LanState& lan = lanState();
  // 1. The own player object; the instance hosts when that object is its own.
  TGNetObject* player = ownPlayerObject();
  const Ref<GameMode>& session = currentSession();
  bool hosting = player ? player->IsLocal() : (session && session->netHosting);

  // 2-3. Objects and messages.
  std::vector<Ref<BeamGraphic>> beams;
  readObjects(*host, player, hosting, beams);
  readMessages(*host, hosting);

  // 4. The cursor and the local input.
  if (Cursor* cursor = currentCursor()) cursor->update(1);
  uploadLocalInput();
  if (sessionHooks().scriptedInput && localInput()) sessionHooks().scriptedInput(*localInput());

  // 5. The camera follows the own ship.
  Ref<Camera>& camera = currentCamera();
  if (lan.localShipSprite && camera) {
    camera->update(lan.localShipSprite->x, lan.localShipSprite->y);
    camera->faction = lan.localShipSprite->faction;
  }

  // 6. The backdrop, the effects, the sprites; then the world is drawn.
  bool drawing = graphicsModeOpen();
  if (drawing) {
    setDrawColor(255, 255, 255);
    setDrawAlpha(1);
    setDrawRotation(0);
    if (lan.battleHUD) lan.battleHUD->drawBackdrop();
  }
  stepEffects();
  moveLayerSprites(hosting);
  if (drawing) {
    auto beacons = [&] {
      if (lan.battleHUD) lan.battleHUD->drawBeacons();
    };
    // The nine layers of sprites and particles with the frame's beams.
    if (sessionHooks().drawWorldLayers)
      sessionHooks().drawWorldLayers(beams, beacons);
    else
      beacons();
  }

  // 7. The HUD over everything.
  if (lan.battleHUD) {
    if (drawing) {
      lan.battleHUD->draw();
      setDrawColor(255, 255, 255);
      setDrawAlpha(1);
      setDrawRotation(0);
    }
    lan.battleHUD->update();
  }
}

void routeEmitterMessagesToPlayers() {
  effects().sendToRemotePlayers = [](int toPlayer, const EmitterMessage& message) {
    const Ref<TGNetHost>& host = netSessionState().netHost;
    if (!host) return;
    for (const PlayerSeat& seat : lanState().seats) {
      if (seat.peer == 0 || (toPlayer != 0 && seat.number != toPlayer)) continue;
      Ref<TGNetObject> object = host->CreateMessage();
      message.writeTo(*object);
      host->SendMessage(*object, *seat.input);
    }
  };
}
