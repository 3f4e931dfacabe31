#pragma once
// A LAN peer made by hand for the session tests: an honest client that
// answers the host's handshakes by the slots alone (join, deploy entry
// `deployIndex`, play), or the raw connection of a hostile peer that sends
// any bytes it likes. Both live on the same in-memory network as the host.

#include <memory>
#include <string>

#include "base/packed_reader.h"
#include "net/net_wire.h"
#include "net/tg_net_host.h"
#include "platform/memory_transport.h"
#include "session/lan_slots.h"
#include "session/player_slots.h"

class ProtocolPeer {
 public:
  ProtocolPeer(const Ref<MemoryNetwork>& network, int port, std::string pilot, int ticket)
      : host_(makeRef<TGNetHost>(std::make_unique<MemoryTransport>(network))),
        pilot_(std::move(pilot)),
        ticket_(ticket) {
    host_->BeginConnect("127.0.0.1", port);
    input_ = host_->CreateObject();
    input_->SetInt(0, lan_kind::input);
    input_->SetString(input_object_slot::pilotName, pilot_);
    input_->SetString(input_object_slot::state, client_state::joinPlease);
    input_->SetInt(input_object_slot::joinTicket, ticket_);
  }

  // One frame of the client's side of the handshakes.
  void step() {
    host_->Sync();
    std::string own = input_->GetString(input_object_slot::state);
    if (own == client_state::joinPlease) {
      for (auto* link = host_->Objects().firstLink(); link; link = link->next) {
        TGNetObject& object = *link->value;
        if (object.IsLocal() || object.GetInt(0) != lan_kind::player) continue;
        if (object.GetString(player_slots::pilotName) != pilot_ ||
            object.GetInt(player_slots::joinTicket) != ticket_)
          continue;
        player_ = Ref<TGNetObject>(&object);
        input_->SetInt(input_object_slot::playerNumber, object.GetInt(player_slots::playerNumber));
        input_->SetString(input_object_slot::state, client_state::joined);
        return;
      }
      return;
    }
    if (!player_) return;
    std::string shown = player_->GetString(player_slots::state);
    if (shown == player_state::choosing && own != client_state::chose && choosesShip) {
      input_->SetInt(input_object_slot::deployIndex, deployIndex);
      input_->SetString(input_object_slot::state, client_state::chose);
    } else if (shown == player_state::playing && own != client_state::playing) {
      input_->SetString(input_object_slot::state, client_state::playing);
      ++stagesStarted;
    } else if (shown == player_state::endingStage && own == client_state::playing) {
      input_->SetString(input_object_slot::state, client_state::gameOver);
      lastResult = player_->GetString(player_slots::stageResult);
    }
    input_->SetInt(input_object_slot::thrust, 1);
  }

  TGNetHost& host() { return *host_; }
  TGNetObject& input() { return *input_; }
  const Ref<TGNetObject>& player() const { return player_; }

  int deployIndex = 0;
  bool choosesShip = true;  // false: never answers the deploy step
  int stagesStarted = 0;
  std::string lastResult;

 private:
  Ref<TGNetHost> host_;
  Ref<TGNetObject> input_;
  Ref<TGNetObject> player_;
  std::string pilot_;
  int ticket_;
};

// A connection that sends whatever bytes it is given.
class RawPeer {
 public:
  RawPeer(const Ref<MemoryNetwork>& network, int port) : transport_(network) {
    peer_ = transport_.connect("127.0.0.1", port);
  }
  void send(const std::string& packet) { transport_.send(peer_, packet); }
  // Drains what the host sent (a raw peer reads nothing).
  void drain() {
    NetEvent event;
    while (transport_.service(event, 0)) {
    }
  }

 private:
  MemoryTransport transport_;
  NetPeerId peer_ = 0;
};

// Builds packets of the object layer byte by byte.
class WirePacket {
 public:
  WirePacket() { out_.u8(kNetWireVersion); }
  WirePacket& record(NetRecordKind kind, int slotCount, int idDelta = 1) {
    out_.u8(static_cast<std::uint8_t>((static_cast<int>(kind) << 6) | slotCount));
    if (kind != NetRecordKind::message) out_.varInt(idDelta);
    return *this;
  }
  WirePacket& intSlot(int slot, int value) {
    out_.u8(static_cast<std::uint8_t>(slot));
    out_.varInt(value);
    return *this;
  }
  WirePacket& floatSlot(int slot, float value) {
    out_.u8(static_cast<std::uint8_t>(slot | 1 << 5));
    out_.f32(value);
    return *this;
  }
  WirePacket& stringSlot(int slot, std::string_view value) {
    out_.u8(static_cast<std::uint8_t>(slot | 2 << 5));
    out_.string(value);
    return *this;
  }
  operator std::string() { return out_.take(); }

 private:
  PackedWriter out_;
};
