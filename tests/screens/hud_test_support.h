/*
 * Builds a player net object on a host whose transport is in memory. The constructor sets the
 * slots that identify the player and the stage, and write() sets the per-frame battle slots from a
 * HudBattleValues, returning the object for syncing. The host is kept in host_ so the object's
 * owner lives as long as the maker does.
 */
#pragma once
// A player object filled the way the world step fills it during a battle,
// for the battle HUD's tests: a local object of an in-memory host.

#include <memory>
#include <string>

#include "net/tg_net_host.h"
#include "net/tg_net_object.h"
#include "platform/memory_transport.h"
#include "script/timer_frame_time.h"
#include "session/player_slots.h"

struct HudBattleValues {
  // The script test expects armour 18 after syncing, so changing this default breaks that test.
  float armour = 18, armourMax = 24;
  float barrier = 26, barrierMax = 40;
  float points = 1234;
  float overheat = 0, emp = 0;
  float bossHP = 0;
  int bossFriendly = -1;
  std::string bossName;
  std::string beacons;
  // Three blips, each written as [blip] followed by its [x] and [y] values.
  std::string gunBlips = "[blip]1[x]-1[y]0[blip]1[x]1[y]0[blip]-1[x]0[y]1";
  int hudMode = 1;
  float fade = 0;
};

class HudPlayerObjectMaker {
 public:
  // host_ is declared before player_, so it is built first and CreateObject can be called on it in
  // the initializer list.
  HudPlayerObjectMaker()
      : host_(makeRef<TGNetHost>(std::make_unique<MemoryTransport>(makeRef<MemoryNetwork>()))),
        player_(host_->CreateObject()) {
    namespace slot = player_slots;
    player_->SetInt(slot::kind, playerObjectKind);
    player_->SetString(slot::state, "playing...");
    player_->SetString(slot::pilotName, "Ace");
    player_->SetInt(slot::playerNumber, 1);
    player_->SetInt(slot::shipIdentity, 7);
    player_->SetInt(slot::stageWidth, 4096);
    player_->SetInt(slot::stageHeight, 4096);
    player_->SetString(slot::backdrop1, "backdrop_deep.png");
    player_->SetString(slot::backdrop2, "backdrop_dust.png");
    player_->SetString(slot::mapText, "|rock:50,50|rock:51,50|ice:49,51");
  }

  // Writes the slots the world step writes every frame.
  TGNetObject& write(const HudBattleValues& v) {
    namespace slot = player_slots;
    player_->SetString(slot::gunBlips, v.gunBlips);
    player_->SetFloat(slot::bossHealth, v.bossHP);
    player_->SetFloat(slot::barrier, v.barrier);
    player_->SetFloat(slot::barrierMax, v.barrierMax);
    // Reserved slots are written as 0 so that every slot the world step writes has a value.
    player_->SetFloat(slot::reserved9, 0);
    player_->SetInt(slot::faction, 1);
    player_->SetFloat(slot::armour, v.armour);
    player_->SetFloat(slot::armourMax, v.armourMax);
    player_->SetFloat(slot::points, v.points);
    player_->SetFloat(slot::overheat, v.overheat);
    player_->SetFloat(slot::reserved15, 0);
    player_->SetFloat(slot::multiplierTween, 1);
    player_->SetFloat(slot::fade, v.fade);
    player_->SetInt(slot::hudMode, v.hudMode);
    player_->SetString(slot::bossName, v.bossName);
    player_->SetString(slot::beacons, v.beacons);
    player_->SetInt(slot::bossFriendly, v.bossFriendly);
    player_->SetFloat(slot::empTime, v.emp);
    return *player_;
  }

  TGNetObject& object() { return *player_; }

 private:
  Ref<TGNetHost> host_;
  Ref<TGNetObject> player_;
};

// One nominal 45 Hz frame for the timers.
inline void nominalTimerFrame() {
  // 1000 / 45 gives about 22.22 ms per timer frame.
  setTimerFrameMs(1000.0 / 45.0);
}
